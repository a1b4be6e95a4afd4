// What the push-button family looks like under the sample theme, in both
// reading directions: the pictures a user sees, read back from grab().
#include "Button/DashedPushButton.h"
#include "Button/IconTextPushButton.h"
#include "Button/PrimaryButton.h"
#include "Button/PushButton.h"
#include "Button/SwitchControl.h"
#include "itemviews/BackgroundDelegate.h"
#include "itemviews/DropListView.h"
#include "common/LookSupport.h"
#include "common/TestSupport.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>

#include <memory>

using namespace Tovalin;

namespace {

const QColor kIconColour(0, 0, 255);

const QColor kBrand(QStringLiteral("#1677ff"));

// Only opaque pixels count: a button with rounded corners leaves its
// corners clear.
bool isIconPixel(QRgb pixel)
{
    return qAlpha(pixel) > 200 && qBlue(pixel) > 200 && qRed(pixel) < 60 && qGreen(pixel) < 60;
}

bool isTextPixel(QRgb pixel)
{
    return qAlpha(pixel) > 200 && !isIconPixel(pixel) && qRed(pixel) < 150 && qGreen(pixel) < 150 && qBlue(pixel) < 150;
}

// Left and right ends of the columns holding pixels of one kind, inside the
// border; (-1, -1) when there is none.
QPair<int, int> columns(const QImage &image, bool (*kind)(QRgb))
{
    int first = -1;
    int last = -1;
    for (int x = 3; x < image.width() - 3; ++x) {
        for (int y = 4; y < image.height() - 4; ++y) {
            if (kind(image.pixel(x, y))) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

CPushButton *makeButton(const QString &kind)
{
    if (kind == QLatin1String("CDashedPushButton"))
        return new CDashedPushButton;
    if (kind == QLatin1String("CIconTextPushButton"))
        return new CIconTextPushButton;
    return new CPushButton;
}

} // namespace

class TestButtonLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void iconSitsBesideItsCentredText_data();
    void iconSitsBesideItsCentredText();
    void textStaysWholeAtSizeHint_data();
    void textStaysWholeAtSizeHint();
    void cutCaptionKeepsClearOfTheFrame();
    void pressedLooksFollowTheBrand_data();
    void pressedLooksFollowTheBrand();
    void popUpListRowsHaveTheDropListPadding();
    void hoveredSwitchTakesTheNewBrandAtOnce();
};

void TestButtonLook::initTestCase()
{
    QVERIFY(Test::applySampleTheme(kBrand));
}

void TestButtonLook::iconSitsBesideItsCentredText_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("rightToLeft");
    for (const char *kind : {"CPushButton", "CDashedPushButton", "CIconTextPushButton"}) {
        QTest::addRow("%s left to right", kind) << QString::fromLatin1(kind) << false;
        QTest::addRow("%s right to left", kind) << QString::fromLatin1(kind) << true;
    }
}

void TestButtonLook::iconSitsBesideItsCentredText()
{
    QFETCH(QString, kind);
    QFETCH(bool, rightToLeft);

    QPixmap square(16, 16);
    square.fill(kIconColour);
    std::unique_ptr<CPushButton> button(makeButton(kind));
    button->setText(QStringLiteral("Add a camera"));
    button->setIcon(QIcon(square));
    button->setExpand(false, 0, 0);
    button->setIconSize(QSize(16, 16));
    button->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    button->setFixedWidth(160);
    button->show();
    QVERIFY(QTest::qWaitForWindowExposed(button.get()));

    const QImage image = button->grab().toImage();
    const QPair<int, int> icon = columns(image, isIconPixel);
    const QPair<int, int> text = columns(image, isTextPixel);
    QVERIFY2(icon.first >= 0, "no icon painted");
    QVERIFY2(text.first >= 0, "no text painted");

    // The icon leads the text in reading order, 4 pixels away.
    const int gap = rightToLeft ? icon.first - text.second : text.first - icon.second;
    QVERIFY2(gap > 0 && gap <= 8, qPrintable(QStringLiteral("icon %1-%2, text %3-%4")
                                                 .arg(icon.first).arg(icon.second)
                                                 .arg(text.first).arg(text.second)));

    // Icon and text together stand in the middle, clear of both edges.
    const int left = qMin(icon.first, text.first);
    const int right = image.width() - 1 - qMax(icon.second, text.second);
    // The style centres by the text's advance, a few pixels wider than its ink.
    QVERIFY2(qAbs(left - right) <= 6, qPrintable(QStringLiteral("left margin %1, right margin %2")
                                                     .arg(left).arg(right)));
}

void TestButtonLook::textStaysWholeAtSizeHint_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sheet");
    for (const char *kind : {"CPushButton", "CDashedPushButton", "CIconTextPushButton"}) {
        QTest::addRow("%s, theme padding", kind) << QString::fromLatin1(kind) << QStringLiteral("Timed bubble")
                                                 << QString();
        QTest::addRow("%s, host padding", kind) << QString::fromLatin1(kind) << QStringLiteral("Timed bubble")
                                                << QStringLiteral("padding: 0px 12px;");
        QTest::addRow("%s, long text", kind) << QString::fromLatin1(kind)
                                             << QStringLiteral("Export the recordings of today") << QString();
    }
}

