#pragma once

#include "foundation/Global.h"
#include "widgets/Widget.h"

#include <QtCore/QVector>

class QSpacerItem;

namespace Tovalin {

class CFancyFrame;
class CLabel;
struct GradientParam;

// A level meter with a title line and a value line ("45.5 %"), stacked or
// side by side. SetInit builds the parts once; until then every other call
// does nothing.
class TOVALIN_EXPORT CStateMonitorSlider : public CWidget
{
    Q_OBJECT
public:
    enum InitStyle : int {
        InitHorizontal = 0,
        InitVertical = 1
    };

    explicit CStateMonitorSlider(QWidget *parent = nullptr);
    ~CStateMonitorSlider() override;

    void SetInit(InitStyle style);
    void SetTitle(const QString &title);
    void HideTitle();
    CFancyFrame *GetFrame() const;
    CLabel *GetStateLabel() const;
    CLabel *GetTitleLabel() const;
    void SetGradientParams(QVector<GradientParam> &params);
    void SetInterval(const int &top, const int &bottom);

public slots:
    void OnUpdateStateMonitor(double iValue);

private:
    CFancyFrame *m_pFrame;
    CLabel *m_pStateLabel;
    CLabel *m_pTitleLabel;
    QSpacerItem *m_pTopSpacer;
    QSpacerItem *m_pBottomSpacer;
};

} // namespace Tovalin
