#include "calendar/DateFieldSupport.h"

#include "Button/IconPushButton.h"
#include "calendar/SeDateEdit.h"
#include "widgets/CustomBoderEdit.h"

#include <QtCore/QEvent>
#include <QtWidgets/QHBoxLayout>

namespace Tovalin {

CIconPushButton *DateFieldSupport::makeButton(CCustomBoderEdit *frame, const char *objectName)
{
    auto *button = new CIconPushButton(frame);
    button->setExpand(false, 96, 192);
    button->setObjectName(QLatin1String(objectName));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void DateFieldSupport::swapOnHover(const QEvent *event, bool filled, CIconPushButton *calendar, CIconPushButton *clear)
{
    if (!calendar || !clear)
        return;
    if (event->type() == QEvent::HoverEnter && filled) {
        calendar->hide();
        clear->show();
    } else if (event->type() == QEvent::HoverLeave) {
        calendar->show();
        clear->hide();
    }
}

void DateFieldSupport::removeButton(QHBoxLayout *layout, CIconPushButton *&button)
{
    if (!button || !layout)
        return;
    layout->removeWidget(button);
    button->setParent(nullptr);
    delete button;
    button = nullptr;
}

void DateFieldSupport::linkFocusBorder(CCustomBoderEdit *frame, SeDateEdit *editor)
{
    linkEditorFocusBorder(frame, editor);
}

} // namespace Tovalin
