#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QWidget>

namespace Ui {
class CThumbnailWraper;
}

namespace Tovalin {

class CPushButton;

// The translucent frameless strip that holds the hover thumbnails above the
// slider: a shade along its top, a message line and a pin button.
class TOVALIN_EXPORT CThumbnailWraper : public QWidget
{
    Q_OBJECT

public:
    explicit CThumbnailWraper(QWidget *parent = nullptr);
    ~CThumbnailWraper() override;

    CPushButton *PinButton();
    bool IsPinned();
    void SetPinned(bool pinned);
    void SetText(const QString &text);
    QString GetText() const;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void retranslate();
    Ui::CThumbnailWraper *m_ui;
    CPushButton *m_pPinButton = nullptr;
};

} // namespace Tovalin
