#pragma once

#include "foundation/Global.h"

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtGui/QBrush>

namespace Tovalin {

// Scope of the records the time sliders take from their host.
struct TOVALIN_EXPORT struTimeSliderData
{
    // One recorded segment, tag or lock; times in seconds since the epoch.
    struct TimeSegmentParam
    {
        int nId = 0;
        QString strFirstText;
        QString strSecondText;
        qint64 nBeginTime = 0;
        qint64 nEndTime = 0;
        QBrush brush;
        QBrush secondBrush;
        // 0 to 4 for record segments; ignored for tags and locks.
        int nRecordType = 0;
    };
};

// One tag or lock as the marker layers keep it. The x of each point is a
// chart time (low 32 bits), the y a pixel row.
struct RecordDataTag
{
    int nId = 0;
    QPoint beginPoint;
    QPoint endPoint;
    QString strFirstText;
    QString strSecondText;
};

// The storages the filter pop-up offers.
struct StorageSetting
{
    bool bMainShow = false;
    int nMainType = 0;
    int nMainId = 0;
    QString strMainName;
    bool bAuxShow = false;
    int nAuxType = 0;
    int nAuxId = 0;
    QString strAuxName;
};

// The zoom levels; any other number shows 24 hours without ticks.
enum TimeSliderOneScale {
    TimeSliderScale24HourHalfDay = 7,
    TimeSliderScale24HourQuarter = 8,
    TimeSliderScale24Hour = 9,
    TimeSliderScale12Hour = 10,
    TimeSliderScale6Hour = 11,
    TimeSliderScale2Hour = 12,
    TimeSliderScale1Hour = 13,
    TimeSliderScale12Minute = 14
};

// What one zoom level shows: visible span, tick step (-1: no ticks), label
// and the space kept left of the play time (seconds).
struct TimeSliderLevel
{
    int nSpan;
    int nStep;
    QString strLabel;
    int nLeftSpace;
};

TOVALIN_EXPORT TimeSliderLevel GetTimeSliderLevel(int level);

// One rectangle of a time-rectangle layer. The x of each point is a chart
// time in seconds, the y a pixel row or a vertical-axis value. The pixel x
// and width are cached by the layer's Recalculate.
struct TimeRectItem
{
    QPoint beginPoint;
    QPoint endPoint;
    QBrush brush;
    int nType = 0;
    int nPixelX = 0;
    int nPixelWidth = 0;
};

} // namespace Tovalin
