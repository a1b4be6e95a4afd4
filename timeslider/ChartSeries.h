#pragma once

#include "foundation/Global.h"

#include <QtCore/QVector>
#include <QtGui/QIcon>

QT_BEGIN_NAMESPACE
class QPainter;
QT_END_NAMESPACE

namespace Tovalin {

class CAxisPanel;
class CChartStyleOption;
struct ChartAxis;

// One drawing layer of a chart panel. The panel gives it its axes when the
// layer is added; a layer marked dirty is recalculated before its next draw.
class TOVALIN_EXPORT CChartSeries
{
    friend class CAxisPanel;

public:
    // The ids GetType answers, by which the sliders find their layers.
    enum SeriesType {
        GrooveType = -1,
        BackGroundType = 0,
        AxisType = 1,
        MouseTextType = 2,
        TimeRectType = 3,
        LineType = 4,
        RectType = 5,
        TagType = 6,
        LockType = 7,
        TagLockEditType = 8
    };

    CChartSeries();
    virtual ~CChartSeries();
    CChartSeries(const CChartSeries &) = delete;
    CChartSeries &operator=(const CChartSeries &) = delete;

    // Empties both value lists and marks the layer dirty.
    virtual void Clear();
    // Turns times into pixel geometry; nothing in the base.
    virtual void Recalculate();
    virtual void Draw(QPainter *painter, const CChartStyleOption *style) = 0;
    virtual int GetType() const;

    void SetCompact(bool compact);
    bool IsCompact() const;
    // The tick step of an axis layer, -1 for none.
    void SetStep(int step);
    int GetStep() const;
    bool IsDirty() const;
    void SetDirty();

    void SetRowValue(int row, double x);
    void SetRowValues(int row, double x, double y);
    void AppendRow(double x, double y);
    // -1 for the row; a row outside the list clears every row.
    void ClearRowValue(int row);
    int RowCount() const;
    double RowX(int row) const;
    double RowY(int row) const;
    int XOfRow(int row) const;
    int YOfRow(int row) const;
    int XOfValue(double value) const;
    int YOfValue(double value) const;
    double ValueOfX(int x) const;
    double ValueOfY(int y) const;

    CAxisPanel *Panel() const;

protected:
    CAxisPanel *m_pPanel = nullptr;
    ChartAxis *m_pXAxis = nullptr;
    ChartAxis *m_pYAxis = nullptr;
    bool m_bCompact = false;
    int m_nStep = -1;
    QVector<double> m_vecX;
    QVector<double> m_vecY;
    bool m_bDirty = false;
    QIcon m_iconTag;
    QIcon m_iconTagMore;
    QIcon m_iconLock;
    QIcon m_iconRegionLeft;
    QIcon m_iconRegionRight;
};

} // namespace Tovalin
