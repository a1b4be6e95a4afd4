#pragma once

#include "dialogs/BaseDialogWithBottom.h"

namespace Tovalin {

// A translucent dialog with a bottom row and the theme's drawn shadow.
class TOVALIN_EXPORT CDialogWithBottom : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CDialogWithBottom(QWidget *parent = nullptr);
    ~CDialogWithBottom() override;
};

} // namespace Tovalin
