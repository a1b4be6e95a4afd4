/*
 * Checks where layouts place their items and who owns those items afterwards. The flow layout is
 * driven by setGeometry() with boxes of fixed size, so wrapping and pinning can be compared with
 * exact positions. The box layout, the helper functions and the centring widget item follow,
 * including null arguments and items the layout does not hold. Widgets are never shown; geometry
 * is set directly or through activate(). Hosts live on the stack and own their layouts and child
 * boxes, while items taken out or refused are deleted by the test.
 */
#include "foundation/FlowLayout.h"
#include "foundation/HBoxLayout.h"
#include "foundation/LayoutFunction.h"
#include "foundation/WidgetItem.h"

#include <QtCore/QPointer>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

using namespace Tovalin;

// Types used as columns of a test table must be known to Qt's meta-type system.
Q_DECLARE_METATYPE(QList<int>)
Q_DECLARE_METATYPE(QList<QPoint>)

namespace {

// A fixed-size widget, so the flow positions depend on nothing else.
QWidget *fixedBox(QWidget *parent, int width, int height = 20)
{
    // The parent owns the box; with a null parent the caller has to delete it.
    auto *box = new QWidget(parent);
    box->setFixedSize(width, height);
    return box;
}

// Counts deletions of the layout items it stands for.
class CountedSpacer : public QSpacerItem
{
public:
    explicit CountedSpacer(int *deleted)
        : QSpacerItem(10, 10)
        , m_deleted(deleted)
    {
    }
    ~CountedSpacer() override { ++*m_deleted; }

private:
    // Points to a counter of the test, which must still exist when the spacer is deleted.
    int *m_deleted;
};

} // namespace

