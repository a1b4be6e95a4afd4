/*
 * Checks how wide CCheckBox and CFilterLabel make themselves and when their text is cut with an
 * ellipsis (U+2026). The tests show a widget, force a paint and then read two things: the width
 * the widget ended up with, and the text that RecordingStyle noted on its way to the real drawing.
 * Where the text decides the width, the expected value is measured in the widget's own font plus a
 * fixed extra, so it holds in whatever font the platform picks.
 */
#include "Button/CheckBox.h"
#include "Button/FilterLabel.h"
#include "Button/TextWidth_p.h"

#include <QtTest/QTest>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleOptionButton>

#include <functional>
#include <memory>

using namespace Tovalin;

namespace {
// setStyle() takes no ownership, so a test declares its style before the widget or window using
// it: locals die in reverse order, and the style goes last.
class RecordingStyle : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        // Only the whole box is recorded. The base style may come back through here for the label
        // alone, and that call must not touch the note.
        if (element == CE_CheckBox)
            lastText = qstyleoption_cast<const QStyleOptionButton *>(option)->text;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable QString lastText;
};

// A text of about the given width in the widget's font.
QString textOfWidth(const QWidget &widget, int width)
{
    QString text;
    // Stops before the letter that would pass the limit. With an x of 7 pixels and a width of 60
    // the result is eight letters, 56 pixels.
    while (TextAdvance(widget.fontMetrics(), text + QLatin1Char('x')) <= width)
        text += QLatin1Char('x');
    return text;
}
} // namespace

using Factory = std::function<CCheckBox *()>;
// QTest keeps column values by meta-type, so the factory type has to be declared as one.
Q_DECLARE_METATYPE(Factory)

class TestCheckBox : public QObject
{
    Q_OBJECT

private slots:
    void automaticWidth_data();
    void automaticWidth();
    void emptyTextKeepsWidth();
    void layoutHeldBoxKeepsWidth();
    void boxAtItsSizeHintKeepsItsText();
    void escapedAmpersandKeepsItsText_data();
    void escapedAmpersandKeepsItsText();
    void filterLabelShape();
};

// Each row carries a factory instead of a widget, so every run builds its own box. The expected
// width is the text plus "extra", but no more than "bound".
void TestCheckBox::automaticWidth_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<int>("textWidth");
    QTest::addColumn<int>("extra");
    QTest::addColumn<int>("bound");
    QTest::addColumn<bool>("elided");
    const Factory box = [] { return new CCheckBox; };
    const Factory chip = [] { return new CFilterLabel; };
    QTest::newRow("check box, short") << box << 60 << 28 << 256 << false;
    // The generated text may end a letter short of 250, yet with 28 added it still passes 256, so
    // the bound decides.
    QTest::newRow("check box, 250 px: bounded at 256, elided") << box << 250 << 28 << 256 << true;
    QTest::newRow("filter label, 100 px") << chip << 100 << 16 << 200 << false;
    QTest::newRow("filter label, 300 px: 200 wide, elided") << chip << 300 << 16 << 200 << true;
}

void TestCheckBox::automaticWidth()
{
    QFETCH(Factory, make);
    QFETCH(int, textWidth);
    QFETCH(int, extra);
    QFETCH(int, bound);
    QFETCH(bool, elided);

    RecordingStyle style;
    std::unique_ptr<CCheckBox> box(make());
    box->setStyle(&style);
    // The style goes on first, since a new style can change the font that the text is measured in.
    box->setText(textOfWidth(*box, textWidth));
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    box->repaint();
    const int fitted = TextAdvance(box->fontMetrics(), box->text()) + extra;
    QCOMPARE(box->width(), qMin(fitted, bound));
    QCOMPARE(style.lastText.endsWith(QChar(0x2026)), elided);
    if (!elided)
        QCOMPARE(style.lastText, box->text());
}

