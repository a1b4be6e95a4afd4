#include "videolayout/PlayWndToolBar.h"

#include "Button/ToolButton.h"
#include "foundation/IconCaption_p.h"
#include "foundation/IconFontLoader.h"
#include "foundation/ScreenUtils.h"
#include "videolayout/PlayWndToolBarUi.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QAction>
#include <QtGui/QCursor>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QDesktopWidget>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>

namespace Tovalin {

namespace {

const char kPriority[] = "_layout_priority_";
const char kDirectlyShow[] = "_directly_show_";
const int kInGroupGap = 2;
const int kBetweenGroupGap = 3;
const ushort kMoreGlyph = 0xE6AC;

} // namespace

CPlayWndToolBar::CPlayWndToolBar(QWidget *parent)
    : QFrame(parent)
    , m_pUi(nullptr)
    , m_pExtendWnd(nullptr)
    , m_pMarker(new QWidget(this))
{
    init(0, false);
}

CPlayWndToolBar::CPlayWndToolBar(QWidget *parent, WndType type)
    : QFrame(parent)
    , m_pUi(nullptr)
    , m_pExtendWnd(nullptr)
    , m_pMarker(new QWidget(this))
{
    init(type, true);
}

CPlayWndToolBar::~CPlayWndToolBar()
{
    delete m_pUi;
}

void CPlayWndToolBar::init(WndType type, bool withFrame)
{
    m_wndType = type;
    m_pMarker->hide();
    m_pUi = new Ui::CPlayWndToolBarUi;
    m_pUi->setupUi(this);

    m_pExtendWnd = new QFrame(this, Qt::Dialog | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    m_pExtendWnd->setObjectName(QStringLiteral("m_pExtendWnd"));
    m_pUi->gridLayout->removeWidget(m_pUi->m_pFrameExtend);
    m_pUi->m_pFrameExtend->setParent(m_pExtendWnd);
    if (withFrame) {
        setCursor(Qt::ArrowCursor);
        m_pExtendWnd->setStyleSheet(QStringLiteral("QFrame{background-color: #292929;}"));
        auto *layout = new QGridLayout(m_pExtendWnd);
        layout->setMargin(2);
        layout->setSpacing(0);
        layout->addWidget(m_pUi->m_pFrameExtend, 0, 0);
    } else {
        m_pUi->m_pFrameExtend->move(0, 0);
    }
    m_pUi->m_pFrameExtend->show();

    m_pExtendWnd->installEventFilter(this);
    m_pExtendWnd->setAttribute(Qt::WA_MouseTracking);
    m_pUi->m_pFrameToolBtns->setAttribute(Qt::WA_MouseTracking);

    const int side = withFrame ? 30 : 24;
    m_pUi->m_pBtnExtend->setFixedSize(side, side);
    retranslate();
    connect(m_pUi->m_pBtnExtend, SIGNAL(clicked()), this, SLOT(ShowExtendWnd()));
}

QList<QPointer<QWidget>> *CPlayWndToolBar::sideList(int side)
{
    switch (side) {
    case Left:
        return &m_listLeft;
    case Right:
        return &m_listRight;
    case Trailing:
        return &m_listTrailing;
    default:
        return nullptr;
    }
}

QList<QWidget *> CPlayWndToolBar::liveWidgets(int side) const
{
    const QList<QPointer<QWidget>> &list =
        side == Left ? m_listLeft : (side == Right ? m_listRight : m_listTrailing);
    QList<QWidget *> live;
    for (const QPointer<QWidget> &w : list) {
        if (w)
            live.append(w.data());
    }
    return live;
}

void CPlayWndToolBar::AddWidgets(Side side, QList<QWidget *> &widgets)
{
    QList<QPointer<QWidget>> *list = sideList(side);
    if (!list)
        return;
    list->clear();
    for (QWidget *w : widgets)
        list->append(w);
}

void CPlayWndToolBar::AddWidgets(QList<QWidget *> &left, QList<QWidget *> &right, QList<QWidget *> &trailing)
{
    AddWidgets(Left, left);
    AddWidgets(Right, right);
    AddWidgets(Trailing, trailing);
}

void CPlayWndToolBar::AddExtraWidgets(Side side, QWidget *w)
{
    QList<QPointer<QWidget>> *list = sideList(side);
    if (!w || !list)
        return;
    if (side == Left)
        list->prepend(w);
    else
        list->append(w);
}

void CPlayWndToolBar::SetSpacing(int spacing)
{
    m_pUi->hlayoutToolBtns->setSpacing(spacing);
}

void CPlayWndToolBar::SetToolBarContentsMargins(int left, int top, int right, int bottom)
{
    m_pUi->m_pToolBarLayout->setContentsMargins(left, top, right, bottom);
}

void CPlayWndToolBar::SetWndType(WndType type)
{
    m_wndType = type;
}

CPlayWndToolBar::WndType CPlayWndToolBar::GetWndType() const
{
    return m_wndType;
}

void CPlayWndToolBar::HideExtendWnd()
{
    m_pExtendWnd->hide();
}

bool CPlayWndToolBar::IsMouseEnterExtend()
{
    return m_pExtendWnd->isActiveWindow()
           && m_pExtendWnd->rect().contains(m_pExtendWnd->mapFromGlobal(QCursor::pos()));
}

bool CPlayWndToolBar::IsSoundOpend()
{
    const CToolButton *button = findChild<CToolButton *>(QStringLiteral("ptr_volumn_btn_"));
    if (!button)
        return false;
    const QVariant opened = button->property("is_sound_opend");
    return opened.isValid() && opened.toBool();
}

bool CPlayWndToolBar::HaveRelatedPopWndVisible() const
{
    return false;
}

void CPlayWndToolBar::ShowExtendWnd()
{
    QWidget *more = m_pUi->m_pBtnExtend;
    const QRect g(more->mapTo(this, QPoint(0, 0)), more->size());
    m_pExtendWnd->setFocus(Qt::MouseFocusReason);
    // Placed with the size it will show with: a pop-up never sized yet
    // would otherwise count with its initial window size.
    if (!m_pExtendWnd->testAttribute(Qt::WA_Resized))
        m_pExtendWnd->adjustSize();

    // Right edges aligned, below the button.
    QPoint p = mapToGlobal(QPoint(g.right() - m_pExtendWnd->width(), g.bottom()));
    const QRect available = GetAvailableGeometry(QRect(p, m_pExtendWnd->size()), this);
    if (available.topLeft() != p)
        p.setX(available.left());
    p.setY(mapToGlobal(g.bottomRight()).y());

    const QRect screen = QApplication::desktop()->screenGeometry(this);
    if (!screen.contains(QRect(p, m_pExtendWnd->size())))
        p.setY(mapToGlobal(g.topLeft()).y() - m_pExtendWnd->height());

    m_pExtendWnd->move(p);
    m_pExtendWnd->show();
}

void CPlayWndToolBar::showEvent(QShowEvent *event)
{
    emit SignalShowToolbar(true);
    QFrame::showEvent(event);
}

void CPlayWndToolBar::hideEvent(QHideEvent *event)
{
    m_pExtendWnd->hide();
    emit SignalShowToolbar(false);
    QFrame::hideEvent(event);
}

void CPlayWndToolBar::resizeEvent(QResizeEvent *event)
{
    if (event->oldSize().width() != event->size().width())
        LayoutAll();
    QFrame::resizeEvent(event);
}

void CPlayWndToolBar::leaveEvent(QEvent *event)
{
    QFrame::leaveEvent(event);
    for (QWidget *w : liveWidgets(Right))
        QCoreApplication::postEvent(w, new QEvent(QEvent::Leave));
}

bool CPlayWndToolBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pExtendWnd) {
        switch (event->type()) {
        case QEvent::FocusOut:
            m_pExtendWnd->hide();
            return true;
        case QEvent::Leave:
            m_pExtendWnd->hide();
            if (!rect().contains(mapFromGlobal(QCursor::pos())))
                hide();
            break;
        case QEvent::Hide:
            if (QWidget *parent = parentWidget()) {
                if (!parent->rect().contains(parent->mapFromGlobal(QCursor::pos())))
                    emit SignalHideToolBar();
            }
            break;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

// ---- placing -------------------------------------------------------------

void CPlayWndToolBar::placeWidget(QBoxLayout *layout, QWidget *w)
{
    m_pUi->hlayoutToolBtns->removeWidget(w);
    m_pUi->hlayoutExtendTop->removeWidget(w);
    m_pUi->hlayoutExtendBottom->removeWidget(w);
    layout->addWidget(w);
}

void CPlayWndToolBar::moveSpacerToEnd(QBoxLayout *layout, QLayoutItem *spacer)
{
    layout->removeItem(spacer);
    layout->addItem(spacer);
}

void CPlayWndToolBar::SortButtonList(GroupMap &out, const QList<QWidget *> &widgets)
{
    out.clear();
    for (QWidget *w : widgets) {
        if (!w)
            continue;
        bool ok = false;
        const QVariant value = w->property(kPriority);
        int priority = value.isValid() ? value.toInt(&ok) : 0;
        if (!ok) {
            priority = 0;
            w->setProperty(kPriority, 0);
        }
        out[priority].append(w);
    }
}

QList<QWidget *> CPlayWndToolBar::GetDirectlyShowWidgets(const QList<QWidget *> &widgets)
{
    QList<QWidget *> shown;
    for (QWidget *w : widgets) {
        if (!w || !w->property(kDirectlyShow).toBool())
            continue;
        auto *button = qobject_cast<QToolButton *>(w);
        QAction *action = button ? button->defaultAction() : nullptr;
        if (!action)
            continue;
        const QVariant visible = action->property("visible");
        if (!visible.canConvert<bool>())
            continue;
        w->setVisible(visible.toBool());
        if (visible.toBool())
            shown.append(w);
    }
    return shown;
}

void CPlayWndToolBar::GetDisplayWidgetsSorted(QList<QWidget *> &out, const GroupMap &groups)
{
    out.clear();
    // Highest priority first.
    for (auto it = groups.constEnd(); it != groups.constBegin();) {
        --it;
        out.append(it.value());
        if (it != groups.constBegin())
            out.append(GetIdleSplitterLine());
    }
}

QFrame *CPlayWndToolBar::GetIdleSplitterLine()
{
    for (SplitterLine &entry : m_listSplitterLine) {
        if (entry.line && !entry.used) {
            entry.used = true;
            return entry.line.data();
        }
    }
    auto *line = new QFrame(this);
    line->setFixedWidth(1);
    line->setStyleSheet(QStringLiteral("QFrame{background: transparent;}"));
    line->hide();
    m_listSplitterLine.append({line, true});
    return line;
}

void CPlayWndToolBar::ResetSplitterLines()
{
    for (auto it = m_listSplitterLine.begin(); it != m_listSplitterLine.end();) {
        if (!it->line) {
            it = m_listSplitterLine.erase(it);
            continue;
        }
        m_pUi->hlayoutToolBtns->removeWidget(it->line);
        m_pUi->hlayoutExtendTop->removeWidget(it->line);
        m_pUi->hlayoutExtendBottom->removeWidget(it->line);
        it->line->hide();
        it->used = false;
        ++it;
    }
}

int CPlayWndToolBar::CalcWidthNeeded(const GroupMap &groups) const
{
    int total = 0;
    bool firstGroup = true;
    for (const QList<QWidget *> &group : groups) {
        if (group.isEmpty())
            continue;
        if (!firstGroup)
            total += kBetweenGroupGap;
        firstGroup = false;
        for (int i = 0; i < group.size(); ++i)
            total += group.at(i)->width() + (i > 0 ? kInGroupGap : 0);
    }
    return total;
}

int CPlayWndToolBar::CalcTotalWidthNeeded(const GroupMap &left, const GroupMap &right,
                                          const GroupMap &trailing) const
{
    const int trailingWidth = CalcWidthNeeded(trailing);
    const int leftWidth = CalcWidthNeeded(left);
    const int r = CalcWidthNeeded(right) + (trailingWidth != 0 ? trailingWidth + 2 : 0);
    return leftWidth + r + (leftWidth > 0 && r > 0 ? 5 : 0);
}

void CPlayWndToolBar::RelayoutAll()
{
    setUpdatesEnabled(false);
    ResetSplitterLines();
    m_pUi->m_pFrameExtendTop->setMaximumWidth(100000);
    GroupMap left;
    GroupMap right;
    GroupMap trailing;
    SortButtonList(left, GetDirectlyShowWidgets(liveWidgets(Left)));
    SortButtonList(right, liveWidgets(Right));
    SortButtonList(trailing, liveWidgets(Trailing));
    InsertButtons(left, right, trailing);
    setUpdatesEnabled(true);
}

void CPlayWndToolBar::InsertButtons(const GroupMap &left, const GroupMap &right, const GroupMap &trailing)
{
    Ui::CPlayWndToolBarUi &ui = *m_pUi;
    int room = width() - 2;
    ui.m_pFrameExtendTop->hide();
    ui.m_pFrameExtendBottom->hide();
    ui.m_pBtnExtend->hide();
    int upperWidth = 0;
    int lowerWidth = 0;
    if (!trailing.isEmpty())
        room = room - 2 - CalcWidthNeeded(trailing);
    const int need = CalcTotalWidthNeeded(left, right, trailing);

    QList<QWidget *> sequence;
    QList<QWidget *> part;
    GetDisplayWidgetsSorted(part, left);
    sequence += part;
    sequence.append(m_pMarker);
    GetDisplayWidgetsSorted(part, right);
    sequence += part;

    if (need <= room) {
        ui.hlayoutToolBtns->removeItem(ui.horizontalSpacer);
        for (QWidget *w : sequence) {
            if (w == m_pMarker) {
                ui.hlayoutToolBtns->addItem(ui.horizontalSpacer);
                continue;
            }
            placeWidget(ui.hlayoutToolBtns, w);
            w->setVisible(true);
        }
    } else {
        int space = room - 2 - ui.m_pBtnExtend->width();
        ui.hlayoutToolBtns->removeItem(ui.horizontalSpacer);
        ui.hlayoutExtendTop->removeItem(ui.horizontalSpacerTop);
        ui.hlayoutExtendBottom->removeItem(ui.horizontalSpacerBottom);
        bool beforeMarker = true;
        for (QWidget *w : sequence) {
            if (w == m_pMarker) {
                if (space >= 3)
                    ui.hlayoutToolBtns->addItem(ui.horizontalSpacer);
                beforeMarker = false;
                continue;
            }
            const int wanted = w->width() + 2;
            if (wanted <= space) {
                placeWidget(ui.hlayoutToolBtns, w);
                space -= wanted;
            } else if (beforeMarker) {
                placeWidget(ui.hlayoutExtendBottom, w);
                ui.m_pFrameExtendBottom->setVisible(true);
                lowerWidth += wanted;
            } else {
                placeWidget(ui.hlayoutExtendTop, w);
                ui.m_pFrameExtendTop->setVisible(true);
                upperWidth += wanted;
            }
            w->setVisible(true);
        }
        placeWidget(ui.hlayoutToolBtns, ui.m_pBtnExtend);
        ui.m_pBtnExtend->show();
        ui.hlayoutExtendBottom->addItem(ui.horizontalSpacerBottom);
        ui.hlayoutExtendTop->addItem(ui.horizontalSpacerTop);
        const int m = qMax(upperWidth - 2, lowerWidth - 2);
        ui.m_pFrameExtend->setFixedWidth(m + 2);
        m_pExtendWnd->setFixedWidth(m + 6);
    }

    if (!trailing.isEmpty()) {
        QList<QWidget *> tail;
        GetDisplayWidgetsSorted(tail, trailing);
        for (QWidget *w : tail) {
            placeWidget(ui.hlayoutToolBtns, w);
            w->setVisible(true);
        }
    }
}

void CPlayWndToolBar::LayoutAll()
{
    Ui::CPlayWndToolBarUi &ui = *m_pUi;
    ui.m_pBtnExtend->hide();
    ui.m_pFrameExtendTop->setMaximumWidth(100000);
    int upperWidth = 18;

    const QList<QWidget *> right = liveWidgets(Right);
    const int idx = GetTurningIndex(0, right.size(), liveWidgets(Trailing).size());
    setMinimumHeight(26);
    if (idx < 100)
        return;

    ui.m_pFrameExtendBottom->hide();
    for (int i = idx - 100; i < right.size(); ++i) {
        placeWidget(ui.hlayoutExtendTop, right.at(i));
        upperWidth += right.at(i)->minimumWidth() + 1;
    }
    moveSpacerToEnd(ui.hlayoutExtendTop, ui.horizontalSpacerTop);
    ui.m_pFrameExtendTop->show();

    m_iExtendWidth = qMax(upperWidth, 18);
    ui.hlayoutExtendTop->setContentsMargins(9, 1, 9, 1);
    ui.m_pFrameExtend->resize(m_iExtendWidth, 31);
    m_pExtendWnd->resize(ui.m_pFrameExtend->size());
}

int CPlayWndToolBar::GetTurningIndex(int leftCount, int rightCount, int trailingCount)
{
    Ui::CPlayWndToolBarUi &ui = *m_pUi;
    const QList<QWidget *> left = liveWidgets(Left);
    const QList<QWidget *> right = liveWidgets(Right);
    const QList<QWidget *> trailing = liveWidgets(Trailing);
    leftCount = qBound(0, leftCount, left.size());
    rightCount = qBound(0, rightCount, right.size());
    trailingCount = qBound(0, trailingCount, trailing.size());
    // The row keeps its first trailing widget in every case, and lays its
    // widgets out 2 pixels apart: both come off the room, or the last
    // widgets of a narrow toolbar would be squeezed over each other.
    int room = width() - 18;
    if (trailingCount >= 1)
        room -= trailing.first()->width() + kInGroupGap;
    const int moreWidth = ui.m_pBtnExtend->width();
    int used = 0;

    auto finishWithMore = [&]() {
        placeWidget(ui.hlayoutToolBtns, ui.m_pBtnExtend);
        ui.m_pBtnExtend->show();
        if (trailingCount >= 1)
            placeWidget(ui.hlayoutToolBtns, trailing.first());
    };

    for (int i = 0; i < leftCount; ++i) {
        const int t = left.at(i)->width() + kInGroupGap + used;
        if (t >= room) {
            if (moreWidth + used > room && i >= 1)
                --i;
            moveSpacerToEnd(ui.hlayoutToolBtns, ui.horizontalSpacer);
            finishWithMore();
            return i;
        }
        placeWidget(ui.hlayoutToolBtns, left.at(i));
        used = t;
    }
    moveSpacerToEnd(ui.hlayoutToolBtns, ui.horizontalSpacer);
    for (int j = 0; j < rightCount; ++j) {
        const int t = right.at(j)->width() + kInGroupGap + used;
        if (t > room) {
            if (moreWidth + used + kInGroupGap > room && j >= 1)
                --j;
            finishWithMore();
            return j + 100;
        }
        placeWidget(ui.hlayoutToolBtns, right.at(j));
        used = t;
    }
    if (trailingCount >= 1)
        placeWidget(ui.hlayoutToolBtns, trailing.first());
    return -1;
}

void CPlayWndToolBar::retranslate()
{
    RenewIconCaption(m_pUi->m_pBtnExtend, kMoreGlyph, true, staticMetaObject, QT_TR_NOOP("More"));
}

void CPlayWndToolBar::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
