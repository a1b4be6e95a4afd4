/*
 * Checks the split-type picker against a table of its buttons: grid cells, sizes, captions, texts,
 * visibility, the emitted signal and the list of types it offers. Most tests build a local Picker,
 * which writes a description file into a temporary directory, loads it into a manager and hands
 * that manager to the widget. They then find buttons by object name and compare them with kPlaces,
 * so the table both feeds the descriptions and gives the expected results. The last test runs the
 * widget with no manager at all.
 */
#include "LayoutFixtures.h"
#include "common/TestSupport.h"

#include "Button/ToolButton.h"
#include "Label/Label.h"
#include "videolayout/SelectCutNum.h"
#include "videolayout/WidgetLayoutMgr.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QGridLayout>

using namespace Tovalin;
using SplitType = struSplitTypeData::SplitType;

namespace {

// Here type is the split type the button stands for, count the window number written into its
// description, and row and column its cell in the grid. Rows 0 and 3 belong to the captions, so no
// button may use them.
struct Place
{
    const char *name;
    int type;
    int count;
    int row;
    int column;
};

// Creation order, with the window count each object name carries.
const Place kPlaces[] = {
    {"m_pBtn1_1", 1, 1, 1, 0},       {"m_pBtn2_4", 2, 4, 1, 1},       {"m_pBtn3_6", 3, 6, 1, 2},
    {"m_pBtn3_9", 4, 9, 1, 4},       {"m_pBtn4_8", 5, 8, 1, 3},       {"m_pBtn4_13", 7, 13, 1, 5},
    {"m_pBtn4_16", 8, 16, 2, 0},     {"m_pBtn5_25", 15, 25, 2, 1},    {"m_pBtn7_32", 16, 32, 2, 2},
    {"m_pBtn6_36", 18, 36, 2, 3},    {"m_pBtn8_64", 17, 64, 2, 4},    {"m_pBtn4x3_4", 100, 4, 4, 0},
    {"m_pBtn4x3_6", 101, 6, 4, 1},   {"m_pBtn4x3_9", 102, 9, 4, 3},   {"m_pBtn4x3_12", 103, 12, 4, 4},
    {"m_pBtn8x6_7", 104, 7, 4, 2},   {"m_pBtn8x6_16", 105, 16, 4, 5}, {"m_pBtn8x6_24", 106, 24, 5, 0},
    {"m_pBtn8x6_36", 107, 36, 5, 1}, {"m_pBtn8x6_48", 108, 48, 5, 2},
};

// A manager with one description per picker button (counts as named),
// except split type 3, which stays without one.
struct Picker
{
    // The order matters: the file is written before Init reads it, and the manager is filled
    // before the picker gets its address.
    explicit Picker(CFrame *extra = nullptr)
    {
        QStringList configs;
        for (const Place &place : kPlaces) {
            if (place.type != 3)
                configs << Fixture::gridXml(place.type, 1, 1, place.count);
        }
        const QString path = dir.filePath(QStringLiteral("layouts.xml"));
        Fixture::writeFile(path, Fixture::documentXml(configs).toUtf8());
        mgr.Init(path, &container, {}, SplitType(1));
        picker = new CSelectCutNum(&mgr, extra, nullptr);
    }
    // Deleting in the destructor body ends the picker while the manager it points to is still
    // alive; mgr, container and dir go afterwards. This also holds when a failed QVERIFY returns
    // early from a test.
    ~Picker() { delete picker; }
    CToolButton *button(const char *name) const
    {
        return picker->findChild<CToolButton *>(QLatin1String(name));
    }

    QTemporaryDir dir;
    QWidget container;
    CWidgetLayoutMgr mgr;
    CSelectCutNum *picker;
};

} // namespace

class TestSelectCutNum : public QObject
{
    Q_OBJECT
private slots:
    void buttonsSitInTheirCells()
    {
        Picker p;
        auto *grid = qobject_cast<QGridLayout *>(p.picker->layout());
        QVERIFY(grid);
        // The total catches a surplus button, which the loop over the table would not notice.
        QCOMPARE(p.picker->findChildren<CToolButton *>().size(), 20);
        for (const Place &place : kPlaces) {
            CToolButton *button = p.button(place.name);
            QVERIFY2(button, place.name);
            int row, column, rowSpan, columnSpan;
            grid->getItemPosition(grid->indexOf(button), &row, &column, &rowSpan, &columnSpan);
            // Row and column travel in one QPoint, row first, so a failure prints both at once.
            QCOMPARE(QPoint(row, column), QPoint(place.row, place.column));
            QCOMPARE(QSize(rowSpan, columnSpan), QSize(1, 1));
            // Equal minimum and maximum sizes fix the button's size, so the layout cannot stretch
            // it when the grid grows.
            QCOMPARE(button->size(), QSize(33, 28));
            QCOMPARE(button->minimumSize(), QSize(33, 28));
            QCOMPARE(button->maximumSize(), QSize(33, 28));
            QCOMPARE(button->iconSize(), QSize(21, 19));
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
            // No text until the host asks for it.
            QVERIFY(button->text().isEmpty());
        }
        // The number in each pair is the caption's row. A caption spans 6 columns because the
        // buttons below it use columns 0 to 5.
        for (const auto &label : {qMakePair(QStringLiteral("m_pStanderdLabel"), 0), qMakePair(QStringLiteral("m_pWideLabel"), 3)}) {
            auto *caption = p.picker->findChild<CLabel *>(label.first);
            QVERIFY(caption);
            int row, column, rowSpan, columnSpan;
            grid->getItemPosition(grid->indexOf(caption), &row, &column, &rowSpan, &columnSpan);
            QCOMPARE(QPoint(row, column), QPoint(label.second, 0));
            QCOMPARE(columnSpan, 6);
            QCOMPARE(caption->minimumHeight(), 30);
            QCOMPARE(caption->maximumHeight(), 30);
        }
        QCOMPARE(p.picker->findChild<CLabel *>(QStringLiteral("m_pStanderdLabel"))->text(), QStringLiteral("Standard Screen Layout:"));
        QCOMPARE(p.picker->findChild<CLabel *>(QStringLiteral("m_pWideLabel"))->text(), QStringLiteral("Wide Screen Layout:"));
        QCOMPARE(grid->contentsMargins(), QMargins(3, 3, 3, 3));
        QCOMPARE(grid->horizontalSpacing(), 0);
        QCOMPARE(grid->verticalSpacing(), 0);
        const Qt::WindowFlags flags = p.picker->windowFlags();
        QVERIFY(flags.testFlag(Qt::Popup));
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(flags.testFlag(Qt::NoDropShadowWindowHint));
    }

