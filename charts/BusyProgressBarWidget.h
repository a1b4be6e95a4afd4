/*
 * Declares the animated block: callers set its shape, model and colours, then use Start and Stop,
 * while a private timer drives the movement. Both colours are also Qt properties, so a style sheet
 * can set them.
 */
#pragma once

#include "charts/IconTextProgressBar.h"
#include "foundation/Global.h"
#include "widgets/Frame.h"

#include <QtCore/QTimer>
#include <QtGui/QColor>

namespace Tovalin {

// The sweeping block a busy CIconTextProgressBar shows over its groove.
class TOVALIN_EXPORT CBusyProgressBarWidget : public CFrame
{
    Q_OBJECT
    Q_PROPERTY(QColor m_ProgressBarBusyColor MEMBER m_ProgressBarBusyColor)
    Q_PROPERTY(QColor m_ProgressBarBusyBgColor MEMBER m_ProgressBarBusyBgColor)
public:
    explicit CBusyProgressBarWidget(QWidget *parent);
    ~CBusyProgressBarWidget() override;

    void SetParams(int height, CIconTextProgressBar::ProgressBarRadius radius);
    void Start();
    void Stop();
    void SetModel(BusyProgressBarModel model);
    BusyProgressBarModel GetModel() const;

    void SetBusyColor(const QColor &color);
    void SetBusyBgColor(const QColor &color);

    // Where the block's centre is, and whether the sweep is running.
    int GetBlockCentre() const;
    int GetBlockWidth() const;
    bool IsRunning() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onTimeout();

private:
    BusyProgressBarModel m_eModel;
    // Track and block share this height in pixels.
    int m_iHeight;
    CIconTextProgressBar::ProgressBarRadius m_eRadius;
    QTimer m_timer;
    // Moves between half a block before the widget's left edge and half a block past its right
    // edge.
    int m_iPos;
    // Begins at 20; in gradient mode Start and paintEvent replace it with half the widget's width.
    int m_iBlockWidth;
    QColor m_ProgressBarBusyColor;
    QColor m_ProgressBarBusyBgColor;
};

} // namespace Tovalin
