#include "widgets/CheckMenu.h"

namespace Tovalin {

CCheckMenu::CCheckMenu(const QString &title, QWidget *parent)
    : CMenu(title, parent)
{
    setElidedOffset(96);
}

CCheckMenu::CCheckMenu(QWidget *parent)
    : CMenu(parent)
{
    setElidedOffset(96);
}

CCheckMenu::~CCheckMenu() = default;

} // namespace Tovalin
