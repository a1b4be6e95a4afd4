/*
 * Checks that cells take the default picture from its file when one exists, and keep it if their
 * own file is missing.
 */
#include "pictures/PicLabel.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

using namespace Tovalin;

// This suite runs with ChannelCapture/example_pic.png beside the program.
class TestDefaultPicture : public QObject
{
    Q_OBJECT
private slots:
    void newCellsHoldTheDefaultPicture()
    {
        QVERIFY(QFile::exists(CPicLabel::DefaultPicturePath()));
        CPicLabel label;
        QCOMPARE(label.GetPixmap().size(), QSize(64, 48));
        // The default picture leaves the path empty.
        QCOMPARE(label.GetPath(), QString());
        label.resize(64, 48);
        QCOMPARE(label.grab().toImage().pixelColor(30, 10), QColor(40, 110, 200));
    }

    void missingFileKeepsTheDefault()
    {
        QTemporaryDir dir;
        CPicLabel label;
        label.PutPicture(3, dir.filePath(QStringLiteral("none.png")));
        // The serial is taken even though the file cannot be read.
        QCOMPARE(label.GetLsh(), 3u);
        QCOMPARE(label.GetPixmap().size(), QSize(64, 48));
    }
};

QTEST_MAIN(TestDefaultPicture)
#include "tst_defaultpicture.moc"
