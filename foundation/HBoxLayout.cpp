#include "foundation/HBoxLayout.h"

#include <QtCore/QDebug>
#include <QtWidgets/QWidget>

namespace Tovalin {

CHBoxLayout::CHBoxLayout(QWidget *parent)
    : QBoxLayout(QBoxLayout::LeftToRight, parent)
{
}

CHBoxLayout::~CHBoxLayout() = default;

void CHBoxLayout::AddWidget(QWidget *widget)
{
    if (!widget) {
        qWarning() << "CHBoxLayout::AddWidget: Attempt to add null QWidget";
        return;
    }
    addWidget(widget, 0, Qt::Alignment());
}

void CHBoxLayout::AddLayout(QLayout *layout)
{
    if (!layout) {
        qWarning() << "CHBoxLayout::AddLayout: Attempt to add null QLayout";
        return;
    }
    addLayout(layout, 0);
}

void CHBoxLayout::AddItem(QLayoutItem *item, int stretch)
{
    if (!item) {
        qWarning() << "CHBoxLayout::AddItem: Attempt to add null QLayoutItem";
        return;
    }
    addItem(item);
    setStretch(IndexOfItem(item), stretch);
}

void CHBoxLayout::InsertWidget(int index, QWidget *widget, int stretch, Qt::Alignment alignment)
{
    if (!widget)
        return;
    insertWidget(index, widget, stretch, alignment);
}

void CHBoxLayout::InsertWidget(QWidget *before, QWidget *widget, int stretch,
                               Qt::Alignment alignment)
{
    if (!before || !widget)
        return;
    insertWidget(indexOf(before), widget, stretch, alignment);
}

void CHBoxLayout::InsertItem(int index, QLayoutItem *item)
{
    if (!item) {
        qWarning() << "CHBoxLayout::InsertItem: Attempt to insert null QLayoutItem";
        return;
    }
    insertItem(index, item);
}

void CHBoxLayout::InsertItem(QWidget *before, QLayoutItem *item, int stretch)
{
    if (!before)
        return;
    if (!item) {
        qWarning() << "CHBoxLayout::InsertItem: Attempt to insert null QLayoutItem";
        return;
    }
    insertItem(indexOf(before), item);
    setStretch(IndexOfItem(item), stretch);
}

void CHBoxLayout::InsertSpacerItem(QWidget *before, QSpacerItem *spacer)
{
    if (!before)
        return;
    if (!spacer) {
        qWarning() << "CHBoxLayout::InsertSpacerItem: Attempt to insert null QSpacerItem";
        return;
    }
    insertSpacerItem(indexOf(before), spacer);
}

int CHBoxLayout::IndexOfItem(QLayoutItem *item) const
{
    return CLayoutFunction::IndexOfItem(this, item);
}

void CHBoxLayout::SetLayoutContentsMargins(int left, int top, int right, int bottom)
{
    setContentsMargins(left, top, right, bottom);
}

void CHBoxLayout::SetLayoutSpacing(int spacing)
{
    setSpacing(spacing);
}

} // namespace Tovalin
