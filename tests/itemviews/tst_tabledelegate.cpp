/*
 * Checks a table delegate by the rectangles it computes for a cell's pixmaps, caption and button,
 * by the pixels it paints, and by its answers to mouse and hover events. Apart from the row-height
 * test, each test starts from a one-cell Fixture, stores values under item roles and passes a
 * style option, usually hand-made, straight to the delegate. The event handlers return the role
 * that was hit and write highlight values back into the model, where the tests read them. The
 * final test goes through a shown view and its signals instead. The tool tip and table properties
 * are static, outside the Fixture.
 */
#include "foundation/TableProperty.h"
#include "itemviews/AbstractItemView.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/TableDelegate.h"
#include "widgets/ToolTip.h"

#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QProxyStyle>

using namespace Tovalin;

Q_DECLARE_METATYPE(Qt::Alignment)

namespace {

// Solid colour, so reading one pixel inside the square tells whether it was painted and which
// pixmap it was.
QPixmap square(int size, const QColor &color = Qt::red)
{
    QPixmap pixmap(size, size);
    pixmap.fill(color);
    return pixmap;
}

// Records the option of every view-item check box drawn.
class CheckRecorder : public QProxyStyle
{
public:
    // The base method is const, which is why the recorded fields are mutable. The call still goes
    // on to the proxied style, so the box is drawn as usual.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_IndicatorItemViewItemCheck)
            if (auto item = qstyleoption_cast<const QStyleOptionViewItem *>(option)) {
                state = item->state;
                checkState = item->checkState;
                ++count;
            }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    mutable QStyle::State state;
    // Starts at a value that neither row of disabledCheckBox expects, so a box that was never
    // drawn can't pass by chance.
    mutable Qt::CheckState checkState = Qt::PartiallyChecked;
    // Lets a test demand exactly one box; a second draw would overwrite what the first one
    // recorded.
    mutable int count = 0;
};

} // namespace

// QTest runs the private slots, and a slot ending in _data supplies the rows for the test it is
// named after. Fixtures are built inside the tests, so item data doesn't carry over from one to
// the next.
class TestTableDelegate : public QObject
{
    Q_OBJECT

    struct Fixture {
        // Members are destroyed in reverse order, so the model goes while the view, which doesn't
        // own it, is still alive.
        CAbstractItemView view;
        QStandardItemModel model{1, 1};
        CTableDelegate *delegate;
        Fixture()
        {
            // A new 1 by 1 model has a cell but no item, and item(0, 0) would return null. The
            // model takes ownership of the item.
            model.setItem(0, 0, new QStandardItem);
            view.setModel(&model);
            delegate = new CTableDelegate(&view);
            view.setItemDelegate(delegate);
        }
        // Looked up on every call instead of cached, since removedHoveredRowIsDropped replaces the
        // item.
        QStandardItem *item() { return model.item(0, 0); }
        QModelIndex index() { return model.index(0, 0); }
    };

