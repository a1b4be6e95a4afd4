/*
 * Shows three kinds of playback slider filled with made-up recordings of the current day: one with
 * several channels, one with a single row, and one assembled from a base slider and a chart view.
 * Sample times are seconds since the epoch counted from one local midnight, so the sliders agree
 * on the day. The page stands in for the host, drawing thumbnails when the channel slider asks for
 * them and writing seeks, tag clicks and lock clicks into one shared report label. A handler
 * overwrites what the previous one wrote there.
 */
#include "GalleryPage.h"
#include "PopupOpeners.h"

#include "Button/PushButton.h"
#include "timeslider/AxisSeries.h"
#include "timeslider/ChartAxis.h"
#include "timeslider/GrooveSeries.h"
#include "timeslider/MultiTimeSlider.h"
#include "timeslider/SingleChartView.h"
#include "timeslider/SingleTimeSlider.h"
#include "timeslider/TagEditDialog.h"
#include "timeslider/TimeSlider.h"

#include <QtCore/QDateTime>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

using Segment = struTimeSliderData::TimeSegmentParam;

// Indexed by record type without a range check in typeIcon and makeSegment, so a type must be 0 to
// 4. The callers keep to this with % 5, % 3 or a literal 0. A sixth type needs a colour here as
// well as a name in createMultiSlider.
const QColor kTypeColours[] = {QColor(0x3c, 0xb3, 0x71), QColor(0xe6, 0x5c, 0x3c), QColor(0xf5, 0xa6, 0x23),
                               QColor(0x3c, 0x8c, 0xe6), QColor(0x9b, 0x59, 0xb6)};

// Takes its colour from the same table as makeSegment, so a type's icon matches its segments on
// the timeline.
QIcon typeIcon(int type)
{
    QPixmap pixmap(12, 12);
    pixmap.fill(kTypeColours[type]);
    return QIcon(pixmap);
}

// Begin and end are in epoch seconds, and an equal pair marks a single moment, as the tags do. The
// id and the texts are left for the caller to fill in.
Segment makeSegment(qint64 begin, qint64 end, int type)
{
    Segment segment;
    segment.nBeginTime = begin;
    segment.nEndTime = end;
    segment.nRecordType = type;
    segment.brush = kTypeColours[type];
    return segment;
}

// A picture of the recording at a time, as a host would decode one.
QPixmap frameAt(qint64 time, int height)
{
    // A height of zero or less becomes 1, because QPainter cannot paint on a null pixmap. The
    // width multiplies before it divides to keep the 4:3 shape in whole numbers: a height of 90
    // gives 120 by 90.
    const int h = qMax(height, 1);
    QPixmap pixmap(h * 4 / 3, h);
    const QTime clock = QDateTime::fromSecsSinceEpoch(time).time();
    // Red rises with the hour so that frames from different times look different: 30 at midnight,
    // 90 at 10 o'clock and 168 at 23, which stays below the limit of 255.
    pixmap.fill(QColor(30 + clock.hour() * 6, 50, 70));
    QPainter painter(&pixmap);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, clock.toString(QStringLiteral("hh:mm:ss")));
    return pixmap;
}

