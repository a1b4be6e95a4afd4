#include "fields/LocationComboBox.h"

#include "fields/ComboBoxTreeView.h"
#include "fields/DropPlacement.h"
#include "fields/FilterViewContainer.h"
#include "fields/LocationViewWidget.h"

#include <QtCore/QVector>
#include <QtGui/QCursor>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLayout>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>

namespace Tovalin {

CLocationComboBox::CLocationComboBox(QWidget *parent, bool bound)
    : CComboBox(parent)
    , m_bound(bound)
{
    setEditable(true);
    SetViewContainer(new CFilterViewContainer(new CComboBoxTreeView(nullptr), false, nullptr, Qt::ToolTip));
}

CLocationComboBox::~CLocationComboBox()
{
    // The default panel is a window of its own and would outlive the box.
    delete m_viewContainer.data();
}

void CLocationComboBox::SetViewContainer(CFilterViewContainer *container)
{
    if (!container || container == m_viewContainer)
        return;
    if (m_viewContainer) {
        m_viewContainer->removeEventFilter(this);
        disconnect(m_viewContainer, &CFilterViewContainer::SignalClicked, this,
                   &CLocationComboBox::OnSetCurrentIndex);
        delete m_viewContainer.data();
    }
    m_viewContainer = container;
    container->hide();
    if (m_bound)
        connect(container, &CFilterViewContainer::SignalClicked, this, &CLocationComboBox::OnSetCurrentIndex);
}

CFilterViewContainer *CLocationComboBox::ViewContainer() const
{
    return m_viewContainer;
}

void CLocationComboBox::SetViewSize(int width, int height)
{
    m_viewWidth = width;
    m_viewHeight = height;
}

void CLocationComboBox::SetLocationModel(QAbstractItemModel *model)
{
    if (m_bound && model)
        QComboBox::setModel(model);
    ClearFilterText();
    if (QAbstractItemView *view = LocationView())
        view->setModel(model);
}

void CLocationComboBox::SetLocationView(QAbstractItemView *view)
{
    if (m_viewContainer)
        m_viewContainer->SetView(view);
}

QAbstractItemView *CLocationComboBox::LocationView() const
{
    return m_viewContainer ? m_viewContainer->View() : nullptr;
}

QAbstractItemModel *CLocationComboBox::LocationModel() const
{
    QAbstractItemView *view = LocationView();
    return view ? view->model() : nullptr;
}

void CLocationComboBox::SetEditLabelVisible(bool visible)
{
    if (m_viewContainer)
        m_viewContainer->SetEditLabelVisible(visible);
}

void CLocationComboBox::ClearFilterText()
{
    if (m_viewContainer)
        m_viewContainer->ClearFilterText();
}

void CLocationComboBox::showPopup()
{
    ShowCompletionList();
}

void CLocationComboBox::hidePopup()
{
    if (m_viewContainer)
        m_viewContainer->hide();
}

bool CLocationComboBox::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            hidePopup();
            return true;
        }
    }
    return CComboBox::event(event);
}

void CLocationComboBox::mousePressEvent(QMouseEvent *event)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QStyle::SubControl hit = style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, event->pos(), this);
    if (m_viewContainer && m_viewContainer->isVisible() && hit == QStyle::SC_ComboBoxArrow) {
        hidePopup();
        return;
    }
    CComboBox::mousePressEvent(event);
}

void CLocationComboBox::ShowCompletionList()
{
    QAbstractItemView *view = LocationView();
    QAbstractItemModel *model = view ? view->model() : nullptr;
    if (!model || model->rowCount(view->rootIndex()) == 0)
        return;
    // Row heights come from the style sheet: measure the polished view.
    m_viewContainer->ensurePolished();
    view->ensurePolished();
    const QRect available = availableScreenGeometry(this);
    int w = m_viewWidth == -1 ? width() : m_viewWidth;
    w = qMin(w, available.width());
    int h = m_viewHeight;
    if (h == -1) {
        h = view->sizeHintForRow(0) * qMin(model->rowCount(view->rootIndex()), maxVisibleItems()) + 6;
        if (view->horizontalScrollBar()->isVisible())
            h += view->horizontalScrollBar()->sizeHint().height();
    }
    const QRect place = placeDropPanel(available, mapToGlobal(QPoint(0, height() - 2)), height(), w, h,
                                       view->minimumHeight());
    view->setFixedWidth(place.width());
    m_viewContainer->setGeometry(place);
    if (QLayout *layout = m_viewContainer->layout())
        layout->activate();
    if (m_viewContainer->isHidden()) {
        m_viewContainer->show();
        m_viewContainer->update();
    }
}

bool CLocationComboBox::IsAtValidRect() const
{
    const QPoint cursor = QCursor::pos();
    if (QRect(mapToGlobal(QPoint(0, 0)), size()).contains(cursor))
        return true;
    return m_viewContainer && QRect(m_viewContainer->mapToGlobal(QPoint(0, 0)), m_viewContainer->size()).contains(cursor);
}

void CLocationComboBox::OnSetCurrentIndex(const QModelIndex &index)
{
    // Only the rows the field lists can be chosen; a nested row of the same
    // number is another item.
    if (!index.isValid() || index.model() != model() || index.parent() != rootModelIndex())
        return;
    setCurrentIndex(index.row());
    hidePopup();
}

void CLocationComboBox::OnLocationViewItem()
{
    QAbstractItemView *view = LocationView();
    if (!view)
        return;
    if (currentText().isEmpty())
        view->setCurrentIndex(QModelIndex());
    else
        view->setCurrentIndex(ParseModel(view->model(), view->rootIndex(), currentText()));
}

QModelIndex CLocationComboBox::ParseModel(QAbstractItemModel *model, const QModelIndex &parent, const QString &text)
{
    if (!model)
        return QModelIndex();
    struct Level {
        QModelIndex parent;
        int row;
        int rows;
    };
    QVector<Level> stack;
    stack.append({parent, 0, model->rowCount(parent)});
    while (!stack.isEmpty()) {
        Level &level = stack.last();
        if (level.row >= level.rows) {
            stack.removeLast();
            continue;
        }
        const QModelIndex index = model->index(level.row++, 0, level.parent);
        if (!index.isValid())
            continue;
        if (index.data(Qt::DisplayRole).toString().contains(text, Qt::CaseSensitive))
            return index;
        if (model->hasChildren(index))
            stack.append({index, 0, model->rowCount(index)});
    }
    return QModelIndex();
}

} // namespace Tovalin