    // The widget stays null here. Tests whose result depends on the view, such as those for
    // captions and style sheets, set option.widget themselves.
    static QStyleOptionViewItem cell(const QRect &rect, Qt::LayoutDirection direction = Qt::LeftToRight)
    {
        QStyleOptionViewItem option;
        option.rect = rect;
        option.direction = direction;
        option.state = QStyle::State_Enabled;
        return option;
    }

private slots:
    void pixmapPlacement_data()
    {
        // Directions, alignments and roles travel as int, which a QTest column takes without a
        // declared metatype; pixmapPlacement casts them back.
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("role");
        QTest::addColumn<QRect>("expected");
        const int ltr = Qt::LeftToRight, rtl = Qt::RightToLeft;
        // The pixmaps are 16 square in a cell 40 high, so y is (40 - 16) / 2 = 12. The first one
        // starts 12 in from the left edge.
        QTest::newRow("left first") << ltr << int(Qt::AlignLeft) << 200 << int(PixmapRole) << QRect(12, 12, 16, 16);
        // The gap counts from the inclusive right edge: the first pixmap ends at 12 + 16 - 1 = 27,
        // and 27 + 12 = 39.
        QTest::newRow("left second") << ltr << int(Qt::AlignLeft) << 200 << int(SecondPixmapRole) << QRect(39, 12, 16, 16);
        // The group is placed as a whole. Two pixmaps and a gap take 16 + 12 + 16 = 44, and from
        // the cell's inclusive right edge 199 - 12 - 44 = 143.
        QTest::newRow("right first") << ltr << int(Qt::AlignRight) << 200 << int(PixmapRole) << QRect(143, 12, 16, 16);
        // Horizontal centring gives a null rectangle although the pixmap is set.
        QTest::newRow("hcenter") << ltr << int(Qt::AlignHCenter) << 200 << int(PixmapRole) << QRect();
        QTest::newRow("absent") << ltr << int(Qt::AlignLeft) << 200 << int(ThirdPixmapRole) << QRect();
        // The second pixmap would start at 39, past a cell 36 wide. The result has width -1 and is
        // not equal to the null QRect() of the absent case, so the two can't be swapped.
        QTest::newRow("beyond narrow") << ltr << int(Qt::AlignLeft) << 36 << int(SecondPixmapRole) << QRect(0, 0, -1, -1);
        // Cut to the cell: of columns 12 to 27 only 12 to 19 remain, a width of 8.
        QTest::newRow("straddles") << ltr << int(Qt::AlignLeft) << 20 << int(PixmapRole) << QRect(12, 12, 8, 16);
        // Measured from the right: 200 - 12 - 16 = 172.
        QTest::newRow("rtl left first") << rtl << int(Qt::AlignLeft) << 200 << int(PixmapRole) << QRect(172, 12, 16, 16);
        // Continues leftwards from the first: 172 - 12 - 16 = 144. An exact mirror image of
        // columns 39 to 54 would start at 145, so don't derive these rows by reflection.
        QTest::newRow("rtl left second") << rtl << int(Qt::AlignLeft) << 200 << int(SecondPixmapRole) << QRect(144, 12, 16, 16);
        // Starts at 20 - 12 - 16 = -8, so only columns 0 to 7 are left.
        QTest::newRow("rtl straddles") << rtl << int(Qt::AlignLeft) << 20 << int(PixmapRole) << QRect(0, 12, 8, 16);
        // Right alignment puts the group at the left edge here, with the first pixmap on its right
        // side: 12 + 16 + 12 = 40.
        QTest::newRow("rtl right first") << rtl << int(Qt::AlignRight) << 200 << int(PixmapRole) << QRect(40, 12, 16, 16);
        // Wider than the cell: the group stays inside the leading edge.
        QTest::newRow("rtl right wide") << rtl << int(Qt::AlignRight) << 30 << int(PixmapRole) << QRect(1, 12, 16, 16);
        // 29 - 12 - 44 would give -27, so the start is held at 12. In the right-to-left row above,
        // the first pixmap is held at 29 - 12 - 16 = 1.
        QTest::newRow("ltr right wide") << ltr << int(Qt::AlignRight) << 30 << int(PixmapRole) << QRect(12, 12, 16, 16);
    }

    void pixmapPlacement()
    {
        QFETCH(int, direction);
        QFETCH(int, alignment);
        QFETCH(int, width);
        QFETCH(int, role);
        QFETCH(QRect, expected);
        Fixture f;
        // Both pixmaps are set for every row, because their combined width decides where a
        // right-aligned group starts.
        f.item()->setData(square(16), PixmapRole);
        f.item()->setData(square(16), SecondPixmapRole);
        const QStyleOptionViewItem option = cell(QRect(0, 0, width, 40), Qt::LayoutDirection(direction));
        QCOMPARE(f.delegate->GetItemPixmapRect(CItemDataRole(role), option, f.index(), Qt::Alignment(alignment)),
                 expected);
    }

