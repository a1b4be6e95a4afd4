/*
 * Runs two pop-ups over one box: cascading columns that hold the tree, and the inherited flat list
 * that holds m_searchModel, a copy of the tree's leaves named by path. A click in the columns ends
 * in onItemClicked, a row chosen in the flat list in onIndexChanged; both store the choice in
 * m_resultText and emit selectResult. Typing in a searchable box moves from columns to list, and
 * emptying the text moves back. An event filter on the application lets the box see what the open
 * columns receive. hideListView writes m_resultText into the line edit, so a new choice or a clear
 * has to update that member before closing.
 */
#include "fields/CascComboBox.h"

#include "Button/IconPushButton.h"
#include "Button/PushButton.h"
#include "foundation/DropProperty.h"
#include "foundation/ModelUtils.h"
#include "itemviews/ColumnView.h"
#include "itemviews/DropListView.h"
#include "itemviews/ItemDataRole.h"
#include "widgets/LineEdit.h"
#include "widgets/ShadowWidget.h"

#include <QtCore/QDateTime>
#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>

namespace Tovalin {

namespace {

// The press that closed the columns reaches the box a little later.
constexpr qint64 kReopenGuardMs = 20;
constexpr int kMinColumnWidth = 160;
constexpr int kMaxColumnWidth = 320;
// Takes the hover or press colour off the arrow button again.
const char kTransparent[] = "background-color: transparent;";

// Bounds a column width: 100 becomes 160, 250 stays, 500 becomes 320.
int clampColumnWidth(int width)
{
    return qBound(kMinColumnWidth, width, kMaxColumnWidth);
}

// The widget's rectangle in screen coordinates, so that one global mouse position can be tested
// against the box, its arrow and the separate columns window.
QRect globalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// Rows a column shows until the host sets its own count.
const int kDefaultItemCount = 8;

} // namespace

CCascComboBox::CCascComboBox(QWidget *parent)
    : CSearchComboBox(parent)
{
    initSubControl();
}

CCascComboBox::~CCascComboBox()
{
    // The filter goes first and both pointers are emptied before the delete, so handlers reached
    // while the view dies fail their null tests instead of using a half-destroyed widget.
    qApp->removeEventFilter(this);
    // Closing the pop-up while it dies still sends events here.
    CColumnView *view = m_columnView;
    m_columnView = nullptr;
    m_columnObject = nullptr;
    delete view;
}

void CCascComboBox::initSubControl()
{
    auto *view = new CColumnView(nullptr);
    m_columnView = view;
    m_columnObject = view;
    view->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    view->setAutoFillBackground(false);
    view->setAttribute(Qt::WA_TranslucentBackground);
    view->setParentWidget(this);
    view->viewport()->setWindowFlags(Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    view->viewport()->setAutoFillBackground(false);
    view->viewport()->setAttribute(Qt::WA_TranslucentBackground);

    m_shadowWidget = new CShadowWidget(view, Qt::Popup);
    m_shadowWidget->setWidget(view, CDropProperty::Instance().m_dropRadius);
    m_shadowWidget->hide();

    // A column view shows no row until it is given a count: the box opens
    // with room for eight rows, which a host may change with setItemCount.
    view->setItemCount(kDefaultItemCount);
    view->setModel(QComboBox::model());
    // Focus given to the columns lands on the box.
    view->setFocusProxy(this);
    view->hide();
    connect(view, &CColumnView::itemClicked, this, &CCascComboBox::onItemClicked);

    // The flat list owns the search model and deletes it with itself.
    m_searchModel = new QStandardItemModel(dropListView());
    if (lineEdit())
        connect(lineEdit(), &QLineEdit::textEdited, this, &CCascComboBox::onTextEdited);
    qApp->installEventFilter(this);
}

CColumnView *CCascComboBox::columnView() const
{
    return m_columnView;
}

// The tree goes to the columns, while the box's own model becomes the flat search model. Box
// indexes are therefore rows of m_searchModel, not of the tree passed in.
void CCascComboBox::setModel(QAbstractItemModel *model)
{
    if (!model || !m_columnView)
        return;
    if (m_searchable)
        fillSearchModel(model);
    watchTree(model);
    m_columnView->setModel(model);
    CSearchComboBox::setModel(m_searchModel);
}

void CCascComboBox::setSearchabel(bool searchable)
{
    // Set before filling, because fillSearchModel does nothing while the flag is off. The refill
    // below also catches up with tree changes that refillSearchModel skipped in the meantime.
    m_searchable = searchable;
    setEditable(searchable);
    if (searchable && m_columnView && m_columnView->model()) {
        fillSearchModel(m_columnView->model());
        CSearchComboBox::setModel(m_searchModel);
    }
}

void CCascComboBox::setShowChildItem(bool show)
{
    m_showChildItem = show;
}

void CCascComboBox::setClickSelect(bool on)
{
    m_clickSelect = on;
    if (m_columnView)
        m_columnView->setClickSelect(on);
}

void CCascComboBox::setItemWidth(int width)
{
    // The request is stored unclamped; updateColumnWidth reads it again at the next resize.
    m_itemWidth = width;
    if (m_columnView)
        m_columnView->setItemWidth(clampColumnWidth(width));
}

void CCascComboBox::setItemCount(int count)
{
    if (m_columnView)
        m_columnView->setItemCount(count);
}

void CCascComboBox::getIndexList(QList<QModelIndex> &list)
{
    if (m_columnView)
        m_columnView->getIndexList(list);
}

void CCascComboBox::setShadowIsShow(int show)
{
    if (m_shadowIsShow == show)
        return;
    m_shadowIsShow = show;
    if (m_shadowWidget)
        m_shadowWidget->setShadowMode(show != 0 ? CShadowWidget::ShadowSet1 : CShadowWidget::NoShadow);
}

void CCascComboBox::setShadowBgcolor(const QColor &color)
{
    if (m_shadowBgcolor == color)
        return;
    m_shadowBgcolor = color;
    if (m_shadowWidget)
        m_shadowWidget->setPanelColor(color);
}

// Rebuilds the flat list from nothing, walking the tree with an explicit stack rather than
// recursion. Rows are pushed last to first, so they come off in tree order. With A holding B and
// C, followed by a leaf D, the stack starts as D, A; A is replaced by C, B, and the rows come out
// as A/B, A/C, D.
void CCascComboBox::fillSearchModel(QAbstractItemModel *model)
{
    if (!m_searchable || !model)
        return;
    m_searchModel->clear();
    // Depth first, each leaf as one row named by its path. Persistent: the
    // host may change the tree between a search and a choice.
    QVector<QModelIndex> stack;
    for (int row = model->rowCount() - 1; row >= 0; --row)
        stack.append(model->index(row, 0));
    while (!stack.isEmpty()) {
        const QModelIndex index = stack.takeLast();
        if (!index.isValid())
            continue;
        const int children = model->rowCount(index);
        if (children == 0) {
            auto *item = new QStandardItem(GetIndexPathText(model, index));
            // The row carries its tree index, which onIndexChanged uses to get from a search
            // result back to the item in the columns.
            item->setData(QVariant::fromValue(QPersistentModelIndex(index)), CascadeIndexRole);
            m_searchModel->appendRow(item);
            continue;
        }
        for (int row = children - 1; row >= 0; --row)
            stack.append(model->index(row, 0, index));
    }
}

// Returning early for the same tree keeps its signals from being connected twice, and
// disconnecting the old tree stops it from triggering refills after a change of model.
// m_watchedTree empties itself when the tree is deleted.
void CCascComboBox::watchTree(QAbstractItemModel *model)
{
    if (m_watchedTree == model)
        return;
    if (m_watchedTree)
        disconnect(m_watchedTree, nullptr, this, nullptr);
    m_watchedTree = model;
    connect(model, &QAbstractItemModel::modelReset, this, &CCascComboBox::refillSearchModel);
    connect(model, &QAbstractItemModel::rowsInserted, this, &CCascComboBox::refillSearchModel);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &CCascComboBox::refillSearchModel);
    connect(model, &QAbstractItemModel::rowsMoved, this, &CCascComboBox::refillSearchModel);
}

void CCascComboBox::refillSearchModel()
{
    if (m_searchable && m_watchedTree)
        fillSearchModel(m_watchedTree);
}

void CCascComboBox::showListView()
{
    if (!m_columnView)
        return;
    const QDateTime hidden = elapsedTime();
    if (!hidden.isNull()) {
        // A clock set back makes the difference negative: no recent press.
        const qint64 since = hidden.msecsTo(QDateTime::currentDateTime());
        // A press that closed the columns 5 ms ago must not open them again; from 20 ms on, it
        // counts as a new request.
        if (since >= 0 && since < kReopenGuardMs)
            return;
    }
    const int margin = CDropProperty::Instance().m_dropMargin;
    int y = height() + margin;
    const QPoint global = mapToGlobal(QPoint(0, y));
    QPoint at = global;
    // Moves the columns above the box when they would pass the screen's bottom. With margin 5, a
    // box at y 1000 of height 30, columns 200 high and a screen of 1080, global.y() is 1035 and
    // the end would be 1235. Subtracting 10 + 30 + 200 gives 795, so the columns end at 995, one
    // margin above the box.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        if (screen->geometry().height() < m_columnView->height() + global.y())
            at.ry() -= 2 * margin + height() + m_columnView->height();
    }
    // Right to left, the right edges line up: columns 320 wide under a box 200 wide shift left by
    // 120.
    if (layoutDirection() == Qt::RightToLeft)
        at.rx() += width() - m_columnView->width();
    m_columnView->move(at);

