/*
 * Exercises three item delegates by asking for pixmap rectangles, sending mouse and help events,
 * and painting a cell into an image whose pixels are read back. A test builds a Fixture for its
 * delegate type, stores pixmaps or texts in the single item under data roles, and describes the
 * cell with an option from cell(). The geometry tests need no visible window, while the tooltip
 * tests and some painting tests show the view first. The frozen table test also writes to the
 * colours of the shared CTableProperty instance and puts the old values back at its end.
 */
#include "foundation/TableProperty.h"
#include "itemviews/AbstractItemView.h"
#include "itemviews/FreezeTableDelegate.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/MoreRightPixmapDelegate.h"
#include "itemviews/TreeViewWithRightPixmapDelegate.h"

#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolTip>

using namespace Tovalin;

namespace {

// The default red suits tests that only measure; tests that read pixels pass their own colour so
// that two pixmaps can be told apart.
QPixmap square(int width, int height, const QColor &color = Qt::red)
{
    QPixmap pixmap(width, height);
    pixmap.fill(color);
    return pixmap;
}

QStyleOptionViewItem cell(const QRect &rect, QWidget *widget = nullptr)
{
    QStyleOptionViewItem option;
    option.rect = rect;
    // The direction is copied by hand because the option is not initialised from the widget.
    // Without a widget the cell runs left to right. The state holds only the enabled flag, so a
    // test adds hover or selection itself.
    option.direction = widget ? widget->layoutDirection() : Qt::LeftToRight;
    option.state = QStyle::State_Enabled;
    option.widget = widget;
    return option;
}

// A view and a one-cell model for a delegate of type D.
template <typename D>
struct Fixture {
    CAbstractItemView view;
    QStandardItemModel model{1, 1};
    // Owned by the view through its parent argument. setItemDelegate() takes no ownership, so
    // without that parent nothing would delete it.
    D *delegate;
    Fixture()
    {
        // A model built with a size has no item objects yet, and item() would return null until
        // one is set.
        model.setItem(0, 0, new QStandardItem);
        view.setModel(&model);
        delegate = new D(&view);
        view.setItemDelegate(delegate);
    }
    QStandardItem *item() { return model.item(0, 0); }
    QModelIndex index() { return model.index(0, 0); }
    // Cells are kept inside the viewport, which is laid out once shown.
    bool show()
    {
        view.resize(400, 300);
        view.show();
        return QTest::qWaitForWindowExposed(&view);
    }

    // Paints the cell into an image of the cell's size. The painter is not translated, so
    // option.rect must start at (0, 0) or part of the cell falls outside. The white fill lets a
    // test recognise a pixel that the delegate left alone.
    QImage paint(const QStyleOptionViewItem &option)
    {
        QImage image(option.rect.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        delegate->paint(&painter, option, index());
        return image;
    }
};

} // namespace

class TestRightPixmapDelegate : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this after each test, and tooltips are global to the application. One left
    // visible would break the check in rightToolTipNeedsItsRole() that no tip is showing yet.
    void cleanup() { QToolTip::hideText(); }

    void lonePixmapStartsAfterMargin_data()
    {
        QTest::addColumn<int>("margin");
        QTest::newRow("default margin") << 12;
        QTest::newRow("margin 5") << 5;
    }

    void lonePixmapStartsAfterMargin()
    {
        QFETCH(int, margin);
        Fixture<CMoreRightPixmapDelegate> f;
        f.delegate->SetPixmapMargin(margin);
        f.item()->setData(square(20, 10), RightPixmapRole);
        const QRect rect =
            f.delegate->GetItemPixmapRect(RightPixmapRole, cell(QRect(30, 100, 200, 40)), f.index(), Qt::AlignLeft);
        // With margin 5 the pixmap starts at 30 + 5 = 35. It is centred vertically: 100 + (40 -
        // 10) / 2 = 115.
        QCOMPARE(rect, QRect(30 + margin, 115, 20, 10));
        // No pixmap is stored under the second role, and that gives a null rectangle rather than
        // an empty slot at some position.
        QVERIFY(f.delegate->GetItemPixmapRect(SecondRightPixmapRole, cell(QRect(30, 100, 200, 40)), f.index(),
                                              Qt::AlignLeft)
                    .isNull());
    }

