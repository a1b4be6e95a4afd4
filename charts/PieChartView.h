#pragma once

#include "foundation/Global.h"

#include <QtCore/QPersistentModelIndex>
#include <QtCore/QVector>
#include <QtGui/QPainterPath>
#include <QtWidgets/QAbstractItemView>

class QRubberBand;

namespace Tovalin {

// An item view that draws a pie of chosen model cells: each cell's display
// value is a slice, role Qt::UserRole + 1 names its colour and a header
// gives its label. Value and percentage labels are switched from the
// context menu; a legend lists the cells to the right of the pie.
// The chart follows the model only when ReDrawChart runs again, except that
// values and colours are read at every paint and a removed cell is dropped.
class TOVALIN_EXPORT CPieChartView : public QAbstractItemView
{
    Q_OBJECT
public:
    explicit CPieChartView(QWidget *parent = nullptr);
    ~CPieChartView() override;

    void ReDrawChart(QList<QModelIndex> indexes, bool useRowHeaders);

    QModelIndex indexAt(const QPoint &point) const override;
    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

    bool isShowingValue() const;
    bool isShowingPercent() const;
    QStringList labels() const;
    double totalValue() const;
    int pieSize() const;

protected slots:
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QVector<int> &roles = QVector<int>()) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &index) const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;

private:
    void updateGeometries() override;
    QRect itemRect(const QModelIndex &index) const;
    QRegion itemRegion(const QModelIndex &index) const;
    int rows(const QModelIndex &index) const;
    static void getArcCenterXY(float x, float y, float w, float h, double startAngle, double endAngle, float &outX,
                               float &outY);
    void SetShowValueAndPercent(bool showValue, bool showPercent);
    // The chosen cell's current value; 0 for a cell whose row is gone.
    double cellValue(const QPersistentModelIndex &index) const;
    // Start and span (degrees) of a chosen cell's slice; false when it has none.
    bool sliceOf(const QModelIndex &index, double *start, double *angle) const;
    struct Slice
    {
        QPersistentModelIndex index;
        double start;
        double angle;
    };
    // Every slice in one pass, in drawing order.
    QVector<Slice> slices() const;
    QRegion sliceRegion(double start, double angle) const;
    void drawSlice(QPainter *painter, const Slice &slice) const;
    void drawSliceLabels(QPainter *painter, const Slice &slice) const;
    void drawLegend(QPainter *painter, const QPen &pen) const;
    QPainterPath slicePath(double start, double angle) const;

    int m_iMargin;
    int m_iTotalSize;
    int m_iPieSize;
    double m_dTotalValue;
    QPoint m_ptOrigin;
    QRubberBand *m_pRubberBand;
    QList<QPersistentModelIndex> m_listIndexes;
    bool m_bShowValue;
    bool m_bShowPercent;
    QVector<QString> m_vecLabels;
};

} // namespace Tovalin
