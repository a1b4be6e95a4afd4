#pragma once

#include "foundation/Global.h"

#include <QtGui/QColor>
#include <QtWidgets/QLabel>

namespace Tovalin {

// The mark of a CMarkTip: a filled dot, or a badge drawn as a circle or a
// capsule under its centred text.
class TOVALIN_EXPORT CMarkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CMarkLabel(QWidget *parent = nullptr);
    ~CMarkLabel() override;

    void setMarkColor(const QColor &color);
    QColor markColor() const;
    // A CMarkTip::MarkMode.
    void setMode(int mode);
    int mode() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_markColor;
    int m_mode;
};

} // namespace Tovalin
