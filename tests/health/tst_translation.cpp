// The library's own default texts follow the host's translator: a QTranslator
// built from english.ts at build time maps a handful of them, and each widget
// shows the translation while it is installed and the source text without it.
#include "Button/DashedPushButton.h"
#include "Button/DropDownTextButton.h"
#include "Label/Label.h"
#include "calendar/BeginEndCalendarWidget.h"
#include "calendar/CalendarTimeWidget.h"
#include "calendar/RangeDateEdit.h"
#include "calendar/SingleDateEdit.h"
#include "charts/UpLoadFrame.h"
#include "common/TestSupport.h"
#include "dialogs/BaseDialog.h"
#include "dialogs/InfoDlg.h"
#include "dialogs/ModalTipDialog.h"
#include "fields/BaseComboBox.h"
#include "fields/EditLabelWidget.h"
#include "fields/MultiComboBox.h"
#include "fields/SearchComboBox.h"
#include "foundation/Initialization.h"
#include "itemviews/ContentView.h"
#include "itemviews/DropListView.h"
#include "navigation/BasePagingCtrl.h"
#include "navigation/FancyTabBarPanel.h"
#include "navigation/GoPagingCtrl.h"
#include "schedule/ScheduleDaySelect.h"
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
#include <QtWidgets/QVBoxLayout>

#include <functional>
#include <memory>

using namespace Tovalin;

// Builds a widget into the shown host and reads one of its texts.
using TextOf = std::function<QString(QWidget *host)>;
Q_DECLARE_METATYPE(TextOf)

namespace {

template <typename T>
T *placed(QWidget *host, T *widget)
{
    host->layout()->addWidget(widget);
    host->show();
    return widget;
}

QString placeholderOf(QWidget *field, int which = 0)
{
    QStringList texts;
    for (QLineEdit *line : field->findChildren<QLineEdit *>())
        texts << line->placeholderText();
    texts.removeAll(QString());
    return texts.value(which);
}

QString pagerLabel(CGoPagingCtrl *pager, int which)
{
    QList<CLabel *> labels = pager->findChildren<CLabel *>(QString(), Qt::FindDirectChildrenOnly);
    return labels.value(which) ? labels.value(which)->text() : QString();
}

CBaseDialog *shownDialog(QWidget *host)
{
    auto *dialog = new CBaseDialog(host);
    dialog->SetSizeBtnVisible(true);
    dialog->setGeometry(100, 100, 400, 300);
    dialog->show();
    return QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
}

// "context|source" for every message of a .ts file.
QSet<QString> messagesOf(const QString &path)
{
    QSet<QString> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            messages.insert(context + QLatin1Char('|') + xml.readElementText());
    }
    return messages;
}

QString tipsTitle(CCalendarTimeWidget *panel)
{
    auto *label = panel->findChild<CLabel *>(QStringLiteral("m_TipsLabel"));
    return label ? label->GetText() : QString();
}

} // namespace

class TestTranslation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString styleSheet;
        QVERIFY(InitResource(Test::sampleBundlePath(), styleSheet, false));
        // Loaded only now, long after the library's defaults were made.
        QVERIFY2(m_translator.load(QStringLiteral(TOVALIN_TEST_TRANSLATION)), TOVALIN_TEST_TRANSLATION);
    }
    void cleanupTestCase()
    {
        QCoreApplication::removeTranslator(&m_translator);
        UninitResource();
    }
    void init() { m_host.reset(makeHost()); }
    void cleanup()
    {
        QCoreApplication::removeTranslator(&m_translator);
        m_host.reset();
    }

    void defaultTexts_data()
    {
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
            return pager->findChild<CBaseComboBox *>()->itemText(1);
        }) << "50 条/页" << "50 a page";
        QTest::newRow("pager go") << TextOf([](QWidget *host) {
            return placed(host, new CGoPagingCtrl)->findChild<CPushButton *>()->text();
        }) << "跳转" << "Go";
        QTest::newRow("search miss") << TextOf([](QWidget *host) {
            return placed(host, new CSearchComboBox)->dropListView()->contentView()->text();
        }) << "暂无结果" << "No results";
        QTest::newRow("multi-select all") << TextOf([](QWidget *host) {
            auto *box = placed(host, new CMultiComboBox);
            box->addItem(QStringLiteral("Gate"));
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
            return placed(host, new ScheduleDaySelect(nullptr, true))->DayBox(1)->text();
        }) << "Monday" << "Mon";
        QTest::newRow("capture pop-up folder") << TextOf([](QWidget *) {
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
        QCOMPARE(textOf(m_host.get()), source);
        QVERIFY(QCoreApplication::installTranslator(&m_translator));
        m_host.reset(makeHost());
        QCOMPARE(textOf(m_host.get()), translated);
    }

    // The static getters hand out what the widgets would show.
    void gettersFollowTheTranslator()
    {
        QCOMPARE(CModalTipDialog::constStrings().value(0), QStringLiteral("确定"));
        QVERIFY(QCoreApplication::installTranslator(&m_translator));
        QCOMPARE(CModalTipDialog::constStrings().mid(0, 3), QList<QString>({"OK", "取消", "Close"}));
        QCOMPARE(CBaseDialog::toolTipStrings(), QList<QString>({"Close window", "Minimize", "Maximize", "Restore"}));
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
        QVERIFY(used.size() >= 20);
        QStringList missing = (used - shipped).values();
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }

    // A text the host sets is shown as given, translator or not; setting the
    // library's source text again brings the translated default back.
    void hostTextsWin()
    {
        QVERIFY(QCoreApplication::installTranslator(&m_translator));
        const QList<QString> tips{"Shut", "Hide", "Grow", "Shrink"};
        CBaseDialog::setToolTipStrings(tips);
        SingleDateEdit::setDefaultPlaceholderText(QStringLiteral("Day of the event"));
        CGoPagingCtrl::setConstStrings({"Total %1", "%1 per page", "/ %1", "Jump"});
        auto *dialog = new CBaseDialog(m_host.get());
        auto *field = placed(m_host.get(), new SingleDateEdit);
        auto *pager = placed(m_host.get(), new CGoPagingCtrl);
        const QString closeTip = dialog->GetCloseBtn()->toolTip();
        const QString placeholder = placeholderOf(field);
        const QString go = pager->findChild<CPushButton *>()->text();
        CBaseDialog::setToolTipStrings({"关闭", "最小化", "最大化", "还原"});
        SingleDateEdit::setDefaultPlaceholderText(QStringLiteral("请选择日期"));
        CGoPagingCtrl::setConstStrings({"共%1条", "%1 条/页", "/%1页", "跳转"});
        QCOMPARE(closeTip, QStringLiteral("Shut"));
        QCOMPARE(placeholder, QStringLiteral("Day of the event"));
        QCOMPARE(go, QStringLiteral("Jump"));
        QCOMPARE(CBaseDialog::toolTipStrings().value(0), QStringLiteral("Close window"));
        QCOMPARE(SingleDateEdit::defaultPlaceholderText(), QStringLiteral("Pick a date"));
    }

private:
    static QWidget *makeHost()
    {
        auto *host = new QWidget;
        new QVBoxLayout(host);
        host->resize(700, 500);
        return host;
    }

    QTranslator m_translator;
    std::unique_ptr<QWidget> m_host;
};

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
