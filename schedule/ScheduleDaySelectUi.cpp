/*
 * Builds the widgets of the day selector and fills in their texts. setupUi runs once on an empty
 * form: it creates the boxes and buttons, lays them out in two columns, groups the day boxes, and
 * then calls retranslateUi, which can be called again whenever the language changes. The widgets
 * belong to the form, so deleting this object frees just the pointers to them.
 */
#include "schedule/ScheduleDaySelectUi.h"

#include "Button/CheckBox.h"
#include "Button/PushButton.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>

namespace Ui {

using namespace Tovalin;

namespace {

CCheckBox *makeBox(QFrame *form, const char *name)
{
    auto *box = new CCheckBox(form);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

void ScheduleDaySelect::setupUi(QFrame *form)
{
    // A name the caller has already given the form is kept.
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("ScheduleDaySelect"));
    form->resize(254, 159);
    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    pAllChkBox = makeBox(form, "pAllChkBox");
    gridLayout->addWidget(pAllChkBox, 0, 0);
    pMonChkBox = makeBox(form, "pMonChkBox");
    gridLayout->addWidget(pMonChkBox, 1, 0);
    pFriChkBox = makeBox(form, "pFriChkBox");
    gridLayout->addWidget(pFriChkBox, 1, 1);
    pTueChkBox = makeBox(form, "pTueChkBox");
    gridLayout->addWidget(pTueChkBox, 2, 0);
    pSatChkBox = makeBox(form, "pSatChkBox");
    gridLayout->addWidget(pSatChkBox, 2, 1);
    pWedChkBox = makeBox(form, "pWedChkBox");
    gridLayout->addWidget(pWedChkBox, 3, 0);
    pSunChkBox = makeBox(form, "pSunChkBox");
    pSunChkBox->setMinimumSize(92, 0);
    gridLayout->addWidget(pSunChkBox, 3, 1);
    pThuChkBox = makeBox(form, "pThuChkBox");
    gridLayout->addWidget(pThuChkBox, 4, 0);
    pHolidayChkBox = makeBox(form, "pHolidayChkBox");
    gridLayout->addWidget(pHolidayChkBox, 4, 1);
    pOkBtn = new CPushButton(form);
    pOkBtn->setObjectName(QStringLiteral("pOkBtn"));
    pOkBtn->setMaximumWidth(80);
    gridLayout->addWidget(pOkBtn, 5, 0);
    pCancelBtn = new CPushButton(form);
    pCancelBtn->setObjectName(QStringLiteral("pCancelBtn"));
    pCancelBtn->setMaximumWidth(80);
    gridLayout->addWidget(pCancelBtn, 5, 1);

    buttonGroup = new QButtonGroup(form);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    // Button groups are exclusive by default, which would allow one ticked day at a time. "All"
    // stays out of the group, so it does not count as a day.
    buttonGroup->setExclusive(false);
    for (CCheckBox *box : {pMonChkBox, pFriChkBox, pTueChkBox, pSatChkBox, pWedChkBox, pSunChkBox, pThuChkBox,
                           pHolidayChkBox})
        buttonGroup->addButton(box);

    // Has to come after all widgets exist, because it writes through every box and button pointer.
    retranslateUi(form);
    // Cancel just hides the form: no day is reported and the ticks stay as they are.
    QObject::connect(pCancelBtn, &QPushButton::clicked, form, &QWidget::hide);
    QMetaObject::connectSlotsByName(form);
}

void ScheduleDaySelect::retranslateUi(QFrame *form)
{
    form->setWindowTitle(tr("Form"));
    pAllChkBox->setText(tr("All"));
    pMonChkBox->setText(tr("Monday"));
    pFriChkBox->setText(tr("Friday"));
    pTueChkBox->setText(tr("Tuesday"));
    pSatChkBox->setText(tr("Saturday"));
    pWedChkBox->setText(tr("Wednesday"));
    pSunChkBox->setText(tr("Sunday"));
    pThuChkBox->setText(tr("Thursday"));
    pHolidayChkBox->setText(tr("Holiday"));
    pOkBtn->setText(tr("OK"));
    pCancelBtn->setText(tr("Cancel"));
}

} // namespace Ui
