// The host snippets of README.md, compiled and run under the sample theme.
// Each test holds one snippet between the marker comments exactly as the
// README prints it (same lines, same four-space indent); the lines before
// it give the snippet its host (a parent, a file), the lines after it drive
// the widgets as a user would and check what the snippet promises. Every
// snippet must run without a single Qt warning, and
// readmePrintsEverySnippet keeps the README and this file in step.
#include "common/LookSupport.h"
#include "common/TestSupport.h"

#include "Button/PushButton.h"
#include "Button/RadioGroup.h"
#include "Button/SwitchControl.h"
#include "calendar/CalendarModel.h"
#include "calendar/CalendarView.h"
#include "calendar/CalendarWidget.h"
#include "charts/HollowPieChart.h"
#include "dialogs/BaseDialogWithBottom.h"
#include "dialogs/WarningDlg.h"
#include "fields/IPLineEdit.h"
#include "fields/MultiComboBox.h"
#include "foundation/IconFontLoader.h"
#include "foundation/Initialization.h"
#include "foundation/StyleSheetManager.h"
#include "foundation/SvgUtils.h"
#include "itemviews/AbstractItemView.h"
#include "itemviews/HeaderView.h"
#include "itemviews/StandardItemModel.h"
#include "navigation/GoPagingCtrl.h"
#include "navigation/PageInfo.h"
#include "pictures/PicBaseLabel.h"
#include "pictures/PicLabelList.h"
#include "schedule/ScheduleWidget.h"
#include "timeslider/SingleChartView.h"
#include "timeslider/SingleTimeSlider.h"
#include "videolayout/WidgetLayoutMgr.h"
#include "widgets/LineEdit.h"
#include "widgets/TitleWidget.h"
#include "widgets/Widget.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QPluginLoader>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace {

// Clicks the confirm button of each of the next count modal dialogs once
// it shows, as the user does.
void confirmNextDialogs(int count)
{
    // exec() blocks its caller, so the clicks have to come from a timer that fires inside the
    // dialog's own event loop. The parent is qApp, not the test, because the timer must outlive
    // this function. Call this before exec(), with a count of at least 1: zero is tested only
    // after a decrement.
    auto *poll = new QTimer(qApp);
    poll->setInterval(10);
    // The lambda is mutable because it keeps its own copy of count, which goes down from tick to
    // tick. With a count of 2 the first click leaves 1 and the timer goes on for the next dialog;
    // the second leaves 0 and ends it.
    QObject::connect(poll, &QTimer::timeout, [poll, count]() mutable {
        auto *dialog = qobject_cast<Tovalin::CBaseDialogWithBottom *>(QApplication::activeModalWidget());
        // The cast gives null when no modal widget is up or when it is of another class. Such a
        // tick does nothing and the next one, 10 ms later, looks again, so a dialog that is slow
        // to show is not missed.
        if (!dialog || !dialog->isVisible() || !dialog->GetConfirmBtn()->isVisible())
            return;
        QTest::mouseClick(dialog->GetConfirmBtn(), Qt::LeftButton);
        // The lambda runs from the timer's own signal, so a plain delete would destroy it while it
        // is still executing. deleteLater waits until control is back in an event loop.
        if (--count == 0)
            poll->deleteLater();
    });
    poll->start();
}

// A capture as a host stores one: a file of a sky over a road.
QString writeCapture(const QString &folder, int number)
{
    // Returns the path of the written PNG, or an empty string when saving fails. The sky fills the
    // whole image first, and the road then covers its lowest 40 of 120 rows.
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(QColor(90, 130, 170));
    // The painter is a temporary that ends with this statement, so painting is finished before
    // save() reads the image. The hue steps by 37 degrees and wraps at 360: number 1 gives 37,
    // number 10 gives 370 % 360 = 10. As 37 and 360 share no factor, the first 360 numbers all get
    // different hues.
    QPainter(&image).fillRect(0, 80, 160, 40, QColor::fromHsv(number * 37 % 360, 160, 200));
    const QString path = QStringLiteral("%1/capture-%2.png").arg(folder).arg(number);
    return image.save(path) ? path : QString();
}

