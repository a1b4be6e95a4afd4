/*
 * Checks the item view delegate: option defaults, the grid line painted into an image, the two
 * static functions that break long text, the hooks called by name, and tool tip requests.
 * Functions ending in _data fill a table, and Qt Test runs the test of the same name once per row.
 * Two kinds of delegate are used: ones built on the stack without a parent and called directly,
 * and, for the tool tips, the one a shown view already holds. The class keeps no members, so no
 * delegate, model or view passes from one test to the next.
 */
#include "itemviews/AbstractItemView.h"
#include "itemviews/AbstractItemViewDelegate.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/StyleOptionViewItemV5.h"

#include <QtCore/QTextBoundaryFinder>
#include <QtGui/QFontMetrics>
#include <QtGui/QHelpEvent>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolTip>

using namespace Tovalin;

class TestItemViewDelegate : public QObject
{
    Q_OBJECT

private slots:
    void extendedOptionDefaults();
    void gridLineAlongBottomEdge_data();
    void gridLineAlongBottomEdge();
    void emptyLinesAreDropped();
    void shortLinesStay();
    void longWordIsCut();
    void cutsKeepGraphemesWhole_data();
    void cutsKeepGraphemesWhole();
    void baseHooksByName();
    void optionFilledByName();
    void tooltipFromToolTipOrDisplay();
    void helpEventRefusesNullArguments();
};

void TestItemViewDelegate::extendedOptionDefaults()
{
    // The rectangle and text get values that a default option does not have, so a converting
    // constructor that left out the base part would fail the last two checks.
    QStyleOptionViewItem plain;
    plain.rect = QRect(1, 2, 30, 40);
    plain.text = QStringLiteral("cell");
    const CStyleOptionViewItemV5 option(plain);
    QVERIFY(option.showGridLine);
    QCOMPARE(option.gridLineColor, QColor(214, 214, 214));
    QCOMPARE(option.rect, plain.rect);
    QCOMPARE(option.text, plain.text);
}

void TestItemViewDelegate::gridLineAlongBottomEdge_data()
{
    QTest::addColumn<bool>("show");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestItemViewDelegate::gridLineAlongBottomEdge()
{
    QFETCH(bool, show);
    // Image and cell have the same size, so the cell's last row is y = 0 + 30 - 1 = 29 and a line
    // across it covers 120 pixels.
    QImage image(120, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    // The outer braces matter: with round ones this line could be read as the declaration of a
    // function.
    CStyleOptionViewItemV5 option{QStyleOptionViewItem()};
    option.rect = QRect(0, 0, 120, 30);
    option.showGridLine = show;
    // Blue differs from the default grey, which shows that the colour is taken from the option.
    option.gridLineColor = QColor(0, 0, 255);
    CAbstractItemViewDelegate delegate(nullptr);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&image);
        delegate.PaintOther(&painter, option, QModelIndex());
    }
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The comparison is exact, so a smoothed line that spills into row 28 or mixes blue
            // with white fails here.
            if (image.pixelColor(x, y) != QColor(Qt::white)) {
                QCOMPARE(y, 29);
                QCOMPARE(image.pixelColor(x, y), QColor(0, 0, 255));
                ++coloured;
            }
        }
    }
    // The count is needed because the loop alone would also pass for a delegate that draws
    // nothing.
    QCOMPARE(coloured, show ? 120 : 0);
}

void TestItemViewDelegate::emptyLinesAreDropped()
{
    QString text = QStringLiteral("first line\n\nsecond line");
    // The text is changed in place. Of the two line breaks in a row one goes, and the break that
    // parts the two lines stays.
    CAbstractItemViewDelegate::ReconstructMultiLineToolTip(text, QFont(), 270);
    QCOMPARE(text, QStringLiteral("first line\nsecond line"));
}

