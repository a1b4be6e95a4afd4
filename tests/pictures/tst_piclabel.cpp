/*
 * Tests a single picture cell, its variant that can be drawn on, and the model that maps serials
 * to data items. Most painting tests set a size first, put a picture or a caption, grab the widget
 * into an image and compare single pixels, so their coordinates follow from the size and margins
 * of each label. Two plain-coloured files and the resource bundle are set up once in initTestCase
 * and shared. The badge frames are found only after that bundle has been registered.
 */
#include "common/TestSupport.h"
#include "pictures/EditablePicLabel.h"
#include "pictures/PicDataModel.h"
#include "pictures/PicLabel.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

using namespace Tovalin;

namespace {

// Reads the badge frame the label holds.
class BadgeProbe : public CPicLabel
{
public:
    using CPicLabel::CPicLabel;
    // m_pixAnimation is reachable only from a derived class. A frame that does not exist gives a
    // null image.
    QImage badge() const { return m_pixAnimation.toImage(); }
};

// Counts the presses that reach the list under a cell.
class PressCounter : public QWidget
{
public:
    int presses = 0;

protected:
    // Does not pass the event on, so one press that comes up from a cell counts once.
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

// Gives an empty string when saving fails, which the caller has to check. The files go away with
// the temporary directory.
QString writePicture(const QTemporaryDir &dir, const QString &name, const QColor &color, QSize size = QSize(40, 30))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    const QString path = dir.filePath(name);
    return image.save(path) ? path : QString();
}

QString frameResource(int frame)
{
    return QStringLiteral(":/VornDesk/Pictrue/Images/Public/Control/Pictrue/Animation%1.png").arg(frame);
}

// Looks for the exact colour, both edges of the area included. The area must lie inside the image.
bool hasColour(const QImage &image, const QRect &area, const QColor &color)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == color)
                return true;
    return false;
}

// Text is antialiased: its stems are near black rather than black.
bool hasText(const QImage &image, const QRect &area)
{
    // The limit of 80 also keeps pure blue, whose lightness is about 127, from being taken for
    // text.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y).lightness() < 80)
                return true;
    return false;
}

} // namespace