    void secondRightPixmapFollowsFirst()
    {
        Fixture<CMoreRightPixmapDelegate> f;
        f.item()->setData(square(16, 16), PixmapRole);
        f.item()->setData(square(20, 20), RightPixmapRole);
        f.item()->setData(square(8, 30), SecondRightPixmapRole);
        const QStyleOptionViewItem option = cell(QRect(0, 0, 300, 40));
        const QRect main = f.delegate->GetItemPixmapRect(PixmapRole, option, f.index(), Qt::AlignLeft);
        const QRect first = f.delegate->GetItemPixmapRect(RightPixmapRole, option, f.index(), Qt::AlignLeft);
        const QRect second = f.delegate->GetItemPixmapRect(SecondRightPixmapRole, option, f.index(), Qt::AlignLeft);
        // QRect::right() is the last pixel inside the rectangle (left + width - 1), so a start at
        // right() + 12 leaves 11 free pixels between the two pixmaps.
        QCOMPARE(first.left(), main.right() + 12);
        QCOMPARE(first.top(), 10);
        // Each pixmap is centred on its own height: (40 - 20) / 2 = 10 for the first and (40 - 30)
        // / 2 = 5 for the taller second.
        QCOMPARE(second, QRect(first.right() + 12, 5, 8, 30));
    }

    void rightAlignedPixmapsLeaveRoom()
    {
        Fixture<CMoreRightPixmapDelegate> f;
        f.item()->setData(square(16, 16), PixmapRole);
        const QStyleOptionViewItem option = cell(QRect(0, 0, 200, 40));
        const QRect alone = f.delegate->GetItemPixmapRect(PixmapRole, option, f.index(), Qt::AlignRight);
        f.item()->setData(square(24, 24), RightPixmapRole);
        // The main pixmap is measured again because its place depends on what stands to its right.
        // A 24 pixel wide right pixmap and its margin of 12 push it 36 pixels to the left.
        const QRect main = f.delegate->GetItemPixmapRect(PixmapRole, option, f.index(), Qt::AlignRight);
        const QRect right = f.delegate->GetItemPixmapRect(RightPixmapRole, option, f.index(), Qt::AlignRight);
        QCOMPARE(main.right(), alone.right() - (12 + 24));
        QCOMPARE(right.left(), main.right() + 12);
    }

    void rightToLeftRunsLeftwards()
    {
        Fixture<CMoreRightPixmapDelegate> f;
        f.view.setLayoutDirection(Qt::RightToLeft);
        f.item()->setData(square(20, 20), RightPixmapRole);
        f.item()->setData(square(10, 10), SecondRightPixmapRole);
        const QStyleOptionViewItem option = cell(QRect(0, 0, 200, 40), &f.view);
        const QRect first = f.delegate->GetItemPixmapRect(RightPixmapRole, option, f.index(), Qt::AlignLeft);
        const QRect second = f.delegate->GetItemPixmapRect(SecondRightPixmapRole, option, f.index(), Qt::AlignLeft);
        // The positions are mirrored and counted from the right edge: the first starts at 200 - 12
        // - 20 = 168, the second at 168 - 12 - 10 = 146. Left alignment is still what the caller
        // passes.
        QCOMPARE(first, QRect(200 - 12 - 20, 10, 20, 20));
        QCOMPARE(second, QRect(first.left() - 12 - 10, 15, 10, 10));
    }

