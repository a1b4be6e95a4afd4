#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QCheckBox>

namespace Tovalin {

// The library's check box: it fits its width to its text (up to a bound)
// and elides a text that does not fit.
class TOVALIN_EXPORT CCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit CCheckBox(QWidget *parent = nullptr);
    explicit CCheckBox(const QString &text, QWidget *parent = nullptr);

    void setExpand(bool expand, int maxWidth);
    // Apply the automatic width even while the parent's layout holds us.
    void setLayoutExpand(bool expand);

protected:
    void paintEvent(QPaintEvent *event) override;
    // Fits the fixed width to the text; run at the start of every paint.
    virtual void expandWidth();

    bool m_bExpand = true;
    bool m_bLayoutExpand = false;
    int m_nMaxWidth = 256;
};

} // namespace Tovalin
