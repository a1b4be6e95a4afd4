/*
 * Builds a page of text fields that offer suggestions or lists, followed by two strips of labels.
 * Most fields are filled from one shared array of camera names, and the six search lines differ
 * mainly in their drop mode. Once the fields are set up, the builder registers a named opener for
 * those that have a list, choosing between typing, clicking and pressing the arrow. The openers
 * hold pointers to fields that belong to the page.
 */
#include "GalleryPage.h"
#include "PopupOpeners.h"

#include "fields/AdviseLineEdit.h"
#include "fields/AffixLineEdit.h"
#include "fields/EditComboBox.h"
#include "fields/EditLabelWidget.h"
#include "fields/MultipleLabelWidget.h"
#include "fields/SearchLine.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

// Kept as plain literals and passed through tr() at each use, so the names follow the translation
// in force when the page is built.
const char *const kCameras[] = {"Camera 1", "Camera 2", "North gate", "North car park", "South entrance"};

// The modes share the same five entries and placeholder. Only BottomButtonDrop also gets a button
// text, and only FilterDrop a text for an empty result.
CSearchLine *makeSearchLine(QWidget *page, CSearchLine::DropMode mode)
{
    auto *line = new CSearchLine(page);
    line->setDropMode(mode);
    for (const char *camera : kCameras)
        line->addItem(QObject::tr(camera));
    line->setPlaceholder(QObject::tr("Search"));
    if (mode == CSearchLine::BottomButtonDrop)
        line->setBottomButtonText(QObject::tr("All results"));
    if (mode == CSearchLine::FilterDrop)
        line->setContentText(QObject::tr("No match"));
    return line;
}

QWidget *createSearchFieldsPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    Gallery::addText(QObject::tr("Search and suggestion fields"), "GalleryTitle", page, layout);

    auto *form = new QFormLayout;
    // The second member serves twice: as the row label in the form and, for modes with a list, as
    // the name of the registered popup.
    const std::pair<CSearchLine::DropMode, const char *> modes[] = {
        {CSearchLine::NoDrop, "No list"},
        {CSearchLine::SearchDrop, "Recent searches"},
        {CSearchLine::BottomButtonDrop, "List with a button"},
        {CSearchLine::TextDrop, "Text list"},
        {CSearchLine::CompleteDrop, "Completion"},
        {CSearchLine::FilterDrop, "Filter"},
    };
    // Remembers the lines that can open a list until the popups are registered at the end. NoDrop
    // is skipped, so five of the six lines land here.
    QVector<QPair<QString, CSearchLine *>> dropping;
    for (const auto &mode : modes) {
        CSearchLine *line = makeSearchLine(page, mode.first);
        form->addRow(QObject::tr(mode.second), line);
        if (mode.first != CSearchLine::NoDrop)
            dropping.append({QObject::tr(mode.second), line});
    }
    // Recent searches and completions follow what is typed (a completion
    // offers the rest of a word); the other lists open on a click.
    const auto opener = [](CSearchLine *line) {
        // The lambda declares no return type, so its three returns must yield the same type; an
        // opener of another type would need an explicit one.
        if (line->dropMode() == CSearchLine::SearchDrop)
            return Gallery::typeOpener(line, QStringLiteral("North"));
        // "Nor" stops inside a word on purpose: "North gate" and "North car park" both begin with
        // it and leave letters to complete.
        if (line->dropMode() == CSearchLine::CompleteDrop)
            return Gallery::typeOpener(line, QStringLiteral("Nor"));
        return Gallery::clickOpener(line);
    };

    auto *advise = new CAdviseLineEdit(page);
    for (const char *camera : kCameras)
        advise->addItem(QObject::tr(camera));
    advise->setPlaceholder(QObject::tr("Camera name"));
    form->addRow(QObject::tr("Suggestions"), advise);
    auto *affix = new CAffixLineEdit(page);
    affix->addAffixText(QStringLiteral("CH"), QStringLiteral("-A"));
    affix->addAffixText(QStringLiteral("IPC-"), QString());
    affix->setPlaceholder(QObject::tr("Channel"));
    form->addRow(QObject::tr("Prefix and suffix"), affix);
    auto *readOnlyBox = new CEditComboBox(page);
    auto *typedBox = new CEditComboBox(page);
    for (const char *camera : kCameras) {
        readOnlyBox->addItem(QObject::tr(camera));
        typedBox->addItem(QObject::tr(camera));
    }
    // The index counts from zero, so 3 selects "North car park". It has to follow the loop above,
    // which adds that entry.
    readOnlyBox->setCurrentIndex(3);
    readOnlyBox->setPlaceholder(QObject::tr("Pick a camera"));
    form->addRow(QObject::tr("Combo box"), readOnlyBox);
    typedBox->setEditable(true);
    typedBox->setClearEnable(true);
    typedBox->setPlaceholder(QObject::tr("Type or pick a camera"));
    form->addRow(QObject::tr("Editable combo box"), typedBox);
    layout->addLayout(form);

    Gallery::addText(QObject::tr("Chip strip"), "GalleryText", page, layout);
    auto *strip = new CMultipleLabelWidget(page);
    // Sized before the chips go in: content wider than the strip scrolls.
    strip->setFixedSize(480, 32);
    strip->setDefaultTitle(QObject::tr("Tag:"));
    // The chips carry the distinct numbers 1 to 3, and only the last one passes false, in keeping
    // with its caption "Fixed".
    strip->addLabel(QObject::tr("Camera 1"), 1, true);
    strip->addLabel(QObject::tr("Site:"), QObject::tr("North gate"), 2, true);
    strip->addLabel(QObject::tr("Fixed"), 3, false);
    layout->addWidget(strip);

    Gallery::addText(QObject::tr("Tag strip"), "GalleryText", page, layout);
    auto *tags = new QHBoxLayout;
    auto *chipTag = new CEditLabelWidget(page);
    tags->addWidget(chipTag);
    auto *signalTag = new CEditLabelWidget(page);
    signalTag->setEditFinishSignalEnable(true);
    signalTag->setHeightType(CEditLabelWidget::EditLabelWidgetLarge);
    signalTag->setAddButtonText(QObject::tr("Add tag"));
    auto *taken = new QLabel(page);
    taken->setObjectName(QStringLiteral("GalleryText"));
    // The signal's text goes straight into setText(), so the label shows the latest text sent. The
    // first tag widget keeps its defaults and is not connected.
    QObject::connect(signalTag, &CEditLabelWidget::showLabelWidget, taken, &QLabel::setText);
    tags->addWidget(signalTag);
    tags->addWidget(taken);
    tags->addStretch();
    layout->addLayout(tags);
    layout->addStretch();

    // qAsConst keeps the loop from detaching the implicitly shared vector. Each pair supplies the
    // popup name and the line to open.
    for (const auto &line : qAsConst(dropping))
        Gallery::addPopup(page, line.first, opener(line.second));
    // "Ca" is how "Camera 1" and "Camera 2" begin, so the typed text has entries to suggest.
    Gallery::addPopup(page, QObject::tr("suggestions"), Gallery::typeOpener(advise, QStringLiteral("Ca")));
    Gallery::addPopup(page, QObject::tr("prefixes"), Gallery::typeOpener(affix, QStringLiteral("12")));
    Gallery::addPopup(page, QObject::tr("combo box list"), Gallery::arrowOpener(readOnlyBox));
    Gallery::addPopup(page, QObject::tr("editable combo box list"), Gallery::arrowOpener(typedBox));
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(141, "Search fields", createSearchFieldsPage);
