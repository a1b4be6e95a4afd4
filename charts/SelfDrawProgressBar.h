#pragma once

#include "charts/ProgressFrame.h"
#include "foundation/Global.h"

#include <QtWidgets/QWidget>

namespace Tovalin {

// A fixed-size bar whose filled part shows the host's colour gradient (green
// to red for a load level, say) and whose rest is covered by a plain colour.
class TOVALIN_EXPORT CSelfDrawProgressBar : public QWidget
{
    Q_OBJECT
public:
    explicit CSelfDrawProgressBar(QWidget *parent = nullptr);
    ~CSelfDrawProgressBar() override;

    void SetGradientParams(const QVector<GradientParame> &params);
    // Values above 100 fill the whole bar.
    void UpdateStateMonitor(unsigned int value);
    CProgressFrame *GetFrame() const;

private:
    CProgressFrame *m_pFrame;
};

} // namespace Tovalin