class TestPicLabel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(QResource::registerResource(Test::sampleBundlePath()));
        QVERIFY(m_dir.isValid());
        m_blue = writePicture(m_dir, QStringLiteral("blue.png"), Qt::blue);
        m_green = writePicture(m_dir, QStringLiteral("green.png"), Qt::green, QSize(20, 10));
        QVERIFY(!m_blue.isEmpty() && !m_green.isEmpty());
    }

    // This suite runs without the default capture beside the program.
    void startsWithoutTheDefaultPicture()
    {
        // The checks for an empty label hold only while this file is absent.
        QVERIFY(!QFile::exists(CPicLabel::DefaultPicturePath()));
        CPicLabel label;
        QVERIFY(label.GetPixmap().isNull());
        QCOMPARE(label.GetLsh(), 0u);
        QVERIFY(!label.IsSelected());
        QVERIFY(!label.IsAnimationOn());
        QCOMPARE(label.GetSelColor(), QColor(255, 255, 0));
        QCOMPARE(label.property("m_colorSel").value<QColor>(), QColor(255, 255, 0));
    }

    // The rows follow 8 - state % 8: state 2 gives 6, state 8 gives 8, and 9 wraps round to 7 like
    // 1. For -1 the remainder is -1 in C++, so the result is 9, a frame that does not exist.
    void badgeFrameFollowsTheState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("frame");
        QTest::newRow("8") << 8 << 8;
        QTest::newRow("9") << 9 << 7;
        QTest::newRow("1") << 1 << 7;
        QTest::newRow("2") << 2 << 6;
        QTest::newRow("4") << 4 << 4;
        QTest::newRow("7") << 7 << 1;
        QTest::newRow("-1 (no such frame)") << -1 << 9;
    }
    void badgeFrameFollowsTheState()
    {
        QFETCH(int, state);
        QFETCH(int, frame);
        BadgeProbe label;
        label.SetAnimationState(state);
        // A state other than zero turns the animation on, even -1 with no frame to show.
        QVERIFY(label.IsAnimationOn());
        const QImage expected = QPixmap(frameResource(frame)).toImage();
        QCOMPARE(label.badge().isNull(), expected.isNull());
        if (!expected.isNull())
            QCOMPARE(label.badge(), expected);
    }

    // While a state is set the picture is hidden by a placeholder, although it has been put
    // already. State 0 shows it without loading it again.
    void loadingShowsPlaceholderAndBadgeUntilOff()
    {
        CPicLabel label;
        label.resize(120, 100);
        label.PutPicture(1, m_blue);
        label.SetAnimationState(4);
        QImage image = label.grab().toImage();
        QVERIFY(!hasColour(image, QRect(10, 10, 40, 40), Qt::blue));
        const QImage badge = QImage(frameResource(4)).scaled(44, 44);
        // The badge is 44 pixels square in the bottom right corner: 120 - 44 = 76 and 100 - 44 =
        // 56. The pixel compared is 13 above its centre.
        QCOMPARE(image.pixelColor(76 + 22, 56 + 22 - 13), badge.pixelColor(22, 22 - 13));

        label.SetAnimationState(0);
        QVERIFY(!label.IsAnimationOn());
        image = label.grab().toImage();
        QCOMPARE(image.pixelColor(60, 50), QColor(Qt::blue));
        // With margins of 2 the last picture pixel is 120 - 2 - 1 = 117 across and 100 - 2 - 1 =
        // 97 down, so the small file is stretched over the whole inner area.
        QCOMPARE(image.pixelColor(117, 97), QColor(Qt::blue));
    }

    // The serial changes to 7 while path and picture stay those of the last file that loaded, so
    // the serial and the path can belong to different calls.
    void missingFileKeepsPictureAndPath()
    {
        CPicLabel label;
        label.PutPicture(3, m_blue);
        label.PutPicture(7, m_dir.filePath(QStringLiteral("missing.png")));
        QCOMPARE(label.GetLsh(), 7u);
        QCOMPARE(label.GetPath(), m_blue);
        QCOMPARE(label.GetPixmap().size(), QSize(40, 30));
    }

    // Separators are converted only for reading the file; GetPath gives back the string exactly as
    // it was passed.
    void backslashPathLoads()
    {
        CPicLabel label;
        QString windowsPath = m_green;
        windowsPath.replace(QLatin1Char('/'), QLatin1Char('\\'));
        label.PutPicture(2, windowsPath);
        QCOMPARE(label.GetPath(), windowsPath);
        QCOMPARE(label.GetPixmap().size(), QSize(20, 10));
    }

    // For a 95-pixel cell the held size is 95 - 4 = 91 without a caption and 95 - 25 = 70 with
    // one. A file smaller than that in either direction is held whole: 60 by 480 stays so because
    // 60 is less than 91.
    void loadAtCellSizeHoldsThePaintedSize_data()
    {
        QTest::addColumn<bool>("atCellSize");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("file");
        QTest::addColumn<QSize>("held");
        QTest::newRow("off: whole") << false << QString() << QSize(640, 480) << QSize(640, 480);
        QTest::newRow("on: inside the margins") << true << QString() << QSize(640, 480) << QSize(91, 91);
        QTest::newRow("on: beside a caption") << true << QStringLiteral("Gate") << QSize(640, 480) << QSize(70, 70);
        QTest::newRow("on: smaller file as it is") << true << QString() << QSize(40, 30) << QSize(40, 30);
        QTest::newRow("on: narrower file as it is") << true << QString() << QSize(60, 480) << QSize(60, 480);
    }
    void loadAtCellSizeHoldsThePaintedSize()
    {
        QFETCH(bool, atCellSize);
        QFETCH(QString, caption);
        QFETCH(QSize, file);
        QFETCH(QSize, held);
        QImage image(file, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString path = m_dir.filePath(QStringLiteral("capture-%1x%2.jpg").arg(file.width()).arg(file.height()));
        QVERIFY(image.save(path, "JPEG", 90));

        CPicLabel label;
        // Size, caption and the switch are set before PutPicture, because the held size is worked
        // out when the file is read.
        label.setFixedSize(95, 95);
        label.SetText(caption);
        QVERIFY(!label.IsLoadAtCellSize());
        label.SetLoadAtCellSize(atCellSize);
        QCOMPARE(label.IsLoadAtCellSize(), atCellSize);
        label.PutPicture(4, path);
        QCOMPARE(label.GetPath(), path);
        QCOMPARE(label.GetPixmap().size(), held);
        // Painted alike either way.
        const QImage shown = label.grab().toImage();
        // With a caption the 70-pixel square starts at y 5, so its middle is at 5 + 35 = 40.
        const QPoint middle = caption.isEmpty() ? QPoint(47, 47) : QPoint(47, 40);
        // JPEG does not keep colours exactly, hence the tolerance.
        QVERIFY(qAbs(shown.pixelColor(middle).blue() - 255) < 8);
        QVERIFY(shown.pixelColor(middle).red() < 8);
    }

    // Putting a pixmap resizes the label to it, unlike putting a file. A null pixmap changes
    // neither the size nor the serial.
    void pixmapPutsResizeUnlessNull()
    {
        CPicLabel label;
        label.resize(90, 90);
        QPixmap pixmap(30, 20);
        label.PutPicture(5, pixmap);
        QCOMPARE(label.GetLsh(), 5u);
        QCOMPARE(label.size(), QSize(30, 20));
        label.PutPicture(QPixmap());
        QCOMPARE(label.size(), QSize(30, 20));
        QCOMPARE(label.GetLsh(), 5u);
    }

    // Height 100 with a caption: a 75-pixel square at y 5, the strip at 79.
    void captionSquaresThePicture()
    {
        // The margins of 10 have no effect once a caption is set: the picture starts at y 5.
        CPicLabel label(10, 10, 10, 10, nullptr);
        label.resize(120, 100);
        label.PutPicture(1, m_blue);
        label.SetText(QStringLiteral("Gate 1"));
        const QImage image = label.grab().toImage();
        const QColor blue(Qt::blue);
        // The square is centred: (120 - 75) / 2 is 22, so it covers x 22 to 96, and 21 and 97 lie
        // just outside. The lower probe stops at y 78 because the caption strip begins at 79.
        QCOMPARE(image.pixelColor(22, 5), blue);
        QCOMPARE(image.pixelColor(22 + 74, 5 + 73), blue);
        QVERIFY(image.pixelColor(21, 40) != blue);
        QVERIFY(image.pixelColor(97, 40) != blue);
        QVERIFY(image.pixelColor(60, 4) != blue);
        QVERIFY(!hasColour(image, QRect(0, 80, 120, 20), blue));
        QVERIFY(hasText(image, QRect(0, 80, 120, 19)));
        QVERIFY(!hasText(image, QRect(0, 0, 21, 79)));
    }

    // The margins are left 10, top 4, right 6, bottom 8. The last picture pixel is therefore at
    // 100 - 6 - 1 = 93 and 80 - 8 - 1 = 71, and the next pixel on each side must not be blue.
    void marginsPlaceThePictureWithoutCaption()
    {
        CPicLabel label(10, 4, 6, 8, nullptr);
        label.resize(100, 80);
        label.PutPicture(1, m_blue);
        const QImage image = label.grab().toImage();
        QCOMPARE(image.pixelColor(10, 4), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(93, 71), QColor(Qt::blue));
        QVERIFY(image.pixelColor(9, 40) != QColor(Qt::blue));
        QVERIFY(image.pixelColor(94, 40) != QColor(Qt::blue));
        QVERIFY(image.pixelColor(50, 72) != QColor(Qt::blue));
    }

    void captionAndTipsTooltips()
    {
        CPicLabel label;
        label.SetText(QStringLiteral("Gate"));
        QCOMPARE(label.toolTip(), QStringLiteral("Gate"));
        label.setToolTip(QStringLiteral("other"));
        // Setting the same caption again does nothing, so a tooltip set in between survives.
        // SetTips in turn changes the tooltip but not the caption.
        label.SetText(QStringLiteral("Gate"));
        QCOMPARE(label.toolTip(), QStringLiteral("other"));
        label.SetTips(QStringLiteral("tip"));
        QCOMPARE(label.toolTip(), QStringLiteral("tip"));
        QCOMPARE(label.GetText(), QStringLiteral("Gate"));
    }

    void frameShowsOnlyWhenSelected()
    {
        CPicLabel label(6, 6, 6, 6, nullptr);
        label.resize(60, 60);
        const QColor yellow(255, 255, 0);
        QVERIFY(!hasColour(label.grab().toImage(), label.rect(), yellow));
        label.SetSelected(true);
        QVERIFY(label.IsSelected());
        QImage image = label.grab().toImage();
        // The probes cover a stretch of the left and top edges, two pixels deep, and the middle
        // must stay clear. Margins of 6 leave room for the frame.
        QVERIFY(hasColour(image, QRect(0, 20, 2, 20), yellow));
        QVERIFY(hasColour(image, QRect(20, 0, 20, 2), yellow));
        QVERIFY(!hasColour(image, QRect(10, 10, 40, 40), yellow));
        label.SetSelColor(QColor(0, 200, 0));
        image = label.grab().toImage();
        QVERIFY(!hasColour(image, label.rect(), yellow));
        QVERIFY(hasColour(image, QRect(0, 20, 2, 20), QColor(0, 200, 0)));
        label.SetSelected(false);
        QVERIFY(!hasColour(label.grab().toImage(), label.rect(), QColor(0, 200, 0)));
    }

    // The 5 by 5 background reaches the middle of the 50-pixel label, and a picture put later is
    // painted over it.
    void backgroundLiesUnderThePicture()
    {
        CPicLabel label;
        label.resize(50, 50);
        QPixmap background(5, 5);
        background.fill(Qt::red);
        label.SetBackgroundPixmap(background);
        QCOMPARE(label.grab().toImage().pixelColor(25, 25), QColor(Qt::red));
        label.PutPicture(1, m_blue);
        QCOMPARE(label.grab().toImage().pixelColor(25, 25), QColor(Qt::blue));
    }

    // The cell emits its own signal and still lets the press go on to its parent, so the list can
    // react too. The right button counts as well.
    void pressReachesTheListToo()
    {
        PressCounter list;
        auto *label = new CPicLabel(&list);
        label->resize(50, 50);
        label->PutPicture(9, m_blue);
        QSignalSpy clicked(label, &CPicLabel::SignalPicLabelClicked);
        QSignalSpy doubled(label, &CPicLabel::SignalDoubleClicked);
        QTest::mousePress(label, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(clicked.count(), 1);
        // Checked before the double click, which sends presses of its own.
        QCOMPARE(list.presses, 1);
        QTest::mouseDClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(doubled.count(), 1);
        QCOMPARE(doubled.at(0).at(0).toUInt(), 9u);
    }

    // A press starts the current line, a move adds a point, and the release moves the line to the
    // finished ones and empties it. The press still emits the click signal of the base class.
    void strokesDrawInRed()
    {
        CEditablePicLabel label;
        label.resize(60, 60);
        QSignalSpy clicked(&label, &CPicLabel::SignalPicLabelClicked);
        QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
        // Built by hand so that the left button counts as held during the move; the button
        // argument is NoButton, as usual for a move.
        QMouseEvent move(QEvent::MouseMove, QPointF(40, 20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&label, &move);
        QCOMPARE(label.GetCurrentLine(), QPolygon(QVector<QPoint>{QPoint(10, 20), QPoint(40, 20)}));
        QTest::mouseRelease(&label, Qt::LeftButton, Qt::NoModifier, QPoint(40, 20));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(label.GetLines().size(), 1);
        QVERIFY(label.GetCurrentLine().isEmpty());
        const QImage image = label.grab().toImage();
        // Halfway along the stroke from x 10 to 40; ten pixels lower there must be no red.
        QCOMPARE(image.pixelColor(25, 20), QColor(255, 0, 0));
        QVERIFY(image.pixelColor(25, 30) != QColor(255, 0, 0));
    }

    // With a pixmap cursor of 18 by 16 the recorded point is shifted by -4 and +6, so (20, 20)
    // becomes (16, 26). The test above, without such a cursor, records the point unshifted.
    void pixmapCursorMovesThePoint()
    {
        CEditablePicLabel label;
        label.resize(60, 60);
        QPixmap pen(18, 16);
        pen.fill(Qt::black);
        label.setCursor(QCursor(pen));
        QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QCOMPARE(label.GetCurrentLine(), QPolygon(QVector<QPoint>{QPoint(20 - 4, 20 + 6)}));
    }

    // The release stores the current line whatever it holds, so painting must cope with an empty
    // polygon. A right press starts no line.
    void releaseWithoutPressAddsAnEmptyStroke()
    {
        CEditablePicLabel label;
        label.resize(40, 40);
        QTest::mouseRelease(&label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(label.GetLines().size(), 1);
        QVERIFY(label.GetLines().first().isEmpty());
        QVERIFY(!hasColour(label.grab().toImage(), label.rect(), QColor(255, 0, 0)));
        QTest::mousePress(&label, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(label.GetCurrentLine().isEmpty());
    }

    // Adding under a serial in use replaces the item. Looking up serial 5 gives null and must not
    // create an entry; ModifyItem does add one when it is missing, and deleting an unknown serial
    // is harmless.
    void modelKeepsOneItemPerSerial()
    {
        // The items live on the stack, so the model must not delete them. They are declared before
        // it and therefore outlive it.
        CDataItem first;
        CDataItem second;
        CPicDataModel model;
        model.AddItem(4, &first);
        model.AddItem(4, &second);
        QCOMPARE(model.GetItemNum(), 1);
        QCOMPARE(model.GetItem(4), &second);
        QCOMPARE(model.GetItem(5), nullptr);
        QCOMPARE(model.GetItemNum(), 1);
        model.ModifyItem(5, &first);
        QCOMPARE(model.GetItemNum(), 2);
        model.DelItem(4);
        model.DelItem(99);
        QCOMPARE(model.GetItemNum(), 1);
        QCOMPARE(model.GetItem(5), &first);
    }

    // Copies hold the same item pointers but their own table, so ClearAll empties one model and
    // leaves the others as they were. It does not delete the items either; the test does that
    // itself, after the last access through a copy.
    void itemsOutliveClearAllInAnOlderCopy()
    {
        auto *item = new CDataItem;
        item->InsertPairData(QStringLiteral("camera"), 12);
        CPicDataModel model;
        model.AddItem(1, item);
        const CPicDataModel older = model;
        CPicDataModel assigned;
        // Assigned in a separate statement so that assignment is tested as well as copy
        // construction.
        assigned = model;
        model.ClearAll();
        QCOMPARE(model.GetItemNum(), 0);
        QCOMPARE(older.GetItemNum(), 1);
        QCOMPARE(assigned.GetItem(1), item);
        QCOMPARE(older.GetItem(1)->GetPairData(QStringLiteral("camera")).toInt(), 12);
        delete item;
    }

private:
    QTemporaryDir m_dir;
    QString m_blue;
    QString m_green;
};

QTEST_MAIN(TestPicLabel)
#include "tst_piclabel.moc"
