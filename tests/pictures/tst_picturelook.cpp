/*
 * Checks how a CTitleBar looks when it is really drawn with the sample theme on the application.
 * The theme is applied once before the first test and cleared after the last. Each test then
 * builds its own bar, waits until its window is exposed and measures the buttons. One test
 * compares the fold button's arrow with its picture file, and the other checks that buttons added
 * through AddButton are wide enough for their captions.
 */
#include "Button/PushButton.h"
#include "common/LookSupport.h"
#include "common/TestSupport.h"
#include "pictures/TitleBar.h"

#include <QtTest/QtTest>

using namespace Tovalin;

class TestPictureLook : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs no test function when this one fails, so nothing is measured without the theme.
    void initTestCase()
    {
        // The README's set-up: the sample bundle, its sheet on the application.
        QVERIFY(Test::applySampleTheme(QColor(0xe7, 0x25, 0x28)));
    }
    void cleanupTestCase()
    {
        Test::clearSampleTheme();
    }

    void foldButtonShowsItsArrow_data()
    {
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<QString>("picture");
        QTest::newRow("expanded") << true << QStringLiteral(":/GuiPublic/Common/common_chevron_up.svg");
        QTest::newRow("folded") << false << QStringLiteral(":/GuiPublic/Common/common_chevron_down.svg");
    }
    void foldButtonShowsItsArrow()
    {
        QFETCH(bool, expanded);
        QFETCH(QString, picture);
        CTitleBar bar(QStringLiteral("North gate"), 3);
        bar.resize(400, 30);
        bar.SetExpandState(expanded);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // SetExpandState also changes the button's object name, so the name to look for depends on
        // the state.
        auto *fold = bar.findChild<CPushButton *>(expanded ? QStringLiteral("m_pExpandButton")
                                                           : QStringLiteral("m_pFoldButton"));
        QVERIFY(fold);
        QCOMPARE(fold->size(), QSize(22, 22));
        // A QIcon on a missing path gives a null pixmap, and two null images compare equal, so the
        // file's existence is checked first.
        QVERIFY(QFile::exists(picture));
        QCOMPARE(fold->icon().pixmap(16, 16).toImage(), QIcon(picture).pixmap(16, 16).toImage());
        // The arrow is drawn: dark strokes inside the white face.
        const QImage image = fold->grab().toImage();
        // Counts dark pixels, leaving out 4 on each side so that the border adds nothing. At pixel
        // ratio 1 a 22 by 22 button leaves an area of 14 by 14.
        int ink = 0;
        for (int x = 4; x < image.width() - 4; ++x) {
            for (int y = 4; y < image.height() - 4; ++y)
                ink += image.pixelColor(x, y).lightness() < 180 ? 1 : 0;
        }
        QVERIFY2(ink > 6, qPrintable(QString::number(ink)));
    }

    void hostButtonHoldsItsCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("addedWhileShown");
        QTest::newRow("short") << QStringLiteral("Del") << false;
        QTest::newRow("long") << QStringLiteral("Remove group") << false;
        QTest::newRow("long, added while shown") << QStringLiteral("Remove group") << true;
    }
    void hostButtonHoldsItsCaption()
    {
        QFETCH(QString, caption);
        QFETCH(bool, addedWhileShown);
        CTitleBar bar(QStringLiteral("North gate"), 3);
        bar.resize(500, 30);
        if (!addedWhileShown)
            bar.AddButton(1, caption, QString(), QIcon());
        bar.AddButton(2, QString(), QString(), QIcon());
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // Covers a button that joins the layout after the bar has been shown.
        if (addedWhileShown)
            bar.AddButton(1, caption, QString(), QIcon());
        CPushButton *button = nullptr;
        CPushButton *blank = nullptr;
        // The bar's own buttons have object names, so the one with neither text nor name is the
        // blank one from AddButton.
        for (CPushButton *child : bar.findChildren<CPushButton *>()) {
            if (child->text() == caption)
                button = child;
            else if (child->text().isEmpty() && child->objectName().isEmpty())
                blank = child;
        }
        QVERIFY(button && blank);
        // The caption and a margin on each side fit inside the border.
        const int text = button->fontMetrics().horizontalAdvance(caption);
        // A caption 70 pixels wide, for example, needs a button of at least 70 + 8 + 2 = 80.
        QVERIFY2(button->width() >= text + 2 * 4 + 2,
                 qPrintable(QStringLiteral("%1 < %2").arg(button->width()).arg(text)));
        QVERIFY(button->width() >= 32);
        // The width without a caption is also the lower limit checked for captioned buttons above.
        QCOMPARE(blank->width(), 32);
    }
};

QTEST_MAIN(TestPictureLook)
#include "tst_picturelook.moc"
