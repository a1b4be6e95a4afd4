/*
 * Filters the rows by what is typed and offers the matches in a pop-up list of its own, beside the
 * normal drop-down list. Typed text sets the proxy's filter, then ShowGeometry() sizes and places
 * the list. The list's own key presses come through eventFilter() to completionKey(), which shares
 * them between the list and the line edit. A click or an accepting key ends in OnComplete(), which
 * makes the row current and emits SignalActivated, and that signal hides the list.
 */
#include "fields/FilterComboBox.h"

#include "fields/DropPlacement.h"
#include "itemviews/ListView.h"

#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>

namespace Tovalin {

CFilterComboBox::CFilterComboBox(QWidget *parent)
    : CComboBox(parent)
    , m_completion(new CListView(nullptr))
    , m_proxy(new QSortFilterProxyModel(this))
{
    setInsertPolicy(QComboBox::NoInsert);
    // Creates the line edit, so it must come before setCompleter() and the connections to
    // lineEdit().
    setEditable(true);
    // The completion list below replaces Qt's own completer.
    setCompleter(nullptr);
    auto *dropView = new CListView(this);
    setView(dropView);

    // A window without a parent, so the destructor has to delete it.
    m_completion->setParent(nullptr, Qt::Popup);
    m_completion->setFocusPolicy(Qt::NoFocus);
    m_completion->setAttribute(Qt::WA_SetStyle);
    m_completion->setFocusProxy(this);
    m_completion->installEventFilter(this);

    m_proxy->setFilterKeyColumn(0);
    m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_completion->setModel(m_proxy);

    // Slots run in the order they were connected: the filter must be set before the next slot
    // counts the matching rows. Being a wildcard pattern, a typed * or ? stands for other
    // characters.
    connect(lineEdit(), &QLineEdit::textEdited, m_proxy, &QSortFilterProxyModel::setFilterWildcard);
    connect(lineEdit(), &QLineEdit::textEdited, this, &CFilterComboBox::OnShowFilterCompletion);
    connect(m_completion, &QAbstractItemView::clicked, this, &CFilterComboBox::OnComplete);
    connect(this, &CFilterComboBox::SignalActivated, m_completion, &QWidget::hide);
    connect(dropView, &CListView::SignalModelChanged, this, &CFilterComboBox::OnModelChanged);
    m_proxy->setSourceModel(model());
}

CFilterComboBox::~CFilterComboBox()
{
    delete m_completion;
}

void CFilterComboBox::OnShowFilterCompletion()
{
    ShowGeometry(QRect());
}

void CFilterComboBox::OnComplete(const QModelIndex &miIndex)
{
    if (!miIndex.isValid())
        return;
    // The list shows proxy rows. If only the third of three rows matches, it is proxy row 0 but
    // source row 2, and the combo box needs the latter.
    const QModelIndex source = m_proxy->mapToSource(miIndex);
    setCurrentIndex(source.row());
    emit SignalActivated(source);
}

void CFilterComboBox::OnModelChanged()
{
    m_proxy->setSourceModel(model());
}

void CFilterComboBox::ShowGeometry(const QRect &rect)
{
    const int rows = m_proxy->rowCount();
    if (rows == 0)
        return;
    // With rows 28 high, 15 matches and a limit of 10, this gives 28 * 10 + 6 = 286.
    int h = m_completion->sizeHintForRow(0) * qMin(rows, maxVisibleItems()) + 6;
    if (m_completion->horizontalScrollBar()->isVisible())
        h += m_completion->horizontalScrollBar()->sizeHint().height();
    int anchorHeight = height();
    // Two pixels above the lower edge, as placeDropPanel() expects of its anchor.
    QPoint anchor = mapToGlobal(QPoint(0, height() - 2));
    int w = width();
    if (rect.isValid()) {
        anchorHeight = rect.height();
        w = rect.width();
        anchor = mapToGlobal(layoutDirection() == Qt::RightToLeft ? rect.bottomRight() : rect.bottomLeft());
    }
    const QRect place =
        placeDropPanel(availableScreenGeometry(this), anchor, anchorHeight, w, h, m_completion->minimumHeight());
    m_completion->setGeometry(place);
    if (m_completion->isHidden())
        m_completion->show();
}

// Returns true when the key has been dealt with here, false to let the list handle it, as for
// moving between rows or paging.
bool CFilterComboBox::completionKey(QKeyEvent *event)
{
    const QModelIndex current = m_completion->currentIndex();
    const int last = m_proxy->rowCount() - 1;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Select:
        m_completion->hide();
        // With no row marked the index is invalid and OnComplete() does nothing, so the key just
        // closes the list.
        OnComplete(current);
        return true;
    case Qt::Key_Escape:
    case Qt::Key_Backtab:
        m_completion->hide();
        event->ignore();
        QComboBox::event(event);
        return true;
    case Qt::Key_F4:
        if (event->modifiers() & Qt::AltModifier) {
            m_completion->hide();
            event->ignore();
            QComboBox::event(event);
            return true;
        }
        break;
    case Qt::Key_Up:
        // With no row marked, Up starts at the last match and Down at the first. At either end the
        // key is swallowed, so the selection stays there.
        if (!current.isValid()) {
            if (last >= 0)
                m_completion->setCurrentIndex(m_proxy->index(last, 0));
            return true;
        }
        if (current.row() == 0)
            return true;
        return false;
    case Qt::Key_Down:
        if (!current.isValid()) {
            if (last >= 0)
                m_completion->setCurrentIndex(m_proxy->index(0, 0));
            return true;
        }
        if (current.row() == last)
            return true;
        return false;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return false;
    case Qt::Key_Home:
    case Qt::Key_End:
        // With Ctrl these keys move in the list; without it they go to the line edit.
        if (event->modifiers() & Qt::ControlModifier)
            return false;
        break;
    default:
        break;
    }
    // Typing reaches the line edit, which filters again through textEdited.
    event->ignore();
    QComboBox::event(event);
    // ignore() above makes isAccepted() tell whether the combo box used the key. If it did, the
    // number of matches may have changed, and the list is sized and placed again.
    if (event->isAccepted() || m_completion->isHidden())
        ShowGeometry(QRect());
    return true;
}

bool CFilterComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_completion)
        return CComboBox::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // An open pop-up also receives presses made outside it. The list is a window, so its
        // geometry is in global coordinates like the position it is compared with.
        if (!m_completion->geometry().contains(mouse->globalPos())) {
            m_completion->hide();
            return true;
        }
        return false;
    }
    case QEvent::KeyPress:
        return completionKey(static_cast<QKeyEvent *>(event));
    default:
        return false;
    }
}

} // namespace Tovalin
