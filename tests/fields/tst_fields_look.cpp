// How the entry fields look under the sample theme, set up as the README's
// host does: clipped digits, mirrored addresses and chips, plain lists and
// boxes, a text under the arrow.
#include "common/LookSupport.h"
#include "Button/IconPushButton.h"
#include "fields/BaseComboBox.h"
#include "fields/CascComboBox.h"
#include "fields/ComboBox.h"
#include "fields/FilterComboBox.h"
#include "fields/IPLineEdit.h"
#include "fields/LabelWidget.h"
#include "fields/LocationComboBox.h"
#include "fields/MultiComboBox.h"
#include "fields/MultilevelComboBox.h"
#include "fields/PathComboBox.h"
#include "foundation/Initialization.h"
#include "foundation/StyleKind.h"
#include "foundation/StyleSheetManager.h"
#include "itemviews/ColumnListView.h"
#include "itemviews/ColumnView.h"
#include "itemviews/DropListView.h"
#include "widgets/ShadowWidget.h"

#include <QtCore/QDir>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace Tovalin;

namespace {

// The same colour goes into the theme and is then searched for in the grabbed pixels, so a checked
// box or a current row can be told by it. Change it in this one place only, or the theme and the
// checks drift apart.
const QColor kBrand(0x16, 0x77, 0xff);





// Mean column of the dark pixels of `area`; -1 without any.
int inkCentre(const QImage &image, const QRect &area)
{
    // Columns are summed in 64 bits and divided at the end, with the fraction dropped: dark pixels
    // at columns 10, 11 and 13 give 34 / 3 = 11.
    qint64 sum = 0;
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside the area, hence <= in both
    // loops. The area has to lie within the image, since pixel() has no valid answer outside it.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                sum += x;
                ++count;
            }
    // The guard avoids a division by zero on a blank area, and -1 can't be mistaken for a column,
    // so callers can also use the result as a plain test for ink.
    return count ? int(sum / count) : -1;
}

// Finds a chip's inner label by its object name, as the widget offers no other handle here. The
// result is null when no child bears that name, so the caller checks it before reading any
// geometry.
QLabel *chipLabel(const CLabelWidget &chip, const char *name)
{
    return chip.findChild<QLabel *>(QLatin1String(name));
}

} // namespace