// A description of one 2 x 2 layout of split type 2, as a host writes it.
bool writeLayouts(const QString &path)
{
    // The cell number becomes the id, and its quotient and remainder by 2 the row and column: cell
    // 2 lands in row 1, column 0, and cell 3 in row 1, column 1. The four items must agree with
    // the WndSize of 4 and the two stretch factors each way below.
    QString items;
    for (int cell = 0; cell < 4; ++cell)
        items += QStringLiteral("<Item type=\"QWidget\" id=\"%1\" row=\"%2\" column=\"%3\" rowSpan=\"1\" "
                                "columnSpan=\"1\"/>")
                     .arg(cell)
                     .arg(cell / 2)
                     .arg(cell % 2);
    const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Layouts><ElementConfig>"
                                       "<Name>4 windows</Name><Type>2</Type><WndSize>4</WndSize>"
                                       "<RowStretch>1,1</RowStretch><ColumnStretch>1,1</ColumnStretch>"
                                       "<ElementItems>%1</ElementItems></ElementConfig></Layouts>\n")
                            .arg(items);
    QFile file(path);
    // The file is closed, and its buffer flushed, when the local QFile is destroyed on return, so
    // the caller can hand the path straight to a reader. False means that the file could not be
    // opened or took no bytes.
    return file.open(QIODevice::WriteOnly) && file.write(xml.toUtf8()) > 0;
}

// The snippets of a source text: the lines between each marker pair.
QList<QStringList> snippetsOf(const QString &text)
{
    // Lines are kept untrimmed, since their indent is part of the comparison with the README. A
    // snippet is stored only at its end marker, so one that is begun and not ended is left out and
    // shows up as a wrong count.
    QList<QStringList> snippets;
    QStringList current;
    bool inside = false;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // The whole trimmed line must equal the marker. That is why this function's own lines,
        // which hold the marker text inside a string literal, do not count as markers when this
        // source file is read.
        if (line.trimmed() == QLatin1String("// README snippet begins")) {
            inside = true;
            current.clear();
        } else if (line.trimmed() == QLatin1String("// README snippet ends")) {
            inside = false;
            snippets << current;
        } else if (inside) {
            current << line;
        }
    }
    return snippets;
}

// A file that cannot be opened reads as an empty text, so callers have to check what they got.
// Text mode turns CRLF line ends into LF; without it, a README checked out with other line ends
// than this source would not match.
QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

// Qt Test calls init and cleanup around each test slot, so every test gets a new host and a new
// warning collector, while the theme is applied once for all. A new snippet needs its test here,
// its block at the matching place in the README, and a higher count in readmePrintsEverySnippet.
class TestReadmeSnippets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void readmePrintsEverySnippet();
    void themeEngineAndFoundation();
    void baseWidgetsAndWindows();
    void buttons();
    void dialogsAndMessages();
    void itemViewsAndModels();
    void entryFields();
    void calendar();
    void navigation();
    void pictureBrowsing();
    void playbackTimeSlider();
    void valuesProgressAndCharts();
    void videoLayouts();
    void recordingSchedules();
    void designerPlugin();

private:
    // The parent of what most snippets create, so deleting it deletes their widgets. It comes with
    // a vertical layout because the tests add widgets through parent->layout().
    std::unique_ptr<QWidget> m_host;
    // Lives from before the host is built until after it is destroyed, so that warnings from
    // construction and teardown count as well.
    std::unique_ptr<Tovalin::Test::WarningCollector> m_warnings;
};

// When the check here fails, Qt Test runs none of the tests. The colour given is the one
// themeEngineAndFoundation expects back as the brand colour, so the two must be changed together.
void TestReadmeSnippets::initTestCase()
{
    // As the README's host does before anything else.
    QVERIFY(Tovalin::Test::applySampleTheme(QColor(QStringLiteral("#1677ff"))));
}

void TestReadmeSnippets::cleanupTestCase()
{
    // The sheet is emptied first, so no widget is styled by it any more when UninitResource is
    // called.
    qApp->setStyleSheet(QString());
    QVERIFY(Tovalin::UninitResource());
}

void TestReadmeSnippets::init()
{
    // The collector must come first: a warning raised while the host is built would otherwise go
    // unnoticed.
    m_warnings.reset(new Tovalin::Test::WarningCollector);
    m_host.reset(new QWidget);
    m_host->setLayout(new QVBoxLayout);
    m_host->resize(900, 600);
}