class TestLayouts : public QObject
{
    Q_OBJECT
private slots:
    // With gaps of 10 and boxes 20 high, rows start 30 apart. At width 200 the first two boxes
    // take 90 + 10 + 90 = 190, so a third would start at 200 and wraps to (0, 30). The last column
    // of the rectangle is 199, so a pinned box of 90 starts at 199 - 90 = 109. With margins of 5
    // that column is 194, which puts a box of 20 at 174.
    void flowPositions_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("margin");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<bool>("lastRight");
        QTest::addColumn<QList<QPoint>>("positions");
        QTest::newRow("wraps third")
            << 200 << 0 << QList<int>{90, 90, 90} << false
            << QList<QPoint>{{0, 0}, {100, 0}, {0, 30}};
        QTest::newRow("last pinned right")
            << 200 << 0 << QList<int>{90, 90, 90} << true
            << QList<QPoint>{{0, 0}, {100, 0}, {109, 30}};
        // The first item of a row never wraps, however wide, or an empty row would appear above
        // it.
        QTest::newRow("single wide item stays")
            << 200 << 0 << QList<int>{350} << false << QList<QPoint>{{0, 0}};
        QTest::newRow("wide item after a narrow one wraps")
            << 200 << 0 << QList<int>{50, 350, 40} << false
            << QList<QPoint>{{0, 0}, {0, 30}, {0, 60}};
        // A row holds items that end before the last pixel column.
        QTest::newRow("ends before the right edge")
            << 200 << 0 << QList<int>{95, 94} << false << QList<QPoint>{{0, 0}, {105, 0}};
        // The second box would end at 105 + 95 = 200, past the limit of 199, while one of 94 ends
        // at 199 and still fits.
        QTest::newRow("reaches the right edge")
            << 200 << 0 << QList<int>{95, 95} << false << QList<QPoint>{{0, 0}, {0, 30}};
        QTest::newRow("margins")
            << 200 << 5 << QList<int>{90, 90, 20} << false
            << QList<QPoint>{{5, 5}, {5, 35}, {105, 35}};
        QTest::newRow("margins, last pinned right")
            << 200 << 5 << QList<int>{90, 20} << true << QList<QPoint>{{5, 5}, {174, 5}};
    }
    void flowPositions()
    {
        QFETCH(int, width);
        QFETCH(int, margin);
        QFETCH(QList<int>, widths);
        QFETCH(bool, lastRight);
        QFETCH(QList<QPoint>, positions);

        QWidget host;
        auto *layout = new CFlowLayout(&host, margin, 10, 10);
        layout->setLastItemRight(lastRight);
        QList<QWidget *> boxes;
        for (int w : widths) {
            boxes.append(fixedBox(&host, w));
            layout->addWidget(boxes.last());
        }
        // Sets the rectangle directly, so the positions do not depend on the size of the host.
        layout->setGeometry(QRect(0, 0, width, 400));
        for (int i = 0; i < boxes.size(); ++i)
            QCOMPARE(boxes.at(i)->pos(), positions.at(i));

        // Integer division drops the margin: a last y of 35 gives 35 / 30 + 1 = 2 rows. The height
        // is then 2 * 5 + 2 * 20 + 10 = 60.
        const int rows = positions.last().y() / 30 + 1;
        QCOMPARE(layout->heightForWidth(width), 2 * margin + rows * 20 + (rows - 1) * 10);
    }

    // Asking for the height at width 100 runs the same wrapping, two rows of 20 with a gap of 10,
    // but must not apply it. The second box stays where the wide rectangle put it.
    void flowHeightForWidthMovesNothing()
    {
        QWidget host;
        auto *layout = new CFlowLayout(&host, 0, 10, 10);
        QWidget *a = fixedBox(&host, 90);
        QWidget *b = fixedBox(&host, 90);
        layout->addWidget(a);
        layout->addWidget(b);
        layout->setGeometry(QRect(0, 0, 400, 100));
        QCOMPARE(layout->heightForWidth(100), 50);
        QCOMPARE(b->pos(), QPoint(100, 0));
    }

    void flowEmpty()
    {
        CFlowLayout layout(7, 3, 3);
        QVERIFY(layout.hasHeightForWidth());
        // With no items only the two margins of 7 remain, at whatever width.
        QCOMPARE(layout.heightForWidth(300), 14);
        QCOMPARE(layout.minimumSize(), QSize(14, 14));
        QCOMPARE(layout.expandingDirections(), Qt::Orientations());
        QCOMPARE(layout.itemAt(-1), static_cast<QLayoutItem *>(nullptr));
        QCOMPARE(layout.itemAt(0), static_cast<QLayoutItem *>(nullptr));
        QCOMPARE(layout.takeAt(0), static_cast<QLayoutItem *>(nullptr));
    }

    void flowItemsAndSizes()
    {
        QWidget host;
        auto *layout = new CFlowLayout(&host, 4, 10, 10);
        QWidget *a = fixedBox(&host, 30, 50);
        QWidget *b = fixedBox(&host, 60, 10);
        layout->addWidget(a);
        layout->addWidget(b);
        QCOMPARE(layout->count(), 2);
        QCOMPARE(layout->itemAt(1)->widget(), b);
        QCOMPARE(layout->itemAt(2), static_cast<QLayoutItem *>(nullptr));
        QCOMPARE(layout->takeAt(layout->count()), static_cast<QLayoutItem *>(nullptr));
        // The minimum is the widest and the tallest item, taken separately, plus the margins: 60 +
        // 8 by 50 + 8. With the uneven margins below it becomes 60 + 1 + 3 by 50 + 2 + 4.
        QCOMPARE(layout->minimumSize(), QSize(68, 58));
        QCOMPARE(layout->sizeHint(), layout->minimumSize());
        layout->setContentsMargins(1, 2, 3, 4);
        QCOMPARE(layout->minimumSize(), QSize(64, 56));

        QLayoutItem *taken = layout->takeAt(0);
        QCOMPARE(taken->widget(), a);
        QCOMPARE(layout->count(), 1);
        // takeAt() gives the item to the caller. Deleting it leaves the widget alone, which still
        // belongs to the host.
        delete taken;
    }

    // A spacing of -1 means that the layout has to ask elsewhere: an enclosing layout passes on
    // its own spacing, a parent widget its style's metric. With no parent at all the answer stays
    // -1.
    void flowSpacingFromStyleAndParent()
    {
        CFlowLayout orphan;
        QCOMPARE(orphan.horizontalSpacing(), -1);
        QCOMPARE(orphan.verticalSpacing(), -1);

        QWidget host;
        auto *outer = new QVBoxLayout(&host);
        outer->setSpacing(13);
        auto *inner = new CFlowLayout;
        outer->addLayout(inner);
        QCOMPARE(inner->horizontalSpacing(), 13);
        QCOMPARE(inner->verticalSpacing(), 13);

        QWidget other;
        CFlowLayout *onWidget = new CFlowLayout(&other, 0, 4, -1);
        QCOMPARE(onWidget->horizontalSpacing(), 4);
        QCOMPARE(onWidget->verticalSpacing(),
                 other.style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, &other));
    }

    void flowStyleSpacingBetweenWidgets()
    {
        QWidget host;
        auto *layout = new CFlowLayout(&host, 0, -1, -1);
        QWidget *a = fixedBox(&host, 40);
        QWidget *b = fixedBox(&host, 40);
        layout->addWidget(a);
        layout->addWidget(b);
        layout->setGeometry(QRect(0, 0, 300, 100));
        int space = layout->horizontalSpacing();
        // A style may report no general spacing and decide by pairs of controls instead. The
        // expected gap then comes from that query, and a negative answer counts as 0.
        if (space < 0)
            space = qMax(0, a->style()->layoutSpacing(QSizePolicy::PushButton,
                                                      QSizePolicy::PushButton, Qt::Horizontal));
        QCOMPARE(b->x(), 40 + space);
    }

    void flowDeletesItems()
    {
        int deleted = 0;
        {
            CFlowLayout layout;
            layout.addItem(new CountedSpacer(&deleted));
            layout.addItem(new CountedSpacer(&deleted));
        }
        // The inner block has destroyed the layout, which must have deleted both spacers with it.
        QCOMPARE(deleted, 2);
    }

    void hboxInsertBeforeWidget()
    {
        QWidget host;
        auto *layout = new CHBoxLayout(&host);
        QCOMPARE(layout->direction(), QBoxLayout::LeftToRight);
        QWidget *a = fixedBox(&host, 10);
        QWidget *b = fixedBox(&host, 10);
        QWidget *c = fixedBox(&host, 10);
        QWidget *stranger = fixedBox(nullptr, 10);
        layout->AddWidget(a);
        layout->AddWidget(b);

        // The new widget takes the index of the anchor and pushes it back, giving a, c, b.
        layout->InsertWidget(b, c, 3);
        QCOMPARE(layout->indexOf(c), 1);
        QCOMPARE(layout->stretch(1), 3);

        QWidget *d = fixedBox(&host, 10);
        layout->InsertWidget(stranger, d); // not held: appends
        QCOMPARE(layout->indexOf(d), 3);

        QWidget *e = fixedBox(&host, 10);
        // A literal 0 selects the index overload, as an exact int match beats the conversion to a
        // null pointer.
        layout->InsertWidget(0, e);
        QCOMPARE(layout->indexOf(e), 0);
        const int before = layout->count();
        // A null anchor is refused, unlike an unknown one, which appends. The box passed here
        // still belongs to the host.
        layout->InsertWidget(static_cast<QWidget *>(nullptr), fixedBox(&host, 1));
        layout->InsertWidget(a, nullptr);
        layout->InsertWidget(1, nullptr);
        QCOMPARE(layout->count(), before);
        // Has no parent and was never added, so nothing else would delete it.
        delete stranger;
    }

    // Each insert before the same widget moves it back by one: it starts at index 0, stands at 1
    // after the first insert and at 2 after the spacer. The index checks therefore depend on the
    // order of these calls.
    void hboxItemsAndSpacers()
    {
        QWidget host;
        auto *layout = new CHBoxLayout(&host);
        QWidget *a = fixedBox(&host, 10);
        layout->AddWidget(a);
        auto *stretchy = new QSpacerItem(5, 5, QSizePolicy::Expanding);
        layout->AddItem(stretchy, 2);
        QCOMPARE(layout->IndexOfItem(stretchy), 1);
        QCOMPARE(layout->stretch(1), 2);

        auto *before = new QSpacerItem(1, 1);
        layout->InsertItem(a, before, 4);
        QCOMPARE(layout->IndexOfItem(before), 0);
        QCOMPARE(layout->stretch(0), 4);

        auto *spacer = new QSpacerItem(2, 2);
        layout->InsertSpacerItem(a, spacer);
        QCOMPARE(layout->IndexOfItem(spacer), 1);

        auto *atIndex = new QSpacerItem(3, 3);
        layout->InsertItem(0, atIndex);
        QCOMPARE(layout->IndexOfItem(atIndex), 0);

        auto *inner = new QVBoxLayout;
        layout->AddLayout(inner);
        QCOMPARE(layout->indexOf(inner), layout->count() - 1);

        const int count = layout->count();
        auto *orphanSpacer = new QSpacerItem(1, 1);
        layout->InsertSpacerItem(nullptr, orphanSpacer);
        QCOMPARE(layout->count(), count);
        // The refused spacer was not taken over by the layout, so it still belongs to the test.
        delete orphanSpacer;

        layout->SetLayoutContentsMargins(1, 2, 3, 4);
        QCOMPARE(layout->contentsMargins(), QMargins(1, 2, 3, 4));
        layout->SetLayoutSpacing(9);
        QCOMPARE(layout->spacing(), 9);
    }

    void indexAndTakeItem()
    {
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        QWidget *a = fixedBox(&host, 10);
        QWidget *b = fixedBox(&host, 10);
        layout->addWidget(a);
        layout->addStretch();
        layout->addWidget(b);

        // The stretch counts as an item, which puts the second widget at index 2.
        QCOMPARE(CLayoutFunction::IndexOfItem(layout, layout->itemAt(2)), 2);
        QSpacerItem foreign(1, 1);
        QCOMPARE(CLayoutFunction::IndexOfItem(layout, &foreign), -1);
        QCOMPARE(CLayoutFunction::IndexOfItem(nullptr, &foreign), -1);

        QLayoutItem *taken = CLayoutFunction::TakeItem(layout, b);
        QVERIFY(taken);
        QCOMPARE(taken->widget(), b);
        QCOMPARE(layout->count(), 2);
        // The item came out of the layout with its ownership; the widget goes on living with the
        // host.
        delete taken;
        QCOMPARE(CLayoutFunction::TakeItem(layout, b), static_cast<QLayoutItem *>(nullptr));
        // A null widget does not match the stretch.
        QCOMPARE(CLayoutFunction::TakeItem(layout, nullptr), static_cast<QLayoutItem *>(nullptr));
        QCOMPARE(CLayoutFunction::TakeItem(nullptr, a), static_cast<QLayoutItem *>(nullptr));
        QCOMPARE(layout->count(), 2);
    }

    void removeAllItem()
    {
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        int deleted = 0;
        QList<QPointer<QWidget>> widgets;
        for (int i = 0; i < 3; ++i) {
            widgets.append(fixedBox(&host, 10));
            layout->addWidget(widgets.last());
        }
        layout->addItem(new CountedSpacer(&deleted));
        layout->addItem(new CountedSpacer(&deleted));
        QCOMPARE(layout->count(), 5);

        // Deletes the items themselves, which the spacers count, but neither deletes the widgets
        // nor changes their parent.
        CLayoutFunction::RemoveAllItem(layout);
        QCOMPARE(layout->count(), 0);
        QCOMPARE(deleted, 2);
        for (const QPointer<QWidget> &widget : widgets) {
            // A QPointer turns null when its widget is deleted, so this check would fail and not
            // read a dangling pointer.
            QVERIFY(widget);
            QCOMPARE(widget->parentWidget(), &host);
        }
        CLayoutFunction::RemoveAllItem(nullptr);
    }

    // The target lies two layouts below the top one, behind a widget and a stretch, so the search
    // has to go down into nested layouts and pass over other items. The outside box has the same
    // parent widget but no layout, which shows that parentage alone does not count.
    void widgetInNestedLayout()
    {
        QWidget host;
        auto *top = new QVBoxLayout(&host);
        auto *middle = new QHBoxLayout;
        auto *deep = new QVBoxLayout;
        top->addWidget(fixedBox(&host, 10));
        top->addLayout(middle);
        middle->addStretch();
        middle->addLayout(deep);
        QWidget *target = fixedBox(&host, 10);
        deep->addWidget(target);
        QWidget *outside = fixedBox(&host, 10);

        QVERIFY(IsWidgetInLayout(target, top));
        QVERIFY(IsWidgetInLayout(target, deep));
        QVERIFY(!IsWidgetInLayout(outside, top));
        QVERIFY(!IsWidgetInLayout(nullptr, top));
        QVERIFY(!IsWidgetInLayout(target, nullptr));
    }

    // The first row gives 199 - 100 / 2 = 149. In the second the cell starts at 220, beyond that
    // position, so the label begins at the cell's left edge.
    void centredWidgetItem_data()
    {
        QTest::addColumn<int>("leftCell");
        QTest::addColumn<int>("expectedX");
        // Bar 400 wide, label 100 wide: centred on the bar at 150 (the bar's
        // centre x is 199), unless its cell starts further right.
        QTest::newRow("cell at the left") << 0 << 149;
        QTest::newRow("cell past the centre") << 220 << 220;
    }
    void centredWidgetItem()
    {
        QFETCH(int, leftCell);
        QFETCH(int, expectedX);
        QWidget bar;
        bar.resize(400, 40);
        auto *label = new QLabel(&bar);
        label->setFixedSize(100, 20);
        CWidgetItem item(label, Qt::AlignHCenter);
        item.setGeometry(QRect(leftCell, 0, 120, 40));
        // Vertically the label is centred in its cell: (40 - 20) / 2 = 10.
        QCOMPARE(label->geometry(), QRect(expectedX, 10, 100, 20));
    }

    // Vertical placement uses the cell, not the bar. The cell starts at 5 and is 40 high, so a
    // label of 20 sits at 5, at 5 + 40 - 20 = 25 or at 5 + 10 = 15. The bar is 60 high, so
    // centring on it would give a different value.
    void centredWidgetItemVertical_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("expectedY");
        QTest::newRow("top") << int(Qt::AlignHCenter | Qt::AlignTop) << 5;
        QTest::newRow("bottom") << int(Qt::AlignHCenter | Qt::AlignBottom) << 25;
        QTest::newRow("centre") << int(Qt::AlignCenter) << 15;
    }
    void centredWidgetItemVertical()
    {
        QFETCH(int, alignment);
        QFETCH(int, expectedY);
        QWidget bar;
        bar.resize(400, 60);
        auto *label = new QLabel(&bar);
        label->setFixedSize(100, 20);
        CWidgetItem item(label, Qt::Alignment(alignment));
        item.setGeometry(QRect(0, 5, 120, 40));
        QCOMPARE(label->y(), expectedY);
        QCOMPARE(label->size(), QSize(100, 20));
    }

    // Without the horizontal centring flag the item does not look at the bar, and the box takes
    // the whole cell.
    void uncentredWidgetItemFillsCell()
    {
        QWidget bar;
        auto *box = new QWidget(&bar);
        CWidgetItem item(box, Qt::AlignLeft);
        item.setGeometry(QRect(10, 5, 120, 40));
        QCOMPARE(box->geometry(), QRect(10, 5, 120, 40));

        // Without a parent widget it is placed as a plain widget item.
        QWidget lone;
        CWidgetItem loneItem(&lone, Qt::AlignHCenter);
        loneItem.setGeometry(QRect(0, 0, 50, 30));
        QCOMPARE(lone.geometry().topLeft(), QPoint(0, 0));
    }

    // Runs the item inside a real layout. The second box takes 260 of the 400 pixels and leaves
    // 140 for the title; centring within that cell would put the title at 20.
    void centredItemInTitleBar()
    {
        QWidget bar;
        bar.resize(400, 40);
        auto *layout = new QHBoxLayout(&bar);
        // Margins and spacing are set to zero so that the cell widths do not depend on the style.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto *title = new QLabel(&bar);
        title->setFixedSize(100, 20);
        layout->addItem(new CWidgetItem(title, Qt::AlignHCenter));
        layout->addWidget(fixedBox(&bar, 260));
        // Applies the layout at once, as the bar is never shown and no event loop runs here.
        layout->activate();
        // The title's cell spans 0..139, yet the title sits at the bar's centre.
        QCOMPARE(title->x(), 149);
    }
};

QTEST_MAIN(TestLayouts)
#include "tst_layouts.moc"
