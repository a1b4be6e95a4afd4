/*
 * Builds the widget tree for a dialog's content area: an outer vertical layout with no margins
 * holds one content widget, whose row carries the icon and the message. setupUi creates it all
 * under the given parent, so Qt's parent ownership frees it, and ends by calling retranslateUi,
 * which needs both labels to exist.
 */
#include "dialogs/FancyDialogUI.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace Tovalin {

void FancyDialogUI::setupUi(QWidget *content)
{
    verticalLayout = new QVBoxLayout(content);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    ptr_content_widget = new QWidget(content);
    ptr_content_widget->setObjectName(QStringLiteral("ptr_content_widget"));
    horizontalLayout = new QHBoxLayout(ptr_content_widget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(16);
    horizontalLayout->setContentsMargins(48, 8, 10, 32);

    ptr_icon_label = new QLabel(ptr_content_widget);
    ptr_icon_label->setObjectName(QStringLiteral("ptr_icon_label"));
    ptr_icon_label->setFixedSize(48, 48);
    horizontalLayout->addWidget(ptr_icon_label);

    ptr_info_label = new QLabel(ptr_content_widget);
    ptr_info_label->setObjectName(QStringLiteral("ptr_info_label"));
    ptr_info_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ptr_info_label->setWordWrap(true);
    horizontalLayout->addWidget(ptr_info_label);

    verticalLayout->addWidget(ptr_content_widget);
    retranslateUi(content);
}

void FancyDialogUI::retranslateUi(QWidget *)
{
    // QLabel::setText replaces whatever the label held, so a later call here also drops a pixmap
    // set on the icon label and puts the placeholder message back.
    ptr_icon_label->setText(QString());
    ptr_info_label->setText(QCoreApplication::translate("FancyDialogUI", "TextLabel"));
}

} // namespace Tovalin
