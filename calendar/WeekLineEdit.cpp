/*
 * Passes the parent on to CRangeDateLineEdit and adds no behaviour.
 */
#include "calendar/WeekLineEdit.h"

namespace Tovalin {

CWeekLineEdit::CWeekLineEdit(QWidget *parent)
    : CRangeDateLineEdit(parent)
{
}

CWeekLineEdit::~CWeekLineEdit() = default;

} // namespace Tovalin