    void hostFrameGoesBelow()
    {
        // Created without a parent and not deleted here: the picker becomes its parent, as the
        // last check shows, and deletes it along with itself.
        auto *extra = new CFrame;
        Picker p(extra);
        auto *grid = static_cast<QGridLayout *>(p.picker->layout());
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(extra), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(QPoint(row, column), QPoint(6, 0));
        QCOMPARE(columnSpan, 6);
        QCOMPARE(extra->parentWidget(), p.picker);
    }

    void textsComeFromTheDescriptions()
    {
        Picker p;
        p.picker->UpdateBtnText();
        for (const Place &place : kPlaces)
            QCOMPARE(p.button(place.name)->text(), QString::number(place.type == 3 ? 0 : place.count));
    }

    void maximumHidesLargerButtons()
    {
        Picker p;
        // isVisible is false for a child while its window is hidden, so without this call every
        // button would count as hidden.
        p.picker->show();
        // The limit is inclusive: m_pBtn4_16 and m_pBtn8x6_16 stay, while 24 windows and more
        // disappear.
        p.picker->SetMaxWndNum(16);
        QStringList hidden;
        for (const Place &place : kPlaces) {
            if (!p.button(place.name)->isVisible())
                hidden << QLatin1String(place.name);
        }
        QCOMPARE(hidden, (QStringList{"m_pBtn5_25", "m_pBtn7_32", "m_pBtn6_36", "m_pBtn8_64", "m_pBtn8x6_24",
                                      "m_pBtn8x6_36", "m_pBtn8x6_48"}));
        // Without a description a button counts 0 windows.
        p.picker->SetMaxWndNum(0);
        // The name says 6, but split type 3 has no description here, so its count is 0 and passes
        // the limit of 0; one window does not.
        QVERIFY(p.button("m_pBtn3_6")->isVisible());
        QVERIFY(!p.button("m_pBtn1_1")->isVisible());
        // Raising the limit must bring back buttons that an earlier call has hidden.
        p.picker->SetMaxWndNum(64);
        QVERIFY(p.button("m_pBtn8_64")->isVisible());
    }

    void clickEmitsTheSplitType()
    {
        Picker p;
        p.picker->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.picker));
        QSignalSpy clicked(p.picker, &CSelectCutNum::SignalClickedBtn);
        QTest::mouseClick(p.button("m_pBtn8_64"), Qt::LeftButton);
        QTest::mouseClick(p.button("m_pBtn3_6"), Qt::LeftButton);
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(clicked.at(0).at(0).toInt(), 17);
        // Even a split type without description.
        QCOMPARE(clicked.at(1).at(0).toInt(), 3);
        // The picker leaves closing to its host: two clicks have not hidden it.
        QVERIFY(p.picker->isVisible());
    }

    void supportedSplitTypesInCreationOrder()
    {
        Picker p;
        // A limit of 1 hides most buttons, yet the list below is still complete: the limit affects
        // visibility, not the supported types.
        p.picker->SetMaxWndNum(1);
        // The stray entry 99 shows that the call replaces the vector's content and does not append
        // to it.
        QVector<SplitType> out{SplitType(99)};
        p.picker->GetSupportSplitType(out);
        QVector<int> types;
        for (SplitType type : out)
            types << type;
        QCOMPARE(types, (QVector<int>{1, 2, 3, 4, 5, 7, 8, 15, 16, 18, 17, 100, 101, 102, 103, 104, 105, 106, 107, 108}));
    }

    void mouseInsideThePicker()
    {
        Picker p;
        // The picker covers x 100 to 339 and y 100 to 299, so 150, 150 is inside and 10, 10
        // outside. It is never shown, so the answer must not depend on visibility.
        p.picker->setGeometry(100, 100, 240, 200);
        QCursor::setPos(150, 150);
        QVERIFY(p.picker->IsMouseIn());
        QCursor::setPos(10, 10);
        QVERIFY(!p.picker->IsMouseIn());
    }

    void withoutManagerEveryCountIsZero()
    {
        // The collector has to exist before UpdateBtnText runs, or the warning would be missed.
        Test::WarningCollector warnings;
        CSelectCutNum picker(nullptr);
        picker.UpdateBtnText();
        QCOMPARE(picker.findChild<CToolButton *>(QStringLiteral("m_pBtn8_64"))->text(), QStringLiteral("0"));
        QVERIFY(warnings.contains(QStringLiteral("CSelectCutNum::UpdateBtnText: manager == NULL")));
    }
};

QTEST_MAIN(TestSelectCutNum)
#include "tst_selectcutnum.moc"
