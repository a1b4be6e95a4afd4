/*
 * Checks the thumbnail label, the thumbnail strip and the filter pop-up of the time slider by what
 * they paint, show and signal. Frames are read pixel by pixel from grabbed images, and boxes and
 * radio buttons are found among the pop-up's child widgets and clicked. SignalFilter carries the
 * types that are switched off while GetCheckedTypes() gives those switched on, so the two lists
 * complement each other. The resource bundle is registered once, before the first widget is built.
 */
#include "Button/CheckBox.h"
#include "Button/PushButton.h"
#include "common/TestSupport.h"
#include "timeslider/ThumbnailWraper.h"
#include "timeslider/TimeSilderPictureLabel.h"
#include "timeslider/TimeSliderFilterPopup.h"

#include <QtTest/QtTest>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

using namespace Tovalin;

namespace {

// Grabbed pixels are compared with these two colours exactly, so a change to the painted frame
// colours must be made here too.
const QColor kFrame(41, 41, 41);
const QColor kHover(250, 50, 57);

// Returns the first box whose text matches, or null. The "All" box is found the same way, and the
// text must be given as the widget stores it, with an ampersand doubled.
CCheckBox *boxOf(CTimeSliderFilterPopup &popup, const QString &text)
{
    for (CCheckBox *box : popup.findChildren<CCheckBox *>())
        if (box->text() == text)
            return box;
    return nullptr;
}

QList<int> applied(CTimeSliderFilterPopup &popup)
{
    // A fresh list on each call keeps results of an earlier call out of the comparison.
    QList<int> out;
    popup.GetCheckedTypes(out);
    return out;
}

// A pop-up with three record types, all checked.
struct ThreeTypes
{
    CTimeSliderFilterPopup popup;
    ThreeTypes()
    {
        popup.AddRecordType(QIcon(), QStringLiteral("Timed"), 0);
        popup.AddRecordType(QIcon(), QStringLiteral("Motion"), 1);
        popup.AddRecordType(QIcon(), QStringLiteral("Alarm"), 2);
        // The pop-up is shown here because the tests send mouse clicks to its boxes.
        popup.show();
        exposed = QTest::qWaitForWindowExposed(&popup);
    }
    // A failed QVERIFY in the constructor would only leave the constructor, not the test, so the
    // result is kept for the test to check. The initializer runs before the constructor body and
    // does not overwrite the value set there.
    bool exposed = false;
    CCheckBox *all() { return boxOf(popup, QStringLiteral("All")); }
};

// sendEvent() delivers at once and needs no real pointer, so the hover state can be checked on the
// next line.
void sendEnterLeave(QWidget *widget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestThumbnails : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the other slots; if it fails, Qt Test skips them.
    void initTestCase() { QVERIFY(QResource::registerResource(Test::sampleBundlePath())); }

    void thumbnailFrameTurnsRedUnderThePointer()
    {
        CTimeSilderPictureLabel label(2, 2, 2, 10, nullptr);
        QCOMPARE(label.size(), QSize(200, 200));
        QImage image = label.grab().toImage();
        QCOMPARE(image.pixelColor(0, 100), kFrame);
        QCOMPARE(image.pixelColor(100, 189), kFrame);
        QCOMPARE(image.pixelColor(100, 187), kFrame); // the indicator straddles the bottom line
        // Column 1 is the one that tells the states apart: the hover frame covers it in kHover.
        // Checking it at rest first makes the later match meaningful.
        QVERIFY(image.pixelColor(1, 100) != kHover);

        sendEnterLeave(&label, QEvent::Enter);
        QVERIFY(label.IsHovered());
        image = label.grab().toImage();
        QCOMPARE(image.pixelColor(1, 100), kHover);
        QCOMPARE(image.pixelColor(100, 1), kHover);
        QCOMPARE(image.pixelColor(100, 187), kHover);

        QSignalSpy left(&label, &CPicLabel::SignalLeaveEvent);
        sendEnterLeave(&label, QEvent::Leave);
        QVERIFY(!label.IsHovered());
        // Leaving clears the hover state, but this label does not pass the leave on through the
        // signal of CPicLabel.
        QCOMPARE(left.count(), 0);
        QVERIFY(label.grab().toImage().pixelColor(1, 100) != kHover);
    }

    void parentOnlyThumbnailDrawsNoIndicator()
    {
        CTimeSilderPictureLabel label(nullptr);
        QCOMPARE(label.size(), QSize(200, 200));
        const QImage image = label.grab().toImage();
        // The bottom line is at y 197 here. In the test above it is at 189 and the indicator shows
        // two pixels higher, at 187; the same spot here is 197 - 2 = 195, and it must have neither
        // frame colour.
        QCOMPARE(image.pixelColor(100, 197), kFrame);
        QVERIFY(image.pixelColor(100, 195) != kFrame);
        QVERIFY(image.pixelColor(100, 195) != kHover);
        QVERIFY(image.pixelColor(100, 199) != kFrame);
    }

    // The strip's layout keeps it at least 46 high on screen; the pin rule
    // is read off the resize events themselves.
    void pinShowsOnlyAboveTheSpacer_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("shown");
        // 45 and 46 are the two sides of the limit: the pin is hidden up to 45 and shown from 46
        // on.
        QTest::newRow("45") << 45 << false;
        QTest::newRow("46") << 46 << true;
        QTest::newRow("200") << 200 << true;
        QTest::newRow("20") << 20 << false;
    }
    void pinShowsOnlyAboveTheSpacer()
    {
        QFETCH(int, height);
        QFETCH(bool, shown);
        CThumbnailWraper strip(nullptr);
        strip.resize(300, 120);
        strip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&strip));
        CPushButton *pin = strip.PinButton();
        QCOMPARE(pin->objectName(), QStringLiteral("thumbnail_pin"));
        QCOMPARE(pin->size(), QSize(24, 24));
        // The pin must be visible before the event is sent, otherwise the rows that expect it
        // hidden would pass without any change.
        QVERIFY(pin->isVisible());
        // The pin is flush with the right edge: 300 - 24 = 276.
        QCOMPARE(pin->pos(), QPoint(300 - 24, 21));
        // Only the event carries the new height; the strip itself is not resized.
        QResizeEvent resize(QSize(300, height), strip.size());
        QApplication::sendEvent(&strip, &resize);
        QCOMPARE(pin->isVisible(), shown);
    }

    void stripHoldsTextAndPinState()
    {
        CThumbnailWraper strip(nullptr);
        QCOMPARE(strip.objectName(), QStringLiteral("thumbnails_wraper"));
        QVERIFY(strip.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(strip.windowFlags() & Qt::FramelessWindowHint);
        // Repeated calls must hand out the same button, not build another one.
        QCOMPARE(strip.PinButton(), strip.PinButton());
        QVERIFY(!strip.IsPinned());
        strip.SetPinned(true);
        QVERIFY(strip.IsPinned());
        QCOMPARE(strip.PinButton()->toolTip(), QStringLiteral("fix the thumbnail"));
        strip.SetPinned(false);
        QCOMPARE(strip.PinButton()->toolTip(), QStringLiteral("unfix the thumbnail"));
        strip.SetText(QStringLiteral("No thumbnails"));
        // The label is looked up by its object name, so renaming it in the strip breaks this test.
        auto *message = strip.findChild<QLabel *>(QStringLiteral("ptr_wraper_background_"));
        QVERIFY(message);
        QCOMPARE(message->text(), QStringLiteral("No thumbnails"));
    }

    void oneBoxPerTypeInTwoColumns()
    {
        ThreeTypes fixture;
        CTimeSliderFilterPopup &popup = fixture.popup;
        // Type 1 is already present, so this adds no box: three types and "All" make four.
        popup.AddRecordType(QIcon(), QStringLiteral("Again"), 1);
        QCOMPARE(popup.findChildren<CCheckBox *>().size(), 4);
        QCOMPARE(applied(popup), QList<int>({0, 1, 2}));
        auto *form = popup.findChild<QFormLayout *>();
        // Types start at form row 2 and fill it left to right: the first two take the label and
        // field places of row 2, the third opens row 3.
        QCOMPARE(form->itemAt(2, QFormLayout::LabelRole)->widget(), boxOf(popup, QStringLiteral("Timed")));
        QCOMPARE(form->itemAt(2, QFormLayout::FieldRole)->widget(), boxOf(popup, QStringLiteral("Motion")));
        QCOMPARE(form->itemAt(3, QFormLayout::LabelRole)->widget(), boxOf(popup, QStringLiteral("Alarm")));
        QCOMPARE(fixture.all()->checkState(), Qt::Checked);
        QVERIFY(!popup.IsEmpty());
    }

    void ampersandShowsLiterally()
    {
        CTimeSliderFilterPopup popup;
        // A new pop-up without types or storage counts as empty, although it has its "All" box.
        QVERIFY(popup.IsEmpty());
        popup.AddRecordType(QIcon(), QStringLiteral("Motion&Alarm"), 5);
        // Qt takes a single ampersand in a button text as a shortcut mark, so the box must store
        // it doubled to show one.
        QVERIFY(boxOf(popup, QStringLiteral("Motion&&Alarm")));
    }

    void boxesDriveAllAndTheFilter()
    {
        ThreeTypes fixture;
        QVERIFY(fixture.exposed);
        QSignalSpy filter(&fixture.popup, &CTimeSliderFilterPopup::SignalFilter);
        QTest::mouseClick(boxOf(fixture.popup, QStringLiteral("Motion")), Qt::LeftButton);
        QCOMPARE(fixture.all()->checkState(), Qt::PartiallyChecked);
        QCOMPARE(filter.count(), 1);
        // The signal names what is switched off: with Motion unchecked it carries {1}, while the
        // checked types are {0, 2}.
        QCOMPARE(filter.last().at(0).value<QList<int>>(), QList<int>({1}));
        QCOMPARE(applied(fixture.popup), QList<int>({0, 2}));

        // One type is switched off through its box and the other through its number; both ways
        // must update "All" and the filter.
        boxOf(fixture.popup, QStringLiteral("Timed"))->setChecked(false);
        fixture.popup.SetTypeChecked(2, false);
        QCOMPARE(fixture.all()->checkState(), Qt::Unchecked);
        QCOMPARE(filter.last().at(0).value<QList<int>>(), QList<int>({0, 1, 2}));
        QVERIFY(applied(fixture.popup).isEmpty());

        // An unchecked "All" steps through partly checked to checked.
        QTest::mouseClick(fixture.all(), Qt::LeftButton);
        QCOMPARE(fixture.all()->checkState(), Qt::Checked);
        // An empty list means that no type is left out.
        QVERIFY(filter.last().at(0).value<QList<int>>().isEmpty());
        QCOMPARE(applied(fixture.popup), QList<int>({0, 1, 2}));
        for (const QString &name : {QStringLiteral("Timed"), QStringLiteral("Motion"), QStringLiteral("Alarm")})
            QVERIFY(boxOf(fixture.popup, name)->isChecked());

        QTest::mouseClick(fixture.all(), Qt::LeftButton);
        QCOMPARE(fixture.all()->checkState(), Qt::Unchecked);
        QCOMPARE(filter.last().at(0).value<QList<int>>(), QList<int>({0, 1, 2}));
        const int before = filter.count();
        // No box has type 9, so the call must be ignored without a signal.
        fixture.popup.SetTypeChecked(9, true);
        QCOMPARE(filter.count(), before);
    }

    void outsideClickRestoresSilently()
    {
        ThreeTypes fixture;
        CTimeSliderFilterPopup &popup = fixture.popup;
        // This choice counts as applied and must survive the outside click. The spy is attached
        // later, so the signal from here is not counted.
        popup.SetTypeChecked(1, false);
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        QSignalSpy filter(&popup, &CTimeSliderFilterPopup::SignalFilter);
        // The point lies 50 pixels beyond the bottom right corner in both directions.
        const QPoint outside = popup.geometry().bottomRight() + QPoint(50, 50);
        QMouseEvent press(QEvent::MouseButtonPress, popup.mapFromGlobal(outside), outside, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // A box changed without applying comes back too.
        setCheckedQuietlyForTest(boxOf(popup, QStringLiteral("Timed")));
        // The press goes straight to the pop-up, with a position outside its area.
        QApplication::sendEvent(&popup, &press);
        QVERIFY(popup.isHidden());
        QCOMPARE(filter.count(), 0);
        // Timed was flipped without being applied and returns to checked; Motion was switched off
        // through SetTypeChecked() and stays off.
        QVERIFY(boxOf(popup, QStringLiteral("Timed"))->isChecked());
        QVERIFY(!boxOf(popup, QStringLiteral("Motion"))->isChecked());
    }

    void storageChoiceReportsOnlyChanges()
    {
        CTimeSliderFilterPopup popup;
        StorageSetting setting;
        setting.bMainShow = true;
        setting.nMainType = 1;
        setting.nMainId = 10;
        setting.strMainName = QStringLiteral("NVR");
        setting.bAuxShow = true;
        setting.nAuxType = 2;
        setting.nAuxId = 20;
        setting.strAuxName = QStringLiteral("Cloud");
        QSignalSpy changed(&popup, &CTimeSliderFilterPopup::SignalStorageTypeChanged);
        // Type 2 with id 20 matches the auxiliary storage, so its button starts out chosen.
        // Setting it from code must not be reported as a user's choice.
        popup.SetStorageSetting(setting, 2, 20);
        QCOMPARE(changed.count(), 0);
        // Storage choices alone are enough to make the pop-up count as filled.
        QVERIFY(!popup.IsEmpty());
        auto radios = popup.findChildren<QRadioButton *>();
        QCOMPARE(radios.size(), 2);
        QCOMPARE(radios.at(0)->text(), QStringLiteral("Main Storage_NVR"));
        QCOMPARE(radios.at(1)->text(), QStringLiteral("Aux Storage_Cloud"));
        QVERIFY(radios.at(1)->isChecked());

        // Clicking the button that is already chosen changes nothing and sends nothing; the click
        // on the other one reports its type and id.
        QTest::mouseClick(radios.at(1), Qt::LeftButton);
        QCOMPARE(changed.count(), 0);
        QTest::mouseClick(radios.at(0), Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 1);
        QCOMPARE(changed.at(0).at(1).toInt(), 10);
    }

    void clearingKeepsAll()
    {
        ThreeTypes fixture;
        fixture.popup.ClearRecordTypes();
        // Counted with no event loop turn in between, so boxes merely queued for deletion would
        // still be found. Only "All" may be left.
        QCOMPARE(fixture.popup.findChildren<CCheckBox *>().size(), 1);
        QVERIFY(applied(fixture.popup).isEmpty());
        QCOMPARE(fixture.all()->checkState(), Qt::Checked);
        QVERIFY(fixture.popup.IsEmpty());
        fixture.popup.AddRecordType(QIcon(), QStringLiteral("Timed"), 0);
        // A type added after clearing starts out checked and applied, as on a new pop-up.
        QCOMPARE(applied(fixture.popup), QList<int>({0}));
    }

private:
    // Flips the box with its signals blocked, so the pop-up is not told and its applied state
    // stays as it was. The earlier blocking state is put back rather than plain false.
    static void setCheckedQuietlyForTest(QCheckBox *box)
    {
        const bool blocked = box->blockSignals(true);
        box->setChecked(!box->isChecked());
        box->blockSignals(blocked);
    }
};

QTEST_MAIN(TestThumbnails)
#include "tst_thumbnails.moc"
