#include "calendar/DateFieldSupport.h"

#include "Button/IconPushButton.h"
#include "widgets/CustomBoderEdit.h"

#include <QtCore/QEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>

namespace Tovalin {

CIconPushButton *DateFieldSupport::makeButton(CCustomBoderEdit *frame, const char *objectName)
{
    auto *button = new CIconPushButton(frame);
    button->setExpand(false, 96, 192);
    button->setObjectName(QLatin1String(objectName));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void DateFieldSupport::makeButtons(CCustomBoderEdit *frame, CIconPushButton *&icon, CIconPushButton *&clear)
{
    icon = makeButton(frame, "iconButton");
    QObject::connect(icon, SIGNAL(clicked()), frame, SIGNAL(LineContentClicked()));
    clear = makeButton(frame, "clearButton");
    clear->hide();
    QObject::connect(clear, SIGNAL(clicked()), frame, SLOT(ClearContent()));
}

QHBoxLayout *DateFieldSupport::layOut(CCustomBoderEdit *frame, std::initializer_list<QWidget *> parts,
                                      QSpacerItem *spacer, CIconPushButton *icon, CIconPushButton *clear)
{
    auto *layout = new QHBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(8, 0, 4, 0);
    for (QWidget *part : parts)
        layout->addWidget(part);
    layout->addItem(spacer);
    layout->addWidget(icon);
    layout->addWidget(clear);
    layout->setGeometry(QRect(0, 0, frame->width(), frame->height()));
    frame->setLayout(layout);
    return layout;
}

void DateFieldSupport::fitHeights(const QSize &size, std::initializer_list<QWidget *> parts)
{
    if (!size.isValid() || size.width() <= size.height() || size.height() <= 2)
        return;
    for (QWidget *part : parts) {
        if (part)
            part->setFixedHeight(size.height() - 2);
    }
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

} // namespace Tovalin
