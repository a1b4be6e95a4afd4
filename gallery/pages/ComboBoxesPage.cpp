/*
 * Shows multi-select boxes in four settings, then a search combo box, a combo box joined to a
 * search line, and a line for several keywords. The multi-select boxes come from one helper with
 * the same cameras, so they differ only in what is set on them afterwards. The popup entries at
 * the end need the finished widgets and therefore come after the form is filled.
 */
#include "GalleryPage.h"
#include "PopupOpeners.h"

#include "fields/BaseComboBox.h"
#include "fields/ComboBoxSearchLine.h"
#include "fields/MultiComboBox.h"
#include "fields/MultiSearchLine.h"
#include "fields/SearchComboBox.h"
#include "fields/SearchLine.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

// Kept untranslated and passed through tr when a box is filled, since a translator is normally
// installed only after static data is set up. The order matters: setItemChecked below goes by
// position in this list.
const char *const kCameras[] = {"Camera 1", "Camera 2", "North gate", "North car park", "South entrance"};

// The shared base of the four multi-select rows. The page owns the box, and nothing is checked
// yet.
CMultiComboBox *makeMultiBox(QWidget *page)
{
    auto *box = new CMultiComboBox(page);
    for (const char *camera : kCameras)
        box->addItem(QObject::tr(camera));
    box->setPlaceholder(QObject::tr("Pick cameras"));
    box->setFixedWidth(380);
    return box;
}

QWidget *createComboBoxesPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    Gallery::addText(QObject::tr("Multi-select and search combo boxes"), "GalleryTitle", page, layout);

    auto *form = new QFormLayout;
    auto *plain = makeMultiBox(page);
    plain->setClearEnable(true);
    // Rows count from 0, so these two calls check "Camera 1" and "North gate".
    plain->setItemChecked(0, true);
    plain->setItemChecked(2, true);
    form->addRow(QObject::tr("Multi-select"), plain);

    auto *folded = makeMultiBox(page);
    folded->setHideTag(true);
    // Checks rows 1 to 3, "Camera 2", "North gate" and "North car park". With three picks there
    // are two left for the counter beside the one chip.
    for (int row = 1; row < 4; ++row)
        folded->setItemChecked(row, true);
    form->addRow(QObject::tr("One chip and a counter"), folded);

    auto *all = makeMultiBox(page);
    all->showAllItem(true);
    form->addRow(QObject::tr("With select all"), all);

    auto *lines = makeMultiBox(page);
    lines->setMultiLine(true);
    // Nothing is checked at the start, so the limit of three lines matters only once enough
    // cameras have been picked.
    lines->setMaxLineCount(3);
    form->addRow(QObject::tr("Chips on several lines"), lines);

    auto *search = new CSearchComboBox(page);
    for (const char *camera : kCameras)
        search->addItem(QObject::tr(camera));
    search->setEditable(true);
    search->setPlaceholder(QObject::tr("Type to narrow the list"));
    search->setFixedWidth(280);
    form->addRow(QObject::tr("Search combo box"), search);

    auto *pair = new CComboBoxSearchLine(page);
    for (const char *scope : {"Name", "Number", "Site"})
        pair->comboBox()->addItem(QObject::tr(scope));
    // Follows the loop, when row 0, "Name", exists to be selected.
    pair->comboBox()->setCurrentIndex(0);
    pair->searchLine()->setPlaceholder(QObject::tr("Search"));
    pair->setFixedSize(420, 32);
    form->addRow(QObject::tr("Combo box and search line"), pair);

    auto *keywords = new CMultiSearchLine(page);
    // Each place to search has a full title and a label ending in a colon, which may be shorter:
    // "Number" goes with "No.:".
    keywords->addSearchTitle(QObject::tr("Name"), QObject::tr("Name:"));
    keywords->addSearchTitle(QObject::tr("Number"), QObject::tr("No.:"));
    keywords->addSearchTitle(QObject::tr("Site"), QObject::tr("Site:"));
    keywords->setPlaceholder(QObject::tr("Type a keyword, then pick where to search"));
    keywords->setFixedSize(420, 32);
    form->addRow(QObject::tr("Several keywords"), keywords);
    layout->addLayout(form);
    layout->addStretch();

    Gallery::addPopup(page, QObject::tr("multi-select list"), Gallery::arrowOpener(plain));
    Gallery::addPopup(page, QObject::tr("select all list"), Gallery::arrowOpener(all));
    Gallery::addPopup(page, QObject::tr("search list"), Gallery::arrowOpener(search));
    // The arrow belongs to the combo box inside the pair, so that inner box is passed and not the
    // pair.
    Gallery::addPopup(page, QObject::tr("scope list"), Gallery::arrowOpener(pair->comboBox()));
    // This list is about where to search for a typed keyword, so its opener is given a text to
    // type instead of an arrow to press.
    Gallery::addPopup(page, QObject::tr("keyword places"), Gallery::typeOpener(keywords, QStringLiteral("gate")));
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(146, "Multi-select boxes", createComboBoxesPage);
