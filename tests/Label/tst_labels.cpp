/*
 * Exercises the text label, the label that can be drawn on, and the SVG widget by sending them
 * events and then reading signals, properties or grabbed pixels. The helpers in the unnamed
 * namespace build the events, write small one-colour SVG files and count or sample pixels. Pure
 * red marks strokes in the drawing tests, while in the SVG tests each image has its own colour, so
 * one pixel tells which image is shown. A resource bundle is registered before the first test and
 * released after the last.
 */
#include "Label/Label.h"
#include "Label/PaintableLabel.h"
#include "Label/SvgWidget.h"
#include "widgets/ToolLabel.h"
#include "widgets/ToolTip.h"

#include "common/TestSupport.h"

#include <QtCore/QResource>
#include <QtCore/QTemporaryDir>
#include <QtGui/QHelpEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

using namespace Tovalin;

namespace {

// sendEvent delivers before it returns and does not take ownership, so the event can live on the
// stack.
void send(QWidget *w, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(w, &event);
}

// A move is caused by no button, hence Qt::NoButton; the buttons argument says which are held
// down, and that separates a drag from a plain move.
void moveMouse(QWidget *w, const QPoint &pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// QRect's bottom() and right() are the last row and column inside the area, so both loops include
// them: QRect(20, 9, 20, 3) covers x 20 to 39 and y 9 to 11, 60 pixels. Blended edge pixels are
// not pure red and do not count.
int redPixels(const QImage &image, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == QColor(255, 0, 0))
                ++count;
    return count;
}

// The QFile closes when it goes out of scope, so the content is on disk before the caller uses the
// path. The file lasts as long as the caller's QTemporaryDir.
QString writeSvg(const QTemporaryDir &dir, const QString &name, const QString &colour)
{
    const QString path = dir.filePath(name + ".svg");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'>"
                              "<rect width='20' height='20' fill='%1'/></svg>").arg(colour).toUtf8());
    return path;
}

// grab() renders the widget afresh, and (10, 10) is the middle of the 20 by 20 size the tests give
// it.
QColor shown(QWidget *w)
{
    return w->grab().toImage().pixelColor(10, 10);
}

} // namespace