// Converts to local time, which matches the local midnight the sample data starts from.
QString timeText(qint64 time)
{
    return QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

CMultiTimeSlider *createMultiSlider(QWidget *page, QLabel *report, qint64 day)
{
    auto *slider = new CMultiTimeSlider(page);
    const QStringList names{QObject::tr("Gate"), QObject::tr("Lobby"), QObject::tr("Car park"),
                            QObject::tr("Loading bay")};
    // The count comes from the name list, so the rows match the names, and the loop below can pass
    // rows 0 to 3 to AddTime.
    slider->SetTimeSliderCount(static_cast<unsigned int>(names.size()));
    slider->SetChartNames(names);
    slider->SetCameraText(QObject::tr("4 cameras"));
    const QStringList typeNames{QObject::tr("Timed"), QObject::tr("Motion"), QObject::tr("Alarm"),
                                QObject::tr("Motion & Alarm"), QObject::tr("Manual")};
    for (int type = 0; type < typeNames.size(); ++type)
        slider->AddTimeLevel(typeIcon(type), typeNames.at(type), type);
    // These are the type numbers registered one by one in the loop above, so a new entry in
    // typeNames has to be added here too.
    slider->AddTimeLevels({0, 1, 2, 3, 4});
    StorageSetting storage;
    storage.bMainShow = true;
    storage.strMainName = QObject::tr("Recorder");
    storage.bAuxShow = true;
    storage.nAuxType = 1;
    storage.strAuxName = QObject::tr("Cloud");
    slider->SetStorageType(storage, 0, 0);

    for (int row = 0; row < names.size(); ++row) {
        QVector<Segment> segments;
        // Rows are staggered so that they look different: row 0 starts at midnight with 50-minute
        // segments, row 3 starts 90 minutes later with 65-minute ones. Starts are 90 minutes
        // apart, which leaves gaps of 40 minutes in row 0 and 25 in row 3. As start / 5400 grows
        // by one per step, neighbouring segments take successive types, going back to 0 after 4.
        for (qint64 start = day + row * 1800; start < day + 86400; start += 5400)
            segments.append(makeSegment(start, start + 3000 + row * 300, (start / 5400 + row) % 5));
        slider->AddTime(segments, row);
    }
    // Tags are points in time, so begin and end are the same: 9 and 14 hours after midnight. The
    // lock below covers a real span, from hour 11 to hour 12.
    QVector<Segment> tags{makeSegment(day + 9 * 3600, day + 9 * 3600, 0),
                          makeSegment(day + 14 * 3600, day + 14 * 3600, 0)};
    tags[0].nId = 1;
    tags[0].strFirstText = QObject::tr("Delivery");
    tags[1].nId = 2;
    tags[1].strFirstText = QObject::tr("Visitor");
    slider->AddTag(tags);
    QVector<Segment> locks{makeSegment(day + 11 * 3600, day + 12 * 3600, 0)};
    locks[0].nId = 7;
    slider->AddLock(locks);

    slider->SetThumbnailHeight(90);
    // The height is worked out once, after the rows and the thumbnail height are set, and then
    // fixed. Code that changes either of them later has to compute it again.
    slider->setFixedHeight(slider->GetHintHeight() + 3 * slider->GetRowHeight() + 20);
    slider->SetPlayTime(0, static_cast<uint>(day + 10 * 3600), false);

    // The host answers each request once it is back in its event loop, as a
    // host with decoded pictures at hand does; the pop-up picture is taken
    // a moment after the strip appears and must find the pictures in it.
    QPointer<CMultiTimeSlider> guard(slider);
    // The signal is overloaded, so QOverload picks the version with bool and time_t. The requested
    // time is copied into the timer's lambda and goes back with the picture, so the answer names
    // the moment that was asked for. The QPointer reads null once the slider is destroyed, and a
    // late answer is then dropped.
    QObject::connect(slider, QOverload<bool, time_t>::of(&CMultiTimeSlider::SignalThumbnail), slider,
                     [guard](bool, time_t t) {
                         QTimer::singleShot(0, guard, [guard, t] {
                             if (guard)
                                 guard->ShowThumbnail(t, frameAt(t, guard->GetThumbnailHeight()));
                         });
                     });
    QObject::connect(slider, QOverload<time_t>::of(&CMultiTimeSlider::SignalMouseClick), report,
                     [report](time_t t) { report->setText(QObject::tr("Seek to %1").arg(timeText(t))); });
    QObject::connect(slider, &CMultiTimeSlider::SignalTagClicked, report, [report](QPoint, size_t id) {
        report->setText(QObject::tr("Tag %1 clicked").arg(id));
    });
    QObject::connect(slider, &CMultiTimeSlider::SignalLockClicked, report, [report](QPoint, size_t id) {
        report->setText(QObject::tr("Lock %1 clicked").arg(id));
    });
    return slider;
}

QWidget *createPlaybackSlidersPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    Gallery::addText(QObject::tr("Playback time sliders"), "GalleryTitle", page, layout);
    Gallery::addText(QObject::tr("Drag a timeline under the yellow play line and release to seek; turn the wheel "
                                 "to zoom. Rest the pointer on the channels for thumbnails; drag the strip's top "
                                 "edge to resize it, pin it to keep it. The filter button picks record types and "
                                 "the storage."),
                     "GalleryText", page, layout);

    // Local midnight in epoch seconds. The sample segments, tags, locks and play positions are
    // offsets from this one value.
    const qint64 day = QDateTime(QDate::currentDate(), QTime(0, 0)).toSecsSinceEpoch();
    auto *report = new QLabel(QObject::tr("Nothing sought yet"), page);
    CMultiTimeSlider *multi = createMultiSlider(page, report, day);
    layout->addWidget(multi);

    auto *single = new CSingleTimeSlider(page);
    QList<Segment> segments;
    // Twelve segments, one starting every two hours and lasting 80 minutes, which leaves 40-minute
    // gaps. The types run through 0, 1 and 2 in turn.
    for (qint64 start = day; start < day + 86400; start += 7200)
        segments.append(makeSegment(start, start + 4800, (start / 7200) % 3));
    single->AddTime(segments);
    single->OnPlayTime(static_cast<uint>(day + 15 * 3600));
    single->setFixedHeight(60);
    QObject::connect(single, &CSingleTimeSlider::SignalMouseClick, report,
                     [report](time_t t) { report->setText(QObject::tr("Play window seeks to %1").arg(timeText(t))); });
    layout->addWidget(single);

    // A host's own slider: the base slider over a chart view it lays out and
    // fills with the layers it wants (here a groove and the time axis only).
    Gallery::addText(QObject::tr("A slider a host assembles itself from the base slider and a chart view: "
                                 "a groove and the time axis, zoomed with the wheel."),
                     "GalleryText", page, layout);
    // The slider's constructor takes the view, so the view has to be created first and cannot be
    // given the slider as its parent yet. Adding it to the layout installed on the slider makes
    // the slider its parent and owner.
    auto *ownView = new CSingleChartView;
    auto *own = new CTimeSlider(ownView, page);
    auto *ownLayout = new QHBoxLayout(own);
    ownLayout->setContentsMargins(0, 0, 0, 0);
    ownLayout->addWidget(ownView);
    // The view reports zoom and move requests and the slider carries them out. A host that
    // assembles the pair itself has to connect all four signals, or those requests would reach no
    // slider.
    QObject::connect(ownView, &CChartView::SignalZoomIn, own, &CTimeSlider::OnSlotZoomIn);
    QObject::connect(ownView, &CChartView::SignalZoomOut, own, &CTimeSlider::OnSlotZoomOut);
    QObject::connect(ownView, &CChartView::SignalMoveLeft, own, &CTimeSlider::MoveLeft);
    QObject::connect(ownView, &CChartView::SignalMoveRight, own, &CTimeSlider::MoveRight);
    ownView->HorizontalAxis()->SetRange(0, 86400);
    auto *groove = new CGrooveSeries;
    groove->AppendRow(0, 26);
    ownView->AddSeries(groove);
    // The axis takes its offset from the slider, so this layer can be built only after the slider
    // exists.
    ownView->AddSeries(new CAxisSeries(own->GetConstructionOffset()));
    // The same date as first and last day gives a range of a single day.
    own->SetTimeRange(QDate::currentDate(), QDate::currentDate());
    // Two steps from the slider's first level: the whole day with a tick
    // every two hours (a level is what gives the axis its step).
    own->OnSlotZoomOut();
    own->OnSlotZoomOut();
    own->OnPlayTime(static_cast<uint>(day + 9 * 3600));
    own->setFixedHeight(60);
    layout->addWidget(own);

    auto *buttons = new QHBoxLayout;
    auto *enlarge = new CPushButton(QObject::tr("Enlarge play window"), page);
    enlarge->setCheckable(true);
    // The button is checkable, so one press enlarges and the next restores; the handler follows
    // the new state and keeps none of its own.
    QObject::connect(enlarge, &QPushButton::toggled, single, [single](bool on) {
        if (on)
            single->ShowMaxsize();
        else
            single->ShowNormalSize();
    });
    buttons->addWidget(enlarge);

    auto *tagButton = new CPushButton(QObject::tr("Name a tag"), page);
    QObject::connect(tagButton, &QPushButton::clicked, page, [page, report]() {
        // Each click makes a new dialog that deletes itself on closing, so no pointer to it is
        // kept. show() returns at once, and the name therefore arrives later through
        // SignalSaveInput instead of a return value.
        auto *dialog = new CTagEditDialog(true, page);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->SetTagTime(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        dialog->SetInputText(QObject::tr("Delivery"));
        QObject::connect(dialog, &CTagEditDialog::SignalSaveInput, report,
                         [report](const QString &time, const QString &name) {
                             report->setText(QObject::tr("Tag \"%1\" at %2").arg(name, time));
                         });
        dialog->show();
    });
    buttons->addWidget(tagButton);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addWidget(report);
    layout->addStretch();

    Gallery::addPopup(page, QObject::tr("filter"), Gallery::actionOpener([multi] {
        // The filter button is looked up by object name, so renaming it inside the slider would
        // leave this entry without anything to click.
        if (auto *button = multi->findChild<QWidget *>(QStringLiteral("m_pFilterBtn")))
            Gallery::clickAt(button, button->rect().center());
    }));
    Gallery::addPopup(page, QObject::tr("thumbnails"), Gallery::actionOpener([multi] {
        // Aims at the middle of the slider's width, one row height above its bottom edge, to land
        // on the channel rows. With a width of 800, a height of 200 and a row height of 30 the
        // point is (400, 170).
        Gallery::hoverAt(multi, QPoint(multi->width() / 2, multi->height() - multi->GetRowHeight()));
    }));
    Gallery::addPopup(page, QObject::tr("tag edit dialog"), Gallery::clickOpener(tagButton));
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(232, "Playback time sliders", createPlaybackSlidersPage);
