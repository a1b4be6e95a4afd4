#include "schedule/ScheduleWidget.h"

#include "Button/PushButton.h"
#include "Button/RadioEditComb.h"
#include "dialogs/InfoDlg.h"
#include "dialogs/WarningDlg.h"
#include "foundation/DefaultText_p.h"
#include "foundation/ScreenUtils.h"
#include "schedule/ScheduleDaySelect.h"
#include "schedule/ScheduleFrame.h"
#include "schedule/ScheduleWidgetClass.h"

#include <QtCore/QEvent>
#include <QtGui/QCursor>
#include <QtWidgets/QLayout>
#include <QtWidgets/QStyle>

#include <algorithm>

namespace Tovalin {

namespace {

const int kTemplateCount = 12;
const int kCustomIndex = 11;
const int kNameLength = 32;
const char *const kTemplateNames[] = {QT_TRANSLATE_NOOP("Tovalin::ScheduleWidget", "Template01"),
                                      QT_TRANSLATE_NOOP("Tovalin::ScheduleWidget", "Template02"),
                                      QT_TRANSLATE_NOOP("Tovalin::ScheduleWidget", "Template03"),
                                      QT_TRANSLATE_NOOP("Tovalin::ScheduleWidget", "Template04"),
                                      QT_TRANSLATE_NOOP("Tovalin::ScheduleWidget", "Template05"),
                                      QT_TRANSLATE_NOOP("Tovalin::ScheduleWidget", "Template06"),
                                      QT_TRANSLATE_NOOP("Tovalin::ScheduleWidget", "Template07"),
                                      QT_TRANSLATE_NOOP("Tovalin::ScheduleWidget", "Template08"),
                                      QT_TRANSLATE_NOOP("Tovalin::ScheduleWidget", "Template09")};

} // namespace

ScheduleWidget::ScheduleWidget(Options options, int moveSeconds, int sizeSeconds, QWidget *parent)
    : CBaseDialogWithBottom(parent)
    , m_options(options)
{
    InitSchedule(false);
    setFixedSize(885, 555);
    m_ui->m_pScheduleFrame->SetMoveStepSeconds(moveSeconds);
    m_ui->m_pScheduleFrame->SetSizeStepSeconds(sizeSeconds);
}

ScheduleWidget::ScheduleWidget(Options options, int moveSeconds, int sizeSeconds, bool holiday, QWidget *parent)
    : CBaseDialogWithBottom(parent)
    , m_options(options)
    , m_holiday(holiday)
{
    InitSchedule(holiday);
    if (holiday) {
        setFixedSize(885, 570);
    } else {
        m_ui->m_pScheduleFrame->setFixedHeight(400);
        setFixedSize(885, 555);
    }
    m_ui->m_pScheduleFrame->SetMoveStepSeconds(moveSeconds);
    m_ui->m_pScheduleFrame->SetSizeStepSeconds(sizeSeconds);
}

ScheduleWidget::~ScheduleWidget()
{
    // The day rows outlive the bar's buttons while the children are deleted.
    disconnect(m_ui->m_pScheduleFrame, nullptr, this, nullptr);
    delete m_ui;
}

ScheduleDayMap ScheduleWidget::EmptyWeek() const
{
    ScheduleDayMap week;
    for (int day = 0; day < DayCount(); ++day)
        week.insert(day, std::vector<ScheduleData>());
    return week;
}

int ScheduleWidget::IndexOfId(int id)
{
    if (id >= 0 && id < kCustomIndex)
        return id;
    if (id == CustomTemplateId)
        return kCustomIndex;
    return -1;
}

void ScheduleWidget::showEvent(QShowEvent *event)
{
    HoldTemplateCaptions();
    CBaseDialogWithBottom::showEvent(event);
}

// The dialog's fixed width is a floor: the fixed rows' captions, at the
// theme's font and in any language, widen it rather than lose letters.
void ScheduleWidget::HoldTemplateCaptions()
{
    // Laid out at the fixed size first, to see how much the rows lack.
    layout()->activate();
    const QList<CRadioEditComb *> rows = m_ui->templateRows();
    int lack = 0;
    for (int i = 0; i < m_lockedCount && i < rows.size(); ++i) {
        CRadioEditComb *row = rows.at(i);
        const int wanted = row->sizeHint().width();
        lack = std::max(lack, wanted - row->width());
        row->setMinimumWidth(std::max(row->minimumWidth(), wanted));
    }
    if (lack > 0)
        setFixedWidth(width() + lack);
}

void ScheduleWidget::InitSchedule(bool holiday)
{
    SetCloseBtnVisible(true);

    m_dataModified = false;
    m_nameModified = false;
    m_shownTemplate = -1;
    m_daySelect = nullptr;

    m_ui = new Ui::ScheduleWidgetClass;
    m_ui->setupUi(GetSetUpUiWidget());
    m_ui->m_pBtnReserved->hide();
    m_ui->m_pBtnEditTemp->hide();
    m_ui->m_pBtnSaveAs->hide();
    connect(m_ui->m_pBtnSaveAs, &QPushButton::clicked, this, &ScheduleWidget::OnCustomizedTemplateSaveAs);

    const ScheduleDayMap emptyWeek = EmptyWeek();
    for (int i = 0; i < kTemplateCount; ++i) {
        m_templates.append(emptyWeek);
        m_modifiedFlags.append(false);
    }

    ScheduleFrame *frame = m_ui->m_pScheduleFrame;
    if (holiday)
        frame->AddHolidayRow();
    connect(this, &ScheduleWidget::SignalTypeChange, frame, &ScheduleFrame::SignalTypeChange);

    if (m_options == CaptureOption) {
        m_ui->m_pBtnCommand->hide();
    } else if (m_options == EventOption) {
        m_currentType = ScheduleData::Event;
        emit SignalTypeChange(ScheduleData::Event);
    }

    connect(m_ui->m_pBtnContinuous, &QPushButton::clicked, this, &ScheduleWidget::OnBtnContinue);
    connect(m_ui->m_pBtnEvent, &QPushButton::clicked, this, &ScheduleWidget::OnBtnEvent);
    connect(m_ui->m_pBtnCommand, &QPushButton::clicked, this, &ScheduleWidget::OnBtnCommand);
    connect(m_ui->m_pBtnReserved, &QPushButton::clicked, this, &ScheduleWidget::OnBtnIntellRecord);
    connect(m_ui->m_pBtnRemove, &QPushButton::clicked, this, &ScheduleWidget::OnBtnDelete);
    connect(m_ui->m_pBtnEmpty, &QPushButton::clicked, this, &ScheduleWidget::OnBtnEmpty);
    connect(m_ui->m_pBtnCopy, &QPushButton::clicked, this, &ScheduleWidget::OnBtnCopy);
    connect(m_ui->m_pBtnEditTemp, &QPushButton::clicked, this, &ScheduleWidget::OnEditTemplate);

    retranslate();
    const QList<CRadioEditComb *> rows = m_ui->templateRows();
    if (m_options == EventOption) {
        m_lockedCount = 2;
        m_ui->m_pBtnContinuous->hide();
        m_ui->m_pBtnEvent->hide();
        m_ui->m_pBtnCommand->hide();
        m_ui->m_pBtnReserved->hide();
        for (int i = 2; i <= 10; ++i)
            rows.at(i)->SetText(tr(kTemplateNames[i - 2]));
    } else {
        m_lockedCount = 3;
        for (int i = 3; i <= 10; ++i)
            rows.at(i)->SetText(tr(kTemplateNames[i - 3]));
    }

    for (int i = 0; i < rows.size(); ++i) {
        CRadioEditComb *row = rows.at(i);
        row->SetShowOption(i < m_lockedCount ? CRadioEditComb::ShowRadio : CRadioEditComb::ShowEdit);
        row->SetMaxLength(kNameLength);
        if (i == rows.size() - 1) {
            row->SetId(CustomTemplateId);
            row->hide();
        } else {
            row->SetId(i);
        }
        m_names.append(row->GetText());
        connect(row, &CRadioEditComb::SignalSelected, this, &ScheduleWidget::OnTempChanged);
    }

    connect(this, &ScheduleWidget::SignalDeleteSelectItem, frame, &ScheduleFrame::SignalDeleteSelectItem);
    connect(frame, &ScheduleFrame::SignalScenceSelected, this, &ScheduleWidget::OnScenceSelected);

    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnConfirm()));
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnCancleClicked()));
    disconnect(GetCloseBtn(), &QPushButton::clicked, this, nullptr);
    connect(GetCloseBtn(), &QPushButton::clicked, this, &ScheduleWidget::OnCloseClicked);

    m_ui->pDayFrame->SetSelected(true, false);
    InitTempByType(0);
}

