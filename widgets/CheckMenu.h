#pragma once

#include "foundation/Global.h"
#include "widgets/Menu.h"

namespace Tovalin {

// A CMenu for checkable items: the check column leaves less room, so texts
// are elided at a narrower width.
class TOVALIN_EXPORT CCheckMenu : public CMenu
{
    Q_OBJECT
public:
    explicit CCheckMenu(const QString &title, QWidget *parent = nullptr);
    explicit CCheckMenu(QWidget *parent = nullptr);
    ~CCheckMenu() override;
};

} // namespace Tovalin
