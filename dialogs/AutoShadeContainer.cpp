/*
 * Builds the container's children in code: a 24-pixel strip with the close button at its end and a
 * content area that fills the rest. setupUi() creates everything and finishes with
 * retranslateUi(), which uses the button and so must not run earlier.
 */
#include "dialogs/AutoShadeContainer.h"

#include "Button/PushButton.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QWidget>

namespace Tovalin {

void AutoShadeContainer::setupUi(QWidget *container)
{
    // A name the caller has already set is kept.
    if (container->objectName().isEmpty())
        container->setObjectName(QStringLiteral("AutoShadeContainer"));
    container->resize(405, 113);

    // The container must not have a layout yet, since Qt refuses to install a second one.
    verticalLayout = new QVBoxLayout(container);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    ptr_title_widget = new QWidget(container);
    ptr_title_widget->setObjectName(QStringLiteral("ptr_title_widget"));
    ptr_title_widget->setFixedHeight(24);
    horizontalLayout_2 = new QHBoxLayout(ptr_title_widget);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    // Takes up the spare width and so pushes the button to the end of the strip.
    horizontalSpacer = new QSpacerItem(361, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_2->addItem(horizontalSpacer);
    ptr_btn_close = new CPushButton(ptr_title_widget);
    ptr_btn_close->setObjectName(QStringLiteral("ptr_btn_close"));
    ptr_btn_close->setFixedSize(24, 24);
    horizontalLayout_2->addWidget(ptr_btn_close);
    verticalLayout->addWidget(ptr_title_widget);

    ptr_content_layout = new QHBoxLayout;
    ptr_content_layout->setObjectName(QStringLiteral("ptr_content_layout"));
    ptr_content_layout->setSpacing(0);
    ptr_content_widget = new QWidget(container);
    ptr_content_widget->setObjectName(QStringLiteral("ptr_content_widget"));
    ptr_content_widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ptr_content_widget->setStyleSheet(QString());
    ptr_content_layout->addWidget(ptr_content_widget);
    verticalLayout->addLayout(ptr_content_layout);
    // Row 1 is the content; as the one row with a stretch factor it gets the extra height.
    verticalLayout->setStretch(1, 1);

    retranslateUi(container);
}

void AutoShadeContainer::retranslateUi(QWidget *container)
{
    container->setWindowTitle(QCoreApplication::translate("AutoShadeContainer", "Form"));
    ptr_btn_close->setText(QString());
}

} // namespace Tovalin
