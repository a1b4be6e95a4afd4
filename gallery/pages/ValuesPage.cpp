/*
 * Puts progress rings, bars, meters, upload rows and spin boxes on one page, each set to a fixed
 * value that shows one of its states. Nothing on the page changes by itself except the progress
 * dialog, which a button creates anew for each click. That dialog owns the timer that feeds it, so
 * closing it ends the feed as well.
 */
#include "GalleryPage.h"
#include "PopupOpeners.h"

#include "Button/PushButton.h"
#include "charts/DefaltSpinBox.h"
#include "charts/DoubleSpinBox.h"
#include "charts/FancyFrame.h"
#include "charts/Progress.h"
#include "charts/RoundProgressBar.h"
#include "charts/SelfDrawProgressBar.h"
#include "charts/SpinBox.h"
#include "charts/StateMonitorSlider.h"
#include "charts/UpLoadFrame.h"

#include <QtCore/QTimer>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

QWidget *createValuesPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    Gallery::addText(QObject::tr("Progress rings, state bars and meters"), "GalleryTitle", page, layout);

    auto *rings = new QHBoxLayout;
    // Three plain rings at a part, full and low percentage; the urgent and the flat ring follow
    // separately because they need further settings.
    const float values[] = {37.5f, 100.0f, 12.0f};
    for (float value : values) {
        auto *ring = new CRoundProgressBar(page);
        ring->setFixedSize(72, 72);
        ring->setPercentage(value);
        rings->addWidget(ring);
    }
    auto *urgentRing = new CRoundProgressBar(page);
    urgentRing->setFixedSize(72, 72);
    urgentRing->setPercentage(64.0f);
    urgentRing->setUrgent(true);
    rings->addWidget(urgentRing);
    auto *flatRing = new CRoundProgressBar(page);
    flatRing->setFixedSize(72, 72);
    flatRing->setWidth(4);
    flatRing->setNoneRadius(true);
    flatRing->setStartAngle(180);
    flatRing->setPercentage(55.0f);
    rings->addWidget(flatRing);
    rings->addStretch();
    layout->addLayout(rings);

    auto *form = new QFormLayout;
    auto *load = new CSelfDrawProgressBar(page);
    load->setFixedSize(224, 20);
    // Stops are pairs of position and colour, with positions rising from 0.0 to 1.0. Here green
    // stands at the low end and red at the high end.
    load->SetGradientParams({{0.0, QColor(82, 196, 26)}, {0.6, QColor(250, 140, 22)}, {1.0, QColor(245, 34, 45)}});
    load->UpdateStateMonitor(70);
    form->addRow(new QLabel(QObject::tr("Load"), page), load);

    auto *meters = new QHBoxLayout;
    // The same three colours in the opposite order to the load bar: red at the low end, green at
    // the high end. One list serves all the meters.
    QVector<GradientParam> stops{{0.0, QColor(245, 34, 45)}, {0.4, QColor(250, 140, 22)}, {1.0, QColor(82, 196, 26)}};
    const double levels[] = {45.5, 80.0, 12.0};
    for (double level : levels) {
        auto *meter = new CStateMonitorSlider(page);
        meter->SetInit(CStateMonitorSlider::InitVertical);
        meter->SetTitle(QObject::tr("Input"));
        meter->GetFrame()->SetFixedWidth(24);
        meter->GetFrame()->SetFixedHeight(100);
        meter->SetGradientParams(stops);
        meter->SetInterval(6, 6);
        meter->OnUpdateStateMonitor(level);
        meters->addWidget(meter);
    }
    meters->addStretch();
    form->addRow(new QLabel(QObject::tr("Level meters"), page), meters);

    auto *uploads = new QVBoxLayout;
    // The three upload rows are put into a running, a failed and a finished state by one call
    // each. No transfer stands behind them, so the running one stays at 35.
    auto *uploading = new CUpLoadFrame(page);
    uploading->setUpFileName(QStringLiteral("entrance_camera_2_20240105_081500.mp4"));
    uploading->BeginUpload();
    uploading->getProgressBarHandle()->setValue(35);
    uploads->addWidget(uploading);
    auto *failed = new CUpLoadFrame(page);
    failed->setUpFileName(QStringLiteral("lobby.png"));
    failed->UpErrMsg();
    uploads->addWidget(failed);
    auto *done = new CUpLoadFrame(page);
    done->setUpFileName(QStringLiteral("parking_lot.jpg"));
    done->UploadSUC();
    uploads->addWidget(done);
    form->addRow(new QLabel(QObject::tr("Uploads"), page), uploads);

    auto *spin = new CSpinBox(page);
    // The range is set first, so that the value 10 is already allowed when it arrives; it is the
    // upper bound itself.
    spin->setRange(0, 10);
    spin->setValue(10);
    form->addRow(new QLabel(QObject::tr("Spin box (0 to 10)"), page), spin);
    auto *doubleSpin = new CDoubleSpinBox(page);
    doubleSpin->setRange(1.0, 9.0);
    doubleSpin->setSingleStep(0.5);
    form->addRow(new QLabel(QObject::tr("Double spin box (1 to 9)"), page), doubleSpin);
    auto *decimalSpin = new CDefaltSpinBox(page);
    // Set before the value for the same reason: 12345 has to lie inside the range when it is set.
    decimalSpin->setRange(0, 100000);
    decimalSpin->setValue(12345);
    form->addRow(new QLabel(QObject::tr("Decimal input, rounded"), page), decimalSpin);
    auto *disabledSpin = new CSpinBox(page);
    disabledSpin->setEnabled(false);
    form->addRow(new QLabel(QObject::tr("Disabled"), page), disabledSpin);

    auto *dialogButton = new CPushButton(QObject::tr("Run a progress dialog"), page);
    QObject::connect(dialogButton, &QPushButton::clicked, page, [page] {
        auto *dialog = new CProgress(page);
        // The dialog's parent is the page, which would otherwise keep every closed dialog until
        // the page itself goes. deleteLater waits for the event loop, so the dialog is not
        // destroyed inside its own signal.
        QObject::connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
        dialog->SetProgressText(QObject::tr("Exporting clips"));
        // As a child of the dialog, the timer stops when the dialog is deleted.
        auto *feed = new QTimer(dialog);
        QObject::connect(feed, &QTimer::timeout, dialog, [dialog] {
            // The running value lives in a dynamic property of the dialog, so each dialog counts
            // for itself. The property is unset at the first tick and reads as 0, which gives
            // 0.05; the tenth tick gives about 0.5, after 10 x 150 ms = 1.5 s.
            const float done = dialog->property("galleryDone").toFloat() + 0.05f;
            dialog->setProperty("galleryDone", done);
            dialog->OnProgressChanged(done);
        });
        feed->start(150);
        // open() returns at once, unlike exec(), so the click handler ends and the normal event
        // loop delivers the timer ticks.
        dialog->open();
    });
    form->addRow(new QLabel(QObject::tr("Progress dialog"), page), dialogButton);
    layout->addLayout(form);
    layout->addStretch();

    Gallery::addPopup(page, QObject::tr("progress dialog"), Gallery::clickOpener(dialogButton));
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(221, "Progress and values", createValuesPage);
