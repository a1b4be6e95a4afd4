/*
 * Shows weekly recording schedules in two ways: as an editable frame of day rows on the page, and
 * in a template dialog opened by a button. Both are filled from sampleTemplates, which builds
 * fresh weeks on each call, so edits in one place do not reach the other. The combo boxes choose
 * how the dialog is set up, and once it closes its results are read back and written as text by
 * describe. A template is known by its position in the list, and the code relies on that order in
 * several places.
 */
#include "GalleryPage.h"
#include "PopupOpeners.h"

#include "Button/PushButton.h"
#include "fields/BaseComboBox.h"
#include "schedule/ScheduleDaySelect.h"
#include "schedule/ScheduleFrame.h"
#include "schedule/ScheduleWidget.h"
#include "widgets/TextEdit.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

using Gallery::addText;

// An end hour of 24 becomes 23:59:59, because QTime has no 24:00 and would be invalid; the end
// minute is ignored in that case. So segment(22, 0, 24, 0, ...) runs from 22:00:00 to 23:59:59.
ScheduleData segment(int startHour, int startMinute, int endHour, int endMinute, ScheduleData::ScheduleItemType type)
{
    ScheduleData data;
    data.start = QTime(startHour, startMinute);
    data.end = endHour == 24 ? QTime(23, 59, 59) : QTime(endHour, endMinute);
    data.type = type;
    return data;
}

// Sample templates: all day, office hours, events at night, and a few the user may edit.
QList<ScheduleDayMap> sampleTemplates()
{
    QList<ScheduleDayMap> list;
    ScheduleDayMap allDay;
    ScheduleDayMap business;
    ScheduleDayMap events;
    ScheduleDayMap shifts;
    // Each week gets eight entries, with keys 0 to 7.
    for (int day = 0; day < 8; ++day) {
        allDay.insert(day, {segment(0, 0, 24, 0, ScheduleData::Continuous)});
        // Days 0 to 4 get the two office spans; days 5 to 7 get an empty list but keep their key,
        // so describe still prints a line for them. The vector type is written out on both sides
        // because a conditional expression cannot take bare braces.
        business.insert(day, day < 5 ? std::vector<ScheduleData>{segment(8, 0, 12, 0, ScheduleData::Continuous),
                                                                 segment(13, 30, 18, 0, ScheduleData::Continuous)}
                                     : std::vector<ScheduleData>{});
        events.insert(day, {segment(0, 0, 7, 0, ScheduleData::Event), segment(19, 0, 24, 0, ScheduleData::Event)});
        // The three segments touch without a gap: one ends at 14:00 where the next starts, and
        // again at 22:00. Together they cover the day from 6:00 on, each with a different type.
        shifts.insert(day, {segment(6, 0, 14, 0, ScheduleData::Continuous), segment(14, 0, 22, 0, ScheduleData::Event),
                            segment(22, 0, 24, 0, ScheduleData::Command)});
    }
    // The order matters: the page uses index 1 for the office week and index 3 for the shifts, and
    // the name list and the combo box data follow the same positions.
    list << allDay << business << events << shifts;
    return list;
}

// Writes one line per day, with the type as its number in brackets. Times are cut to minutes, so
// an end of 23:59:59 reads 23:59, and a day without segments reads like "Day 5: none".
QString describe(const ScheduleDayMap &week)
{
    QStringList lines;
    for (auto it = week.constBegin(); it != week.constEnd(); ++it) {
        QStringList spans;
        for (const ScheduleData &data : it.value())
            spans << QStringLiteral("%1-%2 (%3)")
                         .arg(data.start.toString(QStringLiteral("hh:mm")), data.end.toString(QStringLiteral("hh:mm")))
                         .arg(int(data.type));
        lines << QObject::tr("Day %1: %2").arg(it.key()).arg(spans.isEmpty() ? QObject::tr("none") : spans.join(
                                                                                                         QStringLiteral(", ")));
    }
    return lines.join(QLatin1Char('\n'));
}

