#pragma once

#include "foundation/Global.h"

#include <QtCore/QMap>
#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QTime>

#include <vector>

namespace Tovalin {

// One recording segment of a day as it travels between the host and the
// schedule editor.
struct TOVALIN_EXPORT ScheduleData
{
    Q_GADGET

public:
    // The value decides the colour of the segment.
    enum ScheduleItemType
    {
        Continuous = 1,
        Event = 2,
        Command = 3,
        IntellRecord = 16
    };
    Q_ENUM(ScheduleItemType)

    QTime start;
    QTime end;
    ScheduleItemType type = Continuous;

    bool operator==(const ScheduleData &other) const;
    bool operator!=(const ScheduleData &other) const { return !(*this == other); }
};

// A week keyed by day: 0 Monday ... 6 Sunday, 7 holiday. Each day lists its
// segments in the order they were created, not necessarily in time order.
using ScheduleDayMap = QMap<int, std::vector<ScheduleData>>;

} // namespace Tovalin

Q_DECLARE_METATYPE(Tovalin::ScheduleData)