void ScheduleWidget::InitTempByType(int id)
{
    ScheduleFrame *frame = m_ui->m_pScheduleFrame;
    frame->SetViewsLocked(true);
    for (QPushButton *button : {m_ui->m_pBtnContinuous, m_ui->m_pBtnEvent, m_ui->m_pBtnCommand, m_ui->m_pBtnReserved,
                                m_ui->m_pBtnEmpty, m_ui->m_pBtnRemove, m_ui->m_pBtnCopy})
        button->setEnabled(false);
    m_editable = false;

    const QList<CRadioEditComb *> rows = m_ui->templateRows();
    if (id == CustomTemplateId) {
        RenewDefaultTitle(staticMetaObject, QT_TR_NOOP("Customized Schedule"));
        for (CRadioEditComb *row : rows)
            row->hide();
        m_ui->m_pBtnSaveAs->show();
        setFixedWidth(750);
    } else {
        for (int i = 0; i < rows.size(); ++i)
            rows.at(i)->SetSelected(rows.at(i)->GetId() == id, i >= m_lockedCount);
    }

    const int firstEditable = m_options == EventOption ? 2 : 3;
    m_editable = id >= firstEditable && id <= CustomTemplateId;
    if (m_editable) {
        for (QPushButton *button :
             {m_ui->m_pBtnContinuous, m_ui->m_pBtnEvent, m_ui->m_pBtnCommand, m_ui->m_pBtnReserved, m_ui->m_pBtnEmpty})
            button->setEnabled(true);
        frame->SetViewsLocked(false);
    }
    ResetStyleSheet();
    frame->SetEditable(m_editable);
}

