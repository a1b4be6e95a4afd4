/*
 * Drives the chip strip through its public calls and through simulated keys and clicks, then
 * checks what it did. Strip gives each test a fresh strip in a shown window. The item list
 * alternates, with edits at even positions and chips at odd ones, and the accessors rely on that.
 * brokenInvariant turns the layout rules into a text that is empty when they hold, so a test can
 * compare it with an empty string. Widgets are measured there from the start border, which lets
 * the same rules serve both layout directions.
 */
#include "fields/LabelWidget.h"
#include "fields/MultipleLabelWidget.h"

#include "tests/common/TestSupport.h"

#include <QtCore/QRandomGenerator>
#include <QtCore/QResource>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Tovalin;

namespace {

// A shown strip of a given size in a window of its own.
struct Strip
{
    explicit Strip(int width = 300, int height = 32)
    {
        // The window is the parent and deletes the strip, so the raw pointer needs no delete.
        strip = new CMultipleLabelWidget(&window);
        strip->setGeometry(0, 0, width, height);
        window.resize(width + 20, height + 20);
        window.show();
        // Keyboard focus goes to a widget of the active window, so the tests that look at
        // focusWidget() depend on this call.
        QApplication::setActiveWindow(&window);
    }
    // Takes a position in the item list, not a chip index. An odd position holds a chip, and the
    // cast then gives null.
    QLineEdit *edit(int item) const { return qobject_cast<QLineEdit *>(strip->itemWidgets().at(item)); }
    CLabelWidget *chip(int item) const
    {
        return qobject_cast<CLabelWidget *>(strip->itemWidgets().at(item));
    }
    QLineEdit *last() const { return qobject_cast<QLineEdit *>(strip->itemWidgets().last()); }

    QWidget window;
    CMultipleLabelWidget *strip;
};

// Reads the direction of the application, not of the strip, so the helpers below suit a strip that
// has no direction of its own set.
bool rightToLeft()
{
    return QApplication::layoutDirection() == Qt::RightToLeft;
}

// Positions from the start border of the strip.
int startOf(const CMultipleLabelWidget *strip, const QWidget *w)
{
    // Mirrored, the start border is the right one: in a strip 300 wide, a widget at x 276 with
    // width 24 starts at 300 - (276 + 24) = 0.
    return rightToLeft() ? strip->width() - (w->x() + w->width()) : w->x();
}

int endOf(const CMultipleLabelWidget *strip, const QWidget *w)
{
    return startOf(strip, w) + w->width();
}

// Everything the strip promises about its children, as a failure text.
QString brokenInvariant(const CMultipleLabelWidget *strip, int lastOffset)
{
    const QList<QWidget *> items = strip->itemWidgets();
    // With n chips there are n + 1 edits, so the count is odd. Returning here also keeps
    // items.last() below from running on an empty list.
    if (items.isEmpty() || items.size() % 2 == 0)
        return QStringLiteral("the strip does not run from edit to edit: %1 items").arg(items.size());
    for (int i = 0; i < items.size(); ++i) {
        const bool wantEdit = i % 2 == 0;
        // Each item must be exactly one of the two kinds. The static_cast further down relies on
        // this check having passed.
        if (wantEdit != bool(qobject_cast<QLineEdit *>(items.at(i)))
            || wantEdit == bool(qobject_cast<CLabelWidget *>(items.at(i))))
            return QStringLiteral("item %1 is not an %2").arg(i).arg(wantEdit ? "edit" : "chip");
        // Neighbours must touch without gap or overlap. Comparing them with each other, not with
        // the border, keeps the rule true when the content is scrolled.
        if (i > 0 && startOf(strip, items.at(i)) != endOf(strip, items.at(i - 1)))
            return QStringLiteral("item %1 starts at %2, its neighbour ends at %3")
                .arg(i)
                .arg(startOf(strip, items.at(i)))
                .arg(endOf(strip, items.at(i - 1)));
        // An empty edit before or between chips shrinks to 4 pixels. The last edit is left out
        // because it takes up the remaining width.
        if (wantEdit && i < items.size() - 1) {
            auto *edit = static_cast<QLineEdit *>(items.at(i));
            if (edit->text().isEmpty() && edit->width() != 4)
                return QStringLiteral("empty edit %1 is %2 wide").arg(i).arg(edit->width());
        }
    }
    // Falling short of the end border is the failure; running past it is accepted, since the
    // content may be wider than the strip.
    if (endOf(strip, items.last()) < strip->width())
        return QStringLiteral("the last edit ends at %1 of %2").arg(endOf(strip, items.last())).arg(strip->width());
    // This compares the offset with what the caller passes. Tests that pass totalOffset() itself
    // get only the layout rules checked; the random run passes the value last received by signal.
    if (strip->totalOffset() != lastOffset)
        return QStringLiteral("total offset %1, last reported %2").arg(strip->totalOffset()).arg(lastOffset);
    return QString();
}

} // namespace

