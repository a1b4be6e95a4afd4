/*
 * Drives the schedule template dialog through simulated clicks, key presses and drags, then checks
 * the stored templates, names, change flags, signals and tips that result. Tests create their own
 * dialog through a small wrapper that reaches its inner widgets and reads its stored data back, so
 * no template state passes between them. Question boxes block the click that opens them, so a
 * timer-driven helper has to be running before that click. Tips and popups outlive a single dialog
 * and are cleared after each test, while the resource bundle stays registered for the whole run.
 */
#include "dialogs/WarningDlg.h"
#include "schedule/GraphicsView.h"
#include "schedule/ScheduleDayScene.h"
#include "widgets/ToolTip.h"

#include "../common/TestSupport.h"
#include "../dialogs/DialogTestSupport.h"
#include "ScheduleDialogSupport.h"
#include "ScheduleTestSupport.h"

#include <QtCore/QPointer>
#include <QtCore/QResource>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>

using namespace Tovalin;

namespace {

QTime hm(int h, int m)
{
    return QTime(h, m);
}

// Gives keys 0 to days - 1 an empty segment list each. The keys matter when whole maps are
// compared: emptyWeek(7) differs from both an empty map and emptyWeek(8).
ScheduleDayMap emptyWeek(int days)
{
    ScheduleDayMap week;
    for (int d = 0; d < days; ++d)
        week.insert(d, {});
    return week;
}

// Holds all of the keys 0 to 6 and puts a single segment on the given day, which makes the result
// comparable with what the dialog returns for a full week. A day outside 0 to 6 would add an
// eighth key.
ScheduleDayMap weekWith(int day, const QTime &start, const QTime &end)
{
    ScheduleDayMap week;
    for (int d = 0; d < 7; ++d)
        week.insert(d, {});
    week[day] = {Test::segment(start, end)};
    return week;
}

// Answers every question box that opens while it lives, and counts them.
class QuestionAnswerer : public QObject
{
public:
    explicit QuestionAnswerer(bool confirm)
        : m_confirm(confirm)
    {
        // Polling is needed because the click that opens a box does not return until the box
        // closes. The timer keeps firing inside the box's own event loop, so the answer is given
        // from there.
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this]() {
            auto *box = qobject_cast<CWarningDlg *>(QApplication::activeModalWidget());
            // A tick with no modal widget, or with another kind such as the schedule dialog
            // running under exec(), fails the cast and is ignored until a later tick.
            if (!box)
                return;
            // The text is read before the click, since the click closes the box.
            texts << box->findChild<QLabel *>(QStringLiteral("m_pInfoLabel"))->text();
            QTest::mouseClick(m_confirm ? box->GetConfirmBtn() : box->GetCancelBtn(), Qt::LeftButton);
        });
        m_timer.start();
    }

    // Tests compare the whole list, so a missing question and a repeated one both fail.
    QStringList texts;

private:
    // True presses the confirm button of each box, false its cancel button.
    bool m_confirm;
    QTimer m_timer;
};

// Bundles the dialog under test with access to its inner widgets. The member order matters: parts
// is built from dialog, so dialog must be declared first, and it is then also destroyed last.
struct Dialog
{
    explicit Dialog(ScheduleWidget::Options options = ScheduleWidget::RecordOption)
        : dialog(options, 1800, 1800)
        , parts(dialog)
    {
    }

    bool show() { return Test::showAndActivate(dialog); }

    // Types into the row's edit with key events instead of calling setText(), so that the edit
    // reports the change as user input. The old text is selected and deleted first. The final
    // check makes sure the edit took the text exactly, including leading spaces.
    void rename(int row, const QString &text)
    {
        QLineEdit *edit = parts.nameEdit(row);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        QCOMPARE(parts.rows.at(row)->GetText(), text);
    }

    // Passes through the midpoint on the way to the end, so the drag has an intermediate move: 100
    // to 160 goes by way of 130.
    void draw(int day, qreal from, qreal to)
    {
        Test::dragOnDay(parts.frame->DayView(day), from, QList<qreal>{(from + to) / 2, to});
    }

