#include "widgets/Dialog.h"

namespace Tovalin {

CDialog::CDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
}

CDialog::~CDialog() = default;

} // namespace Tovalin
