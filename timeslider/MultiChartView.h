/*
 * Extends the base chart view with colours, pixmaps and a selection rectangle style that are
 * exposed as Qt properties, so a style sheet can set them through qproperty- entries. The drawing
 * and event hooks of the base are overridden here, and a press on the filter button leaves the
 * class as a signal. A separate flag holds the simplified mode.
 */
#pragma once

#include "foundation/Global.h"
#include "timeslider/ChartView.h"

namespace Tovalin {

// The chart view of the multi-channel slider: zoom buttons top right, the
// calendar button top centre, the filter frame bottom left.
class TOVALIN_EXPORT CMultiChartView : public CChartView
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorTopBackground READ GetColorTopBackground WRITE SetColorTopBackground)
    Q_PROPERTY(QColor m_colorGridLine READ GetColorGridLine WRITE SetColorGridLine)
    Q_PROPERTY(QColor m_colorLeftChartBackground READ GetColorLeftChartBackground WRITE SetColorLeftChartBackground)
    Q_PROPERTY(QColor m_colorRightChartBackground READ GetColorRightChartBackground WRITE SetColorRightChartBackground)
    Q_PROPERTY(QColor m_colorSelectGridLine READ GetColorSelectGridLine WRITE SetColorSelectGridLine)
    Q_PROPERTY(bool m_bOpenSelectRect READ GetOpenSelectRect WRITE SetOpenSelectRect)
    Q_PROPERTY(QColor m_colorSelectRect READ GetColorSelectRect WRITE SetColorSelectRect)
    Q_PROPERTY(double m_dSelectRectOpacity READ GetSelectRectOpacity WRITE SetSelectRectOpacity)
    Q_PROPERTY(QPixmap m_pixTag READ GetPixTag WRITE SetPixTag)
    Q_PROPERTY(QPixmap m_pixLock READ GetPixLock WRITE SetPixLock)

public:
    explicit CMultiChartView(QWidget *parent = nullptr);
    ~CMultiChartView() override;

    // Takes no argument, and the class declares no counterpart that switches the mode off again.
    void SetSimplifyMode();
    bool IsSimplifyMode() const;

    // These accessor pairs are named in the Q_PROPERTY lines above, so a rename has to be made in
    // both places or moc's generated code will not compile.
    QColor GetColorTopBackground() const;
    void SetColorTopBackground(const QColor &color);
    QColor GetColorGridLine() const;
    void SetColorGridLine(const QColor &color);
    QColor GetColorLeftChartBackground() const;
    void SetColorLeftChartBackground(const QColor &color);
    QColor GetColorRightChartBackground() const;
    void SetColorRightChartBackground(const QColor &color);
    QColor GetColorSelectGridLine() const;
    void SetColorSelectGridLine(const QColor &color);
    bool GetOpenSelectRect() const;
    void SetOpenSelectRect(bool open);
    QColor GetColorSelectRect() const;
    void SetColorSelectRect(const QColor &color);
    double GetSelectRectOpacity() const;
    void SetSelectRectOpacity(double opacity);
    QPixmap GetPixTag() const;
    void SetPixTag(const QPixmap &pixmap);
    QPixmap GetPixLock() const;
    void SetPixLock(const QPixmap &pixmap);

    QRect GetCoveredRect() const override;

signals:
    // CMultiTimeSlider connects this to OnPopupFilterMenu, which opens the filter popup at the
    // cursor.
    void SignalFilterBtnClicked();

protected:
    void FillChartStyle(CChartStyleOption *option) override;
    void DrawChart(QPainter *painter) override;
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void PlaceZoomControls();

    // A default-constructed QColor is invalid, so these carry no usable colour until the
    // constructor or a property write supplies one.
    QColor m_colorTopBackground;
    QColor m_colorLeftChartBackground;
    QColor m_colorRightChartBackground;
    QColor m_colorGridLine;
    QColor m_colorSelectGridLine;
    bool m_bOpenSelectRect = false;
    QColor m_colorSelectRect;
    double m_dSelectRectOpacity = 0.7;
    // Both pixmaps are null until they are set.
    QPixmap m_pixTag;
    QPixmap m_pixLock;
    bool m_bSimplify = false;
};

} // namespace Tovalin