class TestLabels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // If this fails, Qt Test runs none of the test functions.
        QVERIFY(QResource::registerResource(Test::sampleBundlePath()));
    }
    void cleanupTestCase()
    {
        // The path must be the one used for registering, or the bundle stays registered.
        QResource::unregisterResource(Test::sampleBundlePath());
    }

    void punctuationJoinsTheText()
    {
        CLabel label(QStringLiteral("Name"));
        QCOMPARE(label.text(), QStringLiteral("Name"));
        label.SetPunctuation(QStringLiteral(":"));
        QCOMPARE(label.text(), QStringLiteral("Name:"));
        QCOMPARE(label.GetText(), QStringLiteral("Name"));
        QCOMPARE(label.GetPunctuation(), QStringLiteral(":"));
        // Setting the text through the property must keep the punctuation: "Address" is shown as
        // "Address:".
        label.setProperty("strText", QStringLiteral("Address"));
        QCOMPARE(label.text(), QStringLiteral("Address:"));
        QCOMPARE(label.property("strPunctuation").toString(), QStringLiteral(":"));
        // A null string takes the punctuation away and leaves the bare text.
        label.SetPunctuation(QString());
        QCOMPARE(label.text(), QStringLiteral("Address"));
    }

    void clicksAndHoverAreReported()
    {
        CLabel label(QStringLiteral("Click me"));
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        QSignalSpy clicked(&label, &CLabel::SignalMouseClicked);
        QSignalSpy doubleClicked(&label, &CLabel::SignalDoubleClicked);
        QSignalSpy entered(&label, &CLabel::SignalMouseEnter);
        QSignalSpy left(&label, &CLabel::SignalMouseLeave);
        QTest::mouseClick(&label, Qt::LeftButton);
        QTest::mouseDClick(&label, Qt::LeftButton);
        send(&label, QEvent::Enter);
        send(&label, QEvent::Leave);
        // The count is read after both the click and the double click, so the double click must
        // add nothing to the single clicks.
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(doubleClicked.count(), 1);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(left.count(), 1);

        label.setEnabled(false);
        send(&label, QEvent::Enter);
        // The press goes straight to the disabled label; the counts must stay at the 1 reached
        // while it was enabled.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&label, &press);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(clicked.count(), 1);
    }

    void alignmentFollowsTheReadingDirection_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("left, centred") << int(Qt::AlignLeft | Qt::AlignVCenter) << int(Qt::AlignRight | Qt::AlignVCenter);
        // The flipped value holds no vertical flag: AlignTop is not carried over, while
        // AlignVCenter in the other rows is.
        QTest::newRow("top left") << int(Qt::AlignLeft | Qt::AlignTop) << int(Qt::AlignRight);
        QTest::newRow("right, centred") << int(Qt::AlignRight | Qt::AlignVCenter) << int(Qt::AlignLeft | Qt::AlignVCenter);
        // Centred text has no side to swap, so it stays as it was.
        QTest::newRow("centred") << int(Qt::AlignCenter) << int(Qt::AlignCenter);
    }
    void alignmentFollowsTheReadingDirection()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        CLabel label;
        QCOMPARE(label.alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        label.setAlignment(Qt::Alignment(before));
        label.setLayoutDirection(Qt::RightToLeft);
        QCOMPARE(int(label.alignment()), after);

        QWidget rightToLeft;
        rightToLeft.setLayoutDirection(Qt::RightToLeft);
        // The direction is inherited from the parent, so the label must start out right-aligned
        // without a later change. Declared after its parent, it is destroyed first, which keeps
        // the parent from deleting a stack object.
        CLabel inside(&rightToLeft);
        QCOMPARE(inside.alignment(), Qt::AlignRight | Qt::AlignVCenter);
    }

    void toolTipGoesThroughTheLibraryTip()
    {
        CLabel label(QStringLiteral("Hover"));
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        // Without a tool tip text the event is still handled and accepted, but no tip may appear.
        QHelpEvent empty(QEvent::ToolTip, QPoint(2, 2), label.mapToGlobal(QPoint(2, 2)));
        QVERIFY(QApplication::sendEvent(&label, &empty));
        QVERIFY(empty.isAccepted());
        QVERIFY(!CToolTip::isVisible());

        label.setToolTip(QStringLiteral("Themed tip"));
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), label.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&label, &help);
        QVERIFY(CToolTip::isVisible());
        QCOMPARE(CToolTip::text(), QStringLiteral("Themed tip"));
        QCOMPARE(CToolLabel::instance()->widget(), &label);
        // The tip is reached through a static accessor and is not owned by the label, so it is
        // deleted here rather than left showing for a label that is about to go.
        delete CToolLabel::instance();
    }

    void strokesArePainted()
    {
        CPaintableLabel label;
        label.resize(100, 60);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        // Baseline: a fresh label holds no red, so red found later comes from strokes.
        QCOMPARE(redPixels(label.grab().toImage(), label.rect()), 0);

        QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        // The line runs from (10, 10) to (50, 10); the area checked next leaves out both ends and
        // allows one row either side.
        moveMouse(&label, QPoint(50, 10), Qt::LeftButton);
        // The stroke in progress shows already.
        QVERIFY(redPixels(label.grab().toImage(), QRect(20, 9, 20, 3)) > 10);
        QTest::mouseRelease(&label, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
        QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 40));
        moveMouse(&label, QPoint(10, 55), Qt::LeftButton);
        QTest::mouseRelease(&label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 55));
        // Moves without a pressed button draw nothing.
        moveMouse(&label, QPoint(90, 30), Qt::NoButton);

        const QImage image = label.grab().toImage();
        // The first stroke must survive the drawing of the second.
        QVERIFY(redPixels(image, QRect(20, 9, 20, 3)) > 10);
        QVERIFY(redPixels(image, QRect(9, 44, 3, 8)) > 4);
        // This area holds (90, 30), the target of the move without a button. A line drawn there
        // from the end of either stroke would cross it.
        QCOMPARE(redPixels(image, QRect(55, 15, 45, 45)), 0);

        // Called by name through the meta object, which returns false if there is no such
        // invokable method. It must wipe both strokes.
        QVERIFY(QMetaObject::invokeMethod(&label, "OnPreviewChanged"));
        QCOMPARE(redPixels(label.grab().toImage(), label.rect()), 0);
    }

    void aQuickClickPaintsNothing()
    {
        CPaintableLabel label;
        label.resize(60, 60);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        // Press and release at one point with no move between them must not leave a dot.
        QTest::mouseClick(&label, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
        QCOMPARE(redPixels(label.grab().toImage(), label.rect()), 0);
    }

    void penCursorWhileHovered()
    {
        CPaintableLabel label;
        send(&label, QEvent::Enter);
        // BitmapCursor is the shape Qt reports for a cursor made from a pixmap.
        QCOMPARE(label.cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(label.cursor().hotSpot(), QPoint(0, 0));
        QVERIFY(!label.cursor().pixmap().isNull());
        send(&label, QEvent::Leave);
        QCOMPARE(label.cursor().shape(), Qt::ArrowCursor);
    }

    void svgFollowsThePointer_data()
    {
        QTest::addColumn<bool>("withHover");
        QTest::addColumn<bool>("withPressed");
        QTest::newRow("all images") << true << true;
        QTest::newRow("normal and pressed") << false << true;
        QTest::newRow("normal only") << false << false;
    }
    void svgFollowsThePointer()
    {
        QFETCH(bool, withHover);
        QFETCH(bool, withPressed);
        QTemporaryDir dir;
        // name() gives the "#rrggbb" form, which serves as the SVG fill, so the file and the
        // expected pixel share one source.
        const QColor normal(0, 0, 255), hover(0, 255, 0), pressed(255, 0, 0), disabled(128, 128, 128);
        CSvgWidget svg(writeSvg(dir, "normal", normal.name()));
        if (withHover)
            svg.SetHoverIcon(writeSvg(dir, "hover", hover.name()));
        if (withPressed)
            svg.SetPressedIcon(writeSvg(dir, "pressed", pressed.name()));
        svg.SetDisabledIcon(writeSvg(dir, "disabled", disabled.name()));
        QCOMPARE(svg.property("disabled_image_").toString(), dir.filePath("disabled.svg"));
        svg.resize(20, 20);
        svg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&svg));
        QCOMPARE(shown(&svg), normal);

        QSignalSpy entered(&svg, &CSvgWidget::SignalMouseEnter);
        QSignalSpy clicked(&svg, &CSvgWidget::SignalMouseClicked);
        // Sending an Enter event by hand does not set this flag, so it is set first for code that
        // asks underMouse().
        svg.setAttribute(Qt::WA_UnderMouse);
        send(&svg, QEvent::Enter);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(shown(&svg), withHover ? hover : normal);
        QTest::mousePress(&svg, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        // While pressed, the pressed image comes first, then the hover image, then the normal one.
        QCOMPARE(shown(&svg), withPressed ? pressed : withHover ? hover : normal);
        QTest::mouseRelease(&svg, Qt::LeftButton);
        // After the release with the pointer still inside, the hover image comes first, then the
        // pressed one. In the "normal and pressed" row the widget goes blue on entering, red on
        // the press, and stays red until the pointer leaves.
        QCOMPARE(shown(&svg), withHover ? hover : withPressed ? pressed : normal);
        svg.setAttribute(Qt::WA_UnderMouse, false);
        send(&svg, QEvent::Leave);
        QCOMPARE(shown(&svg), normal);
        svg.setEnabled(false);
        QCOMPARE(shown(&svg), disabled);
    }

    void newHoverImageWaitsForTheNextChange()
    {
        QTemporaryDir dir;
        CSvgWidget svg(writeSvg(dir, "normal", "#0000ff"));
        svg.SetHoverIcon(writeSvg(dir, "hover", "#00ff00"));
        svg.resize(20, 20);
        svg.show();
        svg.setAttribute(Qt::WA_UnderMouse);
        send(&svg, QEvent::Enter);
        // Replacing the hover image while it is on show changes nothing yet; the release below
        // makes the widget choose its image again.
        svg.SetHoverIcon(writeSvg(dir, "other", "#ff00ff"));
        QCOMPARE(shown(&svg), QColor("#00ff00"));
        QTest::mouseRelease(&svg, Qt::LeftButton);
        QCOMPARE(shown(&svg), QColor("#ff00ff"));
    }
};

QTEST_MAIN(TestLabels)
#include "tst_labels.moc"