void TestItemViewDelegate::shortLinesStay()
{
    QString text = QStringLiteral("short");
    CAbstractItemViewDelegate::ConvertToSpecialString(text, QFont(), 270);
    QCOMPARE(text, QStringLiteral("short"));
    // A null string has no character to measure. Null and empty compare equal here, so the call
    // may leave either.
    QString empty;
    CAbstractItemViewDelegate::ConvertToSpecialString(empty, QFont(), 270);
    QCOMPARE(empty, QString());
}

void TestItemViewDelegate::longWordIsCut()
{
    const QFont font;
    const QFontMetrics metrics(font);
    // The word has no space to break at, so the cut has to fall between letters.
    const QString word(400, QLatin1Char('W'));
    QString text = word;
    CAbstractItemViewDelegate::ReconstructMultiLineToolTip(text, font, 270);
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Even at one pixel per letter the word would be 400 wide, well past 270.
    QVERIFY(lines.size() > 1);
    // Joining without a separator must give the word back: a cut adds a line break and neither
    // drops nor repeats a letter.
    QCOMPARE(lines.join(QString()), word);
    // A line may pass the limit by up to one letter. With letters 11 pixels wide, 24 make 264,
    // still short of 270, so a 25th joins them and the line ends at 275, within the allowed 281.
    const int letter = metrics.horizontalAdvance(QLatin1Char('W'));
    for (int i = 0; i < lines.size(); ++i) {
        const int width = metrics.horizontalAdvance(lines.at(i));
        QVERIFY2(width <= 270 + letter, qPrintable(QString::number(width)));
        // The last line holds whatever is left over and may be shorter than the limit.
        if (i + 1 < lines.size())
            QVERIFY(width >= 270);
    }
}

void TestItemViewDelegate::cutsKeepGraphemesWhole_data()
{
    QTest::addColumn<QString>("unit");
    // A thumb with a skin tone (two surrogate pairs), a family joined by
    // zero-width joiners, and a letter with a combining accent.
    QTest::newRow("emoji with modifier") << QStringLiteral("W\U0001F44D\U0001F3FD");
    // This unit is nine UTF-16 code units long: a letter, three surrogate pairs and two joiners.
    // Counting code units alone would easily cut inside it.
    QTest::newRow("joined emoji") << QStringLiteral("W\U0001F468\u200D\U0001F469\u200D\U0001F467");
    QTest::newRow("combining mark") << QStringLiteral("We\u0301");
}

void TestItemViewDelegate::cutsKeepGraphemesWhole()
{
    QFETCH(QString, unit);
    const QString line = unit.repeated(120);
    QString text = line;
    CAbstractItemViewDelegate::ConvertToSpecialString(text, QFont(), 270);
    const QStringList lines = text.split(QLatin1Char('\n'));
    QVERIFY(lines.size() > 1);
    QCOMPARE(lines.join(QString()), line);
    // The finder works on the unbroken line, so the inserted line breaks do not shift its
    // positions.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line);
    int position = 0;
    for (const QString &segment : lines) {
        // Sizes and finder positions both count UTF-16 code units. In the combining mark row,
        // where a unit has three, a cut at 40 falls between W and e and passes, while one at 41
        // would part the e from its accent.
        position += segment.size();
        finder.setPosition(position);
        QVERIFY2(finder.isAtBoundary(), qPrintable(QStringLiteral("cut at %1").arg(position)));
    }
}