    QAbstractItemModel *tree = m_columnView->model();
    if (!tree || tree->rowCount() < 1)
        return;
    // The two pop-ups share the same place, so the flat list gives way.
    if (dropListView())
        dropListView()->hide();
    if (m_columnView->isHidden()) {
        m_columnView->update();
        m_columnView->show();
    }
    // Qt calls the filter installed last first. Installing anew puts this box ahead of other
    // application filters and restores the filter where onTextEdited had taken it off.
    qApp->removeEventFilter(this);
    qApp->installEventFilter(this);
    if (arrowButton())
        arrowButton()->setChecked(true);
    setFocus(Qt::OtherFocusReason);
}

void CCascComboBox::hideListView()
{
    if (m_columnView)
        m_columnView->hide();
    // Text typed without choosing a result is dropped in favour of the last choice.
    if (m_searchable && lineEdit())
        lineEdit()->setText(m_resultText);
    CBaseComboBox::hideListView();
}

// A leaf is chosen and closes the columns. An item with children is chosen only under
// m_clickSelect, and the columns stay open either way so that the user can go deeper. For B under
// A, chosen is "B" with m_showChildItem and otherwise the text the columns sent.
void CCascComboBox::onItemClicked(const QModelIndex &index, const QString &text)
{
    const QString chosen = m_showChildItem ? index.data(Qt::DisplayRole).toString() : text;
    const bool hasChildren = index.model() && index.model()->hasChildren(index);
    if (m_clickSelect || !hasChildren) {
        if (lineEdit())
            lineEdit()->setText(chosen);
        // Must precede hideListView below, which would otherwise put the previous choice back into
        // the line edit.
        m_resultText = chosen;
        emit selectResult(chosen);
    }
    if (!hasChildren) {
        if (arrowButton())
            arrowButton()->setStyleSheet(QLatin1String(kTransparent));
        hideListView();
    }
}

