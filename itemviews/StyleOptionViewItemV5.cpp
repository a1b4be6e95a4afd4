/*
 * Copies a plain option and keeps the grid-line fields' default values.
 */
#include "itemviews/StyleOptionViewItemV5.h"

namespace Tovalin {

CStyleOptionViewItemV5::CStyleOptionViewItemV5(const QStyleOptionViewItem &other)
    : QStyleOptionViewItem(other)
{
}

} // namespace Tovalin
