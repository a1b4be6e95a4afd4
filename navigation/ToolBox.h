#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QToolBox>

namespace Tovalin {

// A QToolBox that announces every inserted page.
class TOVALIN_EXPORT CToolBox : public QToolBox
{
    Q_OBJECT
public:
    explicit CToolBox(QWidget *parent = nullptr);

signals:
    void SingnalItemInserted(int iIndex);

protected:
    void itemInserted(int index) override;
};

} // namespace Tovalin
