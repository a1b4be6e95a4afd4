#pragma once

#include "foundation/Global.h"
#include "foundation/LayoutFunction.h"

#include <QtWidgets/QBoxLayout>

namespace Tovalin {

// A left-to-right box layout that can insert before a widget it holds. A
// before-widget the layout does not hold inserts at the end.
class TOVALIN_EXPORT CHBoxLayout : public QBoxLayout, public CLayoutFunction
{
    Q_OBJECT
public:
    explicit CHBoxLayout(QWidget *parent = nullptr);
    ~CHBoxLayout() override;

    void AddWidget(QWidget *widget);
    void AddLayout(QLayout *layout);
    void AddItem(QLayoutItem *item, int stretch = 0);
    void InsertWidget(int index, QWidget *widget, int stretch = 0,
                      Qt::Alignment alignment = Qt::Alignment());
    void InsertWidget(QWidget *before, QWidget *widget, int stretch = 0,
                      Qt::Alignment alignment = Qt::Alignment());
    void InsertItem(int index, QLayoutItem *item);
    void InsertItem(QWidget *before, QLayoutItem *item, int stretch = 0);
    void InsertSpacerItem(QWidget *before, QSpacerItem *spacer);
    int IndexOfItem(QLayoutItem *item) const;
    void SetLayoutContentsMargins(int left, int top, int right, int bottom);
    void SetLayoutSpacing(int spacing);
};

} // namespace Tovalin