void CCascComboBox::onTextEdited(const QString &text)
{
    if (!m_searchable)
        return;
    CDropListView *list = dropListView();
    QSortFilterProxyModel *filter = filterModel();
    if (!list || !filter)
        return;
    if (text.isEmpty()) {
        // Calls the base version on purpose: this class's hideListView would write m_resultText
        // into the line the user has just emptied.
        CBaseComboBox::hideListView();
        showListView();
    } else {
        // Taken literally, as the search combo box does.
        list->setHighLightText(text);
        filter->setFilterFixedString(text);
        if (filter->rowCount() == 0)
            list->updateView();
        if (filter->rowCount() > 0 || itemEmptyDrop()) {
            if (list->isHidden()) {
                CSearchComboBox::showListView();
                list->setHighLightText(text);
                filter->setFilterFixedString(text);
                list->updateView();
            }
        }
        // Hidden directly, not through hideListView, so the text being typed survives.
        if (m_columnView && m_columnView->isVisible())
            m_columnView->hide();
    }
    // The application filter stays off while the flat list is visible and is on again once it is
    // not.
    qApp->removeEventFilter(this);
    if (!list->isVisible())
        qApp->installEventFilter(this);
}

void CCascComboBox::onIndexChanged(int index)
{
    // The row number means something only while the box shows m_searchModel; an index of -1, no
    // current row, is left to the base class.
    if (m_searchModel && m_columnView && index >= 0 && QComboBox::model() == m_searchModel) {
        const QModelIndex leaf =
            m_searchModel->index(index, 0).data(CascadeIndexRole).value<QPersistentModelIndex>();
        // The stored index turns invalid when its tree row has been removed; then the columns and
        // m_resultText keep their state.
        if (leaf.isValid()) {
            m_columnView->setSelectIndex(leaf);
            // Read from the tree, not from the search row, so an item renamed since the last fill
            // gives its present path.
            m_resultText = GetIndexPathText(m_columnView->model(), leaf);
            emit selectResult(m_resultText);
        }
    }
    CSearchComboBox::onIndexChanged(index);
}

