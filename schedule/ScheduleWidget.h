#pragma once

#include "dialogs/BaseDialogWithBottom.h"
#include "foundation/Global.h"
#include "schedule/ScheduleData.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace Ui {
class ScheduleWidgetClass;
}

namespace Tovalin {

class ScheduleDaySelect;

// The modal "Templates Management" dialog: eleven weekly schedule templates
// and one custom schedule, of which one is shown in the day rows for editing.
// The first templates are read-only. After the dialog closed, the host reads
// back the templates, their modified flags, the names and the shown week.
class TOVALIN_EXPORT ScheduleWidget : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    enum Options
    {
        RecordOption = 0,
        CaptureOption = 1,
        EventOption = 2
    };
    Q_ENUM(Options)

    // The id of the custom schedule; templates have the ids 0 to 10.
    static const int CustomTemplateId = 1000;

    ScheduleWidget(Options options, int moveSeconds, int sizeSeconds, QWidget *parent = nullptr);
    ScheduleWidget(Options options, int moveSeconds, int sizeSeconds, bool holiday, QWidget *parent = nullptr);
    ~ScheduleWidget() override;

    void SetCommandTypeShown(bool shown);
    void SetMaxItemNum(int count);

    // Shows template id (0 to 10) or, with 1000, the custom schedule after
    // taking the map's days into it. Other ids are ignored.
    void SetRecordParameters(int id, const ScheduleDayMap &data);
    void SetCurrentTemplate(int id);
    int GetCurrentTemplate() const { return m_shownTemplate; }
    void AddScheduleTemplate(const QList<ScheduleDayMap> &templates);
    ScheduleDayMap GetRecordParameters() const;
    // All twelve templates (the custom schedule last) and their modified flags.
    void GetModifiedTempData(QList<ScheduleDayMap> *data, QList<bool> *modified);
    void GetModifiedTempName(QList<QString> *names);
    QString GetTempText();
    QString GetTempTextByIndex(int id) const;
    void SetTemplateName(const QList<QString> &names);

signals:
    void SignalTypeChange(ScheduleData::ScheduleItemType type);
    void SignalDeleteSelectItem();
    void SignalSaveTemplateModified();
    void SignalSaveTempNameModified();

private slots:
    void OnBtnContinue();
    void OnBtnEvent();
    void OnBtnCommand();
    void OnBtnIntellRecord();
    void OnBtnDelete();
    void OnBtnEmpty();
    void OnBtnCopy();
    void OnScenceSelected(bool bSel);
    void OnEditTemplate();
    void OnTempChanged(int iType);
    void OnConfirm();
    void OnCancleClicked();
    void OnCloseClicked();
    void OnCustomizedTemplateSaveAs();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void retranslate();
    void InitSchedule(bool holiday);
    void HoldTemplateCaptions();
    void InitTempByType(int id);
    void ChooseType(ScheduleData::ScheduleItemType type);
    void ResetStyleSheet();
    bool SaveTemplateName();
    bool TemplateNameModified() const;
    void SaveCurrentTemplate();
    int GetEmptyTemplate() const;
    void SaveCustomizedTemplate(bool fromButton);
    void ShowTip(const QString &text);
    int DayCount() const { return m_holiday ? 8 : 7; }
    // Every day of the dialog, each without segments.
    ScheduleDayMap EmptyWeek() const;
    // -1 for an id no template has.
    static int IndexOfId(int id);

    ::Ui::ScheduleWidgetClass *m_ui = nullptr;
    int m_shownTemplate = -1;
    ScheduleDaySelect *m_daySelect = nullptr;
    Options m_options = RecordOption;
    bool m_holiday = false;
    bool m_editable = false;
    ScheduleData::ScheduleItemType m_currentType = ScheduleData::Continuous;
    bool m_dataModified = false;
    bool m_nameModified = false;
    int m_lockedCount = 3;
    QList<ScheduleDayMap> m_templates;
    QList<bool> m_modifiedFlags;
    QList<QString> m_names;
};

} // namespace Tovalin
