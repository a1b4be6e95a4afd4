#pragma once

#include "calendar/RangeDateLineEdit.h"

namespace Tovalin {

// The week field under a name of its own, for the style sheets.
class TOVALIN_EXPORT CWeekLineEdit : public CRangeDateLineEdit
{
    Q_OBJECT
public:
    explicit CWeekLineEdit(QWidget *parent = nullptr);
    ~CWeekLineEdit() override;
};

} // namespace Tovalin
