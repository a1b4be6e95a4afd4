#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QStackedWidget>

namespace Tovalin {

// A stacked widget that can report its current size as its size hints, so a
// layout keeps it at whatever size it was given last.
class TOVALIN_EXPORT CStackedWidget : public QStackedWidget
{
    Q_OBJECT
public:
    explicit CStackedWidget(QWidget *parent = nullptr);
    ~CStackedWidget() override;

    void SetCustomSizeHint(bool custom);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    bool m_customSizeHint = false;
};

} // namespace Tovalin