// Each test shows real widgets, waits until their window is exposed and then judges either
// geometry or the pixels of a grabbed image. A slot ending in _data fills the rows for the slot of
// the same name without that ending; Qt Test runs the latter once per row. Column names in
// addColumn and QFETCH must match, as must their types.
class TestFieldsLook : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every test and every data row, so a row that switched the
    // application to right to left can't leak into the next one. If the theme can't be applied,
    // the test body is not run.
    void init() { QVERIFY(Test::applyReadmeTheme(kBrand, false)); }
    // The style sheet, the layout direction and the read direction belong to the whole application
    // and not to one widget, so they are put back by hand once the last test has run.
    void cleanupTestCase()
    {
        qApp->setStyleSheet(QString());
        qApp->setLayoutDirection(Qt::LeftToRight);
        SetReadDirection(ReadLeftToRight);
        UninitResource();
    }

    void addressOctetsShowEveryDigitLeftToRight_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }

    // Digits must not be clipped, and the octets must keep their order from left to right even
    // when the whole application is mirrored.
    void addressOctetsShowEveryDigitLeftToRight()
    {
        QFETCH(bool, rightToLeft);
        // Replaces the left-to-right theme of init() before the widget is built, so the edit is
        // created under the direction being tested.
        QVERIFY(Test::applyReadmeTheme(kBrand, rightToLeft));
        CIPLineEdit edit;
        edit.resize(300, 32);
        edit.setText(QStringLiteral("192.168.1.20"));
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        // Only direct children count, so a line edit nested deeper would not be taken for an
        // octet. The list follows the order of the children, which the loop below relies on as the
        // order of the address.
        QList<QLineEdit *> octets = edit.findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(octets.size(), 4);
        for (int i = 0; i < 4; ++i) {
            // With an advance of 24 pixels for "888", for instance, the contents have to be at
            // least 24 + 4 + 1 = 29 pixels wide. Measuring with the octet's own font keeps the
            // check valid for other fonts and sizes.
            QLineEdit *octet = octets.at(i);
            // Three digits, the edit's side margins and its cursor fit.
            const int needed = octet->fontMetrics().horizontalAdvance(QStringLiteral("888")) + 2 * 2 + 1;
            QVERIFY2(octet->contentsRect().width() >= needed,
                     qPrintable(QStringLiteral("%1 < %2").arg(octet->contentsRect().width()).arg(needed)));
            // The strict comparison rules out overlap as well as a wrong order, because right() is
            // the last column the left neighbour occupies.
            if (i > 0)
                QVERIFY(octets.at(i - 1)->geometry().right() < octet->geometry().left());
        }
        // Together with the order checked above, this puts 192 in the leftmost field in both
        // directions.
        QCOMPARE(octets.first()->text(), QStringLiteral("192"));
    }

    // The expected side follows the script of the phrase and not only the application's direction:
    // under right to left a Latin title stays left of its content, while a Hebrew one moves to the
    // right.
    void chipKeepsItsPhraseAndItsSpace_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("titleOnLeft");
        QTest::newRow("left to right") << false << QStringLiteral("Site:") << QStringLiteral("North gate") << true;
        QTest::newRow("right to left, latin") << true << QStringLiteral("Site:") << QStringLiteral("North gate")
                                              << true;
        // The Hebrew words are written as UTF-8 bytes, so the test doesn't depend on the encoding
        // in which the compiler reads this source.
        QTest::newRow("right to left, hebrew") << true << QString::fromUtf8("\xd7\x90\xd7\xaa\xd7\xa8:")
                                               << QString::fromUtf8("\xd7\xa9\xd7\xa2\xd7\xa8") << false;
    }

    void chipKeepsItsPhraseAndItsSpace()
    {
        QFETCH(bool, rightToLeft);
        QFETCH(QString, title);
        QFETCH(QString, content);
        QFETCH(bool, titleOnLeft);
        QVERIFY(Test::applyReadmeTheme(kBrand, rightToLeft));
        CLabelWidget chip;
        chip.setLabelText(title, content);
        // The chip is never shown, so pending events are run here before the geometry of its
        // labels is read.
        QApplication::processEvents();
        QLabel *titleLabel = chipLabel(chip, "m_titleLabel");
        QLabel *contentLabel = chipLabel(chip, "m_contentLabel");
        QVERIFY(titleLabel && contentLabel);
        const QRect t = titleLabel->geometry();
        const QRect c = contentLabel->geometry();
        // Compares two booleans, so one line covers both outcomes: the title has to be on the left
        // when the row says so and must not be when it doesn't.
        QCOMPARE(t.left() < c.left(), titleOnLeft);
        // The title's own room of 4 pixels lies between it and the content.
        const QMargins margins = titleLabel->contentsMargins();
        // The room has to be on the side that faces the content: with the title on the left the
        // margins are 0 left and 4 right, with the title on the right they are swapped.
        QCOMPARE(titleOnLeft ? margins.right() : margins.left(), 4);
        QCOMPARE(titleOnLeft ? margins.left() : margins.right(), 0);
    }

    void baseComboBoxOpensItsOwnListEveryWay_data()
    {
        QTest::addColumn<bool>("byPress");
        QTest::newRow("press") << true;
        QTest::newRow("showPopup") << false;
    }

    // A mouse press and a direct call to showPopup() have to end in the same state: the box's own
    // drop list open, the inherited view hidden and the arrow checked.
    void baseComboBoxOpensItsOwnListEveryWay()
    {
        QFETCH(bool, byPress);
        CBaseComboBox box;
        box.addItems({QStringLiteral("Front gate"), QStringLiteral("Lobby")});
        box.resize(200, 32);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        if (byPress)
            QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(20, 16));
        else
            box.showPopup();
        // Retried for a while, since the list need not be on screen at the moment the press or the
        // call returns.
        QTRY_VERIFY(box.dropListView()->isVisible());
        // view() is what a stock QComboBox would open. If it showed up too, the user would see two
        // lists for one box.
        QVERIFY(!box.view()->isVisible());
        QVERIFY(box.arrowButton()->isChecked());
        // Closing is checked without retries, so hidePopup() has to hide the list and release the
        // arrow before it returns.
        box.hidePopup();
        QVERIFY(!box.dropListView()->isVisible());
        QVERIFY(!box.arrowButton()->isChecked());
    }

    // The box alone is mirrored here, inside a window and an application that stay left to right,
    // so its painting must follow its own direction and not the application's.
    void rightToLeftBoxInLeftToRightWindowPutsTextOnTheRight()
    {
        QWidget window;
        window.resize(300, 60);
        auto *box = new CBaseComboBox(&window);
        box->addItems({QStringLiteral("Front gate")});
        box->setGeometry(10, 10, 280, 32);
        box->setLayoutDirection(Qt::RightToLeft);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The arrow has to reach the left half before anything is grabbed; otherwise the area
        // scanned below would be measured from its old place.
        QTRY_VERIFY(box->arrowButton()->geometry().right() < box->width() / 2);
        const QImage image = Test::grabbed(box);
        // The scan starts just past the arrow and stops five columns short of the box's right
        // edge, which keeps the border out. With arrow.right() at 29 and a width of 280 it is 245
        // columns wide and covers 30 to 274.
        const QRect arrow = box->arrowButton()->geometry();
        // The text, past the arrow, on the box's right half.
        const int centre = inkCentre(image, QRect(arrow.right() + 1, 4, box->width() - arrow.right() - 6, 24));
        // An area without ink gives -1 and fails here as well, so missing text can't pass for text
        // on the right.
        QVERIFY2(centre > box->width() / 2, qPrintable(QString::number(centre)));
    }

    // One row is checked and the other left alone, so the same image proves that the brand colour
    // marks the checked state and isn't simply part of each row.
    void checkableDropListShowsCheckBoxes()
    {
        CMultiComboBox box;
        box.addItems({QStringLiteral("Front gate"), QStringLiteral("Lobby")});
        box.resize(300, 32);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        CDropListView *list = box.dropListView();
        QVERIFY(list->isCheckable());
        // The state is set through the model before the list opens, so the first paint already has
        // to show it.
        list->model()->setData(list->model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        // The press lands 16 pixels from the right edge, on the arrow's side of the box and not on
        // its text.
        QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(box.width() - 16, 16));
        QTRY_VERIFY(list->isVisible());
        const QImage image = Test::grabbed(list->viewport());
        // visualRect() answers in viewport coordinates, which is why the viewport is grabbed and
        // not the list itself. The checks look at the first 32 columns of each row, where the
        // check box is expected.
        const QRect checked = list->visualRect(list->model()->index(0, 0));
        const QRect unchecked = list->visualRect(list->model()->index(1, 0));
        // A checked box of the theme is filled with the brand colour.
        QVERIFY(Test::holdsColor(image, QRect(checked.left(), checked.top(), 32, checked.height()), kBrand));
        // Without this check a row painted in the brand colour throughout, checked or not, would
        // pass.
        QVERIFY(!Test::holdsColor(image, QRect(unchecked.left(), unchecked.top(), 32, unchecked.height()), kBrand));
    }

    void plainComboBoxListHasTheDropListLook()
    {
        CComboBox box;
        box.addItems({QStringLiteral("Main stream"), QStringLiteral("Sub stream")});
        box.resize(200, 32);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.showPopup();
        QTRY_VERIFY(box.view()->isVisible());
        QAbstractItemView *view = box.view();
        // Adding items to an empty combo box makes the first one current, so row 0 is the row that
        // carries the current look.
        const QRect current = view->visualRect(box.model()->index(0, 0));
        QVERIFY2(current.height() >= 32, qPrintable(QString::number(current.height())));
        const QImage image = Test::grabbed(view->viewport());
        // The current row: the theme's brand text, not Qt's highlight.
        QVERIFY(Test::holdsColor(image, current, kBrand));
        QVERIFY(!Test::holdsColor(image, current, QColor(0x30, 0x8c, 0xc6), 10));
        // Its window casts the theme's shadow, like the library's lists.
        auto *shadow = box.findChild<CShadowWidget *>();
        // The shadow is looked up among the children of the box, yet the widget it follows has to
        // be the pop-up's window, not the view inside it.
        QVERIFY(shadow);
        QCOMPARE(shadow->widget(), view->window());
        QVERIFY(shadow->isVisible());
        QCOMPARE(shadow->shadowMode(), CShadowWidget::ShadowSet1);
        box.hidePopup();
        // The shadow has to go together with the list; a shadow left behind would float over the
        // window with nothing above it.
        QVERIFY(!shadow->isVisible());
    }

    void pathReadsLeftToRightInEveryDirection_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("chosen path") << true;
        QTest::newRow("start folder") << false;
    }

    // Two paths that differ only in the leading slash are drawn in two boxes, and the right ends
    // of both images must be equal. A slash moved to the end by right-to-left layout would show up
    // in one of them alone.
    void pathReadsLeftToRightInEveryDirection()
    {
        QFETCH(bool, chosen);
        QVERIFY(Test::applyReadmeTheme(kBrand, true));
        // Read left to right, "/data/clips" ends in the same letters as
        // "data/clips"; laid out right to left, its first slash would end it.
        QVector<QImage> ends;
        // The path enters either as an item, which becomes the current text, or as the start
        // folder, which is drawn while nothing has been chosen. The two cases are painted in
        // different colours, black and a light grey.
        for (const QString &path : {QStringLiteral("/data/clips"), QStringLiteral("data/clips")}) {
            CPathComboBox box;
            if (chosen)
                box.addItem(path);
            else
                box.SetDirectory(path);
            box.resize(300, 30);
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            const QImage image = Test::grabbed(&box);
            // For a box of 300 by 30 this covers columns 250 to 297 and rows 6 to 23: the end of
            // the text without the border.
            const QRect end(box.width() - 50, 6, 48, box.height() - 12);
            // The text has to be found first. Two blank ends would be equal too, and the
            // comparison after the loop would then prove nothing.
            QVERIFY(Test::holdsColor(image, end, chosen ? QColor(Qt::black) : QColor(0xbf, 0xbf, 0xbf), 200));
            ends << image.copy(end);
        }
        // QImage compares size and pixels, so any shift of the text between the two boxes fails
        // the test.
        QCOMPARE(ends.at(0), ends.at(1));
    }

    void plainBoxArrowMatchesTheBaseBoxArrow()
    {
        // Ink box of the arrow in the right 40 pixels of each kind of box.
        QVector<QRect> arrows;
        // The order of the loop fixes the meaning of the indices below: arrows.at(0) is the plain
        // box and arrows.at(1) the base box.
        for (bool base : {false, true}) {
            QScopedPointer<QComboBox> box(base ? new CBaseComboBox : new CComboBox);
            box->addItem(QStringLiteral("Front gate"));
            box->resize(200, 32);
            box->show();
            QVERIFY(QTest::qWaitForWindowExposed(box.data()));
            const QImage image = Test::grabbed(box.data());
            // Starts as a null rectangle and grows by one pixel at a time, since uniting with a
            // null rectangle returns the other one. Ink at (170, 14) and (178, 18) gives a box of
            // 9 by 5 at (170, 14). Three pixels are left out at the edges so that the border isn't
            // counted.
            QRect ink;
            for (int y = 3; y < box->height() - 3; ++y)
                for (int x = box->width() - 40; x < box->width() - 3; ++x)
                    if (qGray(image.pixel(x, y)) < 160)
                        ink |= QRect(x, y, 1, 1);
            // Two boxes without any arrow would have equal ink boxes, so each must have some ink.
            QVERIFY(!ink.isNull());
            arrows << ink;
        }
        // One pixel of difference in size and two in horizontal position are allowed. The vertical
        // position isn't compared, but the message prints it for both arrows.
        QVERIFY2(qAbs(arrows.at(0).width() - arrows.at(1).width()) <= 1
                     && qAbs(arrows.at(0).height() - arrows.at(1).height()) <= 1
                     && qAbs(arrows.at(0).center().x() - arrows.at(1).center().x()) <= 2,
                 qPrintable(QStringLiteral("%1,%2 %3x%4 vs %5,%6 %7x%8")
                                .arg(arrows.at(0).x()).arg(arrows.at(0).y()).arg(arrows.at(0).width()).arg(arrows.at(0).height())
                                .arg(arrows.at(1).x()).arg(arrows.at(1).y()).arg(arrows.at(1).width()).arg(arrows.at(1).height())));
    }

    // Both kinds of box are crossed with both directions, so a margin that is right in one class
    // or on one side only can't go unnoticed.
    void boxTextStartsAtItsReadingSide_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<bool>("base");
        QTest::newRow("base, left to right") << false << true;
        QTest::newRow("base, right to left") << true << true;
        QTest::newRow("plain, left to right") << false << false;
        QTest::newRow("plain, right to left") << true << false;
    }

    void boxTextStartsAtItsReadingSide()
    {
        QFETCH(bool, rightToLeft);
        QFETCH(bool, base);
        QVERIFY(Test::applyReadmeTheme(kBrand, rightToLeft));
        QScopedPointer<QComboBox> box(base ? new CBaseComboBox : new CComboBox);
        box->addItem(QStringLiteral("Front gate"));
        box->resize(240, 32);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.data()));
        const QImage image = Test::grabbed(box.data());
        // The text's ink, away from the arrow's side.
        int first = box->width();
        // Both bounds start beyond the opposite end, so the first dark pixel sets them both
        // through qMin and qMax. The 40 columns on the arrow's side are skipped, because the arrow
        // is dark too and would be taken for text.
        int last = -1;
        for (int y = 6; y < box->height() - 6; ++y)
            for (int x = rightToLeft ? 40 : 2; x < (rightToLeft ? box->width() - 2 : box->width() - 40); ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    first = qMin(first, x);
                    last = qMax(last, x);
                }
        // If nothing was drawn, last is still -1 and the gap below would be meaningless.
        QVERIFY(last >= 0);
        // The box's 8 pixels of room and its border, plus a glyph's bearing.
        const int gap = rightToLeft ? box->width() - 1 - last : first;
        // The gap counts the free columns before the text on its reading side. Right to left in a
        // box of 240, ink ending at column 229 leaves 240 - 1 - 229 = 10, which is within 8 to 13.
        QVERIFY2(gap >= 8 && gap <= 13, qPrintable(QString::number(gap)));
    }

    void editableBoxFieldReachesTheArrow_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }

    void editableBoxFieldReachesTheArrow()
    {
        QFETCH(bool, rightToLeft);
        QVERIFY(Test::applyReadmeTheme(kBrand, rightToLeft));
        CFilterComboBox box;
        box.addItem(QStringLiteral("Camera 1"));
        box.resize(300, 32);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // lineEdit() is null in a combo box that isn't editable, so this has to hold before the
        // geometry is read.
        QVERIFY(box.lineEdit());
        const QRect edit = box.lineEdit()->geometry();
        // Between the field and the 30 pixels of the arrow: the box's 8
        // pixels of room and its border, no more.
        const int gap = rightToLeft ? edit.left() - 30 : box.width() - 30 - 1 - edit.right();
        // Left to right in a box of 300, an edit whose last column is 260 leaves 300 - 30 - 1 -
        // 260 = 9 columns, the largest gap allowed.
        QVERIFY2(gap <= 9, qPrintable(QString::number(gap)));
        // Checks the width as well, since the gap alone would not notice a field cut short at its
        // other end. For 300 pixels it has to exceed 300 - 30 - 18 - 2 = 250.
        QVERIFY(edit.width() > box.width() - 30 - 2 * 9 - 2);
    }

    void locationPanelTreeHasDropListRows()
    {
        CLocationComboBox box(nullptr, true);
        // The model is a child of the box and goes with it, and the model in turn owns the items
        // appended to it, so nothing here needs deleting.
        auto *model = new QStandardItemModel(&box);
        for (const char *site : {"North", "South", "East"})
            model->appendRow(new QStandardItem(QLatin1String(site)));
        box.SetLocationModel(model);
        box.resize(300, 32);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.showPopup();
        // Read only after showPopup(), and checked for null before it is used.
        QAbstractItemView *view = box.LocationView();
        QVERIFY(view);
        QTRY_VERIFY(view->isVisible());
        const QRect row = view->visualRect(view->model()->index(0, 0));
        QVERIFY2(row.height() >= 32, qPrintable(QString::number(row.height())));
        // The text keeps the list's 8 pixels of room from the row's start.
        const QImage image = Test::grabbed(view->viewport());
        int first = -1;
        // Scans column by column, so the first hit is the leftmost dark pixel. The break leaves
        // only the inner loop; the test of first in the outer condition ends the search.
        for (int x = row.left(); x <= row.right() && first < 0; ++x)
            for (int y = row.top(); y <= row.bottom(); ++y)
                if (qGray(image.pixel(x, y)) < 128) {
                    first = x;
                    break;
                }
        QVERIFY(first >= 0);
        // A row starting at column 0 needs its first ink at column 8 or later.
        QVERIFY2(first - row.left() >= 8, qPrintable(QString::number(first - row.left())));
        box.hidePopup();
    }

    void cascadeOpensWithRoomForItsRows()
    {
        CCascComboBox box;
        auto *model = new QStandardItemModel(&box);
        // Each site gets a child, so the rows are real cascade entries that lead to a further
        // column.
        for (const char *site : {"North", "South"}) {
            auto *item = new QStandardItem(QLatin1String(site));
            item->appendRow(new QStandardItem(QStringLiteral("Gate")));
            model->appendRow(item);
        }
        box.setModel(model);
        box.resize(300, 32);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::mouseClick(box.arrowButton(), Qt::LeftButton);
        CColumnView *columns = box.columnView();
        QTRY_VERIFY(columns->isVisible());
        // Eight rows of the drop-list height, the first one on screen.
        QCOMPARE(columns->height(), 8 * 32);
        // Its rows have the drop list's height.
        CColumnListView *column = nullptr;
        // The lambda is called anew on each retry and searches again, because a column may appear
        // only after the view itself is visible. It also leaves the visible column in the outer
        // variable for the checks that follow.
        QTRY_VERIFY([&] {
            for (CColumnListView *list : columns->findChildren<CColumnListView *>())
                if (list->isVisible())
                    column = list;
            return column != nullptr;
        }());
        // The row is looked up below the column's own root index, as a column shows the children
        // of that index and not necessarily the top of the model.
        const QRect row = column->visualRect(column->model()->index(0, 0, column->rootIndex()));
        QVERIFY2(row.height() >= 32, qPrintable(QString::number(row.height())));
        const QRect first = columns->visualRect(model->index(0, 0));
        // The row's centre has to lie inside the view: a view of the right height could still open
        // scrolled past its first row.
        QVERIFY2(first.height() > 0 && columns->rect().contains(first.center()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(first.x()).arg(first.y()).arg(first.width()).arg(first.height())));
        box.hidePopup();
    }

    // The same row height is demanded of the multilevel box as of the location box, here with a
    // site that has a child.
    void multilevelPanelTreeHasDropListRows()
    {
        CMultilevelComboBox box;
        auto *model = new QStandardItemModel(&box);
        auto *site = new QStandardItem(QStringLiteral("North"));
        site->appendRow(new QStandardItem(QStringLiteral("Gate")));
        model->appendRow(site);
        box.SetModel(model);
        box.resize(300, 32);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.showPopup();
        QAbstractItemView *view = box.LocationView();
        QVERIFY(view);
        QTRY_VERIFY(view->isVisible());
        const QRect row = view->visualRect(view->model()->index(0, 0));
        QVERIFY2(row.height() >= 32, qPrintable(QString::number(row.height())));
        box.hidePopup();
    }

    void pathBoxIsThemedAndShowsItsFolder()
    {
        CPathComboBox box;
        box.SetFileMode(QFileDialog::Directory);
        box.SetDirectory(QDir::homePath());
        box.resize(300, 30);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // The start folder is only drawn in the box and isn't an entry, so no text is current yet.
        QCOMPARE(box.currentText(), QString());
        const QImage image = Test::grabbed(&box);
        // A flat surface inside the theme's border, no gradient.
        const int x = box.width() / 2;
        // Samples the middle column just inside the upper and lower border, at rows 3 and 26 of
        // 30; a vertical gradient would make the two pixels differ.
        QCOMPARE(QColor(image.pixel(x, 3)), QColor(image.pixel(x, box.height() - 4)));
        QVERIFY(Test::nearColor(QColor(image.pixel(x, 3)), Qt::white, 12));
        // The folder's text is drawn.
        QVERIFY(inkCentre(image, QRect(2, 4, box.width() / 2, box.height() - 8)) >= 0
                || Test::holdsColor(image, QRect(2, 4, box.width() / 2, box.height() - 8), QColor(0xbf, 0xbf, 0xbf), 60));
        // Where the folder's text lies, a box without a folder is bare.
        CPathComboBox bare;
        // Both boxes need the same size, or the two copied areas would not show the same place.
        bare.resize(box.size());
        bare.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bare));
        const QImage bareImage = Test::grabbed(&bare);
        const QRect text(8, 6, box.width() / 3, box.height() - 12);
        // For 300 by 30 the area is columns 8 to 107 and rows 6 to 23. It shows that the ink found
        // above comes from the folder and not from something drawn in each path box.
        QVERIFY(bareImage.copy(text) != image.copy(text));
        // The first path a host adds becomes current as before.
        box.addItem(QStringLiteral("/data/a.jpg"));
        QCOMPARE(box.currentText(), QStringLiteral("/data/a.jpg"));
    }

    // The filter box's own list (the arrow's) opens under the box and as
    // wide as it, like every other combo box's, not across the window.
    void filterComboListOpensUnderTheBox()
    {
        QWidget window;
        // The window is far wider than the box, which takes columns 480 to 699 of 800, so a list
        // laid out over the window would stick out on the left.
        window.resize(800, 300);
        auto *box = new CFilterComboBox(&window);
        for (const char *name : {"Camera 1", "Door", "camera 2", "North gate", "South entrance"})
            box->addItem(QString::fromLatin1(name));
        box->setGeometry(480, 20, 220, 32);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box->showPopup();
        QTRY_VERIFY(box->view()->isVisible());
        // The box lies inside a window while the list is a window itself, so the box is mapped to
        // screen coordinates to make the two comparable.
        const QRect field(box->mapToGlobal(QPoint(0, 0)), box->size());
        const QRect list = box->view()->window()->geometry();
        QVERIFY2(list.left() >= field.left() - 1 && list.right() <= field.right() + 1,
                 qPrintable(QStringLiteral("list %1..%2, field %3..%4")
                                .arg(list.left()).arg(list.right()).arg(field.left()).arg(field.right())));
        // The list may overlap the box's last rows a little but must not cover it.
        QVERIFY(list.top() >= field.bottom() - 2);
        box->hidePopup();
    }

    // A cascade row with children ends in a chevron of the row's own text
    // colour where the style would draw its grey triangle.
    void cascadeArrowsTakeTheRowTextColour()
    {
        CCascComboBox box;
        auto *model = new QStandardItemModel(&box);
        auto *item = new QStandardItem(QStringLiteral("North"));
        item->appendRow(new QStandardItem(QStringLiteral("Gate")));
        model->appendRow(item);
        box.setModel(model);
        box.resize(300, 32);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::mouseClick(box.arrowButton(), Qt::LeftButton);
        CColumnView *columns = box.columnView();
        QTRY_VERIFY(columns->isVisible());
        CColumnListView *column = nullptr;
        // Retries until a column is on screen, since the columns can follow later than the view
        // that holds them.
        QTRY_VERIFY([&] {
            for (CColumnListView *list : columns->findChildren<CColumnListView *>())
                if (list->isVisible())
                    column = list;
            return column != nullptr;
        }());
        const QRect row = column->visualRect(column->model()->index(0, 0, column->rootIndex()));
        const QImage image = Test::grabbed(column->viewport());
        // Finds the darkest pixel of an area, which stands for the colour of thin, smoothed
        // strokes better than a mean would. The area is clipped to the image first, so pixel() is
        // never asked for a point outside; an empty area yields white.
        auto darkest = [&](const QRect &area) {
            QRgb best = qRgb(255, 255, 255);
            const QRect inside = area & image.rect();
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x)
                    if (qGray(image.pixel(x, y)) < qGray(best))
                        best = image.pixel(x, y);
            return QColor(best);
        };
        // The left half holds the text and the last columns hold the chevron, so the two colours
        // are taken from separate areas of the same row.
        const QColor text = darkest(QRect(row.left(), row.top(), row.width() / 2, row.height()));
        const QColor arrow = darkest(QRect(row.right() - 24, row.top(), 24, row.height()));
        // An empty arrow area on a light row would come out close to white, so this makes sure
        // something was drawn there before its colour is compared.
        QVERIFY2(qGray(arrow.rgb()) < 200, qPrintable(arrow.name()));
        QVERIFY2(Test::nearColor(arrow, text, 90), qPrintable(arrow.name() + QLatin1Char(' ') + text.name()));
        box.hidePopup();
    }
};

// The macro supplies main() with a QApplication, which widgets need. The moc file is included
// after it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestFieldsLook)
#include "tst_fields_look.moc"
