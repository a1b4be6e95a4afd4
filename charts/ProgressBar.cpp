#include "charts/ProgressBar.h"

namespace Tovalin {

CProgressBar::CProgressBar(QWidget *parent)
    : QProgressBar(parent)
{
}

CProgressBar::~CProgressBar() = default;

} // namespace Tovalin
