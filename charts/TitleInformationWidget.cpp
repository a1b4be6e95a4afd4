/*
 * Fills a strip of fixed height with one frame per legend entry, once.
 */
#include "charts/TitleInformationWidget.h"

#include "charts/GridLayout.h"
#include "charts/InfomationFrame.h"

namespace Tovalin {

CTitleInformationWidget::CTitleInformationWidget(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(60);
}

CTitleInformationWidget::~CTitleInformationWidget() = default;

bool CTitleInformationWidget::HasInit() const
{
    return layout() != nullptr;
}

void CTitleInformationWidget::LayoutElements(const QList<TitleBar> &elements)
{
    if (HasInit())
        return;
    auto *grid = new CGridLayout(nullptr);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    for (const TitleBar &element : elements)
        grid->AppendWidget(new CInfomationFrame(element.name, element.color, this));
    // The layout is also the mark HasInit reads. An empty list sets it too, so a list passed later
    // is ignored.
    setLayout(grid);
}

} // namespace Tovalin
