// What the gallery shows of a few widgets is what a user sees: the
// thumbnail-strip pop-ups hold the host's pictures at the moment their
// picture is taken and a readable notice where a camera has none, and the
// pie chart panels' legends stand whole.
#include "GalleryWindow.h"
#include "PopupWriter.h"
#include "common/LookSupport.h"
#include "common/TestSupport.h"
#include "charts/InfomationFrame.h"
#include "timeslider/ThumbnailWraper.h"
#include "timeslider/TimeSilderPictureLabel.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>

#include <cmath>

using namespace Tovalin;

namespace {

// Relative luminance contrast of two colours.
double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

struct Strip
{
    int pictures = 0;
    QImage picture;
    QString text;
    QRect textArea;
    QPoint origin;
};

} // namespace

class TestGalleryLook : public QObject
{
    Q_OBJECT
private slots:
    void stripPopupsHoldPictures_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("popup");
        QTest::newRow("slider hover") << QStringLiteral("Playback time sliders") << QStringLiteral("thumbnails");
        QTest::newRow("strip sample") << QStringLiteral("Thumbnails") << QStringLiteral("thumbnail strip");
    }
    void stripPopupsHoldPictures()
    {
        QFETCH(QString, page);
        QFETCH(QString, popup);
        const Strip strip = shoot(page, popup);
        QVERIFY2(strip.pictures >= 3, qPrintable(QString::number(strip.pictures)));
    }

    // The notice of a camera without thumbnails reads at the theme's colours
    // over the light gallery window.
    void stripNoticeReads()
    {
        const Strip strip = shoot(QStringLiteral("Thumbnails"), QStringLiteral("strip without thumbnails"));
        QVERIFY(!strip.text.isEmpty());
        QVERIFY(!strip.picture.isNull());
        // White text in its box, and on both sides of it the backing it reads on.
        const QRect area = strip.textArea.translated(strip.origin) & strip.picture.rect();
        QVERIFY(!area.isEmpty());
        QVERIFY(Test::holdsColor(strip.picture, area, Qt::white, 30));
        for (const QPoint &beside : {QPoint(area.left() - 8, area.center().y()),
                                     QPoint(area.right() + 8, area.center().y())}) {
            QVERIFY(strip.picture.rect().contains(beside));
            const QColor backing = strip.picture.pixelColor(beside);
            QVERIFY2(contrast(Qt::white, backing) >= 4.5, qPrintable(backing.name()));
        }
    }

    // Every legend entry of the pie chart panels shows its name whole.
    void pieLegendsStandWhole_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    void pieLegendsStandWhole()
    {
        QFETCH(bool, rightToLeft);
        Gallery::GalleryWindow window(Test::sampleBundlePath());
        window.setRightToLeft(rightToLeft);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int checked = 0;
        for (int i = 0; i < window.pageCount(); ++i) {
            if (window.pageTitle(i) != QStringLiteral("Pie charts"))
                continue;
            window.showPage(i);
            QApplication::processEvents();
            for (CInfomationFrame *entry : window.page(i)->findChildren<CInfomationFrame *>()) {
                if (!entry->isVisibleTo(window.page(i)))
                    continue;
                auto *name = entry->findChild<QLabel *>(QStringLiteral("name"));
                QVERIFY(name);
                QVERIFY2(name->width() >= name->sizeHint().width(),
                         qPrintable(QStringLiteral("%1: %2 < %3")
                                        .arg(name->text())
                                        .arg(name->width())
                                        .arg(name->sizeHint().width())));
                ++checked;
            }
        }
        QVERIFY(checked >= 3);
    }

private:
    static Strip shoot(const QString &pageTitle, const QString &popupName)
    {
        Strip strip;
        Gallery::GalleryWindow window(Test::sampleBundlePath());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return strip;
        for (int i = 0; i < window.pageCount(); ++i) {
            if (window.pageTitle(i) != pageTitle)
                continue;
            window.showPage(i);
            QApplication::processEvents();
            for (const Gallery::PagePopup &popup : Gallery::pagePopups(window.page(i))) {
                if (popup.name != popupName)
                    continue;
                const Gallery::PopupShot shot = Gallery::shootPopup(popup, &window, [&](QWidget *opened) {
                    auto *wraper = qobject_cast<CThumbnailWraper *>(opened);
                    if (!wraper)
                        return;
                    strip.text = wraper->GetText();
                    if (auto *label = wraper->findChild<QLabel *>(QStringLiteral("ptr_wraper_background_"))) {
                        const QRect text = label->fontMetrics().boundingRect(label->text());
                        strip.textArea = QStyle::alignedRect(label->layoutDirection(), label->alignment(), text.size(),
                                                             label->geometry());
                    }
                    for (CTimeSilderPictureLabel *thumbnail : wraper->findChildren<CTimeSilderPictureLabel *>())
                        if (thumbnail->isVisible() && !thumbnail->GetPixmap().isNull())
                            ++strip.pictures;
                });
                strip.picture = shot.picture.toImage();
                // The shot holds the strip 12 pixels in from its corner at the
                // top left of what it composes (the strip is its topmost window).
                strip.picture.setDevicePixelRatio(1);
                strip.origin = QPoint(12, 12);
            }
        }
        return strip;
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestGalleryLook test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gallerylook.moc"