// Runs after every test, also after one that failed or was skipped. The order matters: pending
// events, then the host's destruction, then deferred deletions, and only then are the messages
// read, so a warning from any of these steps still fails the test.
void TestReadmeSnippets::cleanup()
{
    QApplication::processEvents();
    m_host.reset();
    // processEvents does not carry out deleteLater requests when no event loop is running, so they
    // are delivered explicitly here. Otherwise such objects would survive into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The messages are copied out and the collector is dropped before the check, because a failing
    // QVERIFY2 returns at once and would leave the collector in place.
    const QStringList messages = m_warnings->messages();
    m_warnings.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
}

// Reads this very source file at run time and looks each snippet up in the README. Any edit
// between two markers, even an added comment or a changed blank, has to be made in the README too,
// or this test fails.
void TestReadmeSnippets::readmePrintsEverySnippet()
{
    const QString source = readText(QStringLiteral(TOVALIN_TEST_DATA_DIR "/tst_readmesnippets.cpp"));
    const QString readme = readText(QStringLiteral(TOVALIN_SOURCE_DIR "/README.md"));
    QVERIFY(!readme.isEmpty());
    const QList<QStringList> snippets = snippetsOf(source);
    // One snippet for each test other than this one. The count also catches an unreadable source
    // file, which yields no snippets and would otherwise let the loop below pass without checking
    // anything.
    QCOMPARE(snippets.size(), 14);
    // Each snippet is one code block of the README, line for line, in the
    // order of the tests here (the order of the README's family table).
    int from = 0;
    for (const QStringList &snippet : snippets) {
        // An empty or tiny snippet, as from misplaced markers, could match almost anywhere in the
        // README, so it is refused.
        QVERIFY(snippet.size() >= 3);
        // The blank line on each side ties the match to the whole code block: a README block with
        // one more line at its start or end does not match.
        const QString block = QLatin1String("\n\n") + snippet.join(QLatin1Char('\n')) + QLatin1String("\n\n");
        const int at = readme.indexOf(block, from);
        QVERIFY2(at >= 0, qPrintable(QStringLiteral("README lacks, after the snippets before it:") + block));
        // The next search starts at the last newline of this block: a block of 50 characters found
        // at 100 continues from 149. Since the search only moves forward, a snippet that stands
        // too early in the README is reported as lacking.
        from = at + block.size() - 1;
    }
}

// With iconOnly set, the glyph becomes the button's text and the word "Close" moves to its tool
// tip. The picture is checked in two steps: the SVG text must contain the brand colour as
// QColor::name() writes it, "#1677ff", and the label must hold the rendered pixmap.
void TestReadmeSnippets::themeEngineAndFoundation()
{
    QWidget *parent = m_host.get();
    // README snippet begins
    const QColor brand = Tovalin::GetMarkColor("brand");
    auto *close = new Tovalin::CPushButton(parent);
    Tovalin::CIconFontLoader::Instance().SetIcon(close, QChar(0xE6E7), QObject::tr("Close"), /*iconOnly=*/true);
    auto *play = new QLabel(parent);
    const QByteArray svg = Tovalin::SetSvgimg(QString(":/GuiPublic/Button/button_play.svg"), 1.0, brand);
    play->setPixmap(Tovalin::GetSvgImageByDPR(svg, QSize(24, 24), play->devicePixelRatioF()));
    // README snippet ends
    parent->layout()->addWidget(close);
    parent->layout()->addWidget(play);
    parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(parent));
    QCOMPARE(brand, QColor(QStringLiteral("#1677ff")));
    QCOMPARE(close->text(), QString(QChar(0xE6E7)));
    QCOMPARE(close->toolTip(), QStringLiteral("Close"));
    QCOMPARE(close->font().family(), Tovalin::CIconFontLoader::Instance().GetIconFont().family());
    QVERIFY(svg.contains(brand.name().toLatin1()));
#if QT_VERSION >= QT_VERSION_CHECK(5, 15, 0)
    // Returning the pixmap by value came with Qt 5.15; older versions offer only the pointer form
    // used below. The size compared counts device pixels.
    QCOMPARE(play->pixmap(Qt::ReturnByValue).size(), QSize(24, 24));
#else
    QCOMPARE(play->pixmap()->size(), QSize(24, 24));
#endif
}

