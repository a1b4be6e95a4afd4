#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QGridLayout>

namespace Tovalin {

// A grid that fills its first row from left to right, one widget a cell.
class TOVALIN_EXPORT CGridLayout : public QGridLayout
{
    Q_OBJECT
public:
    explicit CGridLayout(QWidget *parent);
    ~CGridLayout() override;

    void AppendWidget(QWidget *widget);

private:
    int m_iRow;
    int m_iColumn;
};

} // namespace Tovalin
