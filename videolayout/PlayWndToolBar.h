#pragma once

#include "foundation/Global.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtWidgets/QFrame>

class QBoxLayout;
class QLayoutItem;

namespace Ui {
class CPlayWndToolBarUi;
} // namespace Ui

namespace Tovalin {

// The strip of controls over or under a play window. The host hands it its
// own widgets for three sides; what does not fit into the row moves into a
// pop-up opened by the "More" button. The host keeps owning its widgets: the
// toolbar only watches them, and a widget the host deletes simply drops out.
//
// Dynamic properties read on the host's widgets: "_layout_priority_" (int,
// the group; missing means 0 and is written back), "_directly_show_" (bool,
// a left tool button shown in the row when its default action's "visible"
// property is true).
class TOVALIN_EXPORT CPlayWndToolBar : public QFrame
{
    Q_OBJECT
public:
    enum Side {
        Left = 0,     // before the stretch; overflows to the pop-up's lower row
        Right = 1,    // after the stretch; overflows to the pop-up's upper row
        Trailing = 2  // always at the end, after "More"
    };
    typedef int WndType;

    explicit CPlayWndToolBar(QWidget *parent);
    CPlayWndToolBar(QWidget *parent, WndType type);
    ~CPlayWndToolBar() override;

    void AddWidgets(Side side, QList<QWidget *> &widgets);
    void AddWidgets(QList<QWidget *> &left, QList<QWidget *> &right, QList<QWidget *> &trailing);
    // Left puts the widget first; the other sides append it.
    void AddExtraWidgets(Side side, QWidget *w);

    void SetSpacing(int spacing);
    void SetToolBarContentsMargins(int left, int top, int right, int bottom);
    void SetWndType(WndType type);
    WndType GetWndType() const;

    void HideExtendWnd();
    bool IsMouseEnterExtend();
    // The "is_sound_opend" property of the descendant CToolButton named
    // "ptr_volumn_btn_"; false without such a button or property.
    bool IsSoundOpend();

    // Whether a pop-up of a subclass is open; none here.
    virtual bool HaveRelatedPopWndVisible() const;

signals:
    void SignalShowToolbar(bool b_show);
    void SignalHideToolBar();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Priorities, separators and a width-based overflow over all sides.
    void RelayoutAll();
    // The right and trailing sides by index, as the toolbar does at every
    // change of width.
    void LayoutAll();
    // Places the first widgets of each side while they fit; -1 when all did,
    // else the left index where the overflow starts, or 100 plus the right one.
    int GetTurningIndex(int leftCount, int rightCount, int trailingCount);

    Ui::CPlayWndToolBarUi *m_pUi;
    QFrame *m_pExtendWnd;
    int m_iExtendWidth = 0;

private slots:
    void ShowExtendWnd();

private:
    void retranslate();
    typedef QMap<int, QList<QWidget *>> GroupMap;
    struct SplitterLine
    {
        QPointer<QFrame> line;
        bool used;
    };

    void init(WndType type, bool withFrame);
    QList<QPointer<QWidget>> *sideList(int side);
    // The side's widgets that still exist, in order.
    QList<QWidget *> liveWidgets(int side) const;

    void SortButtonList(GroupMap &out, const QList<QWidget *> &widgets);
    QList<QWidget *> GetDirectlyShowWidgets(const QList<QWidget *> &widgets);
    void GetDisplayWidgetsSorted(QList<QWidget *> &out, const GroupMap &groups);
    QFrame *GetIdleSplitterLine();
    void ResetSplitterLines();
    int CalcWidthNeeded(const GroupMap &groups) const;
    int CalcTotalWidthNeeded(const GroupMap &left, const GroupMap &right, const GroupMap &trailing) const;
    void InsertButtons(const GroupMap &left, const GroupMap &right, const GroupMap &trailing);

    // Takes the widget out of the row and the pop-up rows, then appends it to layout.
    void placeWidget(QBoxLayout *layout, QWidget *w);
    void moveSpacerToEnd(QBoxLayout *layout, QLayoutItem *spacer);

    QList<QPointer<QWidget>> m_listLeft;
    QList<QPointer<QWidget>> m_listRight;
    QList<QPointer<QWidget>> m_listTrailing;
    QList<SplitterLine> m_listSplitterLine;
    QWidget *m_pMarker;
    WndType m_wndType = 0;
};

} // namespace Tovalin