void CCascComboBox::onClearClicked()
{
    // Emptied first, since a later hideListView would bring the old text back.
    m_resultText.clear();
    if (lineEdit())
        lineEdit()->setText(QString());
    if (m_columnView)
        m_columnView->clearSelect();
    CSearchComboBox::onClearClicked();
}

bool CCascComboBox::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::HoverMove:
        // The clear button replaces the arrow only when there is a choice to clear. A hidden
        // button keeps its geometry, so the test against the arrow's rectangle still works while
        // the clear button covers it.
        if (clearEnable() && isEnabled() && !m_resultText.isEmpty() && arrowButton() && clearButton()) {
            QPoint pos;
            if (event->type() == QEvent::HoverMove)
                pos = static_cast<QHoverEvent *>(event)->pos();
            else
                pos = static_cast<QMouseEvent *>(event)->pos();
            const bool onArrow = arrowButton()->geometry().contains(pos);
            clearButton()->setVisible(onArrow);
            arrowButton()->setVisible(!onArrow);
        }
        break;
    case QEvent::Leave:
        if (arrowButton())
            arrowButton()->show();
        if (clearButton())
            clearButton()->hide();
        break;
    default:
        break;
    }
    return CSearchComboBox::event(event);
}

// Handles what the open columns receive. As a pop-up they get mouse events from outside their own
// area too, so hits on the arrow and the box are worked out here in screen coordinates.
void CCascComboBox::filterColumnEvent(QEvent *event)
{
    const QEvent::Type type = event->type();
    CIconPushButton *arrow = arrowButton();
    if (!arrow)
        return;
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
        || type == QEvent::HoverMove) {
        QPoint global;
        if (type == QEvent::HoverMove)
            global = m_columnView->mapToGlobal(static_cast<QHoverEvent *>(event)->pos());
        else
            global = static_cast<QMouseEvent *>(event)->globalPos();
        const CDropProperty &drop = CDropProperty::Instance();
        if (globalRect(arrow).contains(global)) {
            const QColor color = type == QEvent::MouseButtonPress ? drop.m_dropArrowPressColor
                                                                  : drop.m_dropArrowHoverColor;
            // HexArgb keeps the colour's alpha, which the plain name would lose.
            arrow->setStyleSheet(QStringLiteral("background-color: %1;").arg(color.name(QColor::HexArgb)));
        } else {
            arrow->setStyleSheet(QLatin1String(kTransparent));
        }
        if (type != QEvent::MouseButtonPress || globalRect(m_columnView).contains(global))
            return;
        const bool onArrow = globalRect(arrow).contains(global);
        const bool onBox = globalRect(this).contains(global);
        // A press outside the columns closes them, except on the box beside the arrow when
        // isClickComboBoxHide() is off. The time is recorded so that showListView refuses to
        // reopen if the same press then reaches the box.
        if (!onBox || onArrow || isClickComboBoxHide()) {
            hideListView();
            setElapsedTime(QDateTime::currentDateTime());
        }
    } else if (type == QEvent::KeyPress && lineEdit()) {
        // Typing goes on while the columns hold the keyboard.
        QCoreApplication::sendEvent(lineEdit(), event);
    }
}

// Installed on the application, this sees events of other objects too, hence the identity test.
// The column handling only observes; whether the event is swallowed is the base class's answer.
bool CCascComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (m_columnObject && watched == m_columnObject.data())
        filterColumnEvent(event);
    return CSearchComboBox::eventFilter(watched, event);
}

void CCascComboBox::resizeEvent(QResizeEvent *event)
{
    CSearchComboBox::resizeEvent(event);
    updateColumnWidth();
}

// A requested width wins over the box's own. With no request, a box 250 wide gives columns of 250
// and one 100 wide gives 160.
void CCascComboBox::updateColumnWidth()
{
    if (m_columnView)
        m_columnView->setItemWidth(clampColumnWidth(m_itemWidth > 0 ? m_itemWidth : width()));
}

} // namespace Tovalin
