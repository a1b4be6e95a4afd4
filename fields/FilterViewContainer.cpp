/*
 * Stacks a location line over an item view in one vertical layout and passes the view's presses
 * and clicks on as its own signals. The constructor hands its view to SetView, which creates the
 * location line once and afterwards only points it at the next view. When the parent is a combo
 * box, a press that reaches the panel closes it, and the press position decides whether Qt may
 * replay that press to the widget underneath.
 */
#include "fields/FilterViewContainer.h"

#include "fields/LocationViewWidget.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>
#include <QtWidgets/QVBoxLayout>

namespace Tovalin {

namespace {
const QString kLocationName = QStringLiteral("CLocationViewWidget");
}

CFilterViewContainer::CFilterViewContainer(QAbstractItemView *view, bool editLabelVisible, QWidget *parent,
                                           Qt::WindowFlags flags)
    : CWidget(parent, flags)
    , m_editLabelVisible(editLabelVisible)
    , m_layout(new QVBoxLayout(this))
{
    // A border press would start a window resize instead of reaching the view.
    setResizable(false);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    SetView(view);
}

CFilterViewContainer::~CFilterViewContainer() = default;

QAbstractItemView *CFilterViewContainer::View() const
{
    return m_view;
}

CLocationViewWidget *CFilterViewContainer::LocationWidget() const
{
    // Null until SetView has been given a view, so callers test the result. The object name set in
    // SetView must stay the same as the one searched for here.
    return findChild<CLocationViewWidget *>(kLocationName);
}

void CFilterViewContainer::SetView(QAbstractItemView *view)
{
    if (!view)
        return;
    CLocationViewWidget *location = LocationWidget();
    if (!location) {
        location = new CLocationViewWidget(this);
        location->setObjectName(kLocationName);
        m_layout->insertWidget(0, location);
    }
    location->SetView(view);
    location->setVisible(m_editLabelVisible);

    // Passing the current view again must not delete it, hence the comparison. The location line
    // has already been given the new view by the time the old one goes.
    if (m_view && m_view != view) {
        disconnect(m_view, nullptr, this, nullptr);
        delete m_view.data();
    }
    m_view = view;
    view->setParent(this);
    view->setAttribute(Qt::WA_MacShowFocusRect, false);
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_layout->insertWidget(1, view);
    // UniqueConnection matters when the same view is set twice: a second connection would emit
    // each signal twice per click.
    connect(view, &QAbstractItemView::pressed, this, &CFilterViewContainer::SignalPressed, Qt::UniqueConnection);
    connect(view, &QAbstractItemView::clicked, this, &CFilterViewContainer::SignalClicked, Qt::UniqueConnection);
}

void CFilterViewContainer::SetEditLabelVisible(bool visible)
{
    // The flag is kept even without a location line; SetView applies it on creating one.
    m_editLabelVisible = visible;
    if (CLocationViewWidget *location = LocationWidget())
        location->setVisible(visible);
}

void CFilterViewContainer::ClearFilterText()
{
    if (CLocationViewWidget *location = LocationWidget())
        location->ClearFilterText();
}

void CFilterViewContainer::mousePressEvent(QMouseEvent *event)
{
    auto *combo = qobject_cast<QComboBox *>(parentWidget());
    if (!combo) {
        // Any other owner: the pop-up still closes on a press outside it.
        CWidget::mousePressEvent(event);
        return;
    }
    // Decided afresh for every closing press.
    setAttribute(Qt::WA_NoMouseReplay, false);
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_ComboBoxArrow;
    // The event position is relative to the panel, so the hit test goes through global coordinates
    // into the combo's own.
    const QPoint at = combo->mapFromGlobal(event->globalPos());
    const QStyle::SubControl hit = combo->style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, at, combo);
    // A replayed press on the part that opens the list would open it again at once. For an
    // editable combo that part is just the arrow, so a press in its text field is still replayed
    // and can place the cursor; otherwise it is the whole combo.
    if ((combo->isEditable() && hit == QStyle::SC_ComboBoxArrow)
        || (!combo->isEditable() && hit != QStyle::SC_None && combo->rect().contains(at)))
        setAttribute(Qt::WA_NoMouseReplay);
    hide();
}

void CFilterViewContainer::hideEvent(QHideEvent *event)
{
    ClearFilterText();
    CWidget::hideEvent(event);
}

} // namespace Tovalin
