/*
 * Builds a gallery page with text labels, a label for drawing and an SVG icon, all children of one
 * page widget. createLabelPage does the work in a single pass, and the macro at the end passes it
 * on with a number and a title. The click count is kept as a dynamic property on the label that
 * displays it, so the page needs no class of its own.
 */
#include "GalleryPage.h"
#include "PopupOpeners.h"

#include "Label/Label.h"
#include "Label/PaintableLabel.h"
#include "Label/SvgWidget.h"

#include <QtCore/QVariant>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

QWidget *createLabelPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    auto *title = new QLabel(QObject::tr("Labels"), page);
    title->setObjectName(QStringLiteral("GalleryTitle"));
    layout->addWidget(title);

    auto *form = new QFormLayout;
    auto *caption = new CLabel(QObject::tr("Device name"), page);
    caption->SetPunctuation(QStringLiteral(":"));
    form->addRow(caption, new CLabel(QObject::tr("Entrance camera 2"), page));

    auto *clicks = new CLabel(QObject::tr("Click or double-click me"), page);
    clicks->setObjectName(QStringLiteral("GalleryClickLabel"));
    clicks->setToolTip(QObject::tr("This tip is the library's own"));
    auto *counter = new CLabel(page);
    counter->SetText(QObject::tr("No clicks yet"));
    // The counter is the context object: the connection ends when it is destroyed, so the lambda
    // cannot run with a dangling pointer.
    QObject::connect(clicks, &CLabel::SignalMouseClicked, counter, [counter] {
        // A property that was never set reads as an invalid QVariant, whose toInt() is 0. The
        // first click therefore gives 0 + 1 = 1 without any initial value.
        const int count = counter->property("clicks").toInt() + 1;
        counter->setProperty("clicks", count);
        counter->SetText(QObject::tr("%n click(s)", nullptr, count));
    });
    // Only the text changes here, the property keeps its count. After three counted clicks and
    // this text, the next SignalMouseClicked shows 4.
    QObject::connect(clicks, &CLabel::SignalDoubleClicked, counter,
                     [counter] { counter->SetText(QObject::tr("Double-clicked")); });
    form->addRow(clicks, counter);

    auto *disabled = new CLabel(QObject::tr("Disabled label"), page);
    disabled->setEnabled(false);
    form->addRow(disabled, new CLabel(QObject::tr("reports nothing"), page));
    layout->addLayout(form);

    auto *drawingTitle = new QLabel(QObject::tr("Paintable label: draw with the left button"), page);
    drawingTitle->setObjectName(QStringLiteral("GalleryText"));
    layout->addWidget(drawingTitle);
    auto *drawing = new CPaintableLabel(page);
    drawing->setObjectName(QStringLiteral("GalleryPaintableLabel"));
    drawing->setMinimumSize(320, 140);
    drawing->setAlignment(Qt::AlignCenter);
    drawing->setText(QObject::tr("Draw here"));
    layout->addWidget(drawing);

    auto *svgRow = new QHBoxLayout;
    // The bundle is registered after the pages are built: the image loads on show.
    auto *svg = new CSvgWidget(page);
    svg->SetNormalIcon(QStringLiteral(":/GuiPublic/Label/pen_cursor.svg"));
    svg->setFixedSize(32, 32);
    svgRow->addWidget(svg);
    svgRow->addWidget(new QLabel(QObject::tr("SVG widget"), page));
    svgRow->addStretch();
    layout->addLayout(svgRow);
    layout->addStretch();

    Gallery::addPopup(page, QObject::tr("tool tip"), Gallery::hoverOpener(clicks));
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(42, "Labels", createLabelPage);