QWidget *createSchedulePage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    addText(QObject::tr("Recording schedules"), "GalleryTitle", page, layout);
    addText(QObject::tr("Weekly templates of typed recording segments. Drag over a day's empty space to draw, "
                        "drag a segment to move it and its edges to resize it, all in half-hour steps; click a "
                        "day's button to select its segments and copy them to other days."),
            "GalleryText", page, layout);

    // The day rows on their own, editable, with the office-hours week.
    auto *frame = new ScheduleFrame(page);
    // Both steps are in seconds; 1800 is the half hour promised in the page text. The dialog below
    // is given the same two values.
    frame->SetMoveStepSeconds(1800);
    frame->SetSizeStepSeconds(1800);
    frame->SetEditable(true);
    frame->SetViewsLocked(false);
    frame->SetScheduleData(sampleTemplates().at(1));
    layout->addWidget(frame, 0, Qt::AlignLeft);

    auto *controls = new QHBoxLayout;
    auto *option = new CBaseComboBox(page);
    // The enum value is stored as an int in the item's data, so the click handler can cast it back
    // without depending on the order of the items.
    option->addItem(QObject::tr("Recording"), int(ScheduleWidget::RecordOption));
    option->addItem(QObject::tr("Capture"), int(ScheduleWidget::CaptureOption));
    option->addItem(QObject::tr("Events only"), int(ScheduleWidget::EventOption));
    auto *holiday = new CBaseComboBox(page);
    holiday->addItem(QObject::tr("Seven days"), false);
    holiday->addItem(QObject::tr("With holiday"), true);
    auto *shown = new CBaseComboBox(page);
    // The data is a template index in the sample list, or CustomTemplateId, which the click
    // handler treats separately.
    shown->addItem(QObject::tr("Template 0 (read-only)"), 0);
    shown->addItem(QObject::tr("Template 3 (editable)"), 3);
    shown->addItem(QObject::tr("Custom schedule"), ScheduleWidget::CustomTemplateId);
    auto *open = new CPushButton(QObject::tr("Templates Management..."), page);
    controls->addWidget(option);
    controls->addWidget(holiday);
    controls->addWidget(shown);
    controls->addWidget(open);
    controls->addStretch();
    layout->addLayout(controls);

    auto *result = new CTextEdit(page);
    result->setReadOnly(true);
    result->setObjectName(QStringLiteral("GalleryText"));
    result->setPlaceholderText(QObject::tr("What the dialog returns appears here."));
    layout->addWidget(result, 1);

    QObject::connect(open, &QPushButton::clicked, page, [=]() {
        // Lives on the stack, so each click starts with a new dialog and it is gone when the
        // handler returns. The combo boxes are read here, at the click, so a choice made since the
        // last time takes effect.
        ScheduleWidget dialog(static_cast<ScheduleWidget::Options>(option->currentData().toInt()), 1800, 1800,
                              holiday->currentData().toBool(), page);
        // The templates go in before one of them is selected by its index further down.
        dialog.AddScheduleTemplate(sampleTemplates());
        // Names go by position, so "Shifts" belongs to the template at index 3.
        dialog.SetTemplateName({QString(), QString(), QString(), QObject::tr("Shifts")});
        const int id = shown->currentData().toInt();
        // A custom schedule is no entry in the template list, so its week has to be supplied with
        // the id; the shifts week serves as the sample.
        if (id == ScheduleWidget::CustomTemplateId)
            dialog.SetRecordParameters(id, sampleTemplates().at(3));
        else
            dialog.SetCurrentTemplate(id);
        // Collects the names of the signals sent while the dialog is open. The handlers hold it by
        // reference, which works because exec() blocks in this function, and they are connected
        // before exec() so that none is missed.
        QStringList signalled;
        QObject::connect(&dialog, &ScheduleWidget::SignalSaveTemplateModified, page,
                         [&signalled]() { signalled << QStringLiteral("SignalSaveTemplateModified"); });
        QObject::connect(&dialog, &ScheduleWidget::SignalSaveTempNameModified, page,
                         [&signalled]() { signalled << QStringLiteral("SignalSaveTempNameModified"); });
        const int code = dialog.exec();

        QList<ScheduleDayMap> templates;
        QList<bool> modified;
        QList<QString> names;
        // The results are read while the dialog object still exists, and after a rejection as
        // well, so the text shows what it returns in both cases.
        dialog.GetModifiedTempData(&templates, &modified);
        dialog.GetModifiedTempName(&names);
        QStringList text;
        text << (code == QDialog::Accepted ? QObject::tr("Accepted") : QObject::tr("Rejected"));
        text << QObject::tr("Signals: %1").arg(signalled.isEmpty() ? QObject::tr("none") : signalled.join(
                                                                                            QStringLiteral(", ")));
        text << QObject::tr("Shown: %1 (%2)").arg(dialog.GetCurrentTemplate()).arg(dialog.GetTempText());
        text << describe(dialog.GetRecordParameters());
        for (int i = 0; i < templates.size(); ++i) {
            // value(i) gives false or an empty name when a list is shorter than the template list,
            // where at(i) would be out of range. at(i) is fine for templates, since the loop is
            // bounded by its size.
            if (modified.value(i))
                text << QObject::tr("Modified template %1 \"%2\":").arg(i).arg(names.value(i))
                     << describe(templates.at(i));
        }
        text << QObject::tr("Names: %1").arg(QStringList(names).join(QStringLiteral(", ")));
        // Replaces the previous text, so the box shows the latest run.
        result->setPlainText(text.join(QLatin1Char('\n')));
    });

    Gallery::addPopup(page, QObject::tr("options list"), Gallery::arrowOpener(option));
    Gallery::addPopup(page, QObject::tr("template dialog"), Gallery::clickOpener(open));
    // The template dialog's "Copy to" button opens this under itself for the selected day.
    Gallery::addPopup(
        page, QObject::tr("day selector"),
        [page, frame]() -> QWidget * {
            // Created anew each time the entry is opened. The second function closes it, and
            // WA_DeleteOnClose then frees it, so the pointer must not be used after that.
            auto *select = new ScheduleDaySelect(page, false);
            select->setAttribute(Qt::WA_DeleteOnClose);
            select->SetSourceDay(1);
            // Placed at the top left corner of the day rows, converted to screen coordinates.
            select->move(frame->mapToGlobal(QPoint(0, 0)));
            select->show();
            return select;
        },
        [](QWidget *select) { select->close(); });
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(260, "Recording schedules", createSchedulePage);