// The window is made without a parent, as a host's main window would be, so the test's host does
// not delete it. The unique_ptr after the snippet takes it over, which also covers an early return
// from a failed check and destroys the window before cleanup reads the warnings.
void TestReadmeSnippets::baseWidgetsAndWindows()
{
    // README snippet begins
    auto *window = new Tovalin::CWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
    auto *layout = new QVBoxLayout(window);
    auto *title = new Tovalin::CTitleWidget(window);
    title->SetTitle(QObject::tr("Camera wall"));
    title->SetOpenDoubleClickEnable(true);              // a double click maximises or restores
    auto *name = new Tovalin::CLineEdit(window);
    name->setPlaceholder(QObject::tr("Name of the wall"));
    QObject::connect(name, &Tovalin::CLineEdit::SignalEditingFinished, title, &Tovalin::CTitleWidget::SetTitle);
    layout->addWidget(title);
    layout->addWidget(name);
    window->show();
    // README snippet ends
    std::unique_ptr<QWidget> owner(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->isResizable());
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("Lobby"));
    // Return finishes the editing, and the signal carries the field's text to SetTitle. The title
    // thus changes from "Camera wall" to "Lobby".
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(title->GetTitle(), QStringLiteral("Lobby"));
}

// Save has two sources of its enabled state: a click in the radio group only ever enables it,
// while the switch sets it to its own state. The clicks below go through both.
void TestReadmeSnippets::buttons()
{
    QWidget *parent = m_host.get();
    // README snippet begins
    auto *stream = new Tovalin::CRadioGroup(parent);
    stream->addItem(QObject::tr("Main stream"));
    stream->addItem(QObject::tr("Sub stream"));
    stream->setCheckedItem(0);
    auto *audio = new Tovalin::CSwitchControl(parent);
    audio->setSizetype(Tovalin::SIZETYPE_MEDIUM);
    auto *save = new Tovalin::CPushButton(QObject::tr("Save"), parent);
    save->setEnabled(false);
    QObject::connect(stream, &Tovalin::CRadioGroup::buttonClicked, save, [save] { save->setEnabled(true); });
    QObject::connect(audio, &Tovalin::CSwitchControl::toggled, save, &QWidget::setEnabled);
    // README snippet ends
    parent->layout()->addWidget(stream);
    parent->layout()->addWidget(audio);
    parent->layout()->addWidget(save);
    parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(parent));
    QCOMPARE(stream->checkedItem(), 0);
    // findChildren lists children in the order they were added, so index 1 is "Sub stream", the
    // item that is not checked yet.
    QList<QPushButton *> items = stream->findChildren<QPushButton *>();
    QCOMPARE(items.size(), 2);
    QTest::mouseClick(items.at(1), Qt::LeftButton);
    QCOMPARE(stream->checkedItem(), 1);
    QVERIFY(save->isEnabled());
    // This click turns the switch on, which leaves Save enabled as it already was. Only the second
    // click, which turns it off and disables Save, shows that the toggled connection works.
    QTest::mouseClick(audio, Qt::LeftButton);
    QVERIFY(audio->isToggled());
    QTest::mouseClick(audio, Qt::LeftButton);
    QVERIFY(!audio->isToggled());
    QVERIFY(!save->isEnabled());
}

void TestReadmeSnippets::dialogsAndMessages()
{
    QWidget *parent = m_host.get();
    parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(parent));
    // Has to stand before the snippet, whose exec() calls do not return until someone confirms.
    // The count is 2 because the warning dialog follows the export dialog; the && brings it up
    // only once the first was accepted.
    confirmNextDialogs(2);
    // README snippet begins
    Tovalin::CBaseDialogWithBottom dialog(parent);
    dialog.SetTitle(QObject::tr("Export recordings"));
    dialog.SetCloseBtnVisible(true);
    dialog.SetContentWnd(new QLabel(QObject::tr("Export the recordings of camera 3 from the last hour?")));
    dialog.SetConfirmBtnText(QObject::tr("Export"));
    const bool exportThem = dialog.exec() == QDialog::Accepted
            && Tovalin::CWarningDlg::CheckMessageInfo(QObject::tr("Replace the files already there?"), parent)
                   == QDialog::Accepted;
    // README snippet ends
    QVERIFY(exportThem);
    // The dialog lives on the stack, so its button can still be read after exec() has returned.
    QCOMPARE(dialog.GetConfirmBtn()->text(), QStringLiteral("Export"));
}

