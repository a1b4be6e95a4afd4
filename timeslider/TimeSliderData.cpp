/*
 * Maps a zoom level to its window span, axis step, label and left space, with spans and steps in
 * seconds.
 */
#include "timeslider/TimeSliderData.h"

#include <QtCore/QCoreApplication>

namespace Tovalin {

TimeSliderLevel GetTimeSliderLevel(int level)
{
    // Rows must keep the order of the level constants, as the index is the distance from the first
    // constant.
    static const struct
    {
        int span;
        int step;
        const char *label;
        int leftSpace;
    } levels[] = {
        {86400, 43200, QT_TRANSLATE_NOOP("CTimeSlider", "24h"), 43200},
        {86400, 21600, QT_TRANSLATE_NOOP("CTimeSlider", "24h"), 43200},
        {86400, 7200, QT_TRANSLATE_NOOP("CTimeSlider", "24h"), 43200},
        {43200, 3600, QT_TRANSLATE_NOOP("CTimeSlider", "12h"), 21600},
        {21600, 1800, QT_TRANSLATE_NOOP("CTimeSlider", "6h"), 10800},
        {7200, 600, QT_TRANSLATE_NOOP("CTimeSlider", "2h"), 3600},
        {3600, 300, QT_TRANSLATE_NOOP("CTimeSlider", "1h"), 1800},
        // Not the half-span: a 12-minute window keeps the play time left of centre.
        {720, 60, QT_TRANSLATE_NOOP("CTimeSlider", "12m"), 150},
    };
    // An unknown level gets a full day; step -1 tells callers that there is no valid step.
    if (level < TimeSliderScale24HourHalfDay || level > TimeSliderScale12Minute)
        return {86400, -1, QCoreApplication::translate("CTimeSlider", "24h"), 0};
    const auto &row = levels[level - TimeSliderScale24HourHalfDay];
    // Translated at each call, so a changed language takes effect on the next one.
    return {row.span, row.step, QCoreApplication::translate("CTimeSlider", row.label), row.leftSpace};
}

} // namespace Tovalin
