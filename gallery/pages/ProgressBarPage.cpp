/*
 * Lays out progress bars in a form, one per look: text beside or under the groove, urgent, thin,
 * busy in two styles, and a plain bar. The values are fixed samples; the busy check box is the one
 * control, and it switches both busy bars together.
 */
#include "GalleryPage.h"

#include "Button/CheckBox.h"
#include "charts/IconTextProgressBar.h"
#include "charts/ProgressBar.h"

#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

QWidget *createProgressBarPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    Gallery::addText(QObject::tr("Progress bars"), "GalleryTitle", page, layout);

    auto *form = new QFormLayout;
    auto *beside = new CIconTextProgressBar(page);
    beside->setPercentage(37.5f);
    form->addRow(new QLabel(QObject::tr("Text beside"), page), beside);

    auto *under = new CIconTextProgressBar(page);
    // The text under the groove is fitted to the bar's width when it is set.
    under->resize(480, under->height());
    under->setTextPos(CIconTextProgressBar::TextBottom);
    under->setPercentage(64.0f);
    under->setCustomText(QObject::tr("Copying recordings"));
    form->addRow(new QLabel(QObject::tr("Text under"), page), under);

    auto *urgent = new CIconTextProgressBar(page);
    urgent->setPercentage(80.0f);
    urgent->setUrgent(true);
    form->addRow(new QLabel(QObject::tr("Urgent"), page), urgent);

    auto *thin = new CIconTextProgressBar(page);
    thin->setWidth(4);
    thin->setRadius(CIconTextProgressBar::RadiusNone);
    thin->setPercentage(12.25f);
    form->addRow(new QLabel(QObject::tr("Thin, square"), page), thin);

    auto *gradient = new CIconTextProgressBar(page);
    // This picks the style of the busy display; the check box handler below turns the busy state
    // itself on and off.
    gradient->setBusyModel(BusyGradient);
    form->addRow(new QLabel(QObject::tr("Busy, gradient"), page), gradient);

    auto *solid = new CIconTextProgressBar(page);
    solid->setBusyModel(BusySolid);
    form->addRow(new QLabel(QObject::tr("Busy, solid"), page), solid);

    auto *busyToggle = new CCheckBox(QObject::tr("Busy"), page);
    // Connected before setChecked(true) on purpose: that call emits toggled, which starts both
    // bars. In the other order the box would be ticked while the bars had not been told to run.
    QObject::connect(busyToggle, &QCheckBox::toggled, page, [gradient, solid](bool on) {
        gradient->setProgressBarBusyState(on);
        solid->setProgressBarBusyState(on);
    });
    busyToggle->setChecked(true);
    // The empty label fills the label column, so the check box lines up with the bars above it.
    form->addRow(new QLabel(page), busyToggle);

    auto *plain = new CProgressBar(page);
    // The range comes first so that 42 is set against 0 to 100 and shows as 42 percent.
    plain->setRange(0, 100);
    plain->setValue(42);
    form->addRow(new QLabel(QObject::tr("Plain bar"), page), plain);
    layout->addLayout(form);
    layout->addStretch();
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(220, "Progress bars", createProgressBarPage);
