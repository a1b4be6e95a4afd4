// Internal header: not installed, not part of the library's interface.
#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QList>

class QGridLayout;
class QHBoxLayout;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

namespace Tovalin {
class CPushButton;
class CRadioEditComb;
class ScheduleFrame;
} // namespace Tovalin

namespace Ui {

// The form of the schedule template dialog: template rows on the left, the
// type and edit buttons on top, the day rows below. The object names are
// style-sheet hooks.
class ScheduleWidgetClass
{
    Q_DECLARE_TR_FUNCTIONS(ScheduleWidgetClass)
public:
    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);

    QGridLayout *gridLayout = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    Tovalin::CRadioEditComb *pDayFrame = nullptr;
    Tovalin::CRadioEditComb *pWorkDayFrame = nullptr;
    Tovalin::CRadioEditComb *pAlarmFrame = nullptr;
    Tovalin::CRadioEditComb *pTemp01Frame = nullptr;
    Tovalin::CRadioEditComb *pTemp02Frame = nullptr;
    Tovalin::CRadioEditComb *pTemp03Frame = nullptr;
    Tovalin::CRadioEditComb *pTemp04Frame = nullptr;
    Tovalin::CRadioEditComb *pTemp05Frame = nullptr;
    Tovalin::CRadioEditComb *pTemp06Frame = nullptr;
    Tovalin::CRadioEditComb *pTemp07Frame = nullptr;
    Tovalin::CRadioEditComb *pTemp08Frame = nullptr;
    Tovalin::CRadioEditComb *pCustomFrame = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    Tovalin::CPushButton *m_pBtnContinuous = nullptr;
    Tovalin::CPushButton *m_pBtnEvent = nullptr;
    Tovalin::CPushButton *m_pBtnCommand = nullptr;
    Tovalin::CPushButton *m_pBtnReserved = nullptr;
    Tovalin::CPushButton *m_pBtnRemove = nullptr;
    Tovalin::CPushButton *m_pBtnEmpty = nullptr;
    Tovalin::CPushButton *m_pBtnCopy = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    Tovalin::CPushButton *m_pBtnSaveAs = nullptr;
    Tovalin::CPushButton *m_pBtnEditTemp = nullptr;
    Tovalin::ScheduleFrame *m_pScheduleFrame = nullptr;

    // The twelve template rows, row 0 first and the custom row last.
    QList<Tovalin::CRadioEditComb *> templateRows() const;
};

} // namespace Ui