    void rightAlignedSinglePixmap()
    {
        Fixture f;
        f.item()->setData(square(16), PixmapRole);
        // A single pixmap makes the group 16 wide instead of 44, so it starts at 199 - 12 - 16 =
        // 171.
        QCOMPARE(f.delegate->GetItemPixmapRect(PixmapRole, cell(QRect(0, 0, 200, 40)), f.index(), Qt::AlignRight),
                 QRect(171, 12, 16, 16));
    }

    void buttonRect_data()
    {
        QTest::addColumn<QVariant>("alignment");
        QTest::addColumn<QRect>("expected");
        // Without an alignment the button is centred: (300 - 110) / 2 = 95 and (40 - 30) / 2 = 5.
        QTest::newRow("none") << QVariant() << QRect(95, 5, 110, 30);
        // A margin of 15 is kept at the side, but none at the top or bottom.
        QTest::newRow("left top") << QVariant(int(Qt::AlignLeft | Qt::AlignTop)) << QRect(15, 0, 110, 30);
        // 300 - 15 - 110 = 175 and 40 - 30 = 10.
        QTest::newRow("right bottom") << QVariant(int(Qt::AlignRight | Qt::AlignBottom)) << QRect(175, 10, 110, 30);
    }

    void buttonRect()
    {
        QFETCH(QVariant, alignment);
        QFETCH(QRect, expected);
        Fixture f;
        const QStyleOptionViewItem option = cell(QRect(0, 0, 300, 40));
        // The button exists only through its text: the rectangle is null until the role is set.
        QVERIFY(f.delegate->GetButtonRect(ButtonTextRole, option, f.index()).isNull());
        f.item()->setData(QStringLiteral("Go"), ButtonTextRole);
        f.item()->setData(alignment, Qt::TextAlignmentRole);
        QCOMPARE(f.delegate->GetButtonRect(ButtonTextRole, option, f.index()), expected);
    }

    void captionCutAndReachableByName()
    {
        Fixture f;
        // Far wider than the cell, so the width of 52 below comes from the cut and not from the
        // font.
        f.item()->setData(QString(200, QLatin1Char('W')), PixmapTextRole);
        QStyleOptionViewItem option = cell(QRect(0, 0, 100, 40));
        // Without a widget the caption has no rectangle; the same option gives one as soon as the
        // view is filled in.
        QVERIFY(f.delegate->GetItemPixmapTextRect(option, f.index(), Qt::LeftToRight).isNull());
        option.widget = &f.view;
        QCOMPARE(f.delegate->GetItemPixmapTextRect(option, f.index(), Qt::LeftToRight), QRect(12, 0, 52, 40));
        const QRect rtl = f.delegate->GetItemPixmapTextRect(option, f.index(), Qt::RightToLeft);
        QCOMPARE(rtl.width(), 52);
        // 99 - 12 - 52 = 35, counted from the inclusive right edge.
        QCOMPARE(rtl.left(), option.rect.right() - 12 - 52);

        QRect byName;
        // A call by name goes through the meta-object, so the method must stay invokable with
        // these parameter types; otherwise invokeMethod returns false.
        QVERIFY(QMetaObject::invokeMethod(f.delegate, "GetItemPixmapTextRect", Q_RETURN_ARG(QRect, byName),
                                          Q_ARG(QStyleOptionViewItem, option), Q_ARG(QModelIndex, f.index()),
                                          Q_ARG(Qt::LayoutDirection, Qt::LeftToRight)));
        QCOMPARE(byName, QRect(12, 0, 52, 40));
        f.item()->setData(square(16), PixmapRole);
        // Unlike the caption, a pixmap's rectangle can be found without a widget.
        option.widget = nullptr;
        // Argument types are matched by their names as text. Q_ARG would pass the bare
        // CItemDataRole, so the name is spelled out with its namespace.
        QVERIFY(QMetaObject::invokeMethod(f.delegate, "GetItemPixmapRect", Q_RETURN_ARG(QRect, byName),
                                          QArgument<CItemDataRole>("Tovalin::CItemDataRole", PixmapRole),
                                          Q_ARG(QStyleOptionViewItem, option), Q_ARG(QModelIndex, f.index()),
                                          Q_ARG(Qt::Alignment, Qt::AlignLeft)));
        QCOMPARE(byName, QRect(12, 12, 16, 16));
    }