void ScheduleWidget::ResetStyleSheet()
{
    const QList<QPushButton *> buttons = {m_ui->m_pBtnContinuous, m_ui->m_pBtnEvent, m_ui->m_pBtnCommand,
                                          m_ui->m_pBtnReserved};
    for (QPushButton *button : buttons)
        button->setObjectName(QString());
    if (m_editable) {
        QPushButton *current = nullptr;
        switch (m_currentType) {
        case ScheduleData::Continuous:
            current = m_ui->m_pBtnContinuous;
            break;
        case ScheduleData::Event:
            current = m_ui->m_pBtnEvent;
            break;
        case ScheduleData::Command:
            current = m_ui->m_pBtnCommand;
            break;
        case ScheduleData::IntellRecord:
            current = m_ui->m_pBtnReserved;
            break;
        }
        if (current) {
            current->setObjectName(QStringLiteral("CurSelectedBtn"));
            const QPixmap pixmap = current->icon().pixmap(16, 16);
            // Without the theme's images the views keep the cursor they have.
            if (!pixmap.isNull())
                m_ui->m_pScheduleFrame->SetViewCursor(QCursor(pixmap));
        }
    }
    for (QPushButton *button : buttons) {
        style()->unpolish(button);
        style()->polish(button);
    }
    update();
}

void ScheduleWidget::SetCommandTypeShown(bool shown)
{
    m_ui->m_pBtnCommand->setVisible(shown);
}

