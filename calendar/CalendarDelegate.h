// Internal header: not installed, not part of the library's interface.
#pragma once

#include <QtWidgets/QStyledItemDelegate>

namespace Tovalin {

class CCalendarWidget;

// Paints a day cell the standard way between the calendar's hover handling
// and its own cell painting.
class CCalendarDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CCalendarDelegate(CCalendarWidget *owner);
    ~CCalendarDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    CCalendarWidget *m_owner;
};

} // namespace Tovalin
