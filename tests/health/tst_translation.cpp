// The library's own default texts follow the host's translator: a QTranslator
// built from english.ts at build time maps a handful of them, and each widget
// shows the translation while it is installed and the source text without it,
// also a widget already shown when the translator comes or goes.
#include "Button/DashedPushButton.h"
#include "Button/DropDownTextButton.h"
#include "Label/Label.h"
#include "calendar/BeginEndCalendarWidget.h"
#include "calendar/CalendarTimeWidget.h"
#include "calendar/RangeDateEdit.h"
#include "calendar/SingleDateEdit.h"
#include "charts/Progress.h"
#include "charts/UpLoadFrame.h"
#include "common/TestSupport.h"
#include "dialogs/BaseDialog.h"
#include "dialogs/InfoDlg.h"
#include "dialogs/ModalTipDialog.h"
#include "fields/BaseComboBox.h"
#include "fields/EditLabelWidget.h"
#include "fields/MultiComboBox.h"
#include "fields/SearchComboBox.h"
#include "fields/SearchLineEdit.h"
#include "foundation/Initialization.h"
#include "itemviews/ContentView.h"
#include "itemviews/DropListView.h"
#include "navigation/BasePagingCtrl.h"
#include "navigation/FancyTabBarPanel.h"
#include "navigation/GoPagingCtrl.h"
#include "navigation/PageInfo.h"
#include "pictures/TitleBar.h"
#include "schedule/ScheduleDaySelect.h"
#include "timeslider/TimeSliderFilterPopup.h"
#include "widgets/FilterLineEdit.h"
#include "Button/PrimaryButton.h"
#include "Button/PushButton.h"

#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QTranslator>
#include <QtCore/QXmlStreamReader>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include <functional>
#include <memory>

using namespace Tovalin;

// Builds a widget into the shown host and reads one of its texts.
using TextOf = std::function<QString(QWidget *host)>;
// Lets QVariant hold the callback, which QTest::addColumn and QFETCH need to carry it from the
// data function to the test. The macro specialises a Qt template, so it has to stand at global
// scope, outside the anonymous namespace below, and before the first use of the type in a column.
Q_DECLARE_METATYPE(TextOf)

// Builds a widget into the shown host once; the reader it hands back reads
// one of its texts each time it is called.
using Reader = std::function<QString()>;
using ShownText = std::function<Reader(QWidget *host)>;
// A second declaration is possible because ShownText returns a Reader and TextOf a QString, so the
// two are distinct types. Giving both the same signature would make this a redefinition.
Q_DECLARE_METATYPE(ShownText)

namespace {

// Returns the pointer with its concrete type, so a row can build, place and query a widget in one
// expression. The host must already have a layout, which makeHost() gives it.
template <typename T>
T *placed(QWidget *host, T *widget)
{
    // Adding to the layout also makes the host the widget's parent, so rows may pass a widget made
    // without a parent and it is deleted when m_host is reset.
    host->layout()->addWidget(widget);
    host->show();
    return widget;
}

// Gathers the placeholders of the line edits found below the field and picks one by position. An
// index past the end gives an empty string, so a lost placeholder shows up as a failed comparison
// and not as a crash.
QString placeholderOf(QWidget *field, int which = 0)
{
    QStringList texts;
    for (QLineEdit *line : field->findChildren<QLineEdit *>())
        texts << line->placeholderText();
    // Empty placeholders go before the index is applied, so "which" counts just the line edits
    // that show something. In the date range rows, index 1 is therefore the second visible hint,
    // "结束日期".
    texts.removeAll(QString());
    return texts.value(which);
}

// Reads a label of the pager by its position among the children: the rows below use 0 for the
// total and 1 for the page count. Adding a label in front of these in the pager would shift both.
QString pagerLabel(CGoPagingCtrl *pager, int which)
{
    // The search stops at direct children, so labels nested inside the pager's own child widgets
    // do not disturb the positions.
    QList<CLabel *> labels = pager->findChildren<CLabel *>(QString(), Qt::FindDirectChildrenOnly);
    return labels.value(which) ? labels.value(which)->text() : QString();
}

// Gives back a dialog that is really on screen, or null when the window is not exposed before the
// wait times out. Callers turn null into an empty text, which fails their row. The dialog is a
// child of the host and goes away with it.
CBaseDialog *shownDialog(QWidget *host)
{
    auto *dialog = new CBaseDialog(host);
    dialog->SetSizeBtnVisible(true);
    dialog->setGeometry(100, 100, 400, 300);
    dialog->show();
    // show() does not wait for the window system. The restore row sends a mouse click next, so the
    // window has to be exposed before it is handed out.
    return QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
}

// "context|source" for every message of a .ts file.
QSet<QString> messagesOf(const QString &path)
{
    // A file that cannot be opened gives an empty set and no error, so callers must guard against
    // an empty result themselves, as shippedListHoldsThem() does with its minimum size.
    QSet<QString> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    // Holds the last context name seen. It is right for a message because a .ts file puts the name
    // of a context ahead of its messages.
    QString context;
    // atEnd() is also true after a parse error, so malformed XML ends the loop with the messages
    // read up to that point.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // readElementText() moves on to the closing tag, so the loop carries on behind the
        // element. A context A holding the source B yields "A|B". Keeping the context in the key
        // matters because one source text can belong to several widgets. A message's
        // disambiguating comment is not part of the key.
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            messages.insert(context + QLatin1Char('|') + xml.readElementText());
    }
    return messages;
}