void TestItemViewDelegate::baseHooksByName()
{
    CAbstractItemViewDelegate delegate(nullptr);
    // Starts as a different role, so the later check proves that the call wrote the result.
    CItemDataRole role = PixmapRole;
    QMouseEvent event(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::LeftButton, Qt::NoButton, {});
    QAbstractItemView *view = nullptr;
    // The lookup matches type names as text, so the return type is spelled with its namespace by
    // hand. Delegate and caller share a thread, which makes the automatic connection a direct
    // call, and role is filled on return.
    QVERIFY(QMetaObject::invokeMethod(&delegate, "OnMouseEvent", Qt::AutoConnection,
                                      QReturnArgument<CItemDataRole>("Tovalin::CItemDataRole", role),
                                      Q_ARG(QMouseEvent *, &event), Q_ARG(QAbstractItemView *, view),
                                      Q_ARG(QStyleOptionViewItem, QStyleOptionViewItem()),
                                      Q_ARG(QModelIndex, QModelIndex())));
    QCOMPARE(role, NoDataRole);
    QHoverEvent hover(QEvent::HoverMove, QPointF(1, 1), QPointF(0, 0));
    QVERIFY(QMetaObject::invokeMethod(&delegate, "OnHoverEvent", Qt::AutoConnection, Q_ARG(QHoverEvent *, &hover),
                                      Q_ARG(QAbstractItemView *, view),
                                      Q_ARG(QStyleOptionViewItem, QStyleOptionViewItem()),
                                      Q_ARG(QModelIndex, QModelIndex())));
    // The lookup by name finds the enum just when it was registered under this full spelling.
    QVERIFY(QMetaType::type("Tovalin::CItemDataRole") != QMetaType::UnknownType);
}

void TestItemViewDelegate::optionFilledByName()
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QStringLiteral("cell"));
    model.setData(model.index(0, 0), int(Qt::Checked), Qt::CheckStateRole);
    CAbstractItemViewDelegate delegate(nullptr);
    QStyleOptionViewItem filled;
    // A return value needs a direct call. The option passed in is a default one, so the text and
    // check state found in the result come from the index.
    QVERIFY(QMetaObject::invokeMethod(&delegate, "initItemViewOption", Qt::DirectConnection,
                                      Q_RETURN_ARG(QStyleOptionViewItem, filled),
                                      Q_ARG(QStyleOptionViewItem, QStyleOptionViewItem()),
                                      Q_ARG(QModelIndex, model.index(0, 0))));
    QVERIFY(filled.features & QStyleOptionViewItem::HasCheckIndicator);
    QCOMPARE(filled.checkState, Qt::Checked);
    QCOMPARE(filled.text, QStringLiteral("cell"));
}

void TestItemViewDelegate::tooltipFromToolTipOrDisplay()
{
    // Row 0 has both texts, row 1 only the display text and row 2 none, one row for each case
    // asked about below.
    QStandardItemModel model(3, 1);
    model.setData(model.index(0, 0), QStringLiteral("display"));
    model.setData(model.index(0, 0), QStringLiteral("tip\n\nsecond"), Qt::ToolTipRole);
    model.setData(model.index(1, 0), QStringLiteral("only display"));
    CAbstractItemView view;
    view.setModel(&model);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto *delegate = qobject_cast<CAbstractItemViewDelegate *>(view.itemDelegate());
    QVERIFY(delegate);

    // Sends one tool tip request for the middle of a row, in viewport and in screen coordinates,
    // and returns whether the delegate handled it.
    const auto ask = [&](int row) {
        const QRect rect = view.visualRect(model.index(row, 0));
        QHelpEvent event(QEvent::ToolTip, rect.center(), view.viewport()->mapToGlobal(rect.center()));
        QStyleOptionViewItem option;
        option.rect = rect;
        return delegate->helpEvent(&event, &view, option, model.index(row, 0));
    };
    QVERIFY(ask(0));
    // The tool tip's text wins over the display text, and its blank line is gone, so the text went
    // through the line breaker. The check polls, since the tip need not be up at once.
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("tip\nsecond"));
    QVERIFY(ask(1));
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("only display"));
    QVERIFY(!ask(2));
    // The tip belongs to the whole application, so it is hidden before the next test.
    QToolTip::hideText();
}

void TestItemViewDelegate::helpEventRefusesNullArguments()
{
    CAbstractItemViewDelegate delegate(nullptr);
    QTreeView view;
    QHelpEvent event(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    // Each call leaves out one pointer, and both must return false without using it.
    QVERIFY(!delegate.helpEvent(nullptr, &view, QStyleOptionViewItem(), QModelIndex()));
    QVERIFY(!delegate.helpEvent(&event, nullptr, QStyleOptionViewItem(), QModelIndex()));
}

QTEST_MAIN(TestItemViewDelegate)
#include "tst_itemviewdelegate.moc"
