/*
 * Keeps a list of pages, each a title button over a content widget, and lays them out in one
 * column in list order. Public calls check the index and then work on the list held by the private
 * object. A button click travels from the box to the private object and leaves as signals without
 * opening or closing a page; setExpanded does that when the host asks. The open state is kept in
 * the button, and the widget's visibility is set to match. A page whose widget is destroyed
 * elsewhere is dropped through the destroyed signal.
 */
#include "navigation/CustomToolBox.h"

#include "navigation/CustomToolBoxPrivate.h"
#include "navigation/ToolBoxButton.h"

#include <QtCore/QEvent>
#include <QtWidgets/QVBoxLayout>

namespace Tovalin {

namespace {

// The new layout installs itself on owner, which Qt allows only while owner has no other layout,
// so both callers delete the old one first.
QVBoxLayout *newColumn(QWidget *owner)
{
    auto *layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

CCustomToolBoxPrivate::CCustomToolBoxPrivate(CCustomToolBox *box)
    : QObject(box)
    , q_ptr(box)
{
}

// Compares addresses only, so it also works for a widget that is already being destroyed.
int CCustomToolBoxPrivate::indexOfWidget(const QObject *widget) const
{
    for (int i = 0; i < m_pages.size(); ++i) {
        if (m_pages.at(i).widget == widget)
            return i;
    }
    return -1;
}

int CCustomToolBoxPrivate::indexOfButton(const QObject *button) const
{
    for (int i = 0; i < m_pages.size(); ++i) {
        if (m_pages.at(i).button == button)
            return i;
    }
    return -1;
}

// Deleting a layout leaves the widgets it arranged alive, so the column can be thrown away and
// filled again from m_pages: button 0, widget 0, button 1, widget 1 and so on.
void CCustomToolBoxPrivate::rebuildLayout()
{
    delete m_layout;
    m_layout = newColumn(q_ptr);
    for (const Page &page : qAsConst(m_pages)) {
        m_layout->addWidget(page.button);
        m_layout->addWidget(page.widget);
    }
}

void CCustomToolBoxPrivate::resetButtonRoles()
{
    for (const Page &page : qAsConst(m_pages)) {
        if (page.button->backgroundRole() != QPalette::Window) {
            page.button->setBackgroundRole(QPalette::Window);
            page.button->update();
        }
    }
}

// Accepts -1, because OnWidgetDestroyed passes on its search result unchecked.
void CCustomToolBoxPrivate::removePage(int index)
{
    if (!isValid(index))
        return;
    // A copy, since takeAt removes the entry while its button is still needed below.
    const Page page = m_pages.takeAt(index);
    if (m_layout) {
        m_layout->removeWidget(page.widget);
        m_layout->removeWidget(page.button);
    }
    delete page.button;
}

// The index must be valid; callers check it. Asking for the state a page already has returns
// early, so no signal is sent for it.
void CCustomToolBoxPrivate::setExpanded(int index, bool expand)
{
    const Page &page = m_pages.at(index);
    if (page.button->isExpanded() == expand)
        return;
    page.widget->setVisible(expand);
    page.button->setExpanded(expand);
    page.button->update();
    resetButtonRoles();
    // Sent last: the slot sees button and widget in their new state, and it may change the page
    // list because page is not used afterwards.
    emit q_ptr->SignalExpandOrCollapse(index, expand);
}

void CCustomToolBoxPrivate::OnButtonClicked()
{
    // The buttons are connected to the box, so the box's sender() names the clicked one. It is
    // valid only while the box's slot is running, which is why that slot calls here directly.
    const int index = indexOfButton(q_ptr->sender());
    if (index < 0)
        return;
    // Read before the first signal, whose slot may toggle the page. If a closed page 2 is clicked
    // and opened by that slot, the second signal still carries (2, false).
    const bool expanded = m_pages.at(index).button->isExpanded();
    emit q_ptr->SignalClickedItem(index);
    emit q_ptr->SignalClickedItem(index, expanded);
}

void CCustomToolBoxPrivate::OnWidgetDestroyed(QObject *object)
{
    // The widget is half destroyed here: only its address is used.
    removePage(indexOfWidget(object));
}

CCustomToolBox::CCustomToolBox(QWidget *parent)
    : CToolBox(parent)
    , d_ptr(new CCustomToolBoxPrivate(this))
{
    // The base's own page column is replaced by ours.
    delete layout();
    // Must exist before the first insertion, which appends to m_layout without testing it.
    d_ptr->m_layout = newColumn(this);
    setBackgroundRole(QPalette::Button);
}

// Widgets that are children of the box are deleted by the base destructors, after this body.
// Cutting the connections here keeps their destroyed signal from reaching a box whose own part is
// already gone.
CCustomToolBox::~CCustomToolBox()
{
    // Page widgets outlive their pages when the host owns them elsewhere.
    for (const CCustomToolBoxPrivate::Page &page : qAsConst(d_ptr->m_pages))
        disconnect(page.widget, &QObject::destroyed, this, &CCustomToolBox::OnWidgetDestroyed);
    d_ptr->m_pages.clear();
}

int CCustomToolBox::AddItem(QWidget *widget, const QIcon &icon, const QString &text)
{
    return InsertItem(-1, widget, icon, text);
}

int CCustomToolBox::AddItem(QWidget *widget, const QString &text)
{
    return InsertItem(-1, widget, QIcon(), text);
}

int CCustomToolBox::InsertItem(int index, QWidget *widget, const QString &text)
{
    return InsertItem(index, widget, QIcon(), text);
}

// Returns the page's final index, or -1 for a null or already contained widget. An index outside
// the list appends: with 3 pages, 1 inserts before the second page, while -1, 3 and 7 all give 3.
int CCustomToolBox::InsertItem(int index, QWidget *widget, const QIcon &icon, const QString &text)
{
    CCustomToolBoxPrivate *d = d_ptr;
    if (!widget) {
        qWarning("CCustomToolBox::InsertItem: Attempt to insert null QWidget");
        return -1;
    }
    if (d->indexOfWidget(widget) >= 0) {
        qWarning("CCustomToolBox::InsertItem: widget already contained in tool box");
        return -1;
    }
    connect(widget, &QObject::destroyed, this, &CCustomToolBox::OnWidgetDestroyed);
    widget->hide();

    CCustomToolBoxPrivate::Page page;
    page.widget = widget;
    page.button = new CToolBoxButton(this);
    page.button->setObjectName(QStringLiteral("kvt_CustomToolBox_toolboxbutton"));
    connect(page.button, &QAbstractButton::clicked, this, &CCustomToolBox::OnButtonClicked);
    page.button->setText(text);
    page.button->setIcon(icon);

    // An insertion in the middle needs the column rebuilt; an append just adds two entries at its
    // end.
    if (index >= 0 && index < d->m_pages.size()) {
        d->m_pages.insert(index, page);
        d->rebuildLayout();
    } else {
        index = d->m_pages.size();
        d->m_pages.append(page);
        d->m_layout->addWidget(page.button);
        d->m_layout->addWidget(widget);
    }
    // A child created in a parent that is already visible stays hidden until it is shown.
    page.button->show();
    d->resetButtonRoles();
    // Called once list and layout both hold the page, so an override can already query it.
    itemInserted(index);
    return index;
}

void CCustomToolBox::RemoveItem(int index)
{
    CCustomToolBoxPrivate *d = d_ptr;
    if (!d->isValid(index))
        return;
    // Fetched before removePage, after which the index names another page or none.
    QWidget *widget = d->m_pages.at(index).widget;
    disconnect(widget, &QObject::destroyed, this, &CCustomToolBox::OnWidgetDestroyed);
    // The widget is not deleted: it stays a hidden child of the box and dies with it unless the
    // host gives it another parent.
    widget->setParent(this);
    widget->hide();
    d->removePage(index);
    itemRemoved(index);
}

int CCustomToolBox::GetItemCount() const
{
    return d_ptr->m_pages.size();
}

QWidget *CCustomToolBox::GetWidget(int index) const
{
    return d_ptr->isValid(index) ? d_ptr->m_pages.at(index).widget : nullptr;
}

int CCustomToolBox::IndexOf(QWidget *widget) const
{
    return widget ? d_ptr->indexOfWidget(widget) : -1;
}

void CCustomToolBox::SetItemText(int index, const QString &text)
{
    if (d_ptr->isValid(index))
        d_ptr->m_pages.at(index).button->setText(text);
}

void CCustomToolBox::SetItemIcon(int index, const QIcon &icon)
{
    if (d_ptr->isValid(index))
        d_ptr->m_pages.at(index).button->setIcon(icon);
}

void CCustomToolBox::SetItemToolTip(int index, const QString &toolTip)
{
    if (d_ptr->isValid(index))
        d_ptr->m_pages.at(index).button->setToolTip(toolTip);
}

QString CCustomToolBox::GetItemText(int index) const
{
    return d_ptr->isValid(index) ? d_ptr->m_pages.at(index).button->text() : QString();
}

QIcon CCustomToolBox::GetItemIcon(int index) const
{
    return d_ptr->isValid(index) ? d_ptr->m_pages.at(index).button->icon() : QIcon();
}

QString CCustomToolBox::GetItemToolTip(int index) const
{
    return d_ptr->isValid(index) ? d_ptr->m_pages.at(index).button->toolTip() : QString();
}

void CCustomToolBox::SetItemEnabled(int index, bool enabled)
{
    if (!d_ptr->isValid(index))
        return;
    const CCustomToolBoxPrivate::Page &page = d_ptr->m_pages.at(index);
    page.button->setEnabled(enabled);
    page.widget->setEnabled(enabled);
}

bool CCustomToolBox::IsItemEnabled(int index) const
{
    // isEnabled is the effective state, so this is also false while the whole box is disabled.
    return d_ptr->isValid(index) && d_ptr->m_pages.at(index).button->isEnabled();
}

void CCustomToolBox::SetItemVisible(int index, bool visible)
{
    if (!d_ptr->isValid(index))
        return;
    const CCustomToolBoxPrivate::Page &page = d_ptr->m_pages.at(index);
    page.button->setVisible(visible);
    // Showing an item brings back its content only if the page is open; a collapsed page shows
    // just its button.
    page.widget->setVisible(visible && page.button->isExpanded());
}

bool CCustomToolBox::IsItemVisible(int index) const
{
    // Measured relative to the box, so an item counts as visible even while the box itself is
    // hidden.
    return d_ptr->isValid(index) && d_ptr->m_pages.at(index).button->isVisibleTo(this);
}

void CCustomToolBox::SetItemTitleVisible(int index, bool visible)
{
    if (d_ptr->isValid(index))
        d_ptr->m_pages.at(index).button->setVisible(visible);
}

void CCustomToolBox::SetExpandOrCollapseIndex(int index, bool expand)
{
    if (d_ptr->isValid(index))
        d_ptr->setExpanded(index, expand);
}

// Unlike the index variant, which ignores a bad index silently, an unknown or null widget is
// reported with a warning.
void CCustomToolBox::SetExpandOrCollapseWidget(QWidget *widget, bool expand)
{
    const int index = widget ? d_ptr->indexOfWidget(widget) : -1;
    if (index < 0) {
        qWarning("CCustomToolBox::SetExpandOrCollapseWidget: widget not contained in tool box");
        return;
    }
    d_ptr->setExpanded(index, expand);
}

bool CCustomToolBox::IsExpanded(int index) const
{
    return d_ptr->isValid(index) && d_ptr->m_pages.at(index).button->isExpanded();
}

void CCustomToolBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::StyleChange)
        d_ptr->resetButtonRoles();
    // Goes straight to QFrame, passing over the handlers of the tool box classes in between.
    QFrame::changeEvent(event);
}

void CCustomToolBox::OnButtonClicked()
{
    d_ptr->OnButtonClicked();
}

void CCustomToolBox::OnWidgetDestroyed(QObject *object)
{
    d_ptr->OnWidgetDestroyed(object);
}

} // namespace Tovalin