void ScheduleWidget::SetMaxItemNum(int count)
{
    m_ui->m_pScheduleFrame->SetMaxItemNum(count);
}

void ScheduleWidget::ChooseType(ScheduleData::ScheduleItemType type)
{
    emit SignalTypeChange(type);
    m_currentType = type;
    ResetStyleSheet();
}

void ScheduleWidget::OnBtnContinue()
{
    ChooseType(ScheduleData::Continuous);
}

void ScheduleWidget::OnBtnEvent()
{
    ChooseType(ScheduleData::Event);
}

void ScheduleWidget::OnBtnCommand()
{
    ChooseType(ScheduleData::Command);
}

void ScheduleWidget::OnBtnIntellRecord()
{
    ChooseType(ScheduleData::IntellRecord);
}

void ScheduleWidget::OnBtnDelete()
{
    emit SignalDeleteSelectItem();
    update();
}

void ScheduleWidget::OnBtnEmpty()
{
    m_ui->m_pScheduleFrame->ClearAllItems();
    update();
}

void ScheduleWidget::OnBtnCopy()
{
    if (!m_daySelect) {
        m_daySelect = new ScheduleDaySelect(this, m_holiday);
        connect(m_daySelect, &ScheduleDaySelect::SignalCheckedDay, m_ui->m_pScheduleFrame,
                &ScheduleFrame::OnCheckdDay);
    }
    m_daySelect->SetSourceDay(m_ui->m_pScheduleFrame->CurrentDay() + 1);
    m_daySelect->move(m_ui->m_pBtnCopy->mapToGlobal(m_ui->m_pBtnCopy->rect().bottomLeft()));
    m_daySelect->show();
}

void ScheduleWidget::OnScenceSelected(bool bSel)
{
    const bool enable = bSel && m_editable;
    m_ui->m_pBtnRemove->setEnabled(enable);
    m_ui->m_pBtnCopy->setEnabled(enable);
}

void ScheduleWidget::OnEditTemplate()
{
}

void ScheduleWidget::SetRecordParameters(int id, const ScheduleDayMap &data)
{
    if (id < 0 || m_templates.isEmpty())
        return;
    if (id == CustomTemplateId) {
        // Days up to the map's last key, as AddScheduleTemplate takes them:
        // a sparse map empties the days it lacks and drops none it has.
        if (!data.isEmpty()) {
            ScheduleDayMap &custom = m_templates[kCustomIndex];
            const int last = qMin(DayCount() - 1, data.lastKey());
            for (int day = 0; day <= last; ++day)
                custom.insert(day, data.value(day));
        }
        m_ui->m_pScheduleFrame->SetScheduleData(m_templates.at(kCustomIndex));
    } else if (id < kCustomIndex) {
        m_ui->m_pScheduleFrame->SetScheduleData(m_templates.at(id));
    } else {
        return;
    }
    OnTempChanged(id);
}

void ScheduleWidget::SetCurrentTemplate(int id)
{
    SetRecordParameters(id, ScheduleDayMap());
}

void ScheduleWidget::AddScheduleTemplate(const QList<ScheduleDayMap> &templates)
{
    const int count = qMin(templates.size(), kTemplateCount);
    for (int i = 0; i < count; ++i) {
        const ScheduleDayMap &source = templates.at(i);
        if (source.isEmpty())
            continue;
        const int last = qMin(DayCount() - 1, source.lastKey());
        for (int day = 0; day <= last; ++day)
            m_templates[i].insert(day, source.value(day));
    }
}

ScheduleDayMap ScheduleWidget::GetRecordParameters() const
{
    return m_ui->m_pScheduleFrame->GetScheduleData();
}

void ScheduleWidget::GetModifiedTempData(QList<ScheduleDayMap> *data, QList<bool> *modified)
{
    if (!data || !modified)
        return;
    *data = m_templates;
    *modified = m_modifiedFlags;
}