// Without text there is nothing to fit, so neither showing nor painting may replace the 77 pixels
// set beforehand.
void TestCheckBox::emptyTextKeepsWidth()
{
    CCheckBox box;
    box.resize(77, 20);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.repaint();
    QCOMPARE(box.width(), 77);
}

void TestCheckBox::layoutHeldBoxKeepsWidth()
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *held = new CCheckBox(QStringLiteral("Held"), &window);
    auto *free = new CCheckBox(QStringLiteral("Free"), &window);
    free->setLayoutExpand(true);
    layout->addWidget(held);
    layout->addWidget(free);
    window.resize(500, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Retried, because a layout applies a changed width on a later pass of the event loop.
    QTRY_COMPARE(free->width(), TextAdvance(free->fontMetrics(), QStringLiteral("Free")) + 28);
    // Equal limits would mean that the box had fixed its own width and the layout could no longer
    // stretch it.
    QVERIFY(held->minimumWidth() != held->maximumWidth());
    // A bound set by the host applies as well.
    free->setExpand(true, 30);
    free->repaint();
    QCOMPARE(free->width(), 30);
}

// The layout gives the box its size hint, which leaves the style's indicator
// and spacing beside the text: the text stays whole.
void TestCheckBox::boxAtItsSizeHintKeepsItsText()
{
    RecordingStyle style;
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *held = new CCheckBox(QStringLiteral("Right to left"), &window);
    held->setStyle(&style);
    layout->addWidget(held);
    // The stretch takes up the spare width, which leaves the box at its size hint.
    layout->addStretch();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(held->width(), held->sizeHint().width());
    held->repaint();
    QCOMPARE(style.lastText, QStringLiteral("Right to left"));

    // Narrower than the text, it is still cut.
    held->setFixedWidth(held->width() / 2);
    held->repaint();
    QVERIFY(style.lastText.endsWith(QChar(0x2026)));
}

// "&&" shows as one ampersand and "&" marks a mnemonic: neither is a letter
// the box has to find room for, so a box at its size hint keeps such a text.
void TestCheckBox::escapedAmpersandKeepsItsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("withIcon");
    QTest::newRow("doubled ampersand") << QStringLiteral("Motion && Alarm") << false;
    QTest::newRow("doubled ampersand, icon") << QStringLiteral("Motion && Alarm") << true;
    QTest::newRow("several doubled") << QStringLiteral("A && B && C && D") << false;
    QTest::newRow("mnemonic") << QStringLiteral("&Motion") << false;
}

void TestCheckBox::escapedAmpersandKeepsItsText()
{
    QFETCH(QString, text);
    QFETCH(bool, withIcon);
    RecordingStyle style;
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *held = new CCheckBox(text, &window);
    held->setStyle(&style);
    if (withIcon) {
        QPixmap square(12, 12);
        square.fill(Qt::blue);
        held->setIcon(QIcon(square));
    }
    layout->addWidget(held);
    layout->addStretch();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Makes sure the box has no room to spare; in a wider one the text check below would prove
    // little.
    QCOMPARE(held->width(), held->sizeHint().width());
    held->repaint();
    // The ampersand marks are resolved by the style while drawing, so the recorded string still
    // holds them and an uncut text equals the given one.
    QCOMPARE(style.lastText, text);
}

void TestCheckBox::filterLabelShape()
{
    CFilterLabel chip(QStringLiteral("Today"), nullptr);
    // Read before show(), so construction alone has to set the height, the limit and the
    // background.
    QCOMPARE(chip.height(), 28);
    QCOMPARE(chip.maximumWidth(), 200);
    QVERIFY(chip.autoFillBackground());
    // Even a wider bound from the host never makes a chip wider than 200.
    chip.setExpand(true, 256);
    chip.setText(QString(80, QLatin1Char('W')));
    chip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chip));
    chip.repaint();
    QCOMPARE(chip.width(), 200);
}

QTEST_MAIN(TestCheckBox)
#include "tst_checkbox.moc"
