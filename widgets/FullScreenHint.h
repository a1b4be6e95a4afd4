#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QWidget>

class QTimer;

namespace Ui {
class CFullScreenHint;
}

namespace Tovalin {

// The bar that tells how to leave full screen. It hides itself three
// seconds after it was started, unless the pointer rests on it. Its label
// ("label") and close button ("pushButton") take their look from the
// host's style sheets.
class TOVALIN_EXPORT CFullScreenHint : public QWidget
{
    Q_OBJECT
public:
    explicit CFullScreenHint(QWidget *parent = nullptr);
    ~CFullScreenHint() override;

    void Show();
    // Hides the bar for good: the timer stops.
    void Hide();
    bool IsHide();
    void StartTimer();

protected:
    void changeEvent(QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void retranslate();
    Ui::CFullScreenHint *m_ui;
    QTimer *m_hideTimer;
    bool m_hidden = true;
};

} // namespace Tovalin
