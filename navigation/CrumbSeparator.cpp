#include "navigation/CrumbSeparator.h"

namespace Tovalin {

CCrumbSeparator::CCrumbSeparator(QWidget *parent)
    : QLabel(parent)
{
}

} // namespace Tovalin
