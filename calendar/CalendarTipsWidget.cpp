/*
 * Puts a clickable list of named dates beside a month grid, with a label and a confirm button
 * underneath. The model holds the names shown and m_tips maps each name to its date, so both are
 * changed together. A click on a name looks up the date and selects it in the grid; a click on a
 * day comes in through SignalDatetimeChange. Either way ShowBottomDate copies the grid's date to
 * the label, and the confirm button reports it through SignalDateChanged.
 */
#include "calendar/CalendarTipsWidget.h"

#include "Button/PrimaryButton.h"
#include "Label/Label.h"
#include "calendar/CalendarTimeWidget.h"
#include "calendar/CalendarWidget.h"
#include "foundation/LocaleFormat.h"
#include "itemviews/BackgroundDelegate.h"
#include "itemviews/CustomStateListView.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace Tovalin {

// Holds plain pointers to the children. Their parent widgets own them, so deleting the Form frees
// just this struct.
struct CalendarTipsWidget::Form
{
    CCustomStateListView *m_TipsView = nullptr;
    CCalendarTimeWidget *m_CalendarTime = nullptr;
    QWidget *m_BottomWidget = nullptr;
    CLabel *m_pTipsLabel = nullptr;
    CPrimaryButton *m_pConfirmBtn = nullptr;

