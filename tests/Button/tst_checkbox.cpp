#include "Button/CheckBox.h"
#include "Button/FilterLabel.h"
#include "Button/RadioButton.h"
#include "Button/TextWidth.h"

#include <QtTest/QTest>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleOptionButton>

#include <functional>
#include <memory>

using namespace Tovalin;

namespace {
class RecordingStyle : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_CheckBox || element == CE_RadioButton)
            lastText = qstyleoption_cast<const QStyleOptionButton *>(option)->text;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable QString lastText;
};

// A text of about the given width in the widget's font.
QString textOfWidth(const QWidget &widget, int width)
{
    QString text;
    while (TextAdvance(widget.fontMetrics(), text + QLatin1Char('x')) <= width)
        text += QLatin1Char('x');
    return text;
}
} // namespace

using Factory = std::function<CCheckBox *()>;
Q_DECLARE_METATYPE(Factory)
using ButtonFactory = std::function<QAbstractButton *(QWidget *)>;
Q_DECLARE_METATYPE(ButtonFactory)

class TestCheckBox : public QObject
{
    Q_OBJECT

private slots:
    void automaticWidth_data();
    void automaticWidth();
    void emptyTextKeepsWidth();
    void layoutHeldBoxKeepsWidth();
    void filterLabelShape();
    void layoutGivesRoomForCaption_data();
    void layoutGivesRoomForCaption();
};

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
    QTRY_COMPARE(free->width(), TextAdvance(free->fontMetrics(), QStringLiteral("Free")) + 28);
    QVERIFY(held->minimumWidth() != held->maximumWidth());
    // A bound set by the host applies as well.
    free->setExpand(true, 30);
    free->repaint();
    QCOMPARE(free->width(), 30);
}

void TestCheckBox::filterLabelShape()
{
    CFilterLabel chip(QStringLiteral("Today"), nullptr);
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

void TestCheckBox::layoutGivesRoomForCaption_data()
{
    QTest::addColumn<ButtonFactory>("make");
    const ButtonFactory box = [](QWidget *parent) { return new CCheckBox(QStringLiteral("Wednesday"), parent); };
    const ButtonFactory radio = [](QWidget *parent) {
        return new CRadioButton(QStringLiteral("Business Day"), parent);
    };
    QTest::newRow("check box") << box;
    QTest::newRow("radio button") << radio;
}

// A box held by a layout keeps the layout's width; that width, taken from the
// size hint, holds the caption beside the indicator the eliding allows for.
void TestCheckBox::layoutGivesRoomForCaption()
{
    QFETCH(ButtonFactory, make);
    RecordingStyle style;
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    QAbstractButton *button = make(&window);
    button->setStyle(&style);
    layout->addWidget(button);
    layout->addStretch();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    button->repaint();
    QCOMPARE(button->width(), TextAdvance(button->fontMetrics(), button->text()) + 28);
    QCOMPARE(style.lastText, button->text());
}

QTEST_MAIN(TestCheckBox)
#include "tst_checkbox.moc"
