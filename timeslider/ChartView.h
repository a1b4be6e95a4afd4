#pragma once

#include "foundation/Global.h"
#include "timeslider/AxisPanel.h"

#include <QtCore/QDateTime>
#include <QtCore/QEvent>
#include <QtGui/QColor>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>

namespace Tovalin {

class CChartStyleOption;
class CFrame;
class CLabel;
class CPushButton;
class CToolButton;

// The painted part of a time slider: an axis panel whose layers are drawn
// into a cached pixmap when a posted event of type QEvent::User arrives or
// the view is resized. Painting only copies that pixmap and draws the play
// line over it. Also carries the zoom buttons and label, the calendar button
// and the filter frame.
class TOVALIN_EXPORT CChartView : public QFrame, public CAxisPanel
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorAxisName READ GetColorAxisName WRITE SetColorAxisName)
    Q_PROPERTY(QColor m_colorAxisText READ GetColorAxisText WRITE SetColorAxisText)
    Q_PROPERTY(QColor m_colorAxisSmallText READ GetColorAxisSmallText WRITE SetColorAxisSmallText)
    Q_PROPERTY(QColor m_colorScaleLine READ GetColorScaleLine WRITE SetColorScaleLine)
    Q_PROPERTY(QColor m_colorMidLineTimeText READ GetColorMidLineTimeText WRITE SetColorMidLineTimeText)
    Q_PROPERTY(bool m_bShowMidLine READ GetShowMidLine WRITE SetShowMidLine)
    Q_PROPERTY(QColor m_colorMidLine READ GetColorMidLine WRITE SetColorMidLine)
    Q_PROPERTY(QColor m_colorMouseText READ GetColorMouseText WRITE SetColorMouseText)
    Q_PROPERTY(QColor m_colorTag READ GetColorTag WRITE SetColorTag)

public:
    // The event type that asks a view to rebuild its picture.
    static constexpr QEvent::Type RepaintEventType = QEvent::User;

    explicit CChartView(QWidget *parent = nullptr);
    ~CChartView() override;

    void SetMidLineTimeText(const QString &text);
    QString GetMidLineTimeText() const;
    // Emits the time, and the date when it differs from the stored one.
    void SetCurrentDateTime(const QDateTime &dateTime);
    QDateTime GetCurrentDateTime() const;
    void SetCalendarBtnHide(bool hide);
    void SetFilterFrameHide(bool hide);
    void SetFilterBtnVisible(bool visible);
    void SetCameraName(const QString &name);
    void SetZoomText(const QString &text);
    void GetMargins(int &left, int &right) const;
    // The picture of the last rebuild.
    QPixmap GetPixmap() const;

    CPushButton *GetCalendarBtn() const;
    CToolButton *GetZoomInBtn() const;
    CToolButton *GetZoomOutBtn() const;
    CLabel *GetZoomLabel() const;
    CLabel *GetCameraNameLabel() const;
    CPushButton *GetFilterBtn() const;
    CFrame *GetFilterFrame() const;

    QColor GetColorAxisName() const;
    void SetColorAxisName(const QColor &color);
    QColor GetColorAxisText() const;
    void SetColorAxisText(const QColor &color);
    QColor GetColorAxisSmallText() const;
    void SetColorAxisSmallText(const QColor &color);
    QColor GetColorScaleLine() const;
    void SetColorScaleLine(const QColor &color);
    QColor GetColorMidLineTimeText() const;
    void SetColorMidLineTimeText(const QColor &color);
    bool GetShowMidLine() const;
    void SetShowMidLine(bool show);
    QColor GetColorMidLine() const;
    void SetColorMidLine(const QColor &color);
    QColor GetColorMouseText() const;
    void SetColorMouseText(const QColor &color);
    QColor GetColorTag() const;
    void SetColorTag(const QColor &color);

    // Rebuilds the cached picture now.
    virtual void UpdatePixmap();

signals:
    void SignalZoomIn();
    void SignalZoomOut();
    void SignalMoveRight();
    void SignalMoveLeft();
    void SignalDelayRelease();
    void SignalCalendarBtnClicked();
    void SignalCalendarDateChanged(QDate dtDate);
    void SignalCalenderTimeChanged(QDateTime qDateTime);
    void SignalFilterRec();
    void SignalMove();

protected:
    void changeEvent(QEvent *event) override;
    virtual void FillChartStyle(CChartStyleOption *option) = 0;
    virtual void DrawChart(QPainter *painter);
    virtual void DrawMidLine(QPainter *painter);

    void customEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    int m_nLeftMargin = 9;
    int m_nRightMargin = 9;
    QString m_strMidLineTimeText;
    CPushButton *m_pCalendarBtn;
    CToolButton *m_pZoomInBtn;
    CToolButton *m_pZoomOutBtn;
    CLabel *m_pZoomLabel;
    CLabel *m_pCameraNameLabel;
    CPushButton *m_pFilterBtn;
    CFrame *m_pFilterFrame;
    QPixmap m_pixmap;
    QDateTime m_dtCurrent;
    QColor m_colorAxisName;
    QColor m_colorAxisText;
    QColor m_colorAxisSmallText;
    QColor m_colorScaleLine;
    QColor m_colorMidLineTimeText;
    bool m_bShowMidLine = true;
    QColor m_colorMidLine;
    QColor m_colorMouseText;
    QColor m_colorTag;
    bool m_bCalendarHide = false;
    bool m_bFilterFrameHide = false;

private:
    void retranslate();
};

} // namespace Tovalin
