#include "calendar/RangeEditorSupport_p.h"

#include "Label/Label.h"
#include "widgets/CustomBoderEdit.h"

namespace Tovalin {

namespace detail {

CLabel *RangeEditorSupport::makeConnectLabel(CCustomBoderEdit *frame)
{
    auto *label = new CLabel(frame);
    label->setText(QStringLiteral("-"));
    label->setFixedWidth(7);
    label->setAlignment(Qt::AlignCenter);
    label->setObjectName(QStringLiteral("connectLabel"));
    label->installEventFilter(frame);
    frame->installEventFilter(frame);
    frame->setAttribute(Qt::WA_Hover);
    return label;
}

} // namespace detail

} // namespace Tovalin