// Qt posts QEvent::LanguageChange to the windows when a translator comes or goes.
void deliverLanguageChange()
{
    // The events wait in the queue until the event loop runs. Without this pass a reader called
    // straight after installing or removing the translator would still see the old text.
    QCoreApplication::processEvents();
}

// Finds the title label by its object name, so that name is part of what the calendar rows rely
// on. A panel without it gives an empty text and fails the comparison.
QString tipsTitle(CCalendarTimeWidget *panel)
{
    auto *label = panel->findChild<CLabel *>(QStringLiteral("m_TipsLabel"));
    return label ? label->GetText() : QString();
}

} // namespace

// Tests the translator in two ways: defaultTexts() builds new widgets after installing it, while
// the tests that go through checkAcrossLanguageChanges() keep one widget through the change. Qt
// Test calls init() and cleanup() around each data row, so a row starts with a new host and
// without the translator.
class TestTranslation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString styleSheet;
        // A failed check in initTestCase() makes Qt Test skip the test functions, so they do not
        // run without the library's resources.
        QVERIFY(InitResource(Test::sampleBundlePath(), styleSheet, false));
        // Loaded only now, long after the library's defaults were made.
        QVERIFY2(m_translator.load(QStringLiteral(TOVALIN_TEST_TRANSLATION)), TOVALIN_TEST_TRANSLATION);
    }
    void cleanupTestCase()
    {
        // Removing a translator that is not installed just returns false, so this is harmless
        // after cleanup() has already done it.
        QCoreApplication::removeTranslator(&m_translator);
        UninitResource();
    }
    // The host is renewed per data row, so widgets and layout entries of one row cannot reach the
    // next.
    void init() { m_host.reset(makeHost()); }
    void cleanup()
    {
        // This has to be done here and not at the end of a test, because a failing QCOMPARE or
        // QVERIFY returns from the test function at once. A translator left installed would spoil
        // the "source" half of the following row.
        QCoreApplication::removeTranslator(&m_translator);
        m_host.reset();
    }

    void defaultTexts_data()
    {
        // The callback is run twice for a row, first without and then with the translator, so it
        // has to build its widget from the host it is given and keep nothing between calls. One
        // source text may have several translations: "确定" is "OK" in the message dialog and "Done"
        // in the calendar, so a row also fails if the two lookups are mixed up.
        QTest::addColumn<TextOf>("textOf");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translated");

        QTest::newRow("message confirm") << TextOf([](QWidget *host) {
            auto *dialog = new CModalTipDialog(host);
            dialog->setDialogModel(CModalTipDialog::Error);
            dialog->GetConfirmBtn()->show();
            return dialog->GetConfirmBtn()->text();
        }) << "确定" << "OK";
        QTest::newRow("message close") << TextOf([](QWidget *host) {
            auto *dialog = new CModalTipDialog(host);
            dialog->setDialogModel(CModalTipDialog::Error);
            return dialog->GetCancelBtn()->text();
        }) << "关闭" << "Close";
        QTest::newRow("message heading") << TextOf([](QWidget *host) {
            auto *dialog = new CModalTipDialog(host);
            dialog->setDialogModel(CModalTipDialog::Error);
            return dialog->windowTitle();
        }) << "错误" << "Error";
        QTest::newRow("title bar close") << TextOf([](QWidget *host) {
            auto *dialog = new CBaseDialog(host);
            dialog->SetContentWnd(new QWidget);
            return dialog->GetCloseBtn()->toolTip();
        }) << "关闭" << "Close window";
        QTest::newRow("title bar minimise") << TextOf([](QWidget *host) {
            auto *dialog = new CBaseDialog(host);
            // The button is looked up by object name and used directly, so the dialog must keep a
            // child called m_pDialogMinBtn.
            return dialog->findChild<QPushButton *>(QStringLiteral("m_pDialogMinBtn"))->toolTip();
        }) << "最小化" << "Minimize";
        QTest::newRow("title bar maximise") << TextOf([](QWidget *host) {
            CBaseDialog *dialog = shownDialog(host);
            return dialog ? dialog->GetSizeBtn()->toolTip() : QString();
        }) << "最大化" << "Maximize";
        QTest::newRow("title bar restore") << TextOf([](QWidget *host) {
            CBaseDialog *dialog = shownDialog(host);
            if (!dialog)
                return QString();
            // The restore tip belongs to the maximised state, so the dialog is first maximised
            // through its own button. If the click did not maximise it, the next line returns an
            // empty text and the row fails instead of reading the tip of the other state.
            QTest::mouseClick(dialog->GetSizeBtn(), Qt::LeftButton);
            return dialog->IsMaximize() ? dialog->GetSizeBtn()->toolTip() : QString();
        }) << "还原" << "Restore";
        QTest::newRow("calendar confirm") << TextOf([](QWidget *host) {
            return placed(host, new CCalendarTimeWidget)->GetConfirmBtn()->text();
        }) << "确定" << "Done";
        QTest::newRow("calendar today") << TextOf([](QWidget *host) {
            return placed(host, new CCalendarTimeWidget)->GetCurrentBtn()->text();
        }) << "今天" << "Today";
        QTest::newRow("range calendar begin title") << TextOf([](QWidget *host) {
            return tipsTitle(placed(host, new CBeginEndCalendarWidget)->GetBeginCalendarWidget());
        }) << "开始时间" << "Start";
        QTest::newRow("range calendar today") << TextOf([](QWidget *host) {
            return placed(host, new CBeginEndCalendarWidget)->GetTodayBtn()->text();
        }) << "今天" << "Today";
        QTest::newRow("range calendar reversed") << TextOf([](QWidget *host) {
            auto *widget = placed(host, new CBeginEndCalendarWidget);
            // The begin, 20 November, lies after the end, 10 November. This reversed range is what
            // brings up the message in the bottom label.
            widget->SetDate(QDate(2019, 11, 20), QDate(2019, 11, 10));
            return widget->GetBottomLabel()->GetText();
        }) << "结束时间不能早于开始时间" << "The end is before the start";
        QTest::newRow("date field") << TextOf([](QWidget *host) {
            return placeholderOf(placed(host, new SingleDateEdit));
        }) << "请选择日期" << "Pick a date";
        QTest::newRow("date range end") << TextOf([](QWidget *host) {
            return placeholderOf(placed(host, new RangeDateEdit), 1);
        }) << "结束日期" << "To";
        QTest::newRow("pager group tip") << TextOf([](QWidget *host) {
            auto *pager = placed(host, new CBasePagingCtrl);
            return pager->findChild<QAbstractButton *>(QStringLiteral("nextGroupButton"))->toolTip();
        }) << "向后五页" << "Five pages on";
        QTest::newRow("pager total") << TextOf([](QWidget *host) {
            auto *pager = placed(host, new CGoPagingCtrl);
            // With 101 entries at 20 to a page there are five full pages and one entry left over,
            // so the page label in the next row reads "/6页". An even 100 would give 5 and would
            // not show the rounding up. At 50 to a page it would be 3, so the first size in the
            // list is the one in force.
            pager->setNumber(101, {20, 50});
            return pagerLabel(pager, 0);
        }) << "共101条" << "101 in all";
        QTest::newRow("pager pages") << TextOf([](QWidget *host) {
            auto *pager = placed(host, new CGoPagingCtrl);
            pager->setNumber(101, {20, 50});
            return pagerLabel(pager, 1);
        }) << "/6页" << "of 6";
        QTest::newRow("pager page size") << TextOf([](QWidget *host) {
            auto *pager = placed(host, new CGoPagingCtrl);
            pager->setNumber(101, {20, 50});
            // Index 1 is the second size passed to setNumber(), 50, which gives "50 条/页".
            return pager->findChild<CBaseComboBox *>()->itemText(1);
        }) << "50 条/页" << "50 a page";
        QTest::newRow("pager go") << TextOf([](QWidget *host) {
            return placed(host, new CGoPagingCtrl)->findChild<CPushButton *>()->text();
        }) << "跳转" << "Go";
        QTest::newRow("search miss") << TextOf([](QWidget *host) {
            // No item is added and no search is run: the text is read from the content view just
            // as the box creates it.
            return placed(host, new CSearchComboBox)->dropListView()->contentView()->text();
        }) << "暂无结果" << "No results";
        QTest::newRow("multi-select all") << TextOf([](QWidget *host) {
            auto *box = placed(host, new CMultiComboBox);
            box->addItem(QStringLiteral("Gate"));
            // The entry for everything goes in front of the host's items, so index 0 is the
            // library's text and "Gate" comes after it.
            box->showAllItem(true);
            return box->itemText(0);
        }) << "全部" << "Everything";
        QTest::newRow("tag strip") << TextOf([](QWidget *host) {
            return placed(host, new CEditLabelWidget)->findChild<CDashedPushButton *>()->text();
        }) << "新增标签" << "New tag";
        QTest::newRow("tab panel menu") << TextOf([](QWidget *host) {
            auto *panel = placed(host, new CFancyTabBarPanel);
            return panel->findChild<CDropDownTextButton *>(QStringLiteral("linkButton"))->text();
        }) << "全部" << "All tabs";
        QTest::newRow("schedule day box") << TextOf([](QWidget *host) {
            // The source text here is English, so the translation maps one English text to
            // another: day 1 goes from "Monday" to "Mon".
            return placed(host, new ScheduleDaySelect(nullptr, true))->DayBox(1)->text();
        }) << "Monday" << "Mon";
        QTest::newRow("capture pop-up folder") << TextOf([](QWidget *) {
            // The pop-up comes from a static getter and not from the host, so the new host does
            // not renew its texts. This row also runs no event loop between installing the
            // translator and reading, so the texts are looked up again by hand.
            CInfoDlg::retranslateUi();
            CInfoDlg *popup = CInfoDlg::GetInforDlg();
            auto *button = popup->findChild<QAbstractButton *>(QStringLiteral("m_pOpenBtn"));
            return button ? button->text() : QString();
        }) << "Open Folder..." << "Show in folder";
        QTest::newRow("upload failed") << TextOf([](QWidget *host) {
            return placed(host, new CUpLoadFrame(host))->toolTip();
        }) << "上传失败" << "Upload failed";
    }
    void defaultTexts()
    {
        QFETCH(TextOf, textOf);
        QFETCH(QString, source);
        QFETCH(QString, translated);
        // The source text is checked first, while no translator is installed. The pager total, for
        // example, has to read "共101条" here and "101 in all" in the last comparison.
        QCOMPARE(textOf(m_host.get()), source);
        QVERIFY(QCoreApplication::installTranslator(&m_translator));
        // The new host deletes the widgets of the first call, so the second call reads a widget
        // that was built with the translator in place. Widgets that live through the change are
        // left to shownWidgetsFollow().
        m_host.reset(makeHost());
        QCOMPARE(textOf(m_host.get()), translated);
    }

    // The static getters hand out what the widgets would show.
    void gettersFollowTheTranslator()
    {
        // Read before the translator is installed, to show that the getter looks the text up at
        // each call and does not keep its first answer.
        QCOMPARE(CModalTipDialog::constStrings().value(0), QStringLiteral("确定"));
        QVERIFY(QCoreApplication::installTranslator(&m_translator));
        // "取消" stays as it is in the expected list: a text without a translation falls back to its
        // source, so a partly filled translator mixes both languages.
        QCOMPARE(CModalTipDialog::constStrings().mid(0, 3), QList<QString>({"OK", "取消", "Close"}));
        QCOMPARE(CBaseDialog::toolTipStrings(), QList<QString>({"Close window", "Minimize", "Maximize", "Restore"}));
        // Position 3 is the caption of the jump button, the same place that "Jump" takes in the
        // list hostTextsWin() sets.
        QCOMPARE(CGoPagingCtrl::constStrings().value(3), QStringLiteral("Go"));
        QCOMPARE(CCalendarTimeWidget::confirmText(), QStringLiteral("Done"));
        QCOMPARE(SingleDateEdit::defaultPlaceholderText(), QStringLiteral("Pick a date"));
        QCOMPARE(RangeDateEdit::defaultBeginPlaceholderText(), QStringLiteral("From"));
    }

    // The list the build ships for translators names these texts in the
    // contexts the widgets above look them up in.
    void shippedListHoldsThem()
    {
        const QSet<QString> shipped = messagesOf(QStringLiteral(TOVALIN_UNTRANSLATED_TS));
        const QSet<QString> used = messagesOf(QStringLiteral(TOVALIN_TEST_DATA_DIR "/english.ts"));
        // Guards the subtraction below: an unreadable or nearly empty english.ts would leave
        // nothing missing and let the test pass without checking anything.
        QVERIFY(used.size() >= 20);
        // Messages are compared with their context, so a text that the shipped list holds under
        // another context still counts as missing. An unreadable shipped list leaves the whole
        // used set missing and fails.
        QStringList missing = (used - shipped).values();
        // A QSet has no fixed order, so sorting keeps the failure message the same from run to
        // run.
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }

    // A text the host sets is shown as given, translator or not; setting the
    // library's source text again brings the translated default back.
    void hostTextsWin()
    {
        // Installed before the host's texts are set, so these have to win over a translation that
        // is already available.
        QVERIFY(QCoreApplication::installTranslator(&m_translator));
        const QList<QString> tips{"Shut", "Hide", "Grow", "Shrink"};
        // These setters are static and work on defaults shared by the whole process, so they come
        // before the widgets are made, and they have to be undone before the test ends.
        CBaseDialog::setToolTipStrings(tips);
        SingleDateEdit::setDefaultPlaceholderText(QStringLiteral("Day of the event"));
        // The order is total, page size, page count and jump caption, and %1 marks where the pager
        // puts its number.
        CGoPagingCtrl::setConstStrings({"Total %1", "%1 per page", "/ %1", "Jump"});
        auto *dialog = new CBaseDialog(m_host.get());
        auto *field = placed(m_host.get(), new SingleDateEdit);
        auto *pager = placed(m_host.get(), new CGoPagingCtrl);
        // The texts are copied out first and compared only after the defaults are restored. A
        // failing QCOMPARE leaves the function at once, and doing it earlier would leave "Shut" or
        // "Jump" behind for the tests that follow.
        const QString closeTip = dialog->GetCloseBtn()->toolTip();
        const QString placeholder = placeholderOf(field);
        const QString go = pager->findChild<CPushButton *>()->text();
        // The source texts are put back, not their translations, because it is the source text
        // that counts as the default again. With the translator still installed, toolTipStrings()
        // then starts with "Close window" and not with "关闭".
        CBaseDialog::setToolTipStrings({"关闭", "最小化", "最大化", "还原"});
        SingleDateEdit::setDefaultPlaceholderText(QStringLiteral("请选择日期"));
        CGoPagingCtrl::setConstStrings({"共%1条", "%1 条/页", "/%1页", "跳转"});
        QCOMPARE(closeTip, QStringLiteral("Shut"));
        QCOMPARE(placeholder, QStringLiteral("Day of the event"));
        QCOMPARE(go, QStringLiteral("Jump"));
        QCOMPARE(CBaseDialog::toolTipStrings().value(0), QStringLiteral("Close window"));
        QCOMPARE(SingleDateEdit::defaultPlaceholderText(), QStringLiteral("Pick a date"));
    }

    // Widgets made and shown before the translator is installed take the
    // translation when it comes and the source text again when it goes.
    void shownWidgetsFollow_data()
    {
        // The outer callback runs once and builds the widget; the Reader it returns is called
        // three times on that same widget. It captures a plain pointer by value, which stays valid
        // because m_host is not reset until cleanup().
        QTest::addColumn<ShownText>("shown");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("translated");

        QTest::newRow("message confirm") << ShownText([](QWidget *host) -> Reader {
            auto *dialog = new CModalTipDialog(host);
            dialog->setDialogModel(CModalTipDialog::Tip);
            return [dialog] { return dialog->GetConfirmBtn()->text(); };
        }) << "确定" << "OK";
        QTest::newRow("message heading") << ShownText([](QWidget *host) -> Reader {
            auto *dialog = new CModalTipDialog(host);
            dialog->setDialogModel(CModalTipDialog::Error);
            return [dialog] { return dialog->windowTitle(); };
        }) << "错误" << "Error";
        QTest::newRow("title bar close") << ShownText([](QWidget *host) -> Reader {
            auto *dialog = new CBaseDialog(host);
            return [dialog] { return dialog->GetCloseBtn()->toolTip(); };
        }) << "关闭" << "Close window";
        QTest::newRow("title bar maximise") << ShownText([](QWidget *host) -> Reader {
            CBaseDialog *dialog = shownDialog(host);
            // A dialog that did not reach the screen is passed on as null, and the reader turns it
            // into an empty text so that the first comparison fails.
            return [dialog] { return dialog ? dialog->GetSizeBtn()->toolTip() : QString(); };
        }) << "最大化" << "Maximize";
        QTest::newRow("dialog cancel") << ShownText([](QWidget *host) -> Reader {
            auto *dialog = new CProgress(host);
            return [dialog] { return dialog->GetCancelBtn()->text(); };
        }) << "Cancel" << "Dismiss";
        QTest::newRow("progress title") << ShownText([](QWidget *host) -> Reader {
            auto *dialog = new CProgress(host);
            return [dialog] { return dialog->GetTitle(); };
        }) << "Progress" << "Working";
        QTest::newRow("calendar confirm") << ShownText([](QWidget *host) -> Reader {
            auto *panel = placed(host, new CCalendarTimeWidget);
            return [panel] { return panel->GetConfirmBtn()->text(); };
        }) << "确定" << "Done";
        QTest::newRow("range calendar begin title") << ShownText([](QWidget *host) -> Reader {
            auto *widget = placed(host, new CBeginEndCalendarWidget);
            return [widget] { return tipsTitle(widget->GetBeginCalendarWidget()); };
        }) << "开始时间" << "Start";
        QTest::newRow("range calendar reversed") << ShownText([](QWidget *host) -> Reader {
            auto *widget = placed(host, new CBeginEndCalendarWidget);
            // The reversed range is set once, before the translator comes. The message already on
            // show has to change without another SetDate().
            widget->SetDate(QDate(2019, 11, 20), QDate(2019, 11, 10));
            return [widget] { return widget->GetBottomLabel()->GetText(); };
        }) << "结束时间不能早于开始时间" << "The end is before the start";
        QTest::newRow("date field") << ShownText([](QWidget *host) -> Reader {
            auto *field = placed(host, new SingleDateEdit);
            return [field] { return placeholderOf(field); };
        }) << "请选择日期" << "Pick a date";
        QTest::newRow("date range end") << ShownText([](QWidget *host) -> Reader {
            auto *field = placed(host, new RangeDateEdit);
            return [field] { return placeholderOf(field, 1); };
        }) << "结束日期" << "To";
        QTest::newRow("pager group tip") << ShownText([](QWidget *host) -> Reader {
            auto *pager = placed(host, new CBasePagingCtrl);
            auto *button = pager->findChild<QAbstractButton *>(QStringLiteral("nextGroupButton"));
            // The button itself is captured, so the pager has to change the text in place. If it
            // rebuilt its buttons on a language change, this pointer would be left dangling.
            return [button] { return button->toolTip(); };
        }) << "向后五页" << "Five pages on";
        QTest::newRow("pager total") << ShownText([](QWidget *host) -> Reader {
            auto *pager = placed(host, new CGoPagingCtrl);
            // The numbers are given once, so the pager has to keep them and fill them into the new
            // pattern: "共101条" becomes "101 in all" without a second setNumber().
            pager->setNumber(101, {20, 50});
            return [pager] { return pagerLabel(pager, 0); };
        }) << "共101条" << "101 in all";
        QTest::newRow("pager pages") << ShownText([](QWidget *host) -> Reader {
            auto *pager = placed(host, new CGoPagingCtrl);
            pager->setNumber(101, {20, 50});
            return [pager] { return pagerLabel(pager, 1); };
        }) << "/6页" << "of 6";
        QTest::newRow("pager page size") << ShownText([](QWidget *host) -> Reader {
            auto *pager = placed(host, new CGoPagingCtrl);
            pager->setNumber(101, {20, 50});
            // The combo box is looked up at each read, so this row holds whether the pager changes
            // the entries in place or builds the box anew, as long as 50 remains the second size.
            return [pager] { return pager->findChild<CBaseComboBox *>()->itemText(1); };
        }) << "50 条/页" << "50 a page";
        QTest::newRow("pager go") << ShownText([](QWidget *host) -> Reader {
            auto *button = placed(host, new CGoPagingCtrl)->findChild<CPushButton *>();
            return [button] { return button->text(); };
        }) << "跳转" << "Go";
        QTest::newRow("search miss") << ShownText([](QWidget *host) -> Reader {
            auto *box = placed(host, new CSearchComboBox);
            return [box] { return box->dropListView()->contentView()->text(); };
        }) << "暂无结果" << "No results";
        QTest::newRow("multi-select all") << ShownText([](QWidget *host) -> Reader {
            auto *box = placed(host, new CMultiComboBox);
            box->addItem(QStringLiteral("Gate"));
            box->showAllItem(true);
            // The library's entry has to be replaced at its place in front. If the translation
            // were added as a further entry, index 0 would still read "全部".
            return [box] { return box->itemText(0); };
        }) << "全部" << "Everything";
        QTest::newRow("tag strip") << ShownText([](QWidget *host) -> Reader {
            auto *button = placed(host, new CEditLabelWidget)->findChild<CDashedPushButton *>();
            return [button] { return button->text(); };
        }) << "新增标签" << "New tag";
        QTest::newRow("tab panel menu") << ShownText([](QWidget *host) -> Reader {
            auto *panel = placed(host, new CFancyTabBarPanel);
            auto *button = panel->findChild<CDropDownTextButton *>(QStringLiteral("linkButton"));
            return [button] { return button->text(); };
        }) << "全部" << "All tabs";
        QTest::newRow("schedule day box") << ShownText([](QWidget *host) -> Reader {
            auto *select = placed(host, new ScheduleDaySelect(nullptr, true));
            return [select] { return select->DayBox(1)->text(); };
        }) << "Monday" << "Mon";
        QTest::newRow("upload failed") << ShownText([](QWidget *host) -> Reader {
            auto *frame = placed(host, new CUpLoadFrame(host));
            return [frame] { return frame->toolTip(); };
        }) << "上传失败" << "Upload failed";
        QTest::newRow("filter placeholder") << ShownText([](QWidget *host) -> Reader {
            auto *edit = placed(host, new CFilterLineEdit);
            return [edit] { return edit->fullPlaceholder(); };
        }) << "Filter" << "Narrow down";
        QTest::newRow("filter clear tip") << ShownText([](QWidget *host) -> Reader {
            auto *edit = placed(host, new CFilterLineEdit);
            return [edit] { return edit->ButtonToolTip(); };
        }) << "Clear Text" << "Empty the field";
        // The search field's own placeholder stands over its filter edit's.
        QTest::newRow("search placeholder") << ShownText([](QWidget *host) -> Reader {
            // The inner edit has a default of its own, "Filter", which the search field covers
            // with "Search". After the change it has to read "Find"; "Narrow down" would mean that
            // the inner edit had gone back to its own default.
            auto *edit = placed(host, new CSearchLineEdit)->findChild<CFilterLineEdit *>();
            return [edit] { return edit->fullPlaceholder(); };
        }) << "Search" << "Find";
        QTest::newRow("title bar fold tip") << ShownText([](QWidget *host) -> Reader {
            auto *bar = placed(host, new CTitleBar(QStringLiteral("Cameras"), 0));
            auto *button = bar->findChild<QPushButton *>(QStringLiteral("m_pExpandButton"));
            return [button] { return button->toolTip(); };
        }) << "Shrink" << "Fold";
        QTest::newRow("page strip next") << ShownText([](QWidget *host) -> Reader {
            auto *button = placed(host, new CPageInfo)->findChild<QPushButton *>(QStringLiteral("nextButton"));
            return [button] { return button->text(); };
        }) << "Next" << "Onwards";
        // The library's caption before the host's storage name.
        QTest::newRow("storage choice") << ShownText([](QWidget *host) -> Reader {
            auto *popup = placed(host, new CTimeSliderFilterPopup);
            StorageSetting setting;
            setting.bMainShow = true;
            setting.strMainName = QStringLiteral("Disk A");
            // "Disk A" is the host's name and appears unchanged in both texts, while the part in
            // front comes from the library. The separator is translated along with it: "Main
            // Storage_" turns into "Main storage: ".
            popup->SetStorageSetting(setting, 0, 0);
            // Takes the first radio button found in the pop-up, or null if there is none, which
            // the reader reports as an empty text.
            auto *choice = popup->findChildren<QRadioButton *>().value(0);
            return [choice] { return choice ? choice->text() : QString(); };
        }) << "Main Storage_Disk A" << "Main storage: Disk A";
        QTest::newRow("capture pop-up folder") << ShownText([](QWidget *) -> Reader {
            // Unlike the row of the same name in defaultTexts(), nothing asks the pop-up to look
            // its texts up again, so the language change alone has to do it.
            auto *button = CInfoDlg::GetInforDlg()->findChild<QAbstractButton *>(QStringLiteral("m_pOpenBtn"));
            return [button] { return button ? button->text() : QString(); };
        }) << "Open Folder..." << "Show in folder";
    }
    // The helper is the sole statement on purpose of its checks: a failed QCOMPARE there returns
    // from the helper and not from this function, so code placed after the call would still run.
    void shownWidgetsFollow() { checkAcrossLanguageChanges(); }

    // A text the host put in place of the library's stays through language
    // changes; the library's source text set again counts as its default.
    void hostTextsStayShown_data()
    {
        // For a text set by the host, "before" and "translated" are the same, so the row fails as
        // soon as a language change puts the library's text back. The last row is the exception.
        QTest::addColumn<ShownText>("shown");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("translated");

        QTest::newRow("filter placeholder") << ShownText([](QWidget *host) -> Reader {
            auto *edit = placed(host, new CFilterLineEdit);
            edit->setPlaceholder(QStringLiteral("Gate name"));
            return [edit] { return edit->fullPlaceholder(); };
        }) << "Gate name" << "Gate name";
        QTest::newRow("search placeholder") << ShownText([](QWidget *host) -> Reader {
            auto *edit = placed(host, new CSearchLineEdit)->findChild<CFilterLineEdit *>();
            // The host's text goes straight into the inner edit, so it has to hold against both
            // the search field's default and the edit's own.
            edit->setPlaceholder(QStringLiteral("Cameras"));
            return [edit] { return edit->fullPlaceholder(); };
        }) << "Cameras" << "Cameras";
        QTest::newRow("dialog title") << ShownText([](QWidget *host) -> Reader {
            auto *dialog = new CProgress(host);
            dialog->SetTitle(QStringLiteral("Copying"));
            return [dialog] { return dialog->GetTitle(); };
        }) << "Copying" << "Copying";
        QTest::newRow("dialog cancel") << ShownText([](QWidget *host) -> Reader {
            auto *dialog = new CProgress(host);
            dialog->SetCancelBtnText(QStringLiteral("Stop"));
            return [dialog] { return dialog->GetCancelBtn()->text(); };
        }) << "Stop" << "Stop";
        QTest::newRow("message confirm") << ShownText([](QWidget *host) -> Reader {
            auto *dialog = new CModalTipDialog(host);
            dialog->setDialogModel(CModalTipDialog::Tip);
            // Set after the dialog model, so that the host's caption is the last one written
            // before the translator comes.
            dialog->SetConfirmBtnText(QStringLiteral("Delete"));
            return [dialog] { return dialog->GetConfirmBtn()->text(); };
        }) << "Delete" << "Delete";
        QTest::newRow("message heading") << ShownText([](QWidget *host) -> Reader {
            auto *dialog = new CModalTipDialog(host);
            dialog->setDialogModel(CModalTipDialog::Error);
            dialog->setWindowTitle(QStringLiteral("Camera offline"));
            return [dialog] { return dialog->windowTitle(); };
        }) << "Camera offline" << "Camera offline";
        QTest::newRow("upload tip") << ShownText([](QWidget *host) -> Reader {
            auto *frame = placed(host, new CUpLoadFrame(host));
            frame->setToolTip(QStringLiteral("Retry later"));
            return [frame] { return frame->toolTip(); };
        }) << "Retry later" << "Retry later";
        QTest::newRow("source text set again") << ShownText([](QWidget *host) -> Reader {
            auto *edit = placed(host, new CFilterLineEdit);
            edit->setPlaceholder(QStringLiteral("Gate name"));
            // The second call replaces "Gate name" with the library's own source text. The edit
            // then has to treat it as its default, so it shows "Narrow down" while the translator
            // is installed and "Filter" once it is gone.
            edit->setPlaceholder(QStringLiteral("Filter"));
            return [edit] { return edit->fullPlaceholder(); };
        }) << "Filter" << "Narrow down";
    }
    void hostTextsStayShown() { checkAcrossLanguageChanges(); }

