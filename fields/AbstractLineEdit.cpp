/*
 * Keeps an inner edit, laid over the whole field, in step with the field and runs a pop-up list
 * beside it. A press on the inner edit passes through eventFilter to the field's mousePressEvent,
 * which opens the list; while it is open, its mouse and key events come through the same filter
 * and are replayed on the inner edit. A click on an enabled row or a choose key ends in
 * itemSelectedEvent, which stores the row and closes the list. Model and view are set separately,
 * and showListView needs both.
 */
#include "fields/AbstractLineEdit.h"

#include "foundation/DropProperty.h"
#include "itemviews/DropListView.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtGui/QStandardItemModel>

namespace Tovalin {

namespace {

// Flags as a standard item keeps them.
constexpr int kItemFlagsRole = Qt::UserRole - 1;

} // namespace

CAbstractLineEdit::CAbstractLineEdit(QWidget *parent)
    : CLineEdit(parent)
{
    m_lineEdit = new CLineEdit(this);
    // The inner edit covers the field, so presses land on it; the filter is how the field learns
    // of them.
    m_lineEdit->installEventFilter(this);
    // Only a differing text is passed on: setText also moves the cursor to
    // the end, which would undo every keystroke typed inside the text.
    connect(m_lineEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (this->text() != text)
            setText(text);
    });
    // The inner edit is the context object here, so Qt drops this connection when the inner edit
    // is destroyed and the lambda cannot run on a deleted one.
    connect(this, &QLineEdit::textChanged, m_lineEdit, [this](const QString &text) {
        if (m_lineEdit->text() != text)
            m_lineEdit->setText(text);
    });
    setFixedHeight(32);
}

CAbstractLineEdit::~CAbstractLineEdit() = default;

void CAbstractLineEdit::addItem(const QString &text)
{
    // With three rows present the new one becomes row 3. Going through the virtual insertItem lets
    // an override see appended rows too.
    if (m_view && m_model)
        insertItem(m_model->rowCount(), text);
}

void CAbstractLineEdit::insertItem(int row, const QString &text)
{
    // The model takes ownership of the new item.
    if (m_model)
        m_model->insertRow(row, new QStandardItem(text));
}

void CAbstractLineEdit::removeItem(int row)
{
    if (m_model)
        m_model->removeRow(row);
}

void CAbstractLineEdit::removeItems(int row, int count)
{
    if (m_model)
        m_model->removeRows(row, count);
}

int CAbstractLineEdit::itemCount() const
{
    return m_model ? m_model->rowCount() : 0;
}

// Works on the view's model, not on m_model, so row counts the rows as the list shows them: behind
// a filtering proxy, row 0 is the first row that passes the filter.
void CAbstractLineEdit::setItemEnable(int row, bool enable)
{
    if (!m_view || !m_view->model())
        return;
    QAbstractItemModel *model = m_view->model();
    const QModelIndex index = model->index(row, 0);
    if (!index.isValid())
        return;
    // Starts from the flags the row has, so that only the enabled bit changes and selectable, for
    // one, is kept.
    Qt::ItemFlags flags = model->flags(index);
    flags.setFlag(Qt::ItemIsEnabled, enable);
    model->setData(index, int(flags), kItemFlagsRole);
}

void CAbstractLineEdit::setMaxItemCount(int count)
{
    if (m_view)
        m_view->setMaxItemCount(count);
}

void CAbstractLineEdit::setModel(QStandardItemModel *model)
{
    // Stores the pointer and no more. The view must be given its model separately, since that may
    // be a proxy over this one.
    m_model = model;
}

void CAbstractLineEdit::setView(CDropListView *view)
{
    // Deleting the view held and keeping it would leave a dangling pointer.
    if (view == m_view)
        return;
    delete m_view;
    m_view = view;
    if (!view)
        return;
    // Keep its pop-up window type whatever parent it had.
    view->setParent(this, view->windowFlags());
    // Focus given to the list goes to the field, whose focusInEvent passes it on to the inner
    // edit, so typing continues there.
    view->setFocusProxy(this);
    view->installEventFilter(this);
    view->hide();
    connect(view, &QAbstractItemView::clicked, this, &CAbstractLineEdit::onItemClicked);
}

void CAbstractLineEdit::setCurrentIndex(int index)
{
    // The index is stored unchecked and the text is left alone; -1 stands for no choice.
    m_currentIndex = index;
    if (m_view)
        m_view->setCurrentSelection(index);
}

void CAbstractLineEdit::hideDropView()
{
    hideListView();
}

void CAbstractLineEdit::setPlaceholder(const QString &text)
{
    m_lineEdit->setPlaceholder(text);
}

void CAbstractLineEdit::setPHTextMarginLeft(int margin)
{
    m_lineEdit->setPHTextMarginLeft(margin);
    CLineEdit::setPHTextMarginLeft(margin);
}

