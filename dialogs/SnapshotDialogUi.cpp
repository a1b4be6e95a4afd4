#include "dialogs/SnapshotDialogUi.h"

#include "Button/CommandButton.h"
#include "Label/PaintableLabel.h"
#include "fields/PathComboBox.h"
#include "foundation/DefaultText_p.h"
#include "widgets/Widget.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QSpacerItem>

namespace Tovalin {

void SnapshotDialogUi::setupUi(QWidget *content)
{
    if (content->objectName().isEmpty())
        content->setObjectName(QStringLiteral("SnapshotDialogUi"));
    content->resize(416, 309);

    gridLayout = new QGridLayout(content);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    m_pPathComboBox = new CPathComboBox(content);
    m_pPathComboBox->setObjectName(QStringLiteral("m_pPathComboBox"));
    m_pPathComboBox->setMinimumWidth(280);
    m_pPathComboBox->setMaximumHeight(30);
    gridLayout->addWidget(m_pPathComboBox, 0, 0);

    pSaveAsBtn = new CCommandButton(content);
    pSaveAsBtn->setObjectName(QStringLiteral("pSaveAsBtn"));
    pSaveAsBtn->setMinimumSize(100, 30);
    gridLayout->addWidget(pSaveAsBtn, 0, 1);

    horizontalSpacer = new QSpacerItem(93, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(horizontalSpacer, 0, 2);

    pSnapShotWidgetContainer = new CWidget(content);
    pSnapShotWidgetContainer->setObjectName(QStringLiteral("pSnapShotWidgetContainer"));
    pSnapShotWidgetContainer->setStyleSheet(QString());
    gridLayout->addWidget(pSnapShotWidgetContainer, 1, 0, 1, 3);

    gridLayout_2 = new QGridLayout(pSnapShotWidgetContainer);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setContentsMargins(0, 0, 0, 0);

    m_pImageLabel = new CPaintableLabel(pSnapShotWidgetContainer);
    m_pImageLabel->setObjectName(QStringLiteral("m_pImageLabel"));
    m_pImageLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_pImageLabel->setAcceptDrops(true);
    m_pImageLabel->setStyleSheet(QString());
    m_pImageLabel->setScaledContents(true);
    m_pImageLabel->setAlignment(Qt::AlignCenter);
    gridLayout_2->addWidget(m_pImageLabel, 0, 0);

    m_pImageLabel->setText(QString());
    retranslateUi(content);
}

void SnapshotDialogUi::retranslateUi(QWidget *)
{
    RenewDefaultText(pSaveAsBtn, "text", "SnapshotDialogUi", QT_TRANSLATE_NOOP("SnapshotDialogUi", "Save As"));
}

} // namespace Tovalin
