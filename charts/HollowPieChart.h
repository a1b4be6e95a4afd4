#pragma once

#include "charts/PieChartStruct.h"
#include "foundation/Global.h"
#include "widgets/Widget.h"

#include <QtCore/QList>
#include <QtCore/QVector>

class QPainter;

namespace Tovalin {

// A ring chart: the slices as a pie with a white hole, plus, by style, a
// title, a legend, text in the hole or a large number with a caption. In
// style 7 a click reports whether the slice under it is one the host marked
// as an exception; in styles 8 and 10 a click on a positive number is
// reported. Everything is drawn from the stored data at each paint.
class TOVALIN_EXPORT CHollowPieChart : public CWidget
{
    Q_OBJECT
public:
    enum DrawStyle : int {
        Style1 = 0, // pie left, title and legend with values right
        Style2,     // pie left under a band, title above, two lines in the hole, names
        Style3,     // pie centred, a large and a small line in the hole
        Style4,     // default: pie left under a band, centred title, names and values
        Style5,     // pie left, two lines in the hole, title and names right
        Style6,     // pie centred, one line in the hole
        Style7,     // bare ring with slice hit testing
        Style8,     // bare ring with a number and a caption in the hole
        Style9,     // bare ring, thinner hole
        Style10     // as style 8 with a larger hole and number
    };

    explicit CHollowPieChart(QWidget *parent = nullptr);
    ~CHollowPieChart() override;

    void PrepareElements(const QList<PieChartStruct> &elements);
    void ClearAllElements();
    void SetDrawStyle(DrawStyle style);
    DrawStyle GetDrawStyle() const;
    void SetTitle(QString title);
    void SetContent(QString text);
    void SetContentNum(QString number);
    void SetExceptionItems(const QVector<int> &items);

    // What the last style-7 paint recorded for hit testing.
    QList<double> GetBoundaries() const;
    double GetOuterRadius() const;

signals:
    void SignalMouseClicked();
    void SignalClickedException(bool b_exception);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    void enterEvent(QEnterEvent *event) override;
#else
    void enterEvent(QEvent *event) override;
#endif
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    double CalcSum() const;
    bool hasPositiveNumber() const;
    bool showsNumber() const;
    QRectF pieSquare() const;
    double holeRadius(const QRectF &square) const;
    void drawSlices(QPainter &painter, const QRectF &square, bool record);
    void drawHole(QPainter &painter, const QRectF &square, double radius);
    void drawHoleText(QPainter &painter, const QPointF &centre);
    void drawTitle(QPainter &painter, const QRectF &square);
    void drawLegend(QPainter &painter, const QRectF &square);
    void drawNumber(QPainter &painter, const QRectF &square);

    float m_fHoleRatio8;
    float m_fNumberBoxRatio8;
    float m_fNumberFontRatio8;
    float m_fTextFontRatio8;
    float m_fHoleRatio9;
    float m_fHoleRatio10;
    float m_fNumberBoxRatio10;
    float m_fNumberFontRatio10;
    float m_fTextFontRatio10;
    QList<PieChartStruct> m_listElements;
    int m_iSide;
    QString m_strTitle;
    DrawStyle m_eDrawStyle;
    QString m_strContent;
    QString m_strContentNum;
    QList<double> m_listBoundaries;
    QVector<int> m_vecExceptionItems;
    double m_dOuterRadius;
    bool m_bHovered;
};

} // namespace Tovalin
