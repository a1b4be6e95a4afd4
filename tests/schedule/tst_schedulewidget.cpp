/*
 * Drives the whole template dialog: the list of template rows, the bar of type and edit buttons,
 * and the weekly frame with its day scenes. Test::ScheduleParts gives access to the dialog's inner
 * widgets; tests click on those and read results from the scenes, the signals or
 * GetRecordParameters(). Rows 0 to 10 use their position as id, and the last one, the custom row,
 * has id 1000. The first rows, three of them or two under EventOption, cannot be edited. Positions
 * within a day are pixels of 150 seconds, so 08:00 is 192 and a step of 1800 seconds is 12.
 */
#include "schedule/GraphicsView.h"
#include "schedule/ScheduleDayScene.h"
#include "schedule/ScheduleDaySelect.h"
#include "schedule/ScheduleTimeItem.h"

#include "../common/TestSupport.h"
#include "../dialogs/DialogTestSupport.h"
#include "ScheduleDialogSupport.h"
#include "ScheduleTestSupport.h"

#include <QtCore/QResource>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

using namespace Tovalin;

using Options = ScheduleWidget::Options;

namespace {

QTime hm(int h, int m)
{
    return QTime(h, m);
}

// A dialog on a shown editable template with one segment on Tuesday.
struct EditableDialog
{
    // The steps are both 1800 seconds. The default option shows the three type buttons for
    // recording.
    explicit EditableDialog(Options options = ScheduleWidget::RecordOption)
        : dialog(options, 1800, 1800)
        , parts(dialog)
    {
        QList<ScheduleDayMap> templates;
        ScheduleDayMap week;
        // Key 1 is Tuesday. The segment covers pixels 192 to 240 and has type Command, which
        // differs from the type a new dialog draws with, so tests can tell old segments from new
        // ones.
        week.insert(1, {Test::segment(hm(8, 0), hm(10, 0), ScheduleData::Command)});
        // Five equal templates are enough to give the first editable row, id 2 or 3, some content.
        for (int i = 0; i < 5; ++i)
            templates.append(week);
        dialog.AddScheduleTemplate(templates);
        // Chooses the first row that can be edited: EventOption locks rows 0 and 1, the other
        // options lock 0 to 2.
        dialog.SetCurrentTemplate(options == ScheduleWidget::EventOption ? 2 : 3);
        dialog.show();
        // Presses and drags need the final geometry, so the fixture waits until the window is on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }

    // Members are initialised in this order. The dialog must stay ahead of the parts, which are
    // built from it.
    ScheduleWidget dialog;
    Test::ScheduleParts parts;
};

} // namespace

// Each test makes its own dialog, directly or through EditableDialog, so no selection or template
// carries over. The resource bundle is shared and is registered once for the whole run.
class TestScheduleWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Test::quietPressTrace();
        // Registered before any dialog is built, so that files in the bundle can already be found
        // when the buttons load their icons.
        QVERIFY(QResource::registerResource(Test::sampleBundlePath()));
    }
    void cleanupTestCase()
    {
        // The path has to be the one used for registering, since Qt finds the bundle to release by
        // it.
        QResource::unregisterResource(Test::sampleBundlePath());
    }

    void sizes_data()
    {
        QTest::addColumn<int>("constructor");
        QTest::addColumn<bool>("holiday");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("days");
        // The number picks the constructor call in the test: 4 leaves out the holiday flag, 5
        // passes it. The holiday row adds an eighth day and 15 pixels of height.
        QTest::newRow("four arguments") << 4 << false << QSize(885, 555) << 7;
        QTest::newRow("without holiday") << 5 << false << QSize(885, 555) << 7;
        QTest::newRow("with holiday") << 5 << true << QSize(885, 570) << 8;
    }
    void sizes()
    {
        QFETCH(int, constructor);
        QFETCH(bool, holiday);
        QFETCH(QSize, size);
        QFETCH(int, days);
        // Made on the heap because the constructor depends on the row of data. The scoped pointer
        // deletes the dialog even when a failed check leaves the test early.
        QScopedPointer<ScheduleWidget> dialog(constructor == 4
                                                  ? new ScheduleWidget(ScheduleWidget::RecordOption, 1800, 1800)
                                                  : new ScheduleWidget(ScheduleWidget::RecordOption, 1800, 900, holiday));
        Test::ScheduleParts parts(*dialog);
        QCOMPARE(dialog->size(), size);
        // Minimum and maximum both equal the size, so the user cannot resize the dialog.
        QCOMPARE(dialog->minimumSize(), size);
        QCOMPARE(dialog->maximumSize(), size);
        QCOMPARE(parts.frame->DayCount(), days);
        if (constructor == 5 && !holiday)
            QCOMPARE(parts.frame->height(), 400);
        QCOMPARE(parts.frame->DayScene(0)->MoveStep(), 12);
        // The last day is asked, which is the holiday row if there is one, to show that the step
        // reaches it. 900 seconds are 6 pixels and 1800 seconds are 12.
        QCOMPARE(parts.frame->DayScene(days - 1)->SizeStep(), constructor == 4 ? 12 : 6);
        if (holiday)
            QCOMPARE(parts.frame->DayButton(7)->text(), QStringLiteral("Holiday"));
    }

    // The fixed rows' captions ("Event Template" the longest) stand whole.
    void templateCaptionsAreWhole()
    {
        ScheduleWidget dialog(ScheduleWidget::RecordOption, 1800, 1800);
        Test::ScheduleParts parts(dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Under RecordOption the first three rows are the locked ones, which show a radio button
        // with a fixed caption and not an edit field.
        for (int i = 0; i < 3; ++i) {
            auto *radio = parts.rows.at(i)->findChild<QRadioButton *>();
            QVERIFY(radio && radio->isVisible());
            QVERIFY2(radio->width() >= radio->sizeHint().width(), qPrintable(radio->text()));
        }
        // ... and the schedule keeps the width it had: the dialog grows instead.
        QVERIFY(parts.frame->width() >= parts.frame->minimumSizeHint().width());
        QVERIFY(dialog.width() >= 885);
    }

    void buildsTheForm()
    {
        // Has to exist before the dialog, so that warnings given during construction are caught as
        // well; the last check expects none.
        Test::WarningCollector warnings;
        ScheduleWidget dialog(ScheduleWidget::RecordOption, 1800, 1800);
        Test::ScheduleParts parts(dialog);
        QCOMPARE(dialog.GetTitle(), QStringLiteral("Templates Management"));
        QCOMPARE(dialog.GetConfirmBtn()->text(), QStringLiteral("OK"));
        QCOMPARE(dialog.GetCancelBtn()->text(), QStringLiteral("Cancel"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.GetCloseBtn()->isVisible());
        QCOMPARE(parts.bar.size(), 9);
        QCOMPARE(parts.rows.size(), 12);
        QCOMPARE(parts.remove()->toolTip(), QStringLiteral("Remove"));
        QCOMPARE(parts.empty()->toolTip(), QStringLiteral("Delete All"));
        QCOMPARE(parts.copy()->toolTip(), QStringLiteral("Copy to"));
        QCOMPARE(parts.remove()->objectName(), QStringLiteral("m_pBtnRemove"));
        QVERIFY(!parts.reserved()->isVisible());
        QVERIFY(!parts.saveAs()->isVisible());
        QVERIFY(!parts.editTemplate()->isVisible());
        // The custom row is part of the list but stays hidden in the template form.
        QVERIFY(!parts.rows.last()->isVisible());
        // The last row is at position 11 but has id 1000, so an id is not always an index into the
        // rows.
        QCOMPARE(parts.rows.last()->GetId(), 1000);
        QCOMPARE(parts.rows.at(4)->GetId(), 4);
        QVERIFY(parts.rows.first()->IsSelected());
        // No template has been chosen yet, hence -1, although the first row is already drawn as
        // selected and supplies the text.
        QCOMPARE(dialog.GetCurrentTemplate(), -1);
        QCOMPARE(dialog.GetTempText(), QStringLiteral("Day Template"));
        for (const char *icon : {":/VornDesk/Schedule/Images/Public/Component/Schedule/Continuous.png",
                                 ":/VornDesk/Schedule/Images/Public/Component/Schedule/Event.png",
                                 ":/VornDesk/Schedule/Images/Public/Component/Schedule/Command.png",
                                 ":/VornDesk/Schedule/Images/Public/Component/Schedule/EventCommand.png",
                                 ":/VornDesk/Icon/Images/Public/Icon/DeletePlan.png",
                                 ":/VornDesk/Icon/Images/Public/Icon/Remove.png",
                                 ":/VornDesk/Icon/Images/Public/Icon/Copy.png"})
            QVERIFY2(!QPixmap(QLatin1String(icon)).isNull(), icon);
        // Checks the button as well as the files: an image can load while the button that should
        // carry it has none.
        QVERIFY(!parts.continuous()->icon().isNull());
        QVERIFY2(warnings.messages().isEmpty(), qPrintable(warnings.messages().join(QLatin1Char('\n'))));
    }

    void optionsChooseTheTypeButtons_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("names");
        const QStringList numbered = {QStringLiteral("Template01"), QStringLiteral("Template02"),
                                      QStringLiteral("Template03"), QStringLiteral("Template04"),
                                      QStringLiteral("Template05"), QStringLiteral("Template06"),
                                      QStringLiteral("Template07"), QStringLiteral("Template08")};
        // Each option gives twelve names: three fixed ones, eight numbered ones and "Custom".
        QTest::newRow("record") << int(ScheduleWidget::RecordOption)
                                << QStringList{QStringLiteral("Continuous"), QStringLiteral("Event Recording"),
                                               QStringLiteral("Command")}
                                << (QStringList{QStringLiteral("Day Template"), QStringLiteral("Business Day"),
                                                QStringLiteral("Event Template")}
                                    + numbered + QStringList{QStringLiteral("Custom")});
        QTest::newRow("capture") << int(ScheduleWidget::CaptureOption)
                                 << QStringList{QStringLiteral("Schedule Capture"), QStringLiteral("Event Capture")}
                                 << (QStringList{QStringLiteral("Day Template"), QStringLiteral("Business Day"),
                                                 QStringLiteral("Event Template")}
                                     + numbered + QStringList{QStringLiteral("Custom")});
        // Without "Event Template" there are only two fixed names, so a ninth numbered one keeps
        // the total at twelve. No type buttons are shown.
        QTest::newRow("event") << int(ScheduleWidget::EventOption) << QStringList{}
                               << (QStringList{QStringLiteral("Day Template"), QStringLiteral("Business Day")}
                                   + numbered + QStringList{QStringLiteral("Template09"), QStringLiteral("Custom")});
    }
    void optionsChooseTheTypeButtons()
    {
        QFETCH(int, option);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, names);
        ScheduleWidget dialog(static_cast<Options>(option), 1800, 1800);
        Test::ScheduleParts parts(dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QStringList visible;
        // isVisible() is true only while the dialog is shown too, so show() has to come first. The
        // comparison also fixes the order of the buttons in the bar.
        for (CPushButton *button : parts.typeButtons()) {
            if (button->isVisible())
                visible << button->text();
        }
        QCOMPARE(visible, shown);
        QList<QString> stored;
        dialog.GetModifiedTempName(&stored);
        QCOMPARE(QStringList(stored), names);
        // The count of locked rows: those show a radio button, and the rows from there on show an
        // edit field whose name can be changed.
        const int locked = option == ScheduleWidget::EventOption ? 2 : 3;
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(parts.rows.at(i)->GetText(), names.at(i));
            QCOMPARE(parts.rows.at(i)->GetShowOption(),
                     i < locked ? CRadioEditComb::ShowRadio : CRadioEditComb::ShowEdit);
        }
        // There is no row 77; the text then falls back to that of the custom row.
        QCOMPARE(dialog.GetTempTextByIndex(77), QStringLiteral("Custom"));
    }

    void commandButtonCanBeHidden_data()
    {
        QTest::addColumn<int>("option");
        QTest::newRow("record") << int(ScheduleWidget::RecordOption);
        QTest::newRow("capture") << int(ScheduleWidget::CaptureOption);
        QTest::newRow("event") << int(ScheduleWidget::EventOption);
    }
    void commandButtonCanBeHidden()
    {
        QFETCH(int, option);
        ScheduleWidget dialog(static_cast<Options>(option), 1800, 1800);
        Test::ScheduleParts parts(dialog);
        dialog.show();
        // The call wins over the option: under CaptureOption and EventOption the button starts
        // hidden, yet passing true shows it.
        dialog.SetCommandTypeShown(false);
        QVERIFY(!parts.command()->isVisible());
        dialog.SetCommandTypeShown(true);
        QVERIFY(parts.command()->isVisible());
    }

    void readOnlyTemplatesAreLocked_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("editable");
        // For each option the data covers the locked rows or their edge: 2 is the last locked id
        // for recording and 3 the first editable one, while for events 2 is already editable.
        QTest::newRow("record 0") << int(ScheduleWidget::RecordOption) << 0 << false;
        QTest::newRow("record 1") << int(ScheduleWidget::RecordOption) << 1 << false;
        QTest::newRow("record 2") << int(ScheduleWidget::RecordOption) << 2 << false;
        QTest::newRow("record 3") << int(ScheduleWidget::RecordOption) << 3 << true;
        QTest::newRow("record 10") << int(ScheduleWidget::RecordOption) << 10 << true;
        QTest::newRow("record custom") << int(ScheduleWidget::RecordOption) << 1000 << true;
        QTest::newRow("capture 2") << int(ScheduleWidget::CaptureOption) << 2 << false;
        QTest::newRow("event 1") << int(ScheduleWidget::EventOption) << 1 << false;
        QTest::newRow("event 2") << int(ScheduleWidget::EventOption) << 2 << true;
    }
    void readOnlyTemplatesAreLocked()
    {
        QFETCH(int, option);
        QFETCH(int, id);
        QFETCH(bool, editable);
        ScheduleWidget dialog(static_cast<Options>(option), 1800, 1800);
        Test::ScheduleParts parts(dialog);
        ScheduleDayMap week;
        // A Monday segment is in each template because the test calls first() on Monday's items,
        // which must not be done on an empty list.
        week.insert(0, {Test::segment(hm(8, 0), hm(10, 0))});
        dialog.AddScheduleTemplate(QList<ScheduleDayMap>{week, week, week, week, week, week, week, week, week, week,
                                                         week, week});
        dialog.SetCurrentTemplate(id);
        QCOMPARE(dialog.GetCurrentTemplate(), id);
        // A hidden button can still be asked whether it is enabled, so the reserved one is checked
        // although it is not on show.
        QCOMPARE(parts.continuous()->isEnabled(), editable);
        QCOMPARE(parts.reserved()->isEnabled(), editable);
        QCOMPARE(parts.empty()->isEnabled(), editable);
        // These two depend on a selection, and nothing is selected right after a template is
        // chosen, whether it is editable or not.
        QVERIFY(!parts.remove()->isEnabled());
        QVERIFY(!parts.copy()->isEnabled());
        for (int day = 0; day < 7; ++day)
            QCOMPARE(parts.frame->DayView(day)->m_locked, !editable);
        QCOMPARE(parts.frame->DayScene(0)->TimeItems().first()->IsEditable(), editable);
        // 1000 is an id and not a position in the rows, so it must not be used as an index here.
        if (id < 1000) {
            QCOMPARE(dialog.GetTempText(), parts.rows.at(id)->GetText());
            // Rows from the locked count on are restyled; locked rows keep their form names.
            const QStringList lockedNames = {QStringLiteral("pDayFrame"), QStringLiteral("pWorkDayFrame"),
                                             QStringLiteral("pAlarmFrame")};
            // Only the chosen branch is evaluated. An editable id such as 10 therefore never
            // reaches lockedNames, which has just three entries.
            QCOMPARE(parts.rows.at(id)->objectName(),
                     editable ? QStringLiteral("SelectRadioEditComb") : lockedNames.at(id));
        }
    }

    void clickOnALockedTemplateStillSelects()
    {
        ScheduleWidget dialog(ScheduleWidget::RecordOption, 1800, 1800);
        Test::ScheduleParts parts(dialog);
        ScheduleDayMap week;
        week.insert(2, {Test::segment(hm(8, 0), hm(10, 0))});
        dialog.AddScheduleTemplate(QList<ScheduleDayMap>{week});
        dialog.SetCurrentTemplate(0);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        CGraphicsView *view = parts.frame->DayView(2);
        // Starts at 216, the middle of the segment from 192 to 240, and pulls it 84 pixels to the
        // right. On an editable template this would move it; here it may only select it.
        Test::dragOnDay(view, 216, QList<qreal>{300});
        ScheduleTimeItem *item = parts.frame->DayScene(2)->TimeItems().first();
        QVERIFY(item->isSelected());
        QCOMPARE(Test::span(item), qMakePair(192, 240));
        // A selection alone is not enough to enable the button: the template has to be editable as
        // well.
        QVERIFY(!parts.remove()->isEnabled());
        QVERIFY(!parts.frame->IsModified());
    }

    void removeAndCopyFollowTheSelection()
    {
        EditableDialog fixture;
        Test::ScheduleParts &parts = fixture.parts;
        QVERIFY(!parts.remove()->isEnabled());
        // Choosing Tuesday by its button selects the segment in it, and that selection enables
        // both buttons.
        QTest::mouseClick(parts.frame->DayButton(1), Qt::LeftButton);
        QVERIFY(parts.remove()->isEnabled());
        QVERIFY(parts.copy()->isEnabled());
        parts.frame->DayScene(1)->clearSelection();
        QVERIFY(!parts.remove()->isEnabled());
        QVERIFY(!parts.copy()->isEnabled());
    }

    void removeDeletesTheSelectedSegments()
    {
        EditableDialog fixture;
        Test::ScheduleParts &parts = fixture.parts;
        // Starts in empty space and so draws a second segment. Its ends snap to the 12 pixel step:
        // 400 becomes 396 and 450 becomes 456, which is 16:30 to 19:00.
        Test::dragOnDay(parts.frame->DayView(1), 400, QList<qreal>{450});
        QCOMPARE(parts.frame->DayScene(1)->TimeItems().size(), 2);
        // Pressing the first segment moves the selection to it, so that only this one is deleted.
        Test::dragOnDay(parts.frame->DayView(1), 216, QList<qreal>{});
        QSignalSpy deleted(&fixture.dialog, &ScheduleWidget::SignalDeleteSelectItem);
        QTest::mouseClick(parts.remove(), Qt::LeftButton);
        QCOMPARE(deleted.count(), 1);
        const QList<ScheduleTimeItem *> left = parts.frame->DayScene(1)->TimeItems();
        QCOMPARE(left.size(), 1);
        // What is left is the drawn segment, with its place unchanged. The button is disabled
        // again because the selected one has gone.
        QCOMPARE(Test::span(left.first()), qMakePair(396, 456));
        QVERIFY(!parts.remove()->isEnabled());
    }

    void deleteAllEmptiesEveryDay()
    {
        EditableDialog fixture;
        QTest::mouseClick(fixture.parts.empty(), Qt::LeftButton);
        for (int day = 0; day < 7; ++day)
            QVERIFY(fixture.parts.frame->DayScene(day)->TimeItems().isEmpty());
        QVERIFY(fixture.parts.frame->IsModified());
    }

    void copyToOtherDays()
    {
        EditableDialog fixture;
        Test::ScheduleParts &parts = fixture.parts;
        // The chosen day becomes the source for the copy. Key 1 is day 2 in the picker, which
        // counts from 1.
        QTest::mouseClick(parts.frame->DayButton(1), Qt::LeftButton);
        QTest::mouseClick(parts.copy(), Qt::LeftButton);
        auto *select = fixture.dialog.findChild<ScheduleDaySelect *>();
        QVERIFY(select);
        QVERIFY(select->isVisible());
        QCOMPARE(select->SourceDay(), 2);
        // Placed at the button's bottom-left corner (the test platform may add a frame margin).
        const QPoint corner = parts.copy()->mapToGlobal(parts.copy()->rect().bottomLeft());
        // geometry() leaves out the window frame and pos() includes it, so either may match. The
        // distance is the sum of the x and y differences, and up to 4 pixels are accepted.
        QVERIFY2((select->geometry().topLeft() - corner).manhattanLength() <= 4
                     || (select->pos() - corner).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("%1,%2").arg(select->x()).arg(select->y())));
        // The fixture's dialog has no holiday row, so its picker does not offer the holiday
        // either.
        QVERIFY(!select->DayBox(8)->isVisible());
        for (int day : {4, 7}) {
            QCheckBox *box = select->DayBox(day);
            // Clicks near the left edge to hit the box itself, as its centre may lie outside the
            // clickable part.
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
        }
        QTest::mouseClick(select->findChild<QPushButton *>(QStringLiteral("pOkBtn")), Qt::LeftButton);
        QVERIFY(!select->isVisible());
        const ScheduleDayMap week = fixture.dialog.GetRecordParameters();
        // Picker days 4 and 7 are keys 3 and 6. Key 2 was not ticked and stays empty.
        QCOMPARE(week.value(3), week.value(1));
        QCOMPARE(week.value(6), week.value(1));
        QVERIFY(week.value(2).empty());
        for (int day = 0; day < 7; ++day)
            QCOMPARE(parts.frame->DayScene(day)->IsModified(), day == 3 || day == 6);

        // The pop-up is made once and kept.
        QTest::mouseClick(parts.copy(), Qt::LeftButton);
        // The picker is a child of the dialog, so findChildren() would list a second one if
        // another click had made it.
        QCOMPARE(fixture.dialog.findChildren<ScheduleDaySelect *>().size(), 1);
        select->hide();
    }

    void typeButtonsChooseTheTypeOfNewSegments()
    {
        EditableDialog fixture;
        Test::ScheduleParts &parts = fixture.parts;
        // Continuous is the type chosen at the start. The object name marks the chosen button, and
        // it has to move with each choice so that just one carries it.
        QCOMPARE(parts.continuous()->objectName(), QStringLiteral("CurSelectedBtn"));
        QSignalSpy types(&fixture.dialog, &ScheduleWidget::SignalTypeChange);
        QTest::mouseClick(parts.event(), Qt::LeftButton);
        QCOMPARE(types.count(), 1);
        QCOMPARE(types.first().first().value<ScheduleData::ScheduleItemType>(), ScheduleData::Event);
        QCOMPARE(parts.event()->objectName(), QStringLiteral("CurSelectedBtn"));
        QCOMPARE(parts.continuous()->objectName(), QString());
        Test::dragOnDay(parts.frame->DayView(0), 100, QList<qreal>{150});
        // Uses click() and not a mouse event, because this button is hidden under RecordOption and
        // a hidden widget cannot be hit with the mouse.
        parts.reserved()->click();
        Test::dragOnDay(parts.frame->DayView(0), 300, QList<qreal>{350});
        const ScheduleDayMap week = fixture.dialog.GetRecordParameters();
        // Both segments are drawn on Monday, which starts out empty, and they come back in the
        // order of drawing. Each keeps the type that was chosen when it was drawn.
        QCOMPARE(week.value(0).at(0).type, ScheduleData::Event);
        QCOMPARE(week.value(0).at(1).type, ScheduleData::IntellRecord);
        // Tuesday's loaded segment stays Command: choosing a type does not alter segments that
        // already exist.
        QCOMPARE(week.value(1).at(0).type, ScheduleData::Command);
    }

    void typeCursorOverEmptyDaySpace()
    {
        EditableDialog fixture;
        Test::ScheduleParts &parts = fixture.parts;
        QTest::mouseClick(parts.command(), Qt::LeftButton);
        CGraphicsView *view = parts.frame->DayView(0);
        QCOMPARE(view->m_emptyCursor.shape(), Qt::BitmapCursor);
        QCOMPARE(view->m_emptyCursor.pixmap().size(), QSize(16, 16));
        // The hot spot is the middle of the 16 by 16 picture, so the centre of the cursor is the
        // point that counts.
        QCOMPARE(view->m_emptyCursor.hotSpot(), QPoint(8, 8));
        // The centre pixel's colour tells the cursor of this type from those of the others, whose
        // shape is also a bitmap.
        QCOMPARE(view->m_emptyCursor.pixmap().toImage().pixelColor(8, 8), QColor(142, 212, 99));
        // Monday has no segment, so pixel 400 is empty space, and there the view has to take over
        // the stored cursor.
        QTest::mouseMove(view->viewport(), Test::viewportPoint(view, 400));
        QCOMPARE(view->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(view->cursor().pixmap().toImage().pixelColor(8, 8), QColor(142, 212, 99));
    }

    void eventOptionDrawsEventSegments()
    {
        EditableDialog fixture(ScheduleWidget::EventOption);
        Test::ScheduleParts &parts = fixture.parts;
        for (CPushButton *button : parts.typeButtons())
            QVERIFY(!button->isVisible());
        Test::dragOnDay(parts.frame->DayView(0), 100, QList<qreal>{150});
        // This option offers no button to choose a type, so Event has to be chosen from the start.
        // The hidden event button still carries the mark of the chosen one.
        QCOMPARE(fixture.dialog.GetRecordParameters().value(0).at(0).type, ScheduleData::Event);
        QCOMPARE(parts.event()->objectName(), QStringLiteral("CurSelectedBtn"));
    }

    void customScheduleLook()
    {
        ScheduleWidget dialog(ScheduleWidget::RecordOption, 1800, 1800);
        Test::ScheduleParts parts(dialog);
        dialog.show();
        // Id 1000 turns the dialog into a form for a single schedule: another title, the button
        // for saving as a template, and no template rows.
        dialog.SetCurrentTemplate(1000);
        QCOMPARE(dialog.GetTitle(), QStringLiteral("Customized Schedule"));
        // Narrower than the 885 pixels of the template form, as the rows take no room here.
        QCOMPARE(dialog.width(), 750);
        QVERIFY(parts.saveAs()->isVisible());
        QCOMPARE(parts.saveAs()->text(), QStringLiteral("Save to Schedule Template"));
        for (CRadioEditComb *row : parts.rows)
            QVERIFY(!row->isVisible());
        // The custom schedule can be edited, so deleting everything is allowed.
        QVERIFY(parts.empty()->isEnabled());
    }
};

QTEST_MAIN(TestScheduleWidget)
#include "tst_schedulewidget.moc"