void TestReadmeSnippets::itemViewsAndModels()
{
    QWidget *parent = m_host.get();
    auto *summary = new QLabel(parent);
    // README snippet begins
    auto *cameras = new Tovalin::CStandardItemModel(parent);
    cameras->setHorizontalHeaderLabels({QObject::tr("Camera"), QObject::tr("State")});
    cameras->setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);  // the header's box
    cameras->setHeaderData(0, Qt::Horizontal, true, Tovalin::HeaderCheckEnabledRole);   // and a click on it
    for (const QString &name : {QObject::tr("Camera 9"), QObject::tr("Camera 10")})
        cameras->appendRow({new QStandardItem(name), new QStandardItem(QObject::tr("Online"))});
    auto *view = new Tovalin::CAbstractItemView(parent);
    view->setModel(cameras);
    QObject::connect(view, &Tovalin::CAbstractItemView::signalHeaderCheckStateChanged, summary,
                     [summary](Qt::CheckState state) { summary->setText(state == Qt::Checked ? "All" : "Some"); });
    // README snippet ends
    parent->layout()->addWidget(view);
    parent->layout()->addWidget(summary);
    parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(parent));
    QCOMPARE(cameras->rowCount(), 2);
    QCOMPARE(cameras->index(0, 0).data().toString(), QStringLiteral("Camera 9"));
    // The header's box checks every row.
    Tovalin::CHeaderView *header = view->getHeaderView();
    // The header paints its box itself, so there is no child widget to click. The option describes
    // the first section, and the style is asked where it would put the check indicator.
    QStyleOptionViewItem option;
    option.initFrom(header);
    // Without HasCheckIndicator the style reserves no room for a box, and the point computed from
    // it would be meaningless.
    option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("Camera");
    option.rect = QRect(0, 0, header->sectionSize(0), header->viewport()->height());
    const QPoint box = header->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, header).center();
    // Mouse events of an item view go to its viewport, and the box was computed in the viewport's
    // coordinates.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, box);
    QCOMPARE(cameras->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(cameras->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(summary->text(), QStringLiteral("All"));
}

void TestReadmeSnippets::entryFields()
{
    QWidget *parent = m_host.get();
    auto *chosen = new QLabel(parent);
    // README snippet begins
    auto *cameras = new Tovalin::CMultiComboBox(parent);
    for (const QString &name : {QObject::tr("North gate"), QObject::tr("Lobby"), QObject::tr("Car park")})
        cameras->addItem(name);
    cameras->setPlaceholder(QObject::tr("Pick cameras"));
    QObject::connect(cameras, &Tovalin::CMultiComboBox::itemCheckChanged, chosen, [chosen, cameras](int, bool) {
        QList<int> rows;
        cameras->currentIndexList(rows);
        chosen->setText(QObject::tr("%n camera(s)", nullptr, rows.size()));
    });
    auto *address = new Tovalin::CIPLineEdit(parent);
    address->setText("192.168.1.64");
    // README snippet ends
    parent->layout()->addWidget(cameras);
    parent->layout()->addWidget(address);
    parent->layout()->addWidget(chosen);
    parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(parent));
    QCOMPARE(cameras->count(), 3);
    // Rows 0 and 2 are checked and row 1 is left out, so the list must hold row numbers and not
    // just a count. Each change runs the snippet's lambda, which ends at "2 camera(s)": with no
    // translation loaded, tr() replaces %n and leaves "(s)" as it is.
    cameras->setItemChecked(0, true);
    cameras->setItemChecked(2, true);
    QList<int> rows;
    cameras->currentIndexList(rows);
    // The extra parentheses keep the comma in the braces from splitting the macro's arguments.
    QCOMPARE(rows, (QList<int>{0, 2}));
    QCOMPARE(chosen->text(), QStringLiteral("2 camera(s)"));
    QCOMPARE(address->text(), QStringLiteral("192.168.1.64"));
}

