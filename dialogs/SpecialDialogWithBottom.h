#pragma once

#include "dialogs/BaseDialogWithBottom.h"

namespace Tovalin {

// CDialogWithBottom under another type name, so style sheets can give it a
// look of its own.
class TOVALIN_EXPORT CSpecialDialogWithBottom : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CSpecialDialogWithBottom(QWidget *parent = nullptr);
    ~CSpecialDialogWithBottom() override;
};

} // namespace Tovalin
