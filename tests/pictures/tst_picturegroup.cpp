/*
 * Checks how CPictureGroup stacks titled groups of pictures in a box, splits them into parts over
 * pages and handles folding, selection and title buttons across groups. The expected numbers come
 * from the fixed sizes in Fixture, so changing one of those shifts most of the geometry below.
 * GetGroupParts gives the computed layout, while the title bars and picture lists show what is on
 * the current page. A change to the groups can replace bars, so the tests fetch them again
 * afterwards instead of keeping old pointers.
 */
#include "Button/PushButton.h"
#include "pictures/PicBaseLabel.h"
#include "pictures/PicLabelList.h"
#include "pictures/PictureGroup.h"
#include "navigation/PageInfo.h"
#include "pictures/TitleBar.h"

#include <QtWidgets/QLabel>

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

using namespace Tovalin;

namespace {

// Hidden bars are left out, which also covers old ones still waiting for deletion. Child order
// says nothing about position, hence the sort from top to bottom; at(0) is the topmost bar.
QList<CTitleBar *> barsShown(CPictureGroup &group)
{
    QList<CTitleBar *> bars;
    for (CTitleBar *bar : group.findChildren<CTitleBar *>())
        if (!bar->isHidden())
            bars << bar;
    std::sort(bars.begin(), bars.end(), [](CTitleBar *a, CTitleBar *b) { return a->y() < b->y(); });
    return bars;
}

// A group box of 808 x 616 (the pager takes 34 below it), pictures of
// 100 x 100, title 30, indent 8.
struct Fixture
{
    CPictureGroup group;
    // Init comes before the resize and show, so the first layout already works with the right
    // sizes. The pager's 34 is added so that boxHeight is the room left for the groups.
    explicit Fixture(int width = 808, int boxHeight = 616)
    {
        group.Init(30, 100, 100, 8);
        group.resize(width, boxHeight + 34);
        group.show();
        // Stored for the test to verify: a QVERIFY in here would leave just the constructor, and
        // the test would run on.
        exposed = QTest::qWaitForWindowExposed(&group);
    }
    bool exposed = false;
};

} // namespace