void TestReadmeSnippets::calendar()
{
    QWidget *parent = m_host.get();
    auto *range = new QLabel(parent);
    // Read once and reused, so the marked days, the month check and the drag all refer to the same
    // day.
    const QDate today = QDate::currentDate();
    const QList<QDate> recordedDays{today.addDays(-9), today.addDays(-3)};
    // README snippet begins
    auto *calendar = new Tovalin::CCalendarWidget(parent);
    calendar->SetFirstDayOfWeek(Qt::Monday);
    calendar->SetDateRange(QDate::currentDate().addYears(-1), QDate::currentDate());
    calendar->SetSelectionMode(Tovalin::CCalendarWidget::MultiSelection);   // drag over days for a range
    for (const QDate &day : recordedDays)
        calendar->SetDayMarkColor(day, QColor("#e72528"));
    QObject::connect(calendar, &Tovalin::CCalendarWidget::SignalDateChanged, range, [range](QDate from, QDate to) {
        range->setText(from.toString(Qt::ISODate) + " - " + to.toString(Qt::ISODate));
    });
    // README snippet ends
    parent->layout()->addWidget(calendar);
    parent->layout()->addWidget(range);
    parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(parent));
    QCOMPARE(calendar->GetMonthShown(), today.month());
    // Up to three days of this month, ending today.
    const QDate to = today;
    // Stays within the current month, so both ends have a cell on the page shown: on the 15th the
    // range starts on the 13th, on the 2nd it starts on the 1st, and on the 1st it is that single
    // day.
    const QDate from = today.addDays(-qMin(2, today.day() - 1));
    // Turns a date into a click position: the model gives the row and column of the date, and the
    // view the rectangle of that cell in viewport coordinates.
    auto cellCenter = [calendar](const QDate &date) {
        int row = -1;
        int column = -1;
        calendar->GetModel()->CellForDate(date, &row, &column);
        return calendar->GetView()->visualRect(calendar->GetModel()->index(row, column)).center();
    };
    QWidget *viewport = calendar->GetView()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, cellCenter(from));
    // The move is built by hand so that it reports the left button as held, with no button as its
    // cause, which is how Qt describes a drag. sendEvent delivers it at once, before the release.
    QMouseEvent move(QEvent::MouseMove, cellCenter(to), viewport->mapToGlobal(cellCenter(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, cellCenter(to));
    QCOMPARE(range->text(), from.toString(Qt::ISODate) + QStringLiteral(" - ") + to.toString(Qt::ISODate));
}

void TestReadmeSnippets::navigation()
{
    QWidget *parent = m_host.get();
    auto *rows = new QLabel(parent);
    // README snippet begins
    auto *pager = new Tovalin::CGoPagingCtrl(parent);
    pager->showSubControl(Tovalin::CGoPagingCtrl::TotalLabel | Tovalin::CGoPagingCtrl::PageSizeBox
                          | Tovalin::CGoPagingCtrl::GotoField);
    pager->setNumber(1234, {20, 50, 100});              // 1,234 items, 20 to a page at first
    QObject::connect(pager, &Tovalin::CGoPagingCtrl::currentChange, rows, [rows, pager](int page, int) {
        const int size = pager->currentPageNumber();
        rows->setText(QObject::tr("Items %1 to %2").arg(page * size + 1).arg(qMin(1234, (page + 1) * size)));
    });
    // README snippet ends
    parent->layout()->addWidget(pager);
    parent->layout()->addWidget(rows);
    parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(parent));
    // 1234 items at 20 to a page fill 61 pages and leave 14 items, which makes 62.
    QCOMPARE(pager->pageCount(), 62);
    auto *gotoField = pager->findChild<Tovalin::CLineEdit *>();
    // The field counts pages from 1 and the control from 0, so "3" becomes page index 2. The label
    // then shows 2 * 20 + 1 = 41 to 3 * 20 = 60.
    gotoField->setText(QStringLiteral("3"));
    QTest::keyClick(gotoField, Qt::Key_Return);
    QCOMPARE(pager->currentPage(), 2);
    QCOMPARE(rows->text(), QStringLiteral("Items 41 to 60"));
}

void TestReadmeSnippets::pictureBrowsing()
{
    QWidget *parent = m_host.get();
    // Declared here so that the files exist for the whole test; the folder and its contents are
    // removed when the function returns.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QList<QString> files;
    for (int i = 0; i < 30; ++i)
        files << writeCapture(folder.path(), i);
    auto *opened = new QLabel(parent);
    // README snippet begins
    auto *captures = new Tovalin::CPicLabelList(160, 120, parent);
    auto *pager = new Tovalin::CPageInfo(parent);
    QObject::connect(captures, &Tovalin::CPicLabelList::SignalSetPageInfo, pager, [pager](uint pages, uint current) {
        pager->SetPageInfo(pages);
        pager->ShowSelectedPage(current);
    });
    QObject::connect(pager, &Tovalin::CPageInfo::SignalShowPage, captures, &Tovalin::CPicLabelList::OnShowPage);
    QObject::connect(captures, &Tovalin::CPicLabelList::SignalLabelDbClicked, opened,
                     [opened](uint number) { opened->setNum(int(number)); });
    captures->AddPics(files);                           // paths of the capture files
    // README snippet ends
    captures->setMinimumSize(560, 300);
    parent->layout()->addWidget(captures);
    parent->layout()->addWidget(pager);
    parent->layout()->addWidget(opened);
    parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(parent));
    // Lets pending layout work finish first, because the page count checked below depends on the
    // space the list was given.
    QApplication::processEvents();
    QCOMPARE(captures->IsContain(files.last()), 29);
    QVERIFY(captures->GetPageCount() > 1);
    // The two counts agree only if SignalSetPageInfo reached the pager, so this checks the
    // connection from the list to the pager.
    QCOMPARE(pager->GetPageCount(), captures->GetPageCount());
    // The cell is looked up by the same number that the double click must report, so the check
    // does not depend on which picture comes first on the page.
    const unsigned int first = captures->GetFirstPicLsh();
    Tovalin::CPicBaseLabel *cell = captures->GetPicLabel(first);
    QVERIFY(cell);
    QTest::mouseDClick(cell, Qt::LeftButton);
    QCOMPARE(opened->text(), QString::number(first));
}

