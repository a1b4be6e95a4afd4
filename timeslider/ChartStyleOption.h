#pragma once

#include "foundation/Global.h"

#include <QtGui/QColor>
#include <QtGui/QPixmap>
#include <QtWidgets/QStyleOption>

namespace Tovalin {

// What a chart view hands to its layers before every draw. Colours the view
// does not fill stay invalid.
class TOVALIN_EXPORT CChartStyleOption : public QStyleOption
{
public:
    enum { Type = SO_CustomBase + 1 };
    enum { Version = 1 };

    CChartStyleOption();

    QColor m_colorAxisName;
    QColor m_colorAxisText;
    QColor m_colorAxisSmallText;
    QColor m_colorScaleLine;
    QPixmap m_pixGroove;
    QPixmap m_pixTag;
    QPixmap m_pixLock;
    QColor m_colorTag;
    QColor m_colorMouseText;
    QColor m_colorTopBackground;
    QColor m_colorGridLine;
    QColor m_colorLeftChartBackground;
    QColor m_colorRightChartBackground;
    QColor m_colorSelectGridLine;
    bool m_bOpenSelectRect = false;
    QColor m_colorSelectRect;
    double m_dSelectRectOpacity = 0.5;
    QColor m_colorMidLine;
};

} // namespace Tovalin
