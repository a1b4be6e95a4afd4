/*
 * Checks a CTabListView, a narrow strip of tabs that widens while the pointer rests on it and
 * narrows when it leaves. Tabs are added, inserted and removed by text and read back through the
 * model's roles; the hover tests send Enter and Leave events directly and watch the width as a
 * timer and then a geometry animation run. The List fixture supplies a shown window with three
 * tabs and a stable height, without which hovering has no effect.
 */
#include "navigation/TabItemDelegate.h"
#include "navigation/TabListView.h"
#include "widgets/ScrollBarDelegate.h"

#include "../common/TestSupport.h"

#include <QtCore/QPropertyAnimation>
#include <QtTest/QtTest>

using namespace Tovalin;

namespace {

// The point size has to equal the one the view measures its captions with, because the expected
// expanded widths are computed from this result.
int textWidth(const QString &text)
{
    QFont font;
    font.setPointSizeF(9.75);
    return QFontMetrics(font).horizontalAdvance(text);
}

// A text that measures at least the given width at 9.75 points.
QString textOfWidth(int width)
{
    QString text = QStringLiteral("Tab");
    // Grows by one letter at a time, so the result overshoots the wanted width by less than the
    // width of one "x".
    while (textWidth(text) < width)
        text += QLatin1Char('x');
    return text;
}

// The window is the view's parent and deletes it, so the raw pointer stays valid as long as the
// fixture.
struct List
{
    List()
    {
        window.resize(400, 300);
        view = new CTabListView(&window);
        for (const char *name : {"Live", "Playback", "Alarms"})
            view->AddTab(QString(), QString(), QLatin1String(name));
        // Sets the height the strip keeps through widening and narrowing; the view then measures
        // 48 x 240.
        view->SetStableHeight(240);
        window.show();
        static_cast<void>(QTest::qWaitForWindowExposed(&window));
    }
    // sendEvent() delivers at once and takes no ownership, so the same event object can serve
    // several calls and the real pointer position does not matter.
    void enter() { QApplication::sendEvent(view, &enterEvent); }
    void leave() { QApplication::sendEvent(view, &leaveEvent); }
    QWidget window;
    CTabListView *view;
    QEvent enterEvent{QEvent::Enter};
    QEvent leaveEvent{QEvent::Leave};
};

} // namespace

class TestTabListView : public QObject
{
    Q_OBJECT
private slots:
    void stripIsNarrowWithTallRows()
    {
        CTabListView view;
        QCOMPARE(view.size(), QSize(48, 48));
        QVERIFY(view.findChild<CScrollBarDelegate *>());
        QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        view.AddTab(QString(), QString(), QStringLiteral("Live"));
        QCOMPARE(view.sizeHintForRow(0), 40);
        QCOMPARE(view.model()->index(0, 0).data(CTabItemDelegate::TextRole).toString(), QStringLiteral("Live"));
    }

    void firstTabIsCurrent()
    {
        CTabListView view;
        view.AddTab(QStringLiteral("a.svg"), QStringLiteral("a_sel.svg"), QStringLiteral("A"));
        QCOMPARE(view.currentIndex().row(), 0);
        view.AddTab(QString(), QString(), QStringLiteral("B"));
        // Inserting in front shifts A to row 1; the current index stays with A and does not stick
        // to row 0.
        view.InsertTab(QString(), QString(), QStringLiteral("C"), 0);
        QCOMPARE(view.currentIndex().data(CTabItemDelegate::TextRole).toString(), QStringLiteral("A"));
        QCOMPARE(view.model()->index(0, 0).data(CTabItemDelegate::TextRole).toString(), QStringLiteral("C"));
        QCOMPARE(view.model()->index(1, 0).data(CTabItemDelegate::IconRole).toString(), QStringLiteral("a.svg"));
        QCOMPARE(view.model()->index(1, 0).data(CTabItemDelegate::SelectedIconRole).toString(),
                 QStringLiteral("a_sel.svg"));
        view.SetCurrentTab(2);
        QCOMPARE(view.currentIndex().row(), 2);

        // Installed only now, so it collects just the warnings of the two refused inserts below:
        // index 9 with three rows, and -1.
        Test::WarningCollector warnings;
        view.InsertTab(QString(), QString(), QStringLiteral("D"), 9);
        view.InsertTab(QString(), QString(), QStringLiteral("D"), -1);
        QCOMPARE(view.model()->rowCount(), 3);
        QCOMPARE(warnings.messages().size(), 2);
        QVERIFY(warnings.contains(QStringLiteral("CTabListView::InsertTab: ")));
    }

    void expandWidthFollowsTheLongestText()
    {
        CTabListView view;
        view.AddTab(QString(), QString(), QStringLiteral("Live"));
        // A short text leaves the expanded width at its floor of 230. A longer one needs its own
        // width plus 118, so a text measuring 150 asks for 268.
        QCOMPARE(view.expandWidth(), 230);
        const QString wide = textOfWidth(150);
        view.AddTab(QString(), QString(), wide);
        QCOMPARE(view.expandWidth(), textWidth(wide) + 118);
        // The width does not shrink when the longest text goes.
        view.RemoveTab(wide);
        QCOMPARE(view.expandWidth(), textWidth(wide) + 118);
    }