// The recorded spans start at every even hour and last 4800 seconds, or 80 minutes. The last one
// runs from 22:00 to 23:20 and stays within the day.
void TestReadmeSnippets::playbackTimeSlider()
{
    QWidget *parent = m_host.get();
    auto *seek = new QLabel(parent);
    // README snippet begins
    auto *timeline = new Tovalin::CSingleTimeSlider(parent);
    const QDateTime midnight(QDate::currentDate(), QTime(0, 0));
    for (int hour = 0; hour < 24; hour += 2)            // 80 minutes recorded in every two hours
        timeline->AddTime(midnight.addSecs(hour * 3600), midnight.addSecs(hour * 3600 + 4800), QColor("#3cb371"),
                          QBrush(), 1);
    timeline->OnPlayTime(midnight.addSecs(10 * 3600));  // the play line at 10:00
    QObject::connect(timeline, &Tovalin::CSingleTimeSlider::SignalMouseClick, seek,
                     [seek](time_t at) { seek->setText(QDateTime::fromSecsSinceEpoch(at).toString("hh:mm")); });
    // README snippet ends
    timeline->setFixedHeight(60);
    parent->layout()->addWidget(timeline);
    parent->layout()->addWidget(seek);
    parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(parent));
    QApplication::processEvents();
    // The click goes to the chart inside the slider, so the position is in the chart's
    // coordinates: x is the middle of the band and y a fixed height.
    Tovalin::CSingleChartView *chart = timeline->GetSingleChartView();
    const QRect band = chart->GetChartRect();
    QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, QPoint(band.center().x(), 31));
    QVERIFY2(!seek->text().isEmpty(), "a click on the band seeks");
}

void TestReadmeSnippets::valuesProgressAndCharts()
{
    QWidget *parent = m_host.get();
    auto *alarms = new QLabel(parent);
    // README snippet begins
    auto *states = new Tovalin::CHollowPieChart(parent);
    states->SetDrawStyle(Tovalin::CHollowPieChart::Style8);   // a ring with a number in its hole
    states->SetContent(QObject::tr("Alarms"));
    states->SetContentNum("12");
    states->PrepareElements({{QObject::tr("Online"), qRgb(82, 196, 26), 36.0},
                             {QObject::tr("Offline"), qRgb(191, 191, 191), 9.0},
                             {QObject::tr("Fault"), qRgb(245, 34, 45), 3.0}});
    QObject::connect(states, &Tovalin::CHollowPieChart::SignalMouseClicked, alarms,
                     [alarms] { alarms->setText(QObject::tr("Showing the alarms")); });
    // README snippet ends
    states->setFixedSize(150, 150);
    parent->layout()->addWidget(states);
    parent->layout()->addWidget(alarms);
    parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(parent));
    // grab() renders the ring at once, so a warning raised while painting is collected too.
    QVERIFY(!states->grab().isNull());
    // With the size fixed at 150 x 150, the point (75, 75) is the middle of the ring, inside its
    // hole.
    QTest::mouseClick(states, Qt::LeftButton, Qt::NoModifier, QPoint(75, 75));
    QCOMPARE(alarms->text(), QStringLiteral("Showing the alarms"));
}