    // Asks the dialog anew on each call, so the result reflects the store at that moment and not
    // edits that are only drawn on the frame. The flags are fetched too because the dialog fills
    // nothing unless both pointers are given.
    QList<ScheduleDayMap> templates()
    {
        QList<ScheduleDayMap> data;
        QList<bool> flags;
        dialog.GetModifiedTempData(&data, &flags);
        return data;
    }

    // Entry i tells whether template i is marked as modified; the last entry, 11, belongs to the
    // custom schedule.
    QList<bool> flags()
    {
        QList<ScheduleDayMap> data;
        QList<bool> flags;
        dialog.GetModifiedTempData(&data, &flags);
        return flags;
    }

    // Returns the stored names. Text typed into a row shows up here only after a successful
    // confirm.
    QList<QString> names()
    {
        QList<QString> names;
        dialog.GetModifiedTempName(&names);
        return names;
    }

    ScheduleWidget dialog;
    Test::ScheduleParts parts;
};

// Template i gets one segment on day i % 7 from i:00 to i+1:00, so i = 10 is day 3, 10:00 to
// 11:00. The differing hours keep templates on the same day apart, such as 3 and 10. Counts up to
// 23 give valid times; beyond that the end would be hour 24, which QTime does not accept.
QList<ScheduleDayMap> distinctTemplates(int count)
{
    QList<ScheduleDayMap> list;
    for (int i = 0; i < count; ++i)
        list.append(weekWith(i % 7, hm(i, 0), hm(i + 1, 0)));
    return list;
}

} // namespace