    void setupUi(QWidget *widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName(QStringLiteral("CalendarTipsWidget"));
        widget->resize(394, 352);
        auto *gridLayout = new QGridLayout(widget);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setSpacing(0);
        gridLayout->setContentsMargins(0, 0, 0, 0);
        auto *verticalLayout = new QVBoxLayout;
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        auto *horizontalLayout2 = new QHBoxLayout;
        horizontalLayout2->setObjectName(QStringLiteral("horizontalLayout_2"));
        horizontalLayout2->setSpacing(0);
        m_TipsView = new CCustomStateListView(widget);
        m_TipsView->setObjectName(QStringLiteral("m_TipsView"));
        m_TipsView->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        m_TipsView->setMinimumSize(121, 0);
        m_TipsView->setMaximumSize(121, 16777215);
        horizontalLayout2->addWidget(m_TipsView);
        m_CalendarTime = new CCalendarTimeWidget(widget);
        m_CalendarTime->setObjectName(QStringLiteral("m_CalendarTime"));
        horizontalLayout2->addWidget(m_CalendarTime);
        verticalLayout->addLayout(horizontalLayout2);

        m_BottomWidget = new QWidget(widget);
        m_BottomWidget->setObjectName(QStringLiteral("m_BottomWidget"));
        auto *horizontalLayout = new QHBoxLayout(m_BottomWidget);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        horizontalLayout->addItem(new QSpacerItem(0, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        m_pTipsLabel = new CLabel(m_BottomWidget);
        m_pTipsLabel->setObjectName(QStringLiteral("m_pTipsLabel"));
        m_pTipsLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        m_pTipsLabel->setMinimumSize(0, 48);
        m_pTipsLabel->setMaximumSize(16777215, 48);
        horizontalLayout->addWidget(m_pTipsLabel);
        horizontalLayout->addItem(new QSpacerItem(16, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        m_pConfirmBtn = new CPrimaryButton(m_BottomWidget);
        m_pConfirmBtn->setObjectName(QStringLiteral("m_pConfirmBtn"));
        m_pConfirmBtn->setMinimumSize(96, 32);
        m_pConfirmBtn->setMaximumSize(96, 32);
        horizontalLayout->addWidget(m_pConfirmBtn);
        horizontalLayout->addItem(new QSpacerItem(8, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        verticalLayout->addWidget(m_BottomWidget);
        gridLayout->addLayout(verticalLayout, 0, 0, 1, 1);

        widget->setWindowTitle(QCoreApplication::translate("CalendarTipsWidget", "CalendarTipsWidget"));
        m_pTipsLabel->setText(QString());
        m_pConfirmBtn->setText(QCoreApplication::translate("CalendarTipsWidget", "确定"));
        QMetaObject::connectSlotsByName(widget);
    }
};

CalendarTipsWidget::CalendarTipsWidget(QWidget *parent)
    : QWidget(parent)
    , m_form(new Form)
{
    m_form->setupUi(this);
    // Replaces the size from setupUi. The width is the sum of the list's 121 and the panel's 256,
    // the fixed width that InitTableCalendard sets.
    setFixedSize(377, 344);
    // The panel's own bottom row goes, because this widget has its own label and confirm button.
    m_form->m_CalendarTime->InitTableCalendard();
    InitTips();
    InitConnections();
    // A row's text is the key into m_tips. Standard items are editable by default, and an edited
    // row would no longer be found there.
    m_form->m_TipsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

CalendarTipsWidget::~CalendarTipsWidget()
{
    delete m_form;
}

void CalendarTipsWidget::InitTips()
{
    m_model = new QStandardItemModel(this);
    m_form->m_TipsView->setModel(m_model);
    m_form->m_TipsView->setBackGroundDelegate(new CBackgroundDelegate(m_form->m_TipsView));
    m_form->m_TipsView->setSelectable(false);
    m_form->m_TipsView->setStyleSheet(QStringLiteral("padding-top:8px;"));
    m_form->m_pTipsLabel->SetText(QDate::currentDate().toString(GetLocaleDateFormat()));
    retranslate();
}

// Takes the caption shared by the calendar panels, so setButtonText covers this button too.
void CalendarTipsWidget::retranslate()
{
    m_form->m_pConfirmBtn->setText(CCalendarTimeWidget::confirmText());
}

void CalendarTipsWidget::InitConnections()
{
    connect(m_form->m_CalendarTime, &CCalendarTimeWidget::SignalDatetimeChange, this,
            &CalendarTipsWidget::ShowBottomDate);
    connect(m_form->m_TipsView, &QAbstractItemView::clicked, this, &CalendarTipsWidget::SkipDate);
    // The slot is linked first, so SignalDateChanged goes out before SignalClickedConfirmBtn.
    connect(m_form->m_pConfirmBtn, SIGNAL(clicked()), this, SLOT(OnClickedConfirmBtn()));
    connect(m_form->m_pConfirmBtn, SIGNAL(clicked()), this, SIGNAL(SignalClickedConfirmBtn()));
    connect(m_form->m_CalendarTime, &CCalendarTimeWidget::SignalDatetimeChange, this,
            &CalendarTipsWidget::ResetConfirmBtn);
}

CCalendarTimeWidget *CalendarTipsWidget::GetCalendarTimeWidget() const
{
    return m_form->m_CalendarTime;
}

CCustomStateListView *CalendarTipsWidget::GetTipsView() const
{
    return m_form->m_TipsView;
}

CLabel *CalendarTipsWidget::GetTipsLabel() const
{
    return m_form->m_pTipsLabel;
}

CPrimaryButton *CalendarTipsWidget::GetConfirmBtn() const
{
    return m_form->m_pConfirmBtn;
}

void CalendarTipsWidget::refreshView()
{
    m_form->m_TipsView->setModel(m_model);
    m_form->m_TipsView->repaint();
}

// The text is the key. A known text gets no second row, just a new date: Holiday set to 1 May and
// then to 2 May stays one row that leads to 2 May.
void CalendarTipsWidget::SetSkipTip(const QString &text, const QDate &date)
{
    if (!m_model)
        return;
    if (!m_tips.contains(text)) {
        m_model->appendRow(new QStandardItem(text));
        refreshView();
    }
    m_tips.insert(text, date);
}

// Stops at the first match, as SetSkipTip keeps each text to one row; stopping also avoids going
// on with row numbers that the removal has shifted. An unknown text removes nothing.
void CalendarTipsWidget::DelSkipTip(const QString &text)
{
    if (!m_model)
        return;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->index(row, 0).data(Qt::DisplayRole).toString() == text) {
            m_model->removeRow(row);
            break;
        }
    }
    m_tips.remove(text);
    refreshView();
}

void CalendarTipsWidget::DelAllSkipTip()
{
    if (!m_model)
        return;
    m_tips.clear();
    m_model->clear();
    refreshView();
}

// Writes to the grid only; SkipDate follows it with ShowBottomDate to bring the label and the
// button into line.
void CalendarTipsWidget::SetSelectedDate(const QDate &date)
{
    m_form->m_CalendarTime->GetCalendarWidget()->SetSelectedDate(date);
}

void CalendarTipsWidget::SetDayMark(const QDate &date, QColor color, bool useInfoColor)
{
    m_form->m_CalendarTime->SetDayMarkColor(date, color, useInfoColor);
}

void CalendarTipsWidget::RemoveDayMark(const QDate &date)
{
    m_form->m_CalendarTime->RemoveDayMark(date);
}

void CalendarTipsWidget::ClearAllDayMark()
{
    m_form->m_CalendarTime->ClearAllDayMark();
}

// With the selection gone, confirming is disabled until ResetConfirmBtn runs after the next picked
// day or name.
void CalendarTipsWidget::ClearSelectedDate()
{
    m_form->m_CalendarTime->ClearSelectedDate();
    m_form->m_pConfirmBtn->setEnabled(false);
}

// Goes from the clicked row's text to its date in m_tips and does nothing if the text isn't there.
void CalendarTipsWidget::SkipDate(QModelIndex index)
{
    if (!m_model)
        return;
    const auto found = m_tips.constFind(m_model->data(index, Qt::DisplayRole).toString());
    if (found == m_tips.constEnd())
        return;
    SetSelectedDate(found.value());
    m_form->m_pTipsLabel->SetText(found.value().toString(GetLocaleDateFormat()));
    // Reads the date back from the grid, so the label ends up with the date that a confirm click
    // would report.
    ShowBottomDate();
    repaint();
}

// An invalid date turns into an empty string, which leaves the label blank.
void CalendarTipsWidget::ShowBottomDate()
{
    const QDate date = m_form->m_CalendarTime->GetCalendarWidget()->GetSelectedDate();
    ResetConfirmBtn();
    m_form->m_pTipsLabel->SetText(date.toString(GetLocaleDateFormat()));
}

// Reports the grid's date at the moment of the click, with no check against an earlier one, so a
// second click reports it again.
void CalendarTipsWidget::OnClickedConfirmBtn()
{
    emit SignalDateChanged(m_form->m_CalendarTime->GetCalendarWidget()->GetSelectedDate());
}

void CalendarTipsWidget::ResetConfirmBtn()
{
    if (m_form->m_pConfirmBtn && !m_form->m_pConfirmBtn->isEnabled())
        m_form->m_pConfirmBtn->setEnabled(true);
}

// Renews the button caption; the label keeps its date text until the next ShowBottomDate.
void CalendarTipsWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
