/*
 * Builds a page with seven slider widgets, six as rows of a form and the range slider below it on
 * its own. Each one is given a range or value that shows its particular feature, such as stops,
 * ticks or named ranks. Nothing is connected here, so what happens on a drag or click comes from
 * the widgets themselves.
 */
#include "GalleryPage.h"

#include "charts/ButtonSlider.h"
#include "charts/DiscreteSlider.h"
#include "charts/DoubleSlider.h"
#include "charts/RankSlider.h"
#include "charts/ScaleSlider.h"
#include "charts/Slider.h"
#include "charts/SliderLineEdit.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

QWidget *createSlidersPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    Gallery::addText(QObject::tr("Sliders"), "GalleryTitle", page, layout);
    Gallery::addText(QObject::tr("Click the groove to jump, hover for the larger handle. The discrete and "
                                 "rank sliders snap when you let go; the range slider's edits float "
                                 "above its handles."),
                     "GalleryText", page, layout);

    auto *form = new QFormLayout;
    auto *plain = new CSlider(Qt::Horizontal, page);
    // The range goes first because a Qt slider bounds setValue() by the range in force.
    plain->setRange(0, 100);
    plain->setValue(40);
    plain->SetToolTipVisible(true);
    form->addRow(QObject::tr("Slider with value tip"), plain);

    auto *discrete = new CDiscreteSlider(Qt::Horizontal, page);
    discrete->setMinimumHeight(30);
    discrete->setRange(0, 100);
    // An interval of 25 over 0 to 100 gives stops at 0, 25, 50, 75 and 100. The row label says
    // five, so change the two together.
    discrete->setRankInterval(25);
    form->addRow(QObject::tr("Discrete, five stops"), discrete);

    auto *scale = new CScaleSlider(Qt::Horizontal, page);
    scale->setMinimumHeight(30);
    scale->setRange(0, 100);
    scale->setTickInterval(10);
    form->addRow(QObject::tr("Scale, ticks every ten"), scale);

    auto *rank = new CRankSlider(Qt::Horizontal, page);
    // Room for the centred groove and handle above the labels along the bottom.
    rank->setMinimumHeight(52);
    rank->setRange(0, 100);
    rank->SetTickStrings({QObject::tr("Low"), QObject::tr("Medium"), QObject::tr("High")});
    rank->SetTextPosition(CRankSlider::TextBelow);
    form->addRow(QObject::tr("Rank"), rank);

    auto *lineEdit = new CSliderLineEdit(page);
    // No range is set for this widget, so 30 has to fit the one it starts with.
    lineEdit->SetValue(30);
    form->addRow(QObject::tr("Slider with number"), lineEdit);

    auto *buttons = new CButtonSlider(page);
    buttons->setFixedHeight(30);
    // Range and value are set on the inner slider, which GetSlider() returns; the outer widget
    // only gets its height here.
    buttons->GetSlider()->setRange(0, 20);
    buttons->GetSlider()->setValue(10);
    form->addRow(QObject::tr("Minus and plus"), buttons);
    layout->addLayout(form);

    // The range slider's edits are windows above its handles: leave room for them.
    layout->addSpacing(40);
    auto *range = new CDoubleSlider(page);
    range->setRange(0, 200);
    // Keep the lower value below the upper one and both within 0 to 200 when changing these
    // numbers.
    range->setMinValue(40);
    range->setMaxValue(150);
    layout->addWidget(new QLabel(QObject::tr("Range"), page));
    layout->addWidget(range);
    layout->addStretch();
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(230, "Sliders", createSlidersPage);