// The tests share nothing but the picture files; the groups live in a Fixture local to the test.
class TestPictureGroup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        for (int i = 0; i < 60; ++i) {
            QImage image(20, 20, QImage::Format_RGB32);
            image.fill(QColor(4 * i, 100, 150));
            const QString path = m_dir.filePath(QStringLiteral("group%1.png").arg(i));
            QVERIFY(image.save(path));
            m_paths << path;
        }
    }

    void groupOnAnEmptyPage()
    {
        Fixture f;
        QVERIFY(f.exposed);
        QCOMPARE(f.group.GetPageCtrlHeiht(), 34u);
        QCOMPARE(f.group.AddPicGroup(QStringLiteral("North"), m_paths.mid(0, 20)), 1u);
        const QList<tagGroupPicInfo> parts = f.group.GetGroupParts();
        QCOMPARE(parts.size(), 1);
        QCOMPARE(parts.at(0).iY, 40);
        QCOMPARE(parts.at(0).iX, 5);
        // 800 / 105 gives 7 columns, so 20 pictures take 3 rows, and 3 * 107 + 5 is 326.
        QCOMPARE(parts.at(0).iHeight, 326);
        QCOMPARE(parts.at(0).uPageNO, 1u);
        QCOMPARE(parts.at(0).lstPicPath.size(), 20);
        CPicLabelList *list = nullptr;
        QVERIFY(f.group.GetPicListbyLsh(1, &list));
        QCOMPARE(list->GetPictureCount(), 20);
        QCOMPARE(list->GetPages().first().uColumns, 7u);
        // The list starts at 40, right under the bar, which begins at 10 and is 30 high.
        QCOMPARE(list->geometry(), QRect(5, 40, 800, 326));
        const QList<CTitleBar *> bars = barsShown(f.group);
        QCOMPARE(bars.size(), 1);
        QCOMPARE(bars.at(0)->geometry(), QRect(5, 10, 800, 30));
    }

    void overflowGoesOnWithoutTitle()
    {
        Fixture f;
        f.group.AddPicGroup(QStringLiteral("North"), m_paths.mid(0, 20));
        f.group.AddPicGroup(QStringLiteral("South"), m_paths.mid(20, 40));
        const QList<tagGroupPicInfo> parts = f.group.GetGroupParts();
        QCOMPARE(parts.size(), 3);
        // Two rows would need 2 * 107 + 5 = 219, but 209 is left under the second bar, so one row
        // of seven fits and the other 33 pictures go to page 2.
        QCOMPARE(parts.at(1).lstPicPath.size(), 7);
        QCOMPARE(parts.at(1).iHeight, 209);
        // A part that continues a group has no title bar, so it starts at 8 and not at 40.
        QVERIFY(!parts.at(2).bShowTitle);
        QCOMPARE(parts.at(2).uPageNO, 2u);
        QCOMPARE(parts.at(2).iY, 8);
        QCOMPARE(parts.at(2).lstPicPath, m_paths.mid(27, 33));
        QCOMPARE(f.group.GetPageCount(), 2u);
        QCOMPARE(barsShown(f.group).size(), 2);

        QVERIFY(f.group.ShowGroupPage(2));
        QCOMPARE(f.group.GetPageNO(), 2u);
        QVERIFY(barsShown(f.group).isEmpty());
        CPicLabelList *list = nullptr;
        QVERIFY(f.group.GetPicListbyLsh(2, &list));
        QCOMPARE(list->y(), 8);
        QCOMPARE(list->GetPictureCount(), 33);
        // Lists are found for the page shown: group 1 exists but has no part on page 2.
        QVERIFY(!f.group.GetPicListbyLsh(1, &list));
        QVERIFY(!f.group.ShowGroupPage(3));

        // Positions in the group count the pictures of earlier pages.
        list->SetPicSelected(2, true);
        QMap<unsigned int, QList<unsigned int>> positions;
        QVERIFY(f.group.GetSelectedPics(&positions));
        QCOMPARE(positions.value(2), QList<unsigned int>({9}));
    }

    void foldedGroupKeepsOnlyItsBar()
    {
        Fixture f;
        f.group.AddPicGroup(QStringLiteral("North"), m_paths.mid(0, 20));
        f.group.AddPicGroup(QStringLiteral("South"), m_paths.mid(20, 5));
        // On an unfolded group the button named m_pExpandButton folds it; the bar then carries
        // m_pFoldButton, which unfolds it again.
        QTest::mouseClick(barsShown(f.group).at(0)->findChild<CPushButton *>(QStringLiteral("m_pExpandButton")),
                          Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<tagGroupPicInfo> parts = f.group.GetGroupParts();
        // A folded group keeps its part, so indexes into the parts stay the same, but the part
        // lists no pictures.
        QVERIFY(parts.at(0).lstPicPath.isEmpty());
        QCOMPARE(parts.at(1).iY, 75);
        const QList<CTitleBar *> bars = barsShown(f.group);
        QCOMPARE(bars.size(), 2);
        QVERIFY(bars.at(0)->findChild<CPushButton *>(QStringLiteral("m_pFoldButton")));
        // The first bar ends at 40 and a gap of 5 follows. The second list begins below its own
        // bar, at 45 + 30 = 75.
        QCOMPARE(bars.at(1)->y(), 45);
        CPicLabelList *list = nullptr;
        QVERIFY(!f.group.GetPicListbyLsh(1, &list));
        QTest::mouseClick(bars.at(0)->findChild<CPushButton *>(QStringLiteral("m_pFoldButton")), Qt::LeftButton);
        QCOMPARE(f.group.GetGroupParts().at(0).iHeight, 326);

        f.group.FoldAllPicList();
        QVERIFY(f.group.GetGroupParts().at(1).lstPicPath.isEmpty());
        f.group.ExpandAllPicList();
        QCOMPARE(f.group.GetGroupParts().at(1).lstPicPath.size(), 5);
    }

    void oneGroupAtATime()
    {
        Fixture f;
        f.group.AddPicGroup(QStringLiteral("A"), m_paths.mid(0, 3));
        f.group.AddPicGroup(QStringLiteral("B"), m_paths.mid(3, 3));
        QVERIFY(f.group.ShowCurGroup(2));
        // Page number 0 marks a group that is on no page, and group 2 is laid out as though it
        // were the first.
        QCOMPARE(f.group.GetGroupParts().at(0).uPageNO, 0u);
        QCOMPARE(f.group.GetGroupParts().at(1).iY, 40);
        QCOMPARE(barsShown(f.group).size(), 1);
        // Asking again for the group already shown succeeds, an unknown serial is refused, and 0
        // brings back all groups.
        QVERIFY(f.group.ShowCurGroup(2));
        QVERIFY(!f.group.ShowCurGroup(9));
        QVERIFY(f.group.ShowCurGroup(0));
        QCOMPARE(barsShown(f.group).size(), 2);
    }

    void serialsFollowTheLastGroup()
    {
        Fixture f;
        f.group.AddPicGroup(QStringLiteral("A"), m_paths.mid(0, 1));
        f.group.AddPicGroup(QStringLiteral("B"), m_paths.mid(1, 1));
        QCOMPARE(f.group.AddPicGroup(QStringLiteral("C"), m_paths.mid(2, 1)), 3u);
        QVERIFY(f.group.DelPicGroup(3));
        // A group serial follows the last group present, so 3 is given again after its deletion.
        // Hosts must not keep serials of deleted groups.
        QCOMPARE(f.group.AddPicGroup(QStringLiteral("D"), m_paths.mid(3, 1)), 3u);
        QTest::ignoreMessage(QtDebugMsg, "GroupLsh  7 is not existed.");
        QVERIFY(!f.group.DelPicGroup(7));
        QTest::ignoreMessage(QtDebugMsg, "GroupLsh  7 is not existed.");
        QVERIFY(!f.group.ModifyPicGroup(7, QStringLiteral("x"), {}));
        // AddPicList returns nothing to check here, so its message is the one sign of the refusal,
        // and its wording differs from the two above.
        QTest::ignoreMessage(QtDebugMsg, "The group is not existed.");
        f.group.AddPicList(7, {});
        QVERIFY(f.group.ModifyPicGroup(1, QStringLiteral("Renamed"), m_paths.mid(0, 4)));
        QCOMPARE(barsShown(f.group).at(0)->findChild<QLabel *>(QStringLiteral("label"))->text(),
                 QStringLiteral("Renamed"));
    }

    void noGroupsShowNothing()
    {
        Fixture f;
        f.group.AddPicGroup(QStringLiteral("A"), m_paths.mid(0, 4));
        QVERIFY(f.group.DelPicGroup(1));
        QVERIFY(barsShown(f.group).isEmpty());
        // Lists may outlive their groups as child widgets, so the test asks for them to be hidden,
        // not absent. The pager's buttons must go too.
        for (CPicLabelList *list : f.group.findChildren<CPicLabelList *>())
            QVERIFY(list->isHidden());
        for (CPushButton *button : f.group.findChildren<CPageInfo *>().first()->findChildren<CPushButton *>())
            QVERIFY(button->isHidden());
    }

    void clicksAcrossGroups()
    {
        Fixture f;
        f.group.AddPicGroup(QStringLiteral("A"), m_paths.mid(0, 3));
        f.group.AddPicGroup(QStringLiteral("B"), m_paths.mid(3, 3));
        CPicLabelList *first = nullptr;
        CPicLabelList *second = nullptr;
        QVERIFY(f.group.GetPicListbyLsh(1, &first));
        QVERIFY(f.group.GetPicListbyLsh(2, &second));
        QList<CPicBaseLabel *> a, b;
        first->GetPicLabels(&a);
        second->GetPicLabels(&b);
        QSignalSpy clicked(&f.group, &CPictureGroup::SignalPicClicked);
        QTest::mouseClick(a.at(1), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // A plain click in one group clears the selection in the other, so picture a.at(1) is no
        // longer selected. The Control click further down leaves the other group alone.
        QTest::mouseClick(b.at(0), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(first->GetSelectedPicCount(), 0);
        QCOMPARE(second->GetSelectedPicCount(), 1);
        QTest::mouseClick(a.at(2), Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
        QCOMPARE(first->GetSelectedPicCount(), 1);
        QCOMPARE(second->GetSelectedPicCount(), 1);
        QList<CPicBaseLabel *> selected;
        QVERIFY(f.group.GetSelectedPics(&selected));
        // The order follows the groups and not the clicks: b.at(0) was selected first but comes
        // second.
        QCOMPARE(selected, QList<CPicBaseLabel *>({a.at(2), b.at(0)}));
        // GetSelectedPics accepts a map or a list pointer, so a bare nullptr would be ambiguous
        // without the cast.
        QVERIFY(!f.group.GetSelectedPics(static_cast<QList<CPicBaseLabel *> *>(nullptr)));

        // Stepping on: the last cell of a group hands over to the next group.
        first->SetNoSelectedPic();
        second->SetNoSelectedPic();
        first->SetPicSelected(3, true);
        f.group.OnMoveToNext();
        QVERIFY(!a.at(2)->IsSelected());
        QVERIFY(b.at(0)->IsSelected());
    }

    // A host that deletes the group from its own title button.
    void deletingFromATitleButtonIsSafe()
    {
        Fixture f;
        QList<tagTitleBtnInfo> buttons;
        tagTitleBtnInfo remove;
        remove.iRole = 5;
        remove.strText = QStringLiteral("Del");
        tagTitleBtnInfo off;
        off.iRole = 6;
        off.strText = QStringLiteral("Off");
        off.bEnabled = false;
        buttons << remove << off;
        // Set before the groups are added, so their bars are made with these buttons. The null
        // call after it must leave the set as it is, since both buttons are still found below.
        f.group.AddButtoninTitle(&buttons);
        f.group.AddButtoninTitle(nullptr);
        f.group.AddPicGroup(QStringLiteral("A"), m_paths.mid(0, 3));
        f.group.AddPicGroup(QStringLiteral("B"), m_paths.mid(3, 3));
        // Switches off role 5 in group 2 alone; the same call for the unknown group 9 has no
        // effect. Modifying the group afterwards checks that the button stays disabled.
        f.group.UpdateTitleBtn(5, false, 2);
        f.group.UpdateTitleBtn(5, false, 9);
        f.group.ModifyPicGroup(2, QStringLiteral("B"), m_paths.mid(3, 3));
        QList<CTitleBar *> bars = barsShown(f.group);
        auto buttonOf = [](CTitleBar *bar, const QString &text) {
            for (CPushButton *button : bar->findChildren<CPushButton *>())
                if (button->text() == text)
                    return button;
            // Null if no button has that text. The cast is needed because a lambda with a deduced
            // result must return the same type everywhere.
            return static_cast<CPushButton *>(nullptr);
        };
        QVERIFY(buttonOf(bars.at(0), QStringLiteral("Del"))->isEnabled());
        QVERIFY(!buttonOf(bars.at(0), QStringLiteral("Off"))->isEnabled());
        QVERIFY(!buttonOf(bars.at(1), QStringLiteral("Del"))->isEnabled());

        QSignalSpy title(&f.group, &CPictureGroup::SignalTitleBtnClicked);
        // Deletes the group whose bar is still handling the click, so the bar may only be hidden
        // and its deletion postponed.
        connect(&f.group, &CPictureGroup::SignalTitleBtnClicked, &f.group,
                [&f](int, uint groupLsh) { f.group.DelPicGroup(groupLsh); });
        QTest::mouseClick(buttonOf(bars.at(0), QStringLiteral("Del")), Qt::LeftButton);
        QCOMPARE(title.count(), 1);
        QCOMPARE(title.at(0).at(0).toInt(), 5);
        // The serial reported is that of the deleted group. The spy was connected before the
        // handler and keeps its own copy of the arguments.
        QCOMPARE(title.at(0).at(1).toUInt(), 1u);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        bars = barsShown(f.group);
        QCOMPARE(bars.size(), 1);
        // The remaining group keeps serial 2 and isn't renumbered.
        QCOMPARE(bars.at(0)->GetIndex(), 2u);
    }

    // Columns no more than a part's list lays out.
    void columnsMatchTheLists()
    {
        Fixture f(751, 616);
        f.group.AddPicGroup(QStringLiteral("A"), m_paths.mid(0, 12));
        // Two rows of 107 and 5 more. If the list fitted fewer columns than the group had reckoned
        // with, the pictures could need another row, and the count below could fall short of 12.
        QCOMPARE(f.group.GetGroupParts().at(0).iHeight, 2 * 107 + 5);
        CPicLabelList *list = nullptr;
        QVERIFY(f.group.GetPicListbyLsh(1, &list));
        QCOMPARE(list->GetPictureCount(), 12);
    }

    // A fresh page too low for one row refuses to page.
    void tooLowForARowPagesNothing()
    {
        // The bar ends at 40 and one row takes 107 + 5 = 112, so 152 would be needed and the box
        // has 126.
        Fixture f(808, 126);
        QVERIFY(f.exposed);
        // Read beforehand, so the test asks only that the page count stays the same, whatever it
        // is for a group with no pictures.
        const unsigned int pages = f.group.GetPageCount();
        f.group.AddPicGroup(QStringLiteral("A"), m_paths.mid(0, 12));
        QVERIFY(f.group.GetGroupParts().isEmpty());
        QCOMPARE(f.group.GetPageCount(), pages);
        QVERIFY(barsShown(f.group).isEmpty());
    }

private:
    // Deletes the picture files when destroyed, so it is a member and outlives the single tests.
    QTemporaryDir m_dir;
    QStringList m_paths;
};

QTEST_MAIN(TestPictureGroup)
#include "tst_picturegroup.moc"