// The tests share one numbering. Indexes 0 to 10 are templates and index 11 stores the custom
// schedule, which is selected by id 1000 and not by 11. With RecordOption the first editable
// template is 3, named Template01 by default, so index 4 is Template02 and so on; with EventOption
// the first editable one is 2.
class TestTemplates : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Test::quietPressTrace();
        // Registered once before the first test, and released by the same path in
        // cleanupTestCase().
        QVERIFY(QResource::registerResource(Test::sampleBundlePath()));
    }
    void cleanupTestCase()
    {
        QResource::unregisterResource(Test::sampleBundlePath());
    }
    // Runs after each test function and each data row. Without it a tip left by one case could
    // satisfy or spoil the tip check of the next.
    void cleanup()
    {
        qDeleteAll(Test::infoPopups());
        CToolTip::hideTipImmediately();
    }

    void emptyNameKeepsTheDialogOpen()
    {
        Dialog d;
        QVERIFY(d.show());
        d.dialog.SetCurrentTemplate(4);
        // Three spaces count as empty, so the check looks at more than the length of the text.
        d.rename(4, QStringLiteral("   "));
        QSignalSpy names(&d.dialog, &ScheduleWidget::SignalSaveTempNameModified);
        QTest::mouseClick(d.dialog.GetConfirmBtn(), Qt::LeftButton);
        QCOMPARE(CToolTip::text(), QStringLiteral("Template name cannot be empty."));
        QVERIFY(d.dialog.isVisible());
        // Rejected is also the result a dialog has before it finishes, so this shows that it was
        // not accepted, while the visibility check shows that it did not close.
        QCOMPARE(d.dialog.result(), int(QDialog::Rejected));
        QVERIFY(names.isEmpty());
        QCOMPARE(d.names().at(4), QStringLiteral("Template02"));
        // The refused row gets the focus, so the user can correct it straight away.
        QCOMPARE(QApplication::focusWidget(), d.parts.nameEdit(4));
    }

    void duplicateNamesAreRefused_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("another row's name") << QList<int>{4} << QStringList{QStringLiteral("Template03")};
        QTest::newRow("a locked row's name") << QList<int>{6} << QStringList{QStringLiteral("Day Template")};
        // After the swap the two rows would again have different names, but each equals a name
        // still stored for the other row. Stored names count as taken until a confirm succeeds, so
        // the swap is refused as well.
        QTest::newRow("swapped names") << QList<int>{4, 5}
                                       << QStringList{QStringLiteral("Template03"), QStringLiteral("Template02")};
    }
    void duplicateNamesAreRefused()
    {
        QFETCH(QList<int>, rows);
        QFETCH(QStringList, texts);
        Dialog d;
        QVERIFY(d.show());
        for (int i = 0; i < rows.size(); ++i)
            d.rename(rows.at(i), texts.at(i));
        QTest::mouseClick(d.dialog.GetConfirmBtn(), Qt::LeftButton);
        QCOMPARE(CToolTip::text(), QStringLiteral("Template name already exist."));
        QVERIFY(d.dialog.isVisible());
        // A refusal stores none of the typed names, including those of rows that were not at
        // fault.
        QCOMPARE(d.names().at(4), QStringLiteral("Template02"));
        QCOMPARE(d.names().at(5), QStringLiteral("Template03"));
    }

    void renamingIsSavedOnConfirm()
    {
        Dialog d;
        QVERIFY(d.show());
        // The leading space is deliberate: it has to survive into the stored name, so blanks are
        // not trimmed on saving.
        d.rename(4, QStringLiteral(" Nights"));
        QSignalSpy names(&d.dialog, &ScheduleWidget::SignalSaveTempNameModified);
        QSignalSpy data(&d.dialog, &ScheduleWidget::SignalSaveTemplateModified);
        QTest::mouseClick(d.dialog.GetConfirmBtn(), Qt::LeftButton);
        QCOMPARE(d.dialog.result(), int(QDialog::Accepted));
        QCOMPARE(names.count(), 1);
        // Names and schedules are reported by separate signals, and a rename alone must not
        // announce changed schedules.
        QCOMPARE(data.count(), 0);
        QCOMPARE(d.names().at(4), QStringLiteral(" Nights"));
        QCOMPARE(d.dialog.GetTempTextByIndex(4), QStringLiteral(" Nights"));
    }

    // Loading templates and selecting one are not modifications: all twelve flags, eleven
    // templates plus the custom schedule, stay false and confirming still accepts.
    void unchangedConfirmEmitsNothing()
    {
        Dialog d;
        d.dialog.AddScheduleTemplate(distinctTemplates(11));
        d.dialog.SetCurrentTemplate(3);
        QVERIFY(d.show());
        QSignalSpy names(&d.dialog, &ScheduleWidget::SignalSaveTempNameModified);
        QSignalSpy data(&d.dialog, &ScheduleWidget::SignalSaveTemplateModified);
        QTest::mouseClick(d.dialog.GetConfirmBtn(), Qt::LeftButton);
        QCOMPARE(d.dialog.result(), int(QDialog::Accepted));
        QVERIFY(names.isEmpty());
        QVERIFY(data.isEmpty());
        QCOMPARE(d.flags(), QList<bool>() << false << false << false << false << false << false << false << false
                                          << false << false << false << false);
    }

    void switchingStoresTheEditsOfTheShownTemplate()
    {
        Dialog d;
        QVERIFY(d.show());
        d.dialog.SetCurrentTemplate(3);
        d.draw(0, 100, 160);
        // Taken before the click, because afterwards the frame shows template 5 and the drawn week
        // can be read only from the store.
        const ScheduleDayMap edited = d.dialog.GetRecordParameters();
        // Clicking another row's name is the user's way to switch, and it stores the drawn week in
        // template 3 before template 5 is shown. SetCurrentTemplate() does not do this.
        QTest::mouseClick(d.parts.nameEdit(5), Qt::LeftButton);
        QCOMPARE(d.dialog.GetCurrentTemplate(), 5);
        QVERIFY(d.parts.rows.at(5)->IsSelected());
        QVERIFY(!d.parts.rows.at(3)->IsSelected());
        QCOMPARE(d.dialog.GetTempText(), QStringLiteral("Template03"));
        QCOMPARE(d.templates().at(3), edited);
        QVERIFY(d.flags().at(3));
        QVERIFY(d.dialog.GetRecordParameters().value(0).empty());

        QSignalSpy data(&d.dialog, &ScheduleWidget::SignalSaveTemplateModified);
        QTest::mouseClick(d.dialog.GetConfirmBtn(), Qt::LeftButton);
        // The shown template 5 has no edits, so the signal comes from the change the switch stored
        // in template 3.
        QCOMPARE(data.count(), 1);
        QCOMPARE(d.dialog.result(), int(QDialog::Accepted));
    }

    // Counterpart of the switch by click: SetCurrentTemplate() called from code replaces what is
    // on the frame without storing it, so template 3 stays empty and unflagged.
    void showingATemplateDropsUnsavedEdits()
    {
        Dialog d;
        QVERIFY(d.show());
        d.dialog.SetCurrentTemplate(3);
        d.draw(0, 100, 160);
        d.dialog.SetCurrentTemplate(4);
        QVERIFY(!d.flags().at(3));
        QVERIFY(d.templates().at(3).value(0).empty());
    }

    // No switch takes place here, so confirming itself has to move the drawn week from the frame
    // into template 6.
    void confirmStoresTheShownTemplate()
    {
        Dialog d;
        QVERIFY(d.show());
        d.dialog.SetCurrentTemplate(6);
        d.draw(2, 300, 360);
        QSignalSpy data(&d.dialog, &ScheduleWidget::SignalSaveTemplateModified);
        QTest::mouseClick(d.dialog.GetConfirmBtn(), Qt::LeftButton);
        QCOMPARE(data.count(), 1);
        QCOMPARE(d.templates().at(6), d.dialog.GetRecordParameters());
        QVERIFY(d.flags().at(6));
    }

    void customScheduleIsOfferedAsATemplate_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("saved") << true;
        QTest::newRow("declined") << false;
    }
    void customScheduleIsOfferedAsATemplate()
    {
        QFETCH(bool, confirm);
        Dialog d;
        QVERIFY(d.show());
        // Id 1000 selects the custom schedule, which is kept at index 11 of the returned lists.
        d.dialog.SetRecordParameters(1000, weekWith(0, hm(1, 0), hm(2, 0)));
        QCOMPARE(d.dialog.GetCurrentTemplate(), 1000);
        d.draw(1, 100, 160);
        const ScheduleDayMap week = d.dialog.GetRecordParameters();
        QSignalSpy data(&d.dialog, &ScheduleWidget::SignalSaveTemplateModified);
        // Has to exist before the click, which returns only once the question has been answered.
        QuestionAnswerer answerer(confirm);
        QTest::mouseClick(d.dialog.GetConfirmBtn(), Qt::LeftButton);
        QCOMPARE(answerer.texts,
                 QStringList{QStringLiteral(
                     "Customized template was modified, do you want to save as schedule template?")});
        QCOMPARE(d.dialog.result(), int(QDialog::Accepted));
        // The custom schedule is stored and flagged whichever answer is given; the answer decides
        // only whether it is also copied into a template.
        QCOMPARE(d.templates().at(11), week);
        QVERIFY(d.flags().at(11));
        // Read-only templates left empty by the host are passed over.
        QCOMPARE(d.templates().at(3) == week, confirm);
        QVERIFY(d.templates().at(0) != week);
        QCOMPARE(d.flags().at(3), confirm);
        // After a declined question only index 11 is flagged, and that alone does not raise the
        // template signal.
        QCOMPARE(data.count(), confirm ? 1 : 0);
        if (confirm) {
            QCOMPARE(Test::shownTip(), QStringLiteral("The customized template has been saved as Template01."));
            QCOMPARE(Test::tipFollows(), &d.dialog);
        } else {
            QCOMPARE(Test::shownTip(), QString());
        }
    }

    // Saving first looks for an equal template. The custom week matches template 6 (day 6, 6:00 to
    // 7:00), so only the tip appears and nothing is stored or flagged.
    void customEqualToATemplateIsNotSaved()
    {
        Dialog d;
        QList<ScheduleDayMap> list = distinctTemplates(11);
        d.dialog.AddScheduleTemplate(list);
        d.dialog.SetRecordParameters(1000, list.at(6));
        QVERIFY(d.show());
        QSignalSpy data(&d.dialog, &ScheduleWidget::SignalSaveTemplateModified);
        QTest::mouseClick(d.parts.saveAs(), Qt::LeftButton);
        QCOMPARE(Test::shownTip(), QStringLiteral("The same template is existed."));
        QVERIFY(!d.flags().contains(true));
        // Only the first 11 entries are compared, since index 11 holds the custom schedule.
        QCOMPARE(d.templates().mid(0, 11), list);
        QVERIFY(data.isEmpty());
    }

    void withoutAnEmptyTemplateTheFirstEditableIsReplaced_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("index");
        QTest::newRow("record") << int(ScheduleWidget::RecordOption) << 3;
        QTest::newRow("event") << int(ScheduleWidget::EventOption) << 2;
    }
    void withoutAnEmptyTemplateTheFirstEditableIsReplaced()
    {
        QFETCH(int, option);
        QFETCH(int, index);
        Dialog d(static_cast<ScheduleWidget::Options>(option));
        d.dialog.AddScheduleTemplate(distinctTemplates(11));
        // Differs from all loaded templates, including 3 and 10 on the same day, so the save is
        // not stopped as a duplicate.
        const ScheduleDayMap custom = weekWith(3, hm(20, 0), hm(22, 0));
        d.dialog.SetRecordParameters(1000, custom);
        QVERIFY(d.show());
        QSignalSpy data(&d.dialog, &ScheduleWidget::SignalSaveTemplateModified);
        QTest::mouseClick(d.parts.saveAs(), Qt::LeftButton);
        QCOMPARE(d.templates().at(index), custom);
        QVERIFY(d.flags().at(index));
        // Saving through this button flags the replaced template only, not the custom schedule at
        // index 11.
        QCOMPARE(d.flags().count(true), 1);
        QCOMPARE(data.count(), 1);
        QCOMPARE(Test::shownTip(), QStringLiteral("The customized template has been saved as Template01."));
    }

    void saveGoesToTheFirstEmptyEditableTemplate()
    {
        Dialog d;
        QList<ScheduleDayMap> list = distinctTemplates(11);
        // Indexes 0 to 2 are empty but read-only and 3 is editable but filled, which makes 4 the
        // first match, ahead of 7. A map with a single day and no segments counts as empty.
        for (int i : {0, 1, 2, 4, 7})
            list[i] = ScheduleDayMap{{0, {}}};
        d.dialog.AddScheduleTemplate(list);
        const ScheduleDayMap custom = weekWith(3, hm(20, 0), hm(22, 0));
        d.dialog.SetRecordParameters(1000, custom);
        QTest::mouseClick(d.parts.saveAs(), Qt::LeftButton);
        QCOMPARE(d.templates().at(4), custom);
        QVERIFY(d.templates().at(0).value(3).empty());
        QCOMPARE(Test::shownTip(), QStringLiteral("The customized template has been saved as Template02."));
    }

    void closeAsksOnlyAfterAChange_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("asks");
        QTest::newRow("nothing") << 0 << false;
        QTest::newRow("drawn") << 1 << true;
        QTest::newRow("renamed") << 2 << true;
        // Here the frame shows the untouched template 5 at closing time; the stored but
        // unconfirmed change to template 3 is enough to ask.
        QTest::newRow("stored by a switch") << 3 << true;
    }
    void closeAsksOnlyAfterAChange()
    {
        QFETCH(int, change);
        QFETCH(bool, asks);
        Dialog d;
        QVERIFY(d.show());
        d.dialog.SetCurrentTemplate(3);
        if (change == 1)
            d.draw(0, 100, 160);
        if (change == 2)
            d.rename(7, QStringLiteral("Weekend"));
        if (change == 3) {
            d.draw(0, 100, 160);
            QTest::mouseClick(d.parts.nameEdit(5), Qt::LeftButton);
            QCOMPARE(d.dialog.GetCurrentTemplate(), 5);
        }
        const QString question = QStringLiteral("Template was modified, do you want to exit without saving it?");
        if (asks) {
            // Scoped so that this answerer is gone before the next one starts. If both were alive,
            // either could answer the second question, and this one would keep the dialog open.
            QScopedPointer<QuestionAnswerer> stay(new QuestionAnswerer(false));
            QTest::mouseClick(d.dialog.GetCloseBtn(), Qt::LeftButton);
            QCOMPARE(stay->texts, QStringList{question});
            QVERIFY(d.dialog.isVisible());
        }
        QuestionAnswerer leave(true);
        QTest::mouseClick(d.dialog.GetCloseBtn(), Qt::LeftButton);
        // Declining the first question must not discard the change, so the same question comes
        // again on the second close.
        QCOMPARE(leave.texts, asks ? QStringList{question} : QStringList{});
        QVERIFY(!d.dialog.isVisible());
        QCOMPARE(d.dialog.result(), int(QDialog::Rejected));
    }

    void cancelNeverAsks()
    {
        Dialog d;
        QVERIFY(d.show());
        d.dialog.SetCurrentTemplate(3);
        d.draw(0, 100, 160);
        d.rename(7, QStringLiteral("Weekend"));
        // Nothing should be asked, but if a box did open this would answer it, so the test fails
        // on the texts instead of hanging.
        QuestionAnswerer answerer(true);
        QSignalSpy data(&d.dialog, &ScheduleWidget::SignalSaveTemplateModified);
        QTest::mouseClick(d.dialog.GetCancelBtn(), Qt::LeftButton);
        QVERIFY(answerer.texts.isEmpty());
        QVERIFY(!d.dialog.isVisible());
        QCOMPARE(d.dialog.result(), int(QDialog::Rejected));
        QVERIFY(data.isEmpty());
        // The typed name is dropped along with the drawn week.
        QCOMPARE(d.names().at(7), QStringLiteral("Template05"));
    }

    void invalidIdsChangeNothing_data()
    {
        QTest::addColumn<int>("id");
        // 11 is where the custom schedule sits in the returned lists, yet it is not accepted as an
        // id. 999 and 1001 are the neighbours of the accepted 1000.
        QTest::newRow("eleven") << 11;
        QTest::newRow("999") << 999;
        QTest::newRow("negative") << -1;
        QTest::newRow("1001") << 1001;
    }
    void invalidIdsChangeNothing()
    {
        QFETCH(int, id);
        Dialog d;
        d.dialog.AddScheduleTemplate(distinctTemplates(11));
        d.dialog.SetCurrentTemplate(4);
        const ScheduleDayMap shown = d.dialog.GetRecordParameters();
        d.dialog.SetRecordParameters(id, weekWith(2, hm(3, 0), hm(4, 0)));
        QCOMPARE(d.dialog.GetCurrentTemplate(), 4);
        QCOMPARE(d.dialog.GetRecordParameters(), shown);
        // The rejected week must not slip into the custom schedule either, even though its storage
        // index equals one of the ids tried.
        QCOMPARE(d.templates().at(11), emptyWeek(7));
    }

    void customScheduleTakesTheMapsDays()
    {
        Dialog d;
        ScheduleDayMap full;
        // Each day gets a different hour, day 6 for example 7:00 to 8:00, so a day that is kept or
        // replaced later can be told apart.
        for (int day = 0; day < 7; ++day)
            full.insert(day, {Test::segment(hm(day + 1, 0), hm(day + 2, 0))});
        d.dialog.SetRecordParameters(1000, full);
        QCOMPARE(d.dialog.GetRecordParameters(), full);
        d.dialog.SetCurrentTemplate(3);

        // Days 0 and 5: day 5 is taken, the days between are emptied, day 6 kept.
        ScheduleDayMap sparse;
        sparse.insert(0, {Test::segment(hm(10, 0), hm(11, 0))});
        sparse.insert(5, {Test::segment(hm(12, 0), hm(13, 0))});
        // The highest key decides how far the stored week is replaced: with 5 as the highest, days
        // 0 to 5 are overwritten and day 6 keeps its 7:00 to 8:00 segment from the full map.
        d.dialog.SetRecordParameters(1000, sparse);
        const ScheduleDayMap shown = d.dialog.GetRecordParameters();
        QCOMPARE(shown.value(0), sparse.value(0));
        QCOMPARE(shown.value(5), sparse.value(5));
        QVERIFY(shown.value(1).empty());
        QVERIFY(shown.value(4).empty());
        QCOMPARE(shown.value(6), full.value(6));
        QVERIFY(!shown.contains(7));

        // Without a map the custom schedule is shown as last stored.
        d.dialog.SetCurrentTemplate(4);
        d.dialog.SetCurrentTemplate(1000);
        QCOMPARE(d.dialog.GetCurrentTemplate(), 1000);
        QCOMPARE(d.dialog.GetRecordParameters(), shown);

        // A day the dialog has no row for is no part of its data; the days before it are emptied.
        d.dialog.SetCurrentTemplate(4);
        ScheduleDayMap holidayOnly;
        holidayOnly.insert(7, {Test::segment(hm(14, 0), hm(15, 0))});
        // The highest key is 7, so days 0 to 6 are all overwritten with nothing, and the segment
        // on day 7 is dropped because this dialog has seven days.
        d.dialog.SetRecordParameters(1000, holidayOnly);
        QCOMPARE(d.dialog.GetRecordParameters(), emptyWeek(7));
        QCOMPARE(d.templates().at(11), emptyWeek(7));
    }

    // Loaded maps are fitted to the dialog's own days: surplus keys are dropped and absent ones
    // are added empty. A list shorter than the store is accepted, and templates it does not reach
    // stay empty.
    void loadingTemplates()
    {
        Dialog d;
        ScheduleDayMap withHoliday = weekWith(2, hm(1, 0), hm(2, 0));
        withHoliday.insert(7, {Test::segment(hm(5, 0), hm(6, 0))});
        ScheduleDayMap sparse;
        sparse.insert(1, {Test::segment(hm(7, 0), hm(8, 0))});
        d.dialog.AddScheduleTemplate(QList<ScheduleDayMap>{withHoliday, ScheduleDayMap(), sparse});
        QCOMPARE(d.templates().size(), 12);
        // The extra parentheses keep the commas inside the braces from being taken as macro
        // argument separators.
        QCOMPARE(d.templates().at(0).keys(), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
        QCOMPARE(d.templates().at(0).value(2), withHoliday.value(2));
        QCOMPARE(d.templates().at(1), emptyWeek(7));
        QCOMPARE(d.templates().at(2).value(1), sparse.value(1));
        QCOMPARE(d.templates().at(2).keys(), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
        // The frame is not reloaded.
        QVERIFY(d.dialog.GetRecordParameters().value(2).empty());

        // With the last argument true the dialog has an eighth day, key 7, so the segment dropped
        // above is kept and an unloaded template equals emptyWeek(8).
        ScheduleWidget holiday(ScheduleWidget::RecordOption, 1800, 1800, true);
        holiday.AddScheduleTemplate(QList<ScheduleDayMap>{withHoliday});
        QList<ScheduleDayMap> data;
        QList<bool> flags;
        holiday.GetModifiedTempData(&data, &flags);
        QCOMPARE(data.at(0).value(7), withHoliday.value(7));
        QCOMPARE(data.at(5), emptyWeek(8));
        // Selecting the template is what brings the loaded data onto the frame.
        holiday.SetCurrentTemplate(0);
        QCOMPARE(holiday.GetRecordParameters().value(7), withHoliday.value(7));
    }

    void resultsNeedTheirPointers()
    {
        Dialog d;
        // The starting values differ from what the dialog would write, twelve entries and false
        // flags, so any partial fill would be noticed.
        QList<ScheduleDayMap> data{ScheduleDayMap()};
        QList<bool> flags{true};
        d.dialog.GetModifiedTempData(&data, nullptr);
        d.dialog.GetModifiedTempData(nullptr, &flags);
        d.dialog.GetModifiedTempName(nullptr);
        QCOMPARE(data.size(), 1);
        QCOMPARE(flags, QList<bool>{true});
    }

    void templateNames()
    {
        Dialog d;
        // An index that matches no template falls back to the name of the custom schedule.
        QCOMPARE(d.dialog.GetTempTextByIndex(42), QStringLiteral("Custom"));
        QList<QString> names;
        // Fourteen names are offered for twelve places, with an empty one at 1. The empty one
        // leaves the default in place, and those at 12 and 13 are ignored.
        for (int i = 0; i < 14; ++i)
            names << (i == 1 ? QString() : QStringLiteral("Name %1").arg(i));
        d.dialog.SetTemplateName(names);
        QCOMPARE(d.names().at(0), QStringLiteral("Name 0"));
        QCOMPARE(d.names().at(1), QStringLiteral("Business Day"));
        QCOMPARE(d.names().at(11), QStringLiteral("Name 11"));
        QCOMPARE(d.names().size(), 12);
        QCOMPARE(d.dialog.GetTempTextByIndex(42), QStringLiteral("Name 11"));
        QCOMPARE(d.dialog.GetTempTextByIndex(1000), QStringLiteral("Name 11"));
        QCOMPARE(d.dialog.GetTempTextByIndex(5), QStringLiteral("Name 5"));
        QCOMPARE(d.parts.rows.at(3)->GetText(), QStringLiteral("Name 3"));
    }

    void runsModal()
    {
        Dialog d;
        d.dialog.AddScheduleTemplate(distinctTemplates(3));
        d.dialog.SetCurrentTemplate(3);
        QSignalSpy data(&d.dialog, &ScheduleWidget::SignalSaveTemplateModified);
        bool ran = false;
        // Registered before exec(), which blocks until the dialog closes. The callback does its
        // work inside that loop, and ran proves that it was called with this very dialog.
        Test::whenModal<ScheduleWidget>([&](ScheduleWidget *modal) {
            ran = modal == &d.dialog;
            d.draw(4, 200, 260);
            QTest::mouseClick(modal->GetConfirmBtn(), Qt::LeftButton);
        });
        QCOMPARE(d.dialog.exec(), int(QDialog::Accepted));
        QVERIFY(ran);
        QCOMPARE(data.count(), 1);
        // Template 3 lies beyond the three loaded ones and starts empty, so the drag must leave
        // exactly one segment. The count is cast because QCOMPARE needs both sides to have the
        // same type.
        QCOMPARE(d.templates().at(3).value(4).size(), size_t(1));
        QCOMPARE(d.templates().at(0), distinctTemplates(1).at(0));
    }

    void modalCloseAsksFromItsOwnLoop()
    {
        Dialog d;
        d.dialog.SetCurrentTemplate(3);
        // Two event loops are nested here, the dialog's and the question's. The timer ignores the
        // schedule dialog while that is the active modal widget and answers once the box is on
        // top.
        QuestionAnswerer answerer(true);
        Test::whenModal<ScheduleWidget>([&](ScheduleWidget *modal) {
            d.draw(2, 200, 260);
            QTest::mouseClick(modal->GetCloseBtn(), Qt::LeftButton);
        });
        QCOMPARE(d.dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(answerer.texts,
                 QStringList{QStringLiteral("Template was modified, do you want to exit without saving it?")});
        // Rejecting leaves the store as the last switch left it.
        QVERIFY(!d.flags().contains(true));
    }
};

QTEST_MAIN(TestTemplates)
#include "tst_templates.moc"
