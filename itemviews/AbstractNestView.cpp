/*
 * Starts the container with a null main view and an empty list of nested views.
 */
#include "itemviews/AbstractNestView.h"

namespace Tovalin {

CAbstractNestView::CAbstractNestView(QWidget *parent)
    : QWidget(parent)
{
}

CAbstractNestView::~CAbstractNestView() = default;

} // namespace Tovalin