    void removeTakesEveryTabWithTheText()
    {
        CTabListView view;
        for (const char *name : {"A", "B", "A", "C"})
            view.AddTab(QString(), QString(), QLatin1String(name));
        // One call takes both rows named A and leaves B and C. An unknown text, or an empty list
        // as at the end, changes nothing.
        view.RemoveTab(QStringLiteral("A"));
        QCOMPARE(view.model()->rowCount(), 2);
        view.RemoveTab(QStringLiteral("none"));
        QCOMPARE(view.model()->rowCount(), 2);
        view.RemoveTab(QStringLiteral("B"));
        view.RemoveTab(QStringLiteral("C"));
        QCOMPARE(view.model()->rowCount(), 0);
        view.RemoveTab(QStringLiteral("C"));
    }

    void globalGeometryOfOneTab()
    {
        List list;
        const QRect rect = list.view->GetTabGlobalGeometry(QStringLiteral("Playback"));
        const QRect visual = list.view->visualRect(list.view->model()->index(1, 0));
        // The expected rectangle is the row's visual rectangle with its corner moved to screen
        // coordinates and its size kept.
        QCOMPARE(rect, QRect(list.view->mapToGlobal(visual.topLeft()), visual.size()));
        QCOMPARE(rect.height(), 40);
        // A second "Live" makes the text ambiguous, and the answer is then the same all -1
        // rectangle as for an unknown text.
        list.view->AddTab(QString(), QString(), QStringLiteral("Live"));
        QCOMPARE(list.view->GetTabGlobalGeometry(QStringLiteral("Live")), QRect(-1, -1, -1, -1));
        QCOMPARE(list.view->GetTabGlobalGeometry(QStringLiteral("none")), QRect(-1, -1, -1, -1));
    }

    void restingWidensAndLeavingNarrows()
    {
        List list;
        QCOMPARE(list.view->geometry(), QRect(0, 0, 48, 240));
        list.enter();
        // The limit of 3000 ms leaves ample room for the 400 ms rest delay and the 300 ms
        // animation.
        QTRY_COMPARE_WITH_TIMEOUT(list.view->width(), 230, 3000);
        QCOMPARE(list.view->height(), 240);
        QCOMPARE(list.view->pos(), QPoint(0, 0));
        list.leave();
        QTRY_COMPARE_WITH_TIMEOUT(list.view->width(), 48, 3000);
    }

    void longTextWidensFurther()
    {
        List list;
        const QString wide = textOfWidth(150);
        list.view->AddTab(QString(), QString(), wide);
        // A longer text changes only the width to widen to; the resting strip must keep its size.
        QCOMPARE(list.view->geometry(), QRect(0, 0, 48, 240));
        list.enter();
        QTRY_COMPARE_WITH_TIMEOUT(list.view->width(), textWidth(wide) + 118, 3000);
        list.leave();
        QTRY_COMPARE_WITH_TIMEOUT(list.view->width(), 48, 3000);
    }

    void earlyLeaveChangesNothing()
    {
        List list;
        auto *timer = list.view->findChild<QTimer *>();
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 400);
        QVERIFY(timer->isSingleShot());
        list.enter();
        QVERIFY(timer->isActive());
        // Half of the 400 ms delay. Leaving now has to stop the timer, and the 500 ms wait below
        // outlasts the part that was left.
        QTest::qWait(200);
        list.leave();
        QVERIFY(!timer->isActive());
        QTest::qWait(500);
        QCOMPARE(list.view->width(), 48);
    }

    void leavingMidwayReverses()
    {
        List list;
        auto *animation = list.view->findChild<QPropertyAnimation *>();
        QVERIFY(animation);
        QCOMPARE(animation->duration(), 300);
        QCOMPARE(animation->propertyName(), QByteArray("geometry"));
        list.enter();
        // Catches the animation under way, well inside its range from 48 to 230, so the leave
        // arrives neither before the start nor after the end.
        QTRY_VERIFY_WITH_TIMEOUT(list.view->width() > 60 && list.view->width() < 200, 3000);
        list.leave();
        // The running animation turns round from the width it has reached, so the strip does not
        // jump.
        QCOMPARE(animation->direction(), QAbstractAnimation::Backward);
        const int reached = list.view->width();
        QTRY_COMPARE_WITH_TIMEOUT(list.view->width(), 48, 3000);
        QVERIFY(reached < 230);
    }

    void hoverBeforeStableHeightDoesNothing()
    {
        QWidget window;
        window.resize(300, 300);
        auto *view = new CTabListView(&window);
        view->move(10, 10);
        view->AddTab(QString(), QString(), QStringLiteral("Live"));
        window.show();
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(view, &enter);
        // Longer than delay and animation together, so a widening that had been started would show
        // by now.
        QTest::qWait(800);
        QCOMPARE(view->geometry(), QRect(10, 10, 48, 48));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(view, &leave);
        QCOMPARE(view->geometry(), QRect(10, 10, 48, 48));
    }

    void selectedRowShowsTheMarker()
    {
        List list;
        list.view->SetCurrentTab(1);
        // Selects the row explicitly as well, so the painted look does not depend on whether
        // changing the current tab also selects it.
        list.view->selectionModel()->select(list.view->model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
        const QImage image = list.view->viewport()->grab().toImage();
        const QRect row = list.view->visualRect(list.view->model()->index(1, 0));
        // Column 1 lies in the marker at the row's left edge; column 20, near the top of the row,
        // shows the background of the selected row.
        QCOMPARE(QColor(image.pixel(1, row.center().y())), QColor(QStringLiteral("#666666")));
        QCOMPARE(QColor(image.pixel(20, row.top() + 3)), QColor(QStringLiteral("#EBEBEB")));
        const QRect other = list.view->visualRect(list.view->model()->index(2, 0));
        QVERIFY(QColor(image.pixel(1, other.center().y())) != QColor(QStringLiteral("#666666")));
    }
};

QTEST_MAIN(TestTabListView)
#include "tst_tablistview.moc"