void ScheduleWidget::GetModifiedTempName(QList<QString> *names)
{
    if (names)
        *names = m_names;
}

QString ScheduleWidget::GetTempText()
{
    for (CRadioEditComb *row : m_ui->templateRows()) {
        if (row->IsSelected())
            return row->GetText();
    }
    return QString();
}

QString ScheduleWidget::GetTempTextByIndex(int id) const
{
    const QList<CRadioEditComb *> rows = m_ui->templateRows();
    for (CRadioEditComb *row : rows) {
        if (row->GetId() == id)
            return row->GetText();
    }
    return rows.last()->GetText();
}

void ScheduleWidget::SetTemplateName(const QList<QString> &names)
{
    const QList<CRadioEditComb *> rows = m_ui->templateRows();
    const int count = qMin(names.size(), kTemplateCount);
    for (int i = 0; i < count; ++i) {
        if (names.at(i).isEmpty())
            continue;
        m_names[i] = names.at(i);
        rows.at(i)->SetText(names.at(i));
    }
}

void ScheduleWidget::OnTempChanged(int iType)
{
    const int index = IndexOfId(iType);
    if (iType < 0 || iType == m_shownTemplate || index < 0)
        return;
    ScheduleFrame *frame = m_ui->m_pScheduleFrame;
    frame->ClearDaySelection();
    const QList<CRadioEditComb *> rows = m_ui->templateRows();
    if (auto *row = qobject_cast<CRadioEditComb *>(sender())) {
        if (rows.contains(row)) {
            for (int i = 0; i < rows.size(); ++i)
                rows.at(i)->SetSelected(rows.at(i) == row, i >= m_lockedCount);
        }
    }
    const int shownIndex = IndexOfId(m_shownTemplate);
    if (shownIndex >= 0 && frame->IsModified()) {
        m_dataModified = true;
        m_templates[shownIndex] = frame->GetScheduleData();
        m_modifiedFlags[shownIndex] = true;
    }
    m_shownTemplate = iType;
    InitTempByType(iType);
    frame->SetScheduleData(m_templates.at(index));
}

void ScheduleWidget::SaveCurrentTemplate()
{
    const int index = IndexOfId(m_shownTemplate);
    if (index < 0)
        return;
    m_templates[index] = m_ui->m_pScheduleFrame->GetScheduleData();
    m_modifiedFlags[index] = true;
}

int ScheduleWidget::GetEmptyTemplate() const
{
    const ScheduleDayMap emptyWeek = EmptyWeek();
    // Read-only templates the host left empty are no place to save into.
    for (int i = m_lockedCount; i < kCustomIndex; ++i) {
        if (m_templates.at(i) == emptyWeek)
            return i;
    }
    return m_lockedCount;
}

void ScheduleWidget::ShowTip(const QString &text)
{
    struInfoTipsData tip;
    tip.strTipsInfo = text;
    tip.nTipsType = 0;
    tip.pFollowWidget = GetParentWindow(this);
    tip.bTipsFlag = false;
    tip.bSmallOffset = false;
    tip.nTipsValue = 2;
    CInfoDlg::ShowInformationAtScreenRightBottom_V3(tip);
}

void ScheduleWidget::SaveCustomizedTemplate(bool fromButton)
{
    const ScheduleDayMap week = m_ui->m_pScheduleFrame->GetScheduleData();
    for (int i = 0; i < kCustomIndex; ++i) {
        if (m_templates.at(i) == week) {
            ShowTip(tr("The same template is existed."));
            return;
        }
    }
    const int index = GetEmptyTemplate();
    m_templates[index] = week;
    m_modifiedFlags[index] = true;
    ShowTip(tr("The customized template has been saved as %1.").arg(m_names.value(index)));
    if (fromButton)
        emit SignalSaveTemplateModified();
}

void ScheduleWidget::OnCustomizedTemplateSaveAs()
{
    SaveCustomizedTemplate(true);
}

