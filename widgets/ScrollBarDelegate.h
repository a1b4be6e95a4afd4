#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QWidget>

class QAbstractScrollArea;
class QScrollBar;

namespace Tovalin {

class CScrollBar;

// Replaces the native scroll bars of a scroll area by two thin overlay bars
// laid over its edges. The bars show while the pointer is over the area and
// only in the directions that have something to scroll; they stay in sync
// with the area's own (hidden) bars both ways.
//
//     new CScrollBarDelegate(myTextEdit);
//
// The delegate is a zero-size child of the area and dies with it. Its sizes
// are properties, so a style sheet can set them:
//     Tovalin--CScrollBarDelegate { qproperty-m_verWidth: 8; }
class TOVALIN_EXPORT CScrollBarDelegate : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool m_scrollBarAlwaysShow READ scrollBarAlwaysShow WRITE setScrollBarAlwaysShow)
    Q_PROPERTY(int m_horWidth READ horWidth WRITE setHorWidth)
    Q_PROPERTY(int m_horHeight READ horHeight WRITE setHorHeight)
    Q_PROPERTY(int m_verWidth READ verWidth WRITE setVerWidth)
    Q_PROPERTY(int m_verHeight READ verHeight WRITE setVerHeight)
public:
    explicit CScrollBarDelegate(QAbstractScrollArea *area);
    ~CScrollBarDelegate() override;

    // Keeps the bars of the needed directions visible when the pointer is
    // outside the area as well.
    void setScrollBarAlwaysShow(bool alwaysShow);
    bool scrollBarAlwaysShow() const;

    // Hides the bar of one direction for good, until showScrollBar.
    void hideScrollBar(Qt::Orientation orientation);
    void showScrollBar(Qt::Orientation orientation);

    // Gaps, applied at the next re-layout: head is the bar's start (top,
    // or the reading start), tail its end, and the "right" margin the gap
    // to the edge the bar runs along.
    void setHeadMargin(Qt::Orientation orientation, int margin);
    void setTailMargin(Qt::Orientation orientation, int margin);
    void setRigthMargin(Qt::Orientation orientation, int margin);
    int headMargin(Qt::Orientation orientation) const;
    int tailMargin(Qt::Orientation orientation) const;
    int rightMargin(Qt::Orientation orientation) const;

    // Single step of the overlay bar and of the area's own bar.
    void setStep(Qt::Orientation orientation, int step);

    // Lengths (0: follow the area) and thicknesses, applied at the next
    // re-layout.
    void setHorWidth(int width);
    void setHorHeight(int height);
    void setVerWidth(int width);
    void setVerHeight(int height);
    int horWidth() const;
    int horHeight() const;
    int verWidth() const;
    int verHeight() const;

    CScrollBar *verScrollBar() const;
    CScrollBar *horScrollBar() const;

public slots:
    void onVerScrollBarRangeChanged(int min, int max);
    void onHorScrollBarRangeChanged(int min, int max);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void initScrollBar(CScrollBar *overlay, QScrollBar *areaBar);
    QScrollBar *areaBar(Qt::Orientation orientation) const;
    CScrollBar *overlayBar(Qt::Orientation orientation) const;
    bool isNeeded(Qt::Orientation orientation) const;
    bool takesCorner(Qt::Orientation orientation) const;
    void isShowScrollBar();
    void isHideScrollBar();
    void delegateEnter();
    void delegateLeave();
    void delegateResize();
    void changeRange();

    static int index(Qt::Orientation orientation);

    bool m_entered = false;
    bool m_scrollBarAlwaysShow = false;
    bool m_hidden[2] = {false, false};
    int m_horWidth = 0;
    int m_horHeight = 12;
    int m_verWidth = 12;
    int m_verHeight = 0;
    int m_tailMargin[2] = {0, 0};
    int m_headMargin[2] = {0, 0};
    int m_rightMargin[2] = {0, 0};
    QAbstractScrollArea *m_area;
    CScrollBar *m_verScrollBar = nullptr;
    CScrollBar *m_horScrollBar = nullptr;
};

} // namespace Tovalin
