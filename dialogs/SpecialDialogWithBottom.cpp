#include "dialogs/SpecialDialogWithBottom.h"

namespace Tovalin {

CSpecialDialogWithBottom::CSpecialDialogWithBottom(QWidget *parent)
    : CBaseDialogWithBottom(parent)
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setBtnLayout(12, 12, 12, 12);
    ApplyDropShadow();
}

CSpecialDialogWithBottom::~CSpecialDialogWithBottom() = default;

} // namespace Tovalin