class TestMultipleLabelWidget : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the tests; if the bundle cannot be registered, Qt Test runs none of them.
    void initTestCase() { QVERIFY(QResource::registerResource(Test::sampleBundlePath())); }
    void cleanupTestCase() { QResource::unregisterResource(Test::sampleBundlePath()); }
    // The direction belongs to the whole application. Qt Test calls this after a failed test too,
    // so a mirrored test cannot change the layout of the next one.
    void cleanup() { QApplication::setLayoutDirection(Qt::LeftToRight); }

    void aNewStripIsOneEditFillingIt()
    {
        Strip s;
        QCOMPARE(s.strip->itemWidgets().size(), 1);
        QCOMPARE(s.last()->geometry(), QRect(0, 0, 300, 32));
        QCOMPARE(s.strip->labelCount(), 0);
        QCOMPARE(s.strip->firstLabelIndex(), -1);
        // -1 counts as existing even though the strip has no chip, so a true result for it does
        // not mean that a chip is there.
        QVERIFY(s.strip->isIndexExisted(-1));
    }

    void addingAChipLeavesEditChipEdit()
    {
        Strip s;
        s.strip->addLabel(QStringLiteral("A"), 5, true);
        QCOMPARE(s.strip->itemWidgets().size(), 3);
        QCOMPARE(s.edit(0)->width(), 4);
        CLabelWidget *chip = s.chip(1);
        QCOMPARE(chip->labelContent(), QStringLiteral("A"));
        // The chip begins where the 4 pixel edit ends. Its height of 24 in a strip of 32 leaves 4
        // pixels above and 4 below.
        QCOMPARE(chip->geometry(), QRect(4, 4, chip->width(), 24));
        QCOMPARE(chip->typeMode(), CLabelWidget::LabelWidgetClosable);
        // QRect::right() is x + width - 1, so adding 1 gives the first pixel after the chip.
        QCOMPARE(s.last()->x(), chip->geometry().right() + 1);
        QCOMPARE(s.last()->geometry().right() + 1, 300);
        QCOMPARE(s.strip->labelCount(), 1);
        QCOMPARE(s.strip->firstLabelIndex(), 5);
        QCOMPARE(s.strip->labelWidth(5), chip->width());
        // Focus may arrive only after events are processed, so this polls instead of comparing
        // once.
        QTRY_COMPARE(QApplication::focusWidget(), s.last());
    }

    void pendingTextsAndTheDefaultTitle()
    {
        Strip s;
        s.strip->setDefaultTitle(QStringLiteral("Tag"));
        QApplication::setActiveWindow(&s.window);
        s.last()->setFocus();
        QTest::keyClicks(s.last(), QStringLiteral("door"));
        // With no content given, the chip takes the text waiting in the last edit, and the default
        // title fills in for the missing one.
        s.strip->addLabel(QString(), 1, false);
        QString title, content;
        s.strip->labelContent(1, title, content);
        QCOMPARE(title, QStringLiteral("Tag"));
        QCOMPARE(content, QStringLiteral("door"));
        QCOMPARE(s.chip(1)->typeMode(), CLabelWidget::LabelWidgetNoClose);
        QVERIFY(s.last()->text().isEmpty());

        // A given content drops what was typed.
        QTest::keyClicks(s.last(), QStringLiteral("gate"));
        s.strip->addLabel(QStringLiteral("Area"), QStringLiteral("North"), 2, true);
        s.strip->labelContent(2, title, content);
        QCOMPARE(title, QStringLiteral("Area"));
        QCOMPARE(content, QStringLiteral("North"));
        QVERIFY(s.last()->text().isEmpty());

        s.strip->setLabelContent(2, QStringLiteral("South"));
        s.strip->labelContent(2, title, content);
        // Setting the content without a title also removes the earlier title; neither "Area" nor
        // the default "Tag" is left.
        QCOMPARE(title, QString());
        QCOMPARE(content, QStringLiteral("South"));
    }

    void fullContentScrollsAndReportsTheOffset()
    {
        // Six chips do not fit into 200 pixels, so the strip must begin to scroll at some point in
        // the loop.
        Strip s(200);
        QSignalSpy offsets(s.strip, &CMultipleLabelWidget::contentOffset);
        for (int i = 0; i < 6; ++i) {
            s.strip->addLabel(QStringLiteral("Camera %1").arg(i), i, true);
            if (s.strip->totalOffset() != 0) {
                // Once scrolled, the last edit is down to 4 pixels and still ends at the border,
                // so it lies at x 196.
                QCOMPARE(s.last()->width(), 4);
                QCOMPARE(s.last()->geometry().right() + 1, 200);
            }
        }
        // The checks inside the loop run only after scrolling has begun. Without this line the
        // test would pass even if the strip never scrolled.
        QVERIFY(s.strip->totalOffset() < 0);
        QVERIFY(!offsets.isEmpty());
        QCOMPARE(offsets.last().at(0).toInt(), s.strip->totalOffset());
        QCOMPARE(brokenInvariant(s.strip, s.strip->totalOffset()), QString());
    }

    void backspaceAtTheStartRemovesTheChipBefore()
    {
        Strip s;
        s.strip->addLabel(QStringLiteral("A"), 1, true);
        s.strip->addLabel(QStringLiteral("B"), 2, true);
        QLineEdit *first = s.edit(0);
        QLineEdit *middle = s.edit(2);
        QApplication::setActiveWindow(&s.window);
        first->setFocus();
        QTest::keyClicks(first, QStringLiteral("ab"));
        middle->setFocus();
        QTest::keyClicks(middle, QStringLiteral("cd"));
        // Typing left the cursor at 2, where Backspace would delete the "c" or "d" side of the
        // text instead of the chip.
        middle->setCursorPosition(0);
        QSignalSpy closed(s.strip, &CMultipleLabelWidget::labelClosed);

        QTest::keyClick(middle, Qt::Key_Backspace);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).toInt(), 1);
        QCOMPARE(s.strip->itemWidgets().size(), 3);
        // The two edits around the removed chip become one. The earlier edit survives with "ab" +
        // "cd", and its cursor stands at the seam, position 2.
        QCOMPARE(first->text(), QStringLiteral("abcd"));
        QCOMPARE(first->cursorPosition(), 2);
        QCOMPARE(s.strip->isIndexExisted(1), false);
        QCOMPARE(s.strip->firstLabelIndex(), 2);

        // Nothing precedes the first edit; the key stops there.
        first->setCursorPosition(0);
        QTest::keyClick(first, Qt::Key_Backspace);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(first->text(), QStringLiteral("abcd"));
    }

    void theCloseButtonRemovesItsChip()
    {
        Strip s;
        s.strip->addLabel(QStringLiteral("A"), 1, true);
        s.strip->addLabel(QStringLiteral("B"), 2, true);
        QSignalSpy closed(s.strip, &CMultipleLabelWidget::labelClosed);
        // The button is found by its object name, so renaming it in the chip breaks this lookup.
        // findChild gives null then, hence the check before the click.
        auto *button = s.chip(1)->findChild<QPushButton *>(QStringLiteral("m_closeBtn"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).toInt(), 1);
        QCOMPARE(s.strip->labelCount(), 1);
        // Position 1 now holds B, which was at position 3 before the chip and one edit went away.
        QCOMPARE(s.chip(1)->labelContent(), QStringLiteral("B"));
        QCOMPARE(brokenInvariant(s.strip, s.strip->totalOffset()), QString());
    }

    void deleteAllLabelRemovesLastToFirst()
    {
        Strip s;
        // The indices 10, 20 and 30 differ from the item positions, so the signals below show that
        // labelClosed carries the index given to addLabel.
        for (int i = 1; i <= 3; ++i)
            s.strip->addLabel(QString::number(i), i * 10, true);
        QSignalSpy closed(s.strip, &CMultipleLabelWidget::labelClosed);
        s.strip->deleteAllLabel();
        QCOMPARE(closed.count(), 3);
        QCOMPARE(closed.at(0).at(0).toInt(), 30);
        QCOMPARE(closed.at(1).at(0).toInt(), 20);
        QCOMPARE(closed.at(2).at(0).toInt(), 10);
        QCOMPARE(s.strip->itemWidgets().size(), 1);
        QCOMPARE(s.last()->geometry(), QRect(0, 0, 300, 32));
    }

    void deleteLabelByIndex()
    {
        Strip s;
        s.strip->addLabel(QStringLiteral("A"), 1, true);
        s.strip->addLabel(QStringLiteral("B"), 2, true);
        QSignalSpy closed(s.strip, &CMultipleLabelWidget::labelClosed);
        // Neither call may remove or report anything: -1 names no chip, although isIndexExisted
        // accepts it, and 7 was not added.
        s.strip->deleteLabel(-1);
        s.strip->deleteLabel(7);
        QCOMPARE(closed.count(), 0);
        s.strip->deleteLabel(2);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(s.strip->labelCount(), 1);
        QCOMPARE(brokenInvariant(s.strip, s.strip->totalOffset()), QString());
    }

    void multipleRowClearsAnOverlongLastEdit()
    {
        Strip s(120);
        s.strip->setMultipleRow(true);
        s.strip->addLabel(QStringLiteral("A"), 1, true);
        QApplication::setActiveWindow(&s.window);
        s.last()->setFocus();
        QTest::keyClicks(s.last(), QStringLiteral("a rather long text for this strip"));
        // The text typed has 33 characters. The limit of 10 accepts a short rest, since how much
        // fits into the strip depends on the font.
        QCOMPARE(s.last()->text().size() < 10, true);
        // In this mode the strip must not scroll to make room for the text.
        QCOMPARE(s.strip->totalOffset(), 0);
    }

    void arrowKeysMoveOverChips_data()
    {
        QTest::addColumn<bool>("mirrored");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }

    void arrowKeysMoveOverChips()
    {
        QFETCH(bool, mirrored);
        // Set before the strip is built, so that it is laid out mirrored from the beginning.
        if (mirrored)
            QApplication::setLayoutDirection(Qt::RightToLeft);
        Strip s;
        s.strip->addLabel(QStringLiteral("A"), 1, true);
        s.strip->addLabel(QStringLiteral("B"), 2, true);
        QApplication::setActiveWindow(&s.window);
        QLineEdit *middle = s.edit(2);
        middle->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), middle);
        middle->setCursorPosition(0);
        QTest::keyClick(middle, Qt::Key_Left);
        // The Left key moves by what is seen, not by item order. The items are edit, chip, edit,
        // chip, edit; from item 2, left means item 0 normally and item 4 when mirrored, as later
        // items then lie to the left.
        QTRY_COMPARE(QApplication::focusWidget(), mirrored ? s.edit(4) : s.edit(0));
        QCOMPARE(brokenInvariant(s.strip, s.strip->totalOffset()), QString());
    }

    void pressOnAnEditIsReported()
    {
        Strip s;
        QSignalSpy pressed(s.strip, &CMultipleLabelWidget::lineEditPressed);
        // The point is relative to the edit, which fills the whole strip while there are no chips.
        QTest::mouseClick(s.last(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(pressed.count(), 1);
    }

    void randomUseKeepsTheStripInShape_data()
    {
        QTest::addColumn<quint32>("seed");
        // One row for each seed puts the seed into the name of a failing row, which can then be
        // run alone.
        for (quint32 seed = 1; seed <= 40; ++seed)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }

    void randomUseKeepsTheStripInShape()
    {
        QFETCH(quint32, seed);
        // The same seed gives the same steps, so a failure can be repeated.
        QRandomGenerator random(seed);
        Strip s(260);
        int lastOffset = 0;
        // Keeps the value that listeners were told last. It starts at 0, the offset of a strip
        // that has not scrolled.
        connect(s.strip, &CMultipleLabelWidget::contentOffset, [&lastOffset](int offset) { lastOffset = offset; });
        QApplication::setActiveWindow(&s.window);
        QStringList log;
        int nextIndex = 0;
        for (int step = 0; step < 60; ++step) {
            const QList<QWidget *> items = s.strip->itemWidgets();
            // Picks an edit by doubling a number: with 5 items, bounded(3) gives 0, 1 or 2, hence
            // item 0, 2 or 4.
            auto *edit = qobject_cast<QLineEdit *>(items.at(2 * random.bounded((items.size() + 1) / 2)));
            // Three of the eight cases add a chip, so the strip tends to fill up and scroll.
            switch (random.bounded(8)) {
            case 0:
            case 1:
                log << QStringLiteral("add");
                s.strip->addLabel(QStringLiteral("Chip %1").arg(nextIndex), nextIndex, true);
                ++nextIndex;
                break;
            case 2:
                log << QStringLiteral("add in focus");
                edit->setFocus();
                s.strip->addLabelInFocus(QStringLiteral("T"), QStringLiteral("Focus %1").arg(nextIndex),
                                         nextIndex, true);
                ++nextIndex;
                break;
            case 3:
                log << QStringLiteral("delete");
                // The upper bound is exclusive, so the pick runs from 0 to nextIndex. nextIndex
                // itself is not in use yet and others may be deleted already, which also tries
                // unknown indices. The + 1 keeps the bound above zero before the first chip.
                s.strip->deleteLabel(int(random.bounded(nextIndex + 1)));
                break;
            case 4:
                log << QStringLiteral("type");
                edit->setFocus();
                edit->end(false);
                QTest::keyClicks(edit, QStringLiteral("abc").left(1 + random.bounded(3)));
                break;
            case 5:
                log << QStringLiteral("backspace");
                edit->setFocus();
                // At the start the key removes the chip before the edit, at the end a character.
                // In an empty edit both places are the same.
                edit->setCursorPosition(random.bounded(2) ? 0 : edit->text().size());
                QTest::keyClick(edit, Qt::Key_Backspace);
                break;
            case 6:
                log << QStringLiteral("resize");
                s.strip->resize(160 + int(random.bounded(240)), 32);
                break;
            case 7:
                log << QStringLiteral("direction");
                // Flips the direction under a strip that is already filled, and perhaps scrolled,
                // so it has to lay itself out again.
                QApplication::setLayoutDirection(rightToLeft() ? Qt::LeftToRight : Qt::RightToLeft);
                break;
            }
            // Checking after each step ties a failure to the step that caused it, including a
            // change of offset that was not signalled.
            const QString broken = brokenInvariant(s.strip, lastOffset);
            if (!broken.isEmpty())
                QFAIL(qPrintable(broken + QStringLiteral(" after ") + log.join(QStringLiteral(", "))));
        }
    }
};

// The class with Q_OBJECT is declared in a source file, so its moc output has to be included below
// it.
QTEST_MAIN(TestMultipleLabelWidget)
#include "tst_multiplelabelwidget.moc"