void TestReadmeSnippets::videoLayouts()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The description must be on disk before the snippet runs, as Init is given only its path.
    const QString layoutFile = folder.filePath(QStringLiteral("layouts.xml"));
    QVERIFY(writeLayouts(layoutFile));
    QWidget *parent = m_host.get();
    auto *wall = new QWidget(parent);
    QList<QWidget *> windows;
    for (int i = 0; i < 4; ++i)
        windows << new QLabel(QString::number(i + 1), wall);
    // README snippet begins
    auto *layouts = new Tovalin::CWidgetLayoutMgr(wall);
    QObject::connect(layouts, &Tovalin::CWidgetLayoutMgr::SignalWidgetLayoutChanged, wall,
                     [wall](int splitType, const QString &) { wall->setProperty("split", splitType); });
    layouts->Init(layoutFile, wall, windows, Tovalin::CWidgetLayoutMgr::SplitType(2));   // the 2 x 2 of the file
    layouts->ShowMaximized(windows.at(3));              // one window over the whole wall
    // README snippet ends
    parent->layout()->addWidget(wall);
    parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(parent));
    // The property is set only by the signal's lambda, and an unset one reads as 0. The value 2
    // therefore shows that the signal was sent, which needs the connection made before Init.
    QCOMPARE(wall->property("split").toInt(), 2);
    QCOMPARE(layouts->GetWndCountByType(Tovalin::CWidgetLayoutMgr::SplitType(2)), 4);
    QVERIFY(layouts->Maximized(windows.at(3)));
    QVERIFY(windows.at(3)->isVisible());
    QVERIFY(!windows.at(0)->isVisible());
    // Leaving the maximized state must bring back all four windows, including the three that were
    // hidden.
    layouts->ShowNormal();
    for (QWidget *window : windows)
        QVERIFY(window->isVisible());
}

void TestReadmeSnippets::recordingSchedules()
{
    QWidget *parent = m_host.get();
    parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(parent));
    // One dialog, the editor itself. The poll only clicks a CBaseDialogWithBottom, so the editor
    // has to be one for exec() to return.
    confirmNextDialogs(1);
    // README snippet begins
    Tovalin::ScheduleDayMap week;                       // 0 Monday ... 6 Sunday
    for (int day = 0; day < 5; ++day)
        week[day] = {{QTime(8, 0), QTime(18, 0), Tovalin::ScheduleData::Continuous}};
    Tovalin::ScheduleWidget editor(Tovalin::ScheduleWidget::RecordOption, 1800, 1800, parent);   // half hours
    editor.SetRecordParameters(Tovalin::ScheduleWidget::CustomTemplateId, week);
    if (editor.exec() == QDialog::Accepted)
        week = editor.GetRecordParameters();
    // README snippet ends
    QCOMPARE(week.value(0).size(), std::size_t(1));
    // Day 4 is the last one the loop filled. Its span must come through the editor unchanged,
    // while day 5 was not filled; value() gives an empty list for a day that is not in the map.
    QCOMPARE(week.value(4).front().start, QTime(8, 0));
    QCOMPARE(week.value(4).front().end, QTime(18, 0));
    QVERIFY(week.value(5).empty());
}

void TestReadmeSnippets::designerPlugin()
{
    const QString pluginFile = QStringLiteral(TOVALIN_BINARY_DIR "/plugins/designer/libtovalin_designer.so");
    // The plugin is an optional part of the build and is looked for under its Linux file name.
    // Without it the test counts as skipped, not failed.
    if (!QFile::exists(pluginFile))
        QSKIP("the Qt Designer plugin is not built here");
    QWidget *parent = m_host.get();
    // README snippet begins
    QPluginLoader loader(pluginFile);                   // <Qt plugins>/designer/libtovalin_designer.so
    auto *plugin = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(loader.instance());
    QStringList offered;
    for (QDesignerCustomWidgetInterface *entry : plugin->customWidgets())
        offered << entry->name() + " in " + entry->includeFile();   // "Tovalin::CPushButton in Button/PushButton.h"
    QWidget *button = plugin->customWidgets().first()->createWidget(parent);
    // README snippet ends
    QCOMPARE(offered, (QStringList{QStringLiteral("Tovalin::CPushButton in Button/PushButton.h"),
                                   QStringLiteral("Tovalin::CLabel in Label/Label.h")}));
    // qobject_cast compares meta-objects by address, so it succeeds only when the plugin and this
    // test share one copy of the CPushButton class.
    QVERIFY(qobject_cast<Tovalin::CPushButton *>(button));
    QCOMPARE(button->parentWidget(), parent);
}

// Builds a QApplication, since Qt Widgets is in use, and runs the slots. The moc file is included
// below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestReadmeSnippets)
#include "tst_readmesnippets.moc"