bool ScheduleWidget::SaveTemplateName()
{
    const QList<CRadioEditComb *> rows = m_ui->templateRows();
    QList<QString> working = m_names;
    for (int i = 0; i < rows.size() && i < m_names.size(); ++i) {
        CRadioEditComb *row = rows.at(i);
        const QString text = row->GetText();
        if (text == m_names.at(i))
            continue;
        m_nameModified = true;
        if (text.trimmed().isEmpty()) {
            row->ShowTooltip(tr("Template name cannot be empty."));
            row->SetFocus();
            return false;
        }
        if (working.contains(text)) {
            row->ShowTooltip(tr("Template name already exist."));
            row->SetFocus();
            return false;
        }
        working[i] = text;
    }
    if (m_nameModified) {
        for (int i = 0; i < kCustomIndex; ++i)
            m_names[i] = rows.at(i)->GetText();
    }
    return true;
}

bool ScheduleWidget::TemplateNameModified() const
{
    const QList<CRadioEditComb *> rows = m_ui->templateRows();
    for (int i = 0; i < kCustomIndex; ++i) {
        if (rows.at(i)->GetText() != m_names.at(i))
            return true;
    }
    return false;
}

void ScheduleWidget::OnConfirm()
{
    if (m_shownTemplate != CustomTemplateId && !SaveTemplateName())
        return;
    ScheduleFrame *frame = m_ui->m_pScheduleFrame;
    if (frame->IsModified()) {
        if (m_shownTemplate == CustomTemplateId) {
            const ScheduleDayMap week = frame->GetScheduleData();
            if (!m_templates.contains(week)
                && CWarningDlg::CheckMessageInfo(
                       tr("Information"),
                       tr("Customized template was modified, do you want to save as schedule template?"), this)
                       == 1)
                SaveCustomizedTemplate(false);
        }
        SaveCurrentTemplate();
        for (int i = 0; i < kCustomIndex; ++i) {
            if (m_modifiedFlags.at(i))
                m_dataModified = true;
        }
    }
    if (m_dataModified) {
        emit SignalSaveTemplateModified();
        m_dataModified = false;
    }
    if (m_nameModified) {
        emit SignalSaveTempNameModified();
        m_nameModified = false;
    }
    accept();
}

void ScheduleWidget::OnCancleClicked()
{
    reject();
}

void ScheduleWidget::OnCloseClicked()
{
    if (m_ui->m_pScheduleFrame->IsModified() || m_dataModified || TemplateNameModified()) {
        if (CWarningDlg::CheckMessageInfo(tr("Information"),
                                          tr("Template was modified, do you want to exit without saving it?"), this)
            != 1)
            return;
    }
    reject();
}

// The template names are left alone: the user may have renamed them.
void ScheduleWidget::retranslate()
{
    const bool custom = m_shownTemplate == CustomTemplateId;
    RenewDefaultTitle(staticMetaObject, custom ? QT_TR_NOOP("Customized Schedule") : QT_TR_NOOP("Templates Management"));
    RenewDefaultText(GetConfirmBtn(), "text", staticMetaObject, QT_TR_NOOP("OK"));
    m_ui->retranslateUi(GetSetUpUiWidget());
    m_ui->m_pBtnRemove->setToolTip(tr("Remove"));
    m_ui->m_pBtnEmpty->setToolTip(tr("Delete All"));
    m_ui->m_pBtnCopy->setToolTip(tr("Copy to"));
    if (m_options == CaptureOption) {
        m_ui->m_pBtnContinuous->setText(tr("Schedule Capture"));
        m_ui->m_pBtnEvent->setText(tr("Event Capture"));
    }
    m_ui->pDayFrame->SetText(tr("Day Template"));
    m_ui->pWorkDayFrame->SetText(tr("Business Day"));
    m_ui->pCustomFrame->SetText(tr("Custom"));
    if (m_options != EventOption)
        m_ui->pAlarmFrame->SetText(tr("Event Template"));
}

void ScheduleWidget::changeEvent(QEvent *event)
{
    CBaseDialogWithBottom::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
