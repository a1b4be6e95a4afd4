#pragma once

#include "foundation/Global.h"
#include "timeslider/ChartView.h"

namespace Tovalin {

// The chart view of the single-channel slider: a groove, and zoom buttons
// right of the chart that show only at the maximised size.
class TOVALIN_EXPORT CSingleChartView : public CChartView
{
    Q_OBJECT
    Q_PROPERTY(QPixmap m_pixGroove READ GetPixGroove WRITE SetPixGroove)
    Q_PROPERTY(QPixmap m_pixTag READ GetPixTag WRITE SetPixTag)
    Q_PROPERTY(QPixmap m_pixLock READ GetPixLock WRITE SetPixLock)

public:
    explicit CSingleChartView(QWidget *parent = nullptr);
    ~CSingleChartView() override;

    // Right margin 100 with both zoom buttons shown.
    void ShowMaxButtons();
    // Right margin 8 with both zoom buttons hidden.
    void ShowNormalButtons();

    QPixmap GetPixGroove() const;
    void SetPixGroove(const QPixmap &pixmap);
    QPixmap GetPixTag() const;
    void SetPixTag(const QPixmap &pixmap);
    QPixmap GetPixLock() const;
    void SetPixLock(const QPixmap &pixmap);

protected:
    void FillChartStyle(CChartStyleOption *option) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeButtons();

    QPixmap m_pixGroove;
    QPixmap m_pixTag;
    QPixmap m_pixLock;
};

} // namespace Tovalin
