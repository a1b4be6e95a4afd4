#include "schedule/ScheduleWidgetClass.h"

#include "Button/PushButton.h"
#include "Button/RadioEditComb.h"
#include "schedule/ScheduleFrame.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace Ui {

using namespace Tovalin;

namespace {

CRadioEditComb *makeRow(QWidget *form, QVBoxLayout *layout, const char *name)
{
    auto *row = new CRadioEditComb(form);
    row->setObjectName(QLatin1String(name));
    row->setMinimumSize(120, 30);
    row->setMaximumSize(16777215, 30);
    row->setFrameShape(QFrame::NoFrame);
    row->setFrameShadow(QFrame::Plain);
    layout->addWidget(row);
    return row;
}

CPushButton *makeButton(QWidget *form, QHBoxLayout *layout, const char *name, int minimumWidth, const char *icon)
{
    auto *button = new CPushButton(form);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(minimumWidth, 24);
    button->setMaximumHeight(24);
    if (icon)
        button->setIcon(QIcon(QLatin1String(icon)));
    layout->addWidget(button);
    return button;
}

} // namespace

void ScheduleWidgetClass::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("ScheduleWidgetClass"));
    form->resize(1026, 474);
    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    verticalLayout_2 = new QVBoxLayout;
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    pDayFrame = makeRow(form, verticalLayout_2, "pDayFrame");
    pWorkDayFrame = makeRow(form, verticalLayout_2, "pWorkDayFrame");
    pAlarmFrame = makeRow(form, verticalLayout_2, "pAlarmFrame");
    pTemp01Frame = makeRow(form, verticalLayout_2, "pTemp01Frame");
    pTemp02Frame = makeRow(form, verticalLayout_2, "pTemp02Frame");
    pTemp03Frame = makeRow(form, verticalLayout_2, "pTemp03Frame");
    pTemp04Frame = makeRow(form, verticalLayout_2, "pTemp04Frame");
    pTemp05Frame = makeRow(form, verticalLayout_2, "pTemp05Frame");
    pTemp06Frame = makeRow(form, verticalLayout_2, "pTemp06Frame");
    pTemp07Frame = makeRow(form, verticalLayout_2, "pTemp07Frame");
    pTemp08Frame = makeRow(form, verticalLayout_2, "pTemp08Frame");
    pCustomFrame = makeRow(form, verticalLayout_2, "pCustomFrame");
    gridLayout->addLayout(verticalLayout_2, 0, 0, 2, 1);

    horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_pBtnContinuous = makeButton(form, horizontalLayout_2, "m_pBtnContinuous", 110,
                                  ":/VornDesk/Schedule/Images/Public/Component/Schedule/Continuous.png");
    m_pBtnEvent = makeButton(form, horizontalLayout_2, "m_pBtnEvent", 110,
                             ":/VornDesk/Schedule/Images/Public/Component/Schedule/Event.png");
    m_pBtnEvent->setIconSize(QSize(16, 16));
    m_pBtnCommand = makeButton(form, horizontalLayout_2, "m_pBtnCommand", 110,
                               ":/VornDesk/Schedule/Images/Public/Component/Schedule/Command.png");
    m_pBtnReserved = makeButton(form, horizontalLayout_2, "m_pBtnReserved", 110,
                                ":/VornDesk/Schedule/Images/Public/Component/Schedule/EventCommand.png");
    m_pBtnRemove = makeButton(form, horizontalLayout_2, "m_pBtnRemove", 0,
                              ":/VornDesk/Icon/Images/Public/Icon/DeletePlan.png");
    m_pBtnEmpty = makeButton(form, horizontalLayout_2, "m_pBtnEmpty", 0, ":/VornDesk/Icon/Images/Public/Icon/Remove.png");
    m_pBtnEmpty->setIconSize(QSize(20, 20));
    m_pBtnCopy = makeButton(form, horizontalLayout_2, "m_pBtnCopy", 0, ":/VornDesk/Icon/Images/Public/Icon/Copy.png");
    horizontalSpacer = new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_2->addItem(horizontalSpacer);
    m_pBtnSaveAs = new CPushButton(form);
    m_pBtnSaveAs->setObjectName(QStringLiteral("m_pBtnSaveAs"));
    m_pBtnSaveAs->setFixedSize(180, 24);
    horizontalLayout_2->addWidget(m_pBtnSaveAs);
    m_pBtnEditTemp = makeButton(form, horizontalLayout_2, "m_pBtnEditTemp", 90, nullptr);
    gridLayout->addLayout(horizontalLayout_2, 0, 1);

    m_pScheduleFrame = new ScheduleFrame(form);
    m_pScheduleFrame->setObjectName(QStringLiteral("m_pScheduleFrame"));
    m_pScheduleFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_pScheduleFrame->setFrameShape(QFrame::StyledPanel);
    m_pScheduleFrame->setFrameShadow(QFrame::Raised);
    gridLayout->addWidget(m_pScheduleFrame, 1, 1);

    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void ScheduleWidgetClass::retranslateUi(QWidget *form)
{
    form->setWindowTitle(tr("Form"));
    m_pBtnContinuous->setText(tr("Continuous"));
    m_pBtnEvent->setText(tr("Event Recording"));
    m_pBtnCommand->setText(tr("Command"));
    m_pBtnReserved->setText(QString());
    m_pBtnRemove->setText(QString());
    m_pBtnEmpty->setText(QString());
    m_pBtnCopy->setText(QString());
    m_pBtnSaveAs->setText(tr("Save to Schedule Template"));
    m_pBtnEditTemp->setText(tr("Edit"));
}

QList<CRadioEditComb *> ScheduleWidgetClass::templateRows() const
{
    return {pDayFrame,    pWorkDayFrame, pAlarmFrame,  pTemp01Frame, pTemp02Frame, pTemp03Frame,
            pTemp04Frame, pTemp05Frame,  pTemp06Frame, pTemp07Frame, pTemp08Frame, pCustomFrame};
}

} // namespace Ui
