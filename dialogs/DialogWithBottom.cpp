/*
 * Makes the bottom-row dialog translucent, narrows the margins of its buttons to 12 pixels and
 * applies the theme's shadow settings.
 */
#include "dialogs/DialogWithBottom.h"

#include <QtWidgets/QLayout>

namespace Tovalin {

CDialogWithBottom::CDialogWithBottom(QWidget *parent)
    : CBaseDialogWithBottom(parent)
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setBtnLayout(12, 12, 12, 12);
    ApplyDropShadow();
}

CDialogWithBottom::~CDialogWithBottom() = default;

} // namespace Tovalin