void CAbstractLineEdit::showListView()
{
    if (!m_view || m_view->isVisible() || !m_model)
        return;
    // The list is refreshed before it is placed, because the placement below reads its height.
    m_view->setCurrentSelection(m_currentIndex);
    m_view->updateView();
    const int margin = CDropProperty::Instance().m_dropMargin;
    QPoint topLeft = mapToGlobal(QPoint(0, height() + margin));
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        // Moves the list above the field when it would pass the bottom of the screen. With a field
        // 32 high at y 700, a margin of 2, a list of 200 and a screen of 900, y starts at 734 and
        // 934 is too low; taking off 4 + 32 + 200 gives 498, so the list ends at 698, 2 above the
        // field.
        if (screen->geometry().height() < m_view->height() + topLeft.y())
            topLeft.ry() -= 2 * margin + height() + m_view->height();
    }
    m_view->move(topLeft);
    m_view->show();
    // Focusing the field again would move the text's cursor: opened while
    // typing, the list must leave it where the user is.
    if (!m_lineEdit->hasFocus())
        setFocus(Qt::OtherFocusReason);
}

void CAbstractLineEdit::hideListView()
{
    if (m_view)
        m_view->hide();
}

void CAbstractLineEdit::itemSelectedEvent(const QModelIndex &index)
{
    // The row is the one in the view's model. An invalid index has row -1, so a choose key pressed
    // with no current row clears the choice and still closes the list.
    m_currentIndex = index.row();
    hideListView();
}

void CAbstractLineEdit::onItemClicked(const QModelIndex &index)
{
    // A click on a disabled row changes nothing and leaves the list open.
    if (index.flags() & Qt::ItemIsEnabled)
        itemSelectedEvent(index);
}

bool CAbstractLineEdit::fieldContains(const QPoint &globalPos) const
{
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    const QPoint bottomRight = mapToGlobal(QPoint(width(), height()));
    // Both ends count: a field 100 wide starting at x 10 accepts 10 to 110.
    return globalPos.x() >= topLeft.x() && globalPos.x() <= bottomRight.x() && globalPos.y() >= topLeft.y()
        && globalPos.y() <= bottomRight.y();
}

bool CAbstractLineEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_lineEdit) {
        // Passing the event to the field leads to mousePressEvent and so opens the list. Its
        // position needs no mapping, since the inner edit starts at the field's own corner.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
            this->event(event);
        return CLineEdit::eventFilter(watched, event);
    }
    if (!m_view || watched != m_view)
        return CLineEdit::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A press outside both the list and the field closes the list; one on the field leaves it
        // open and goes on to the text below.
        if (event->type() == QEvent::MouseButtonPress && !m_view->rect().contains(mouse->pos())
            && m_view->isVisible() && !fieldContains(mouse->globalPos()))
            hideListView();
        // While the list holds the mouse, the text under it stays usable.
        if (m_lineEdit && m_view->isVisible() && fieldContains(mouse->globalPos())) {
            // The original position is relative to the list, so the inner edit gets a copy mapped
            // to its own coordinates.
            QMouseEvent mapped(mouse->type(), m_lineEdit->mapFromGlobal(mouse->globalPos()), mouse->globalPos(),
                               mouse->button(), mouse->buttons(), mouse->modifiers());
            // event is public in QObject; as it is virtual, the inner edit's own handler still
            // runs.
            static_cast<QObject *>(m_lineEdit)->event(&mapped);
        }
        break;
    }
    case QEvent::HoverMove: {
        auto *hover = static_cast<QHoverEvent *>(event);
        const QPoint global = m_view->mapToGlobal(hover->pos());
        if (m_lineEdit && m_view->isVisible() && fieldContains(global)) {
            const QPoint at = m_lineEdit->mapFromGlobal(global);
            QHoverEvent mapped(QEvent::HoverMove, at, at, hover->modifiers());
            static_cast<QObject *>(m_lineEdit)->event(&mapped);
        }
        break;
    }
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (m_lineEdit)
            static_cast<QObject *>(m_lineEdit)->event(key);
        // The text has had the key already. Tab then closes the list without choosing, while a
        // choose key takes the view's current row.
        if (key->key() == Qt::Key_Tab)
            hideListView();
        else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Select)
            itemSelectedEvent(m_view->currentIndex());
        break;
    }
    default:
        break;
    }
    return CLineEdit::eventFilter(watched, event);
}

void CAbstractLineEdit::mousePressEvent(QMouseEvent *event)
{
    CLineEdit::mousePressEvent(event);
    if (!m_view || m_view->isVisible())
        return;
    const QAbstractItemModel *model = m_view->model();
    // Counts the rows the view shows, so a list whose filter lets nothing through counts as empty
    // and opens only with m_itemEmptyDrop.
    if ((model && model->rowCount() > 0) || m_itemEmptyDrop)
        showListView();
    else
        hideListView();
}

void CAbstractLineEdit::focusInEvent(QFocusEvent *event)
{
    Q_UNUSED(event)
    if (m_lineEdit && m_lineEdit->isVisible())
        m_lineEdit->setFocus(Qt::OtherFocusReason);
}

void CAbstractLineEdit::resizeEvent(QResizeEvent *event)
{
    m_lineEdit->resize(width(), height());
    m_lineEdit->setFixedHeight(height());
    if (m_view)
        m_view->setFixedWidth(width());
    // Done once, at the first resize: the field's margin goes through the virtual setter, which
    // gives it to the inner edit as well.
    if (m_marginPending) {
        setPHTextMarginLeft(getPHTextMarginLeft());
        m_marginPending = false;
    }
    CLineEdit::resizeEvent(event);
}

} // namespace Tovalin