// A button that its layout gives its size hint shows the same text as one
// with room to spare.
void TestButtonLook::textStaysWholeAtSizeHint()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, sheet);

    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    CPushButton *held = makeButton(kind);
    held->setParent(&window);
    held->setText(text);
    held->setStyleSheet(sheet);
    layout->addWidget(held);
    layout->addStretch();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(held->width(), held->sizeHint().width());

    std::unique_ptr<CPushButton> roomy(makeButton(kind));
    roomy->setText(text);
    roomy->setStyleSheet(sheet);
    roomy->setExpand(false, 0, 0);
    roomy->setFixedWidth(held->width() + 200);
    roomy->show();
    QVERIFY(QTest::qWaitForWindowExposed(roomy.get()));

    const QPair<int, int> heldText = columns(held->grab().toImage(), isTextPixel);
    const QPair<int, int> roomyText = columns(roomy->grab().toImage(), isTextPixel);
    QVERIFY2(heldText.first >= 0 && roomyText.first >= 0, "no text painted");
    QCOMPARE(heldText.second - heldText.first, roomyText.second - roomyText.first);
}

// A caption too long for the widest automatic width is cut with an ellipsis
// that stays inside the frame, a few pixels clear of it.
void TestButtonLook::cutCaptionKeepsClearOfTheFrame()
{
    CPushButton button(QStringLiteral("A caption far too long for any button of this row"));
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QTRY_COMPARE(button.width(), 192);

    const QImage image = button.grab().toImage();
    const QPair<int, int> text = columns(image, isTextPixel);
    QVERIFY2(text.first >= 4 && text.second <= image.width() - 5,
             qPrintable(QStringLiteral("text %1-%2 of %3").arg(text.first).arg(text.second).arg(image.width())));
}

void TestButtonLook::pressedLooksFollowTheBrand_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("fill");
    QTest::newRow("primary button fill") << QStringLiteral("CPrimaryButton") << true;
    QTest::newRow("push button border") << QStringLiteral("CPushButton") << false;
}

// Pressed, the button takes a darker shade of the host's brand colour, not
// one of the sample theme's own colour.
void TestButtonLook::pressedLooksFollowTheBrand()
{
    QFETCH(QString, kind);
    QFETCH(bool, fill);

    const QColor brand("#0aa36b");
    QVERIFY(Test::applySampleTheme(brand));
    std::unique_ptr<CPushButton> button(kind == QLatin1String("CPrimaryButton") ? new CPrimaryButton
                                                                                 : new CPushButton);
    button->setText(QStringLiteral("Save"));
    button->setExpand(false, 0, 0);
    button->setFixedWidth(120);
    button->show();
    QVERIFY(QTest::qWaitForWindowExposed(button.get()));
    button->setDown(true);
    const QImage image = button->grab().toImage();
    QVERIFY(Test::applySampleTheme(kBrand));

    const QColor seen = fill ? image.pixelColor(6, image.height() / 2) : image.pixelColor(0, image.height() / 2);
    QVERIFY2(qAbs(seen.hslHue() - brand.hslHue()) <= 8 && seen.hslSaturation() > 100,
             qPrintable(seen.name()));
    QVERIFY2(seen.lightness() < brand.lightness(), qPrintable(seen.name()));
}

// A list a host hands a button without a row painter still has the rows
// of the themed drop lists: their padding before the text.
void TestButtonLook::popUpListRowsHaveTheDropListPadding()
{
    CPushButton button(QStringLiteral("Windows"));
    auto *list = new CDropListView(&button);
    auto *rows = new QStandardItemModel(list);
    rows->appendRow(new QStandardItem(QStringLiteral("1 window")));
    rows->appendRow(new QStandardItem(QStringLiteral("4 windows")));
    list->setModel(rows);
    list->setFixedWidth(160);
    button.setView(list);
    QVERIFY(list->backGroundDelegate());
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QTest::mousePress(&button, Qt::LeftButton);
    QTRY_VERIFY(list->isVisible());
    QApplication::processEvents();
    const QImage image = list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect row = list->visualRect(rows->index(0, 0));
    QVERIFY2(row.height() >= 32, qPrintable(QString::number(row.height())));
    int first = -1;
    // The middle of the row, away from the panel's transparent corners.
    for (int x = row.left(); x <= row.right() && first < 0; ++x)
        for (int y = row.top() + 8; y <= row.bottom() - 8; ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                first = x;
                break;
            }
    QVERIFY(first >= 0);
    QVERIFY2(first - row.left() >= 8, qPrintable(QString::number(first - row.left())));
    QTest::mouseRelease(&button, Qt::LeftButton);
    list->hide();
}

// A brand change while the pointer rests on an "on" switch shows the new
// brand's hover colour straight away.
void TestButtonLook::hoveredSwitchTakesTheNewBrandAtOnce()
{
    QWidget window;
    window.resize(120, 60);
    auto *control = new CSwitchControl(&window);
    control->move(30, 10);
    control->setToggle(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseMove(&window, QPoint(5, 5));
    QTest::mouseMove(control, QPoint(24, 12));
    QVERIFY(control->underMouse());
    const QColor before = Test::grabbed(control).pixelColor(12, 12);
    QCOMPARE(before, control->backgroundColorClickHover());

    const QColor brand("#0aa36b");
    QVERIFY(Test::applySampleTheme(brand));
    const QColor after = Test::grabbed(control).pixelColor(12, 12);
    const QColor hover = control->backgroundColorClickHover();
    QVERIFY(Test::applySampleTheme(kBrand));
    QVERIFY2(after == hover, qPrintable(after.name() + QLatin1Char(' ') + hover.name()));
    QVERIFY2(qAbs(after.hslHue() - brand.hslHue()) <= 8, qPrintable(after.name()));
    QVERIFY(!Test::nearColor(after, before));
}

QTEST_MAIN(TestButtonLook)
#include "tst_look.moc"
