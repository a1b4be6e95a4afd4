#pragma once

#include "pictures/PicLabel.h"

namespace Tovalin {

// One hover thumbnail of the time slider: a dark frame with an indicator at
// its bottom edge, red with the highlighted indicator under the pointer.
class TOVALIN_EXPORT CTimeSilderPictureLabel : public CPicLabel
{
    Q_OBJECT

public:
    CTimeSilderPictureLabel(int left, int top, int right, int bottom, QWidget *parent = nullptr);
    explicit CTimeSilderPictureLabel(QWidget *parent = nullptr);
    ~CTimeSilderPictureLabel() override;

    bool IsHovered() const { return m_bHovered; }

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_bHovered = false;
    QPixmap m_pixIndicator;
    QPixmap m_pixIndicatorFocus;
};

} // namespace Tovalin
