/*
 * Emits a signal for each page insertion, after QToolBox has done its own handling.
 */
#include "navigation/ToolBox.h"

namespace Tovalin {

CToolBox::CToolBox(QWidget *parent)
    : QToolBox(parent)
{
}

void CToolBox::itemInserted(int index)
{
    QToolBox::itemInserted(index);
    emit SingnalItemInserted(index);
}

} // namespace Tovalin
