#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QRadioButton>

namespace Tovalin {

// The library's radio button: it fits its width to its text (up to a bound)
// and elides a text that does not fit.
class TOVALIN_EXPORT CRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit CRadioButton(QWidget *parent = nullptr);
    explicit CRadioButton(const QString &text, QWidget *parent = nullptr);

    void setExpand(bool expand, int maxWidth);
    // Apply the automatic width even while the parent's layout holds us.
    void setLayoutExpand(bool expand);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_bExpand = true;
    bool m_bLayoutExpand = false;
    int m_nMaxWidth = 256;
};

} // namespace Tovalin