private:
    // The text is "before" without a translator, "translated" once one is
    // installed, and "before" again when it is removed, on the same widget.
    void checkAcrossLanguageChanges()
    {
        QFETCH(ShownText, shown);
        QFETCH(QString, before);
        QFETCH(QString, translated);
        // Builds the widget while no translator is installed; the rest of the function works on
        // this one widget.
        const Reader read = shown(m_host.get());
        QCOMPARE(read(), before);
        // installTranslator() reports failure for an empty translator, so a failed load is not
        // mistaken for a widget that does not follow.
        QVERIFY(QCoreApplication::installTranslator(&m_translator));
        deliverLanguageChange();
        QCOMPARE(read(), translated);
        // removeTranslator() returns true only if the translator was installed, which confirms
        // that the text above was read with it in place.
        QVERIFY(QCoreApplication::removeTranslator(&m_translator));
        deliverLanguageChange();
        // Going back needs the widget to look its text up again from the source. One that merely
        // overwrote its text with the translation would still show "50 a page" here instead of "50
        // 条/页".
        QCOMPARE(read(), before);
    }

    // The host has no parent, so the caller owns it; both callers hand it to m_host. It stays
    // hidden until placed() shows it.
    static QWidget *makeHost()
    {
        auto *host = new QWidget;
        // A layout constructed with a widget installs itself there and is owned by it, so the
        // pointer need not be kept. placed() depends on it.
        new QVBoxLayout(host);
        host->resize(700, 500);
        return host;
    }

    // Loaded once and installed by the tests as they need it. The application keeps just a pointer
    // to an installed translator, so this object has to outlive its installation.
    QTranslator m_translator;
    // Sole owner of the widgets a row builds into it, dialogs included, since they are its
    // children. It is declared after the translator and so destroyed before it.
    std::unique_ptr<QWidget> m_host;
};

// Provides main() with the QApplication that widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
