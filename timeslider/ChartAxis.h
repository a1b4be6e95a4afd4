#pragma once

#include "foundation/Global.h"

namespace Tovalin {

class CAxisPanel;

// One axis of a chart panel: maps values onto the pixel range of the panel's
// chart rectangle. The pixel range and scale are taken by Update(), which the
// panel runs before every draw.
struct TOVALIN_EXPORT ChartAxis
{
    ChartAxis(CAxisPanel *panel, bool horizontal, bool reversed);

    void SetRange(double min, double max);
    void GetRange(double &min, double &max) const;
    void SetReversed(bool reversed);
    void SetScaled(bool scaled);
    // Takes pixel start, end, length, span and scale from the chart rectangle.
    void Update();

    int ValueToPixel(double value) const;
    // The minimum while the pixel range is empty (no draw yet, or no room).
    double PixelToValue(int pixel) const;

    CAxisPanel *m_pPanel;
    double m_dMinimum = 0;
    double m_dMaximum = 100;
    bool m_bHorizontal;
    bool m_bReversed;
    bool m_bScaled = true;
    int m_nPixelStart = 0;
    int m_nPixelEnd = 0;
    int m_nPixelLength = 0;
    double m_dScale = 0;
    double m_dSpan = 0;
    // Fill opacity of segments, and its pair; dimmed while a range is edited.
    double m_dFirstOpacity = 1.0;
    double m_dSecondOpacity = 0.12;
};

} // namespace Tovalin