    // The button is tested before the second right pixmap.
    void buttonWinsOverSecondRightPixmap()
    {
        Fixture<CMoreRightPixmapDelegate> f;
        f.item()->setData(QStringLiteral("Go"), ButtonTextRole);
        f.item()->setData(square(50, 20), SecondRightPixmapRole);
        // Button: x 45..154; second right pixmap: x 12..61.
        const QStyleOptionViewItem option = cell(QRect(0, 0, 200, 40));
        // Sends a left press at the given x, halfway down the cell, and returns the role that the
        // delegate reports for that point.
        auto hitAt = [&](int x) {
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, 20), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            return f.delegate->OnMouseEvent(&press, &f.view, option, f.index());
        };
        // x 50 lies inside both the button and the pixmap, 20 only in the pixmap, 100 only in the
        // button and 180 in neither, which must give NoDataRole.
        QCOMPARE(hitAt(50), ButtonTextRole);
        QCOMPARE(hitAt(20), SecondRightPixmapRole);
        QCOMPARE(hitAt(100), ButtonTextRole);
        QCOMPARE(hitAt(180), NoDataRole);
    }

    void drawsRightPixmapsWhenDisabled()
    {
        Fixture<CMoreRightPixmapDelegate> f;
        QVERIFY(f.show());
        // Only the widget is disabled. The option from cell() still carries State_Enabled, so the
        // delegate has to take the disabled state from the widget.
        f.view.setEnabled(false);
        f.item()->setData(square(20, 20, Qt::blue), RightPixmapRole);
        f.item()->setData(square(20, 20, Qt::green), PixmapRole);
        QStyleOptionViewItem option = cell(QRect(0, 0, 200, 40), &f.view);
        const QImage image = f.paint(option);
        const QRect right = f.delegate->GetItemPixmapRect(RightPixmapRole, option, f.index(), Qt::AlignLeft);
        const QRect main = f.delegate->GetItemPixmapRect(PixmapRole, option, f.index(), Qt::AlignLeft);
        // The right pixmap keeps its pure colour in the disabled view, while the main pixmap must
        // not show its own.
        QCOMPARE(image.pixelColor(right.center()), QColor(Qt::blue));
        QVERIFY(image.pixelColor(main.center()) != QColor(Qt::green));
    }

    void rightToolTipNeedsItsRole_data()
    {
        QTest::addColumn<int>("pixmapRole");
        QTest::addColumn<int>("tipRole");
        QTest::newRow("first") << int(RightPixmapRole) << int(RightPixmapToolTipRole);
        QTest::newRow("second") << int(SecondRightPixmapRole) << int(SecondRightPixmapToolTipRole);
    }

    void rightToolTipNeedsItsRole()
    {
        QFETCH(int, pixmapRole);
        QFETCH(int, tipRole);
        Fixture<CMoreRightPixmapDelegate> f;
        QVERIFY(f.show());
        f.item()->setData(square(20, 20), pixmapRole);
        const QStyleOptionViewItem option = cell(QRect(0, 0, 200, 40), &f.view);
        const QRect rect =
            f.delegate->GetItemPixmapRect(CItemDataRole(pixmapRole), option, f.index(), Qt::AlignLeft);
        // The position inside the viewport decides which pixmap is hit; the global one is there
        // for placing the tip on screen. The same event is reused below, so only the stored tip
        // text changes between the calls.
        QHelpEvent event(QEvent::ToolTip, rect.center(), f.view.viewport()->mapToGlobal(rect.center()));
        // The pointer is over the pixmap but no tip text is stored, so the event is not handled
        // and nothing pops up.
        QVERIFY(!f.delegate->helpEvent(&event, &f.view, option, f.index()));
        QVERIFY(!QToolTip::isVisible());

        f.item()->setData(QStringLiteral("Recording"), tipRole);
        QVERIFY(f.delegate->helpEvent(&event, &f.view, option, f.index()));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Recording"));

        // The tip text is in place by now, so these two calls return false only because of the
        // null event and the null view.
        QVERIFY(!f.delegate->helpEvent(nullptr, &f.view, option, f.index()));
        QVERIFY(!f.delegate->helpEvent(&event, nullptr, option, f.index()));
    }

    // Off the right pixmaps the table delegate's cell tooltip answers.
    void otherToolTipsFallBack()
    {
        Fixture<CMoreRightPixmapDelegate> f;
        QVERIFY(f.show());
        f.item()->setData(square(20, 20), RightPixmapRole);
        f.item()->setData(QStringLiteral("Pixmap"), RightPixmapToolTipRole);
        f.item()->setData(QStringLiteral("Cell"), Qt::ToolTipRole);
        const QStyleOptionViewItem option = cell(QRect(0, 0, 200, 40), &f.view);
        // The lone right pixmap starts after the default margin of 12 and is 20 wide, so it covers
        // x 12..31. The point at x 150 is well clear of it.
        QHelpEvent event(QEvent::ToolTip, QPoint(150, 20), f.view.viewport()->mapToGlobal(QPoint(150, 20)));
        QVERIFY(f.delegate->helpEvent(&event, &f.view, option, f.index()));
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Cell"));
    }

    // ---- frozen table ----
    void frozenRowColours_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("hovered");
        QTest::addColumn<QString>("expected");
        // The numbers are row indexes given to the delegate, with -1 for none, and the painted
        // cell is row 0. The first three rows fix the precedence: selected beats hovered, pressed
        // beats hovered, and hover shows only when nothing else applies.
        QTest::newRow("hovered and selected") << true << 0 << -1 << 0 << "m_selectColor";
        QTest::newRow("pressed and hovered") << true << -1 << 0 << 0 << "m_pressColor";
        QTest::newRow("hovered") << true << -1 << -1 << 0 << "m_hoverColor";
        // All three states point at the painted row, yet a disabled cell gets the normal colour.
        QTest::newRow("disabled and selected") << false << 0 << 0 << 0 << "m_normalColor";
        // All three states point at row 1, so row 0 must be left unpainted. The empty name stands
        // for the white of the blank image.
        QTest::newRow("another row") << true << 1 << 1 << 1 << "";
    }

    void frozenRowColours()
    {
        QFETCH(bool, enabled);
        QFETCH(int, selected);
        QFETCH(int, pressed);
        QFETCH(int, hovered);
        QFETCH(QString, expected);
        CTableProperty &property = CTableProperty::Instance();
        // The order is normal, select, press, hover, and the restoring lines at the end use the
        // same indexes. Without them the test colours would stay in the shared instance for
        // whatever runs next.
        const QColor saved[] = {property.m_normalColor, property.m_selectColor, property.m_pressColor,
                                property.m_hoverColor};
        // Four unlike colours, none of them white, so one pixel is enough to tell which was used
        // or that none was.
        property.m_normalColor = QColor(10, 10, 10);
        property.m_selectColor = QColor(20, 40, 200);
        property.m_pressColor = QColor(30, 200, 30);
        property.m_hoverColor = QColor(200, 30, 30);

        Fixture<CFreezeTableDelegate> f;
        QCOMPARE(f.delegate->selectedRow(), -1);
        f.delegate->setSelectedRow(selected);
        f.delegate->setPressedRow(pressed);
        f.delegate->setHoverRow(hovered);
        QCOMPARE(f.delegate->pressedRow(), pressed);
        QStyleOptionViewItem option = cell(QRect(0, 0, 100, 30), &f.view);
        // Both flags are set for every data row, including the one that expects no fill. The
        // delegate must therefore go by its own row numbers and not by the option's selection and
        // hover flags.
        option.state = QStyle::State_Selected | QStyle::State_MouseOver;
        if (enabled)
            option.state |= QStyle::State_Enabled;
        // The name is looked up in Qt's property system, so the strings in the data table must
        // match declared property names.
        const QColor want = expected.isEmpty() ? QColor(Qt::white) : property.property(qPrintable(expected)).value<QColor>();
        QCOMPARE(f.paint(option).pixelColor(50, 15), want);

        property.m_normalColor = saved[0];
        property.m_selectColor = saved[1];
        property.m_pressColor = saved[2];
        property.m_hoverColor = saved[3];
    }

    // ---- tree rows ----
    void treePixmapsOnHoverOnly_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("left to right") << int(Qt::LeftToRight);
        QTest::newRow("right to left") << int(Qt::RightToLeft);
    }

    void treePixmapsOnHoverOnly()
    {
        QFETCH(int, direction);
        Fixture<CTreeViewWithRightPixmapDelegate> f;
        f.view.setLayoutDirection(Qt::LayoutDirection(direction));
        QVERIFY(f.show());
        f.item()->setData(square(16, 16, Qt::blue), PixmapRole);
        QStyleOptionViewItem option = cell(QRect(0, 0, 200, 40), &f.view);
        // The pixmap sits at the row's right end either way.
        const QPoint spot(200 - 12 - 8, 20);
        // The spot is the centre of the pixmap: 12 pixels of margin and half of the 16 pixel width
        // in from the right edge, so x = 200 - 12 - 8 = 180. Nothing blue may be there before the
        // hover flag is added.
        QVERIFY(f.paint(option).pixelColor(spot) != QColor(Qt::blue));
        option.state |= QStyle::State_MouseOver;
        QCOMPARE(f.paint(option).pixelColor(spot), QColor(Qt::blue));
    }
};

QTEST_MAIN(TestRightPixmapDelegate)
#include "tst_rightpixmapdelegate.moc"