    // ---- painting ----

    void progressCellUsesTheBarsSheet()
    {
        Fixture f;
        // Qt style sheets write the :: of a namespace as two dashes. The sheet sits on the view,
        // which the delegate receives through option.widget.
        f.view.setStyleSheet(QStringLiteral("Tovalin--CProgressBar{border: none; background: #0000ff;}"
                                            "Tovalin--CProgressBar::chunk{background: #ff0000;}"));
        f.item()->setData(37, ProgressRole);
        QStyleOptionViewItem option = cell(QRect(0, 0, 200, 20));
        option.widget = &f.view;
        QImage image(200, 20, QImage::Format_ARGB32_Premultiplied);
        // A new image holds undefined pixels. Clearing it makes an alpha of 0 mean that nothing
        // was painted there.
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            f.delegate->paint(&painter, option, f.index());
        }
        // Shrunk by 2, the bar covers columns 2 to 197, and 37 percent of 196 is about 72. Column
        // 10 is therefore inside the chunk and column 180 well past it.
        QCOMPARE(image.pixelColor(10, 10), QColor(Qt::red));
        QCOMPARE(image.pixelColor(180, 10), QColor(Qt::blue));
        // Shrunk by 2 on every side.
        QCOMPARE(image.pixelColor(1, 10).alpha(), 0);
    }

    void childWidgetCellDrawsNothing()
    {
        Fixture f;
        f.item()->setData(true, ChildWidgetRole);
        // The colour and the text would each leave pixels of their own, so an empty image shows
        // that both were skipped.
        f.item()->setData(QColor(Qt::green), CellColorRole);
        f.item()->setText(QStringLiteral("text"));
        QImage image(100, 30, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            f.delegate->paint(&painter, cell(QRect(0, 0, 100, 30)), f.index());
        }
        QImage empty(100, 30, QImage::Format_ARGB32_Premultiplied);
        empty.fill(Qt::transparent);
        QCOMPARE(image, empty);
    }

    void cellColourCoversPixmaps()
    {
        Fixture f;
        f.item()->setData(square(16, Qt::red), PixmapRole);
        f.item()->setData(QColor(Qt::green), CellColorRole);
        QStyleOptionViewItem option = cell(QRect(0, 0, 100, 40));
        option.widget = &f.view;
        QImage image(100, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            f.delegate->paint(&painter, option, f.index());
        }
        // The pixmap covers 12 to 27 in both directions, so this point would be red if it were
        // drawn over the colour.
        QCOMPARE(image.pixelColor(20, 20), QColor(Qt::green));

        // Without the colour the pixmap shows.
        f.item()->setData(QVariant(), CellColorRole);
        // The image is reused, and green from the first pass would otherwise remain.
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            f.delegate->paint(&painter, option, f.index());
        }
        QCOMPARE(image.pixelColor(20, 20), QColor(Qt::red));
    }

    void rightAlignedCaptionComesFirst()
    {
        Fixture f;
        f.item()->setData(square(16, Qt::red), PixmapRole);
        f.item()->setData(QStringLiteral("WWWW"), PixmapTextRole);
        f.item()->setData(QColor(Qt::blue), PixmapTextColorRole);
        f.item()->setData(int(Qt::AlignRight), PixmapTextAlignmentRole);
        QStyleOptionViewItem option = cell(QRect(0, 0, 200, 40));
        option.widget = &f.view;
        // Asked of the delegate because the caption's width depends on the font.
        const QRect caption = f.delegate->GetItemPixmapTextRect(option, f.index(), Qt::LeftToRight);
        QImage image(200, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            f.delegate->paint(&painter, option, f.index());
        }
        // The pixmap starts 12 past the caption's right edge.
        const int x = caption.right() + 12;
        // x + 8 is the middle of a pixmap 16 wide.
        QCOMPARE(image.pixelColor(x + 8, 20), QColor(Qt::red));
        // Column 20 would be the pixmap's middle if it still came first, at 12.
        QCOMPARE(image.pixelColor(12 + 8, 20) == QColor(Qt::red), false);
        // The hit-test sees the pixmap in the same place, not on the caption.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 20), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCOMPARE(f.delegate->OnMouseEvent(&press, &f.view, option, f.index()), NoDataRole);
        QMouseEvent onPixmap(QEvent::MouseButtonPress, QPointF(x + 8, 20), Qt::LeftButton, Qt::LeftButton,
                             Qt::NoModifier);
        QCOMPARE(f.delegate->OnMouseEvent(&onPixmap, &f.view, option, f.index()), PixmapRole);
    }

    void textLinesGrowTheRow()
    {
        QStandardItemModel model(2, 2);
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column)
                model.setItem(row, column, new QStandardItem);
        CAbstractItemView view;
        view.setModel(&model);
        CTableDelegate delegate(&view);
        // The lines sit in column 1 while the height is asked for column 0, so the hint has to
        // look across the whole row.
        model.item(0, 1)->setData(QStringList{"a", "b", "c"}, TextSegmentsRole);
        const QStyleOptionViewItem option = cell(QRect(0, 0, 100, 20));
        // The qualified call skips the override and gives the base height to compare with.
        const QSize plain = delegate.QStyledItemDelegate::sizeHint(option, model.index(0, 0));
        QCOMPARE(delegate.sizeHint(option, model.index(0, 0)).height(), plain.height() + 40);
        QCOMPARE(delegate.sizeHint(option, model.index(1, 0)).height(), plain.height());

        // A child row takes its own row's lines, not the top-level row's.
        QStandardItem *child = new QStandardItem;
        // The child is row 0 below its parent, the same row number as the top-level row with the
        // lines. A lookup that ignored the parent would add 40 here too.
        model.item(1, 0)->appendRow(child);
        const QModelIndex childIndex = model.indexFromItem(child);
        QCOMPARE(delegate.sizeHint(option, childIndex).height(),
                 delegate.QStyledItemDelegate::sizeHint(option, childIndex).height());
    }

    void badgeCentred()
    {
        Fixture f;
        f.item()->setData(QColor(Qt::blue), BadgeFillColorRole);
        f.item()->setData(40, BadgeWidthRole);
        f.item()->setData(20, BadgeHeightRole);
        f.item()->setData(QStringLiteral("9"), BadgeTextRole);
        QImage image(100, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            f.delegate->paint(&painter, cell(QRect(0, 0, 100, 40)), f.index());
        }
        // A badge of 40 by 20 centred in 100 by 40 covers x 30 to 69 and y 10 to 29. The first two
        // points are inside; the other three lie just outside on the left, top and right.
        QCOMPARE(image.pixelColor(65, 12), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(67, 25), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(28, 20).alpha(), 0);
        QCOMPARE(image.pixelColor(50, 8).alpha(), 0);
        QCOMPARE(image.pixelColor(72, 20).alpha(), 0);
    }

    void disabledCheckBox_data()
    {
        QTest::addColumn<int>("itemState");
        QTest::addColumn<bool>("enabled");
        // The item's own check state is Checked in both rows; only ItemCheckStateRole differs,
        // with 3 for the disabled box and 0 for the normal one.
        QTest::newRow("disabled box") << 3 << false;
        QTest::newRow("normal box") << 0 << true;
    }

    void disabledCheckBox()
    {
        QFETCH(int, itemState);
        QFETCH(bool, enabled);
        Fixture f;
        CheckRecorder style;
        f.view.setStyle(&style);
        f.item()->setCheckable(true);
        f.item()->setCheckState(Qt::Checked);
        f.item()->setData(itemState, ItemCheckStateRole);
        QStyleOptionViewItem option = cell(QRect(0, 0, 100, 30));
        option.widget = &f.view;
        QImage image(100, 30, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        f.delegate->paint(&painter, option, f.index());
        painter.end();
        QCOMPARE(style.count, 1);
        QCOMPARE(bool(style.state & QStyle::State_Enabled), enabled);
        // The disabled box keeps its tick.
        QVERIFY(style.state & QStyle::State_On);
        // For the disabled box the two signs of a tick differ: State_On is set, while checkState
        // reads Unchecked, the default of a view-item option.
        QCOMPARE(style.checkState, enabled ? Qt::Checked : Qt::Unchecked);
        // The recorder was declared after the fixture and is destroyed before the view. setStyle
        // takes no ownership, so the view must let go of it first.
        f.view.setStyle(nullptr);
    }

    // ---- hit-testing ----

    void pressOnSecondPixmap()
    {
        Fixture f;
        f.item()->setData(square(16), PixmapRole);
        f.item()->setData(square(16), SecondPixmapRole);
        QStyleOptionViewItem option = cell(QRect(0, 0, 200, 40));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(45, 20), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // Column 45 lies within the second pixmap, 39 to 54.
        QCOMPARE(f.delegate->OnMouseEvent(&press, &f.view, option, f.index()), SecondPixmapRole);
        // The press leaves its highlight in the item's roles: a flag, the pixmap's rectangle and
        // the press colour.
        QCOMPARE(f.index().data(HoverPressFillRole).toBool(), true);
        QCOMPARE(f.index().data(HoverPressRectRole).toRect(), QRect(39, 12, 16, 16));
        QCOMPARE(f.index().data(HoverPressColorRole).value<QColor>(), CTableProperty::Instance().m_IconBGPressColor);
        QCOMPARE(f.delegate->OnMouseEvent(nullptr, &f.view, option, f.index()), NoDataRole);
    }

    void plainSpaceOfEditableItem_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::newRow("not editable") << false;
        QTest::newRow("editable") << true;
    }

    void plainSpaceOfEditableItem()
    {
        QFETCH(bool, editable);
        Fixture f;
        f.item()->setEditable(editable);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(150, 20), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCOMPARE(f.delegate->OnMouseEvent(&press, &f.view, cell(QRect(0, 0, 200, 40)), f.index()), NoDataRole);
        // Away from the pixmaps, only an editable item gets a fill value, and neither a rectangle
        // nor a colour comes with it.
        QCOMPARE(f.index().data(HoverPressFillRole).isValid(), editable);
        QVERIFY(!f.index().data(HoverPressRectRole).isValid());
        QVERIFY(!f.index().data(HoverPressColorRole).isValid());
    }

    void pressHighlightOffWritesNothing()
    {
        Fixture f;
        f.item()->setData(square(16), PixmapRole);
        f.item()->setData(false, PressHighlightRole);
        const QStyleOptionViewItem option = cell(QRect(0, 0, 200, 40));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 20), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // Switching the highlight off doesn't switch off the hit-test: the role is still returned,
        // but neither press nor hover writes to the model.
        QCOMPARE(f.delegate->OnMouseEvent(&press, &f.view, option, f.index()), PixmapRole);
        QHoverEvent hover(QEvent::HoverMove, QPointF(20, 20), QPointF(0, 0));
        f.delegate->OnHoverEvent(&hover, &f.view, option, f.index());
        QVERIFY(!f.index().data(HoverPressFillRole).isValid());
    }

    void hoverThenLeavePixmap()
    {
        Fixture f;
        f.item()->setData(square(16), PixmapRole);
        const QStyleOptionViewItem option = cell(QRect(0, 0, 200, 40));
        QHoverEvent onPixmap(QEvent::HoverMove, QPointF(20, 20), QPointF(0, 0));
        f.delegate->OnHoverEvent(&onPixmap, &f.view, option, f.index());
        QCOMPARE(f.index().data(HoverPressFillRole).toBool(), true);
        QCOMPARE(f.index().data(HoverPressColorRole).value<QColor>(), CTableProperty::Instance().m_IconBGHoverColor);
        // The test puts the tip up itself; the delegate is expected to take it down when the
        // pointer moves to column 150, where there is no pixmap.
        CToolTip::showText(QPoint(20, 20), QStringLiteral("Front gate"), &f.view);
        QVERIFY(CToolTip::isVisible());
        QHoverEvent away(QEvent::HoverMove, QPointF(150, 20), QPointF(20, 20));
        f.delegate->OnHoverEvent(&away, &f.view, option, f.index());
        QCOMPARE(f.index().data(HoverPressFillRole).toBool(), false);
        QVERIFY(!CToolTip::isVisible());
    }

    void treeChildrenGetNoFill()
    {
        Fixture f;
        auto *child = new QStandardItem;
        child->setData(square(16), PixmapRole);
        f.item()->appendRow(child);
        const QModelIndex index = f.model.indexFromItem(child);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 20), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // The hit is reported for a child row as well; only the fill is left out.
        QCOMPARE(f.delegate->OnMouseEvent(&press, &f.view, cell(QRect(0, 0, 200, 40)), index), PixmapRole);
        QVERIFY(!index.data(HoverPressFillRole).isValid());
    }

    void removedHoveredRowIsDropped()
    {
        Fixture f;
        f.model.setRowCount(2);
        f.item()->setData(square(16), PixmapRole);
        const QStyleOptionViewItem option = cell(QRect(0, 0, 200, 40));
        QHoverEvent onPixmap(QEvent::HoverMove, QPointF(20, 20), QPointF(0, 0));
        f.delegate->OnHoverEvent(&onPixmap, &f.view, option, f.index());
        f.model.removeRow(0);
        // A fresh item takes the position of the removed one. A delegate that still held the old
        // position as hovered could see no change and leave the new item without its fill.
        f.model.setItem(0, 0, new QStandardItem);
        f.item()->setData(square(16), PixmapRole);
        f.delegate->OnHoverEvent(&onPixmap, &f.view, option, f.index());
        QCOMPARE(f.index().data(HoverPressFillRole).toBool(), true);
        // The hovered item disappears with the model's contents, and the leave then arrives with
        // an invalid index. Nothing is compared afterwards: getting through the call is the
        // result.
        f.model.clear();
        QHoverEvent leave(QEvent::HoverLeave, QPointF(), QPointF(20, 20));
        f.delegate->OnHoverEvent(&leave, &f.view, option, QModelIndex());
    }

    void viewReportsPixmapClicks()
    {
        Fixture f;
        f.item()->setData(square(16), PixmapRole);
        f.view.resize(300, 200);
        f.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        QSignalSpy clicked(&f.view, &CAbstractItemView::signalClickedPixmap);
        QSignalSpy clickedRect(&f.view, &CAbstractItemView::signalClickedPixmapRect);
        // visualRect is relative to the viewport, and so are the pixmap rectangle built from it
        // and the click sent there.
        const QRect cellRect = f.view.visualRect(f.index());
        QStyleOptionViewItem option = cell(cellRect);
        option.widget = &f.view;
        const QRect pixmap = f.delegate->GetItemPixmapRect(PixmapRole, option, f.index(), Qt::AlignLeft);
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, pixmap.center());
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toModelIndex(), f.index());
        QCOMPARE(clicked.at(0).at(1).value<CItemDataRole>(), PixmapRole);
        QCOMPARE(clickedRect.count(), 1);
        const QRect global = clickedRect.at(0).at(2).toRect();
        // The signal carries the pixmap's rectangle in global coordinates, mapped from the
        // viewport with its size unchanged.
        QCOMPARE(global, QRect(f.view.viewport()->mapToGlobal(pixmap.topLeft()), pixmap.size()));
        // The viewport begins below the header. Mapping from the view itself would put the
        // rectangle too high by the header's height.
        QVERIFY(global.top() >= f.view.mapToGlobal(QPoint(0, f.view.header()->height())).y());
    }
};

// The moc include has to follow the class, because a Q_OBJECT class defined in a source file needs
// its meta-object code in the same file.
QTEST_MAIN(TestTableDelegate)
#include "tst_tabledelegate.moc"
