/*
 * Builds a page of list views, buttons that open drop-down lists, and combo boxes, many of them
 * filled from one shared list of camera names. Each view that uses cameraModel gets a model of its
 * own, owned by that view, so a tick or a disabled row in one list does not show up in another.
 * createListsPage adds the three sections in order, and the helpers for buttons and combo boxes
 * also register the openers for their pop-ups.
 */
#include "GalleryPage.h"
#include "PopupOpeners.h"

#include "Button/DropDownPushButton.h"
#include "fields/BaseComboBox.h"
#include "fields/ComboBox.h"
#include "itemviews/BackgroundDelegate.h"
#include "itemviews/BottomButtonListView.h"
#include "itemviews/ComplexDelegate.h"
#include "itemviews/CustomStateListView.h"
#include "itemviews/DropListView.h"
#include "itemviews/ListView.h"
#include "itemviews/ListWidget.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

// The list is built on the first call and kept until the program ends, so the texts stay in the
// language active at that moment. Code below addresses rows by number (0 is the front gate, 1 the
// lobby, 2 the parking level), so a new order here changes what those calls act on.
const QStringList &cameraNames()
{
    static const QStringList names{QObject::tr("Front gate"), QObject::tr("Lobby"), QObject::tr("Parking level 2"),
                                   QObject::tr("Loading dock"), QObject::tr("Server room"),
                                   QObject::tr("North fence, the long stretch along the road")};
    return names;
}

// The parent owns the model, and callers pass the view that will show it, so both go together.
QStandardItemModel *cameraModel(QObject *parent, bool checkable = false)
{
    auto *model = new QStandardItemModel(parent);
    for (const QString &name : cameraNames()) {
        auto *item = new QStandardItem(name);
        if (checkable) {
            item->setCheckable(true);
            item->setCheckState(Qt::Unchecked);
        }
        model->appendRow(item);
    }
    return model;
}

CDropDownPushButton *dropButton(const QString &text, QWidget *parent)
{
    auto *button = new CDropDownPushButton(parent);
    button->setText(text);
    button->setFixedWidth(132);
    return button;
}

// The button opens the list, a child of the button.
CDropDownPushButton *attach(CDropListView *list)
{
    // The list must have been constructed with a CDropDownPushButton as its parent. The button is
    // recovered from there, which lets callers create both in one expression; with another parent
    // the cast would give null.
    auto *button = qobject_cast<CDropDownPushButton *>(list->parentWidget());
    list->setFixedWidth(220);
    button->setView(list);
    return button;
}

// The returned layout has no parent yet. The caller's addLayout takes it over.
QHBoxLayout *listsRow(QWidget *page)
{
    auto *row = new QHBoxLayout;
    auto *state = new CCustomStateListView(page);
    state->setModel(cameraModel(state));
    state->setBackGroundDelegate(new CBackgroundDelegate(state));
    // Comes after setModel, since the index is taken from the model. Row 1 is the lobby, so the
    // list starts with a current item that is not the first.
    state->setCurrentIndex(state->model()->index(1, 0));
    state->setFixedSize(240, 160);
    row->addWidget(state);

    auto *widget = new CListWidget(page);
    // Thirty rows cannot fit into a height of 160, which would leave about 5 pixels for each, so
    // this list has to scroll.
    for (int i = 1; i <= 30; ++i)
        widget->addItem(QObject::tr("Recording %1").arg(i));
    widget->setFixedSize(240, 160);
    row->addWidget(widget);
    auto *plainList = new CListView(page);
    plainList->setModel(cameraModel(plainList));
    plainList->setFixedSize(240, 160);
    row->addWidget(plainList);
    row->addStretch();
    return row;
}

QWidget *dropListsRow(QWidget *page)
{
    auto *holder = new QWidget(page);
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);

    // The button is created inline as the parent of the list, which is where attach() looks for
    // it. The other three lists follow the same pattern.
    auto *empty = new CDropListView(dropButton(QObject::tr("Message"), holder));
    // The model has no rows, so the text set below is all this list has to show.
    empty->setModel(new QStandardItemModel(empty));
    empty->setBackGroundDelegate(new CBackgroundDelegate(empty));
    empty->setContentText(QObject::tr("No matching cameras"));
    empty->setContentViewShow(true);
    row->addWidget(attach(empty));

    auto *checkable = new CDropListView(dropButton(QObject::tr("Checkable"), holder));
    checkable->setCheckable(true);
    checkable->setModel(cameraModel(checkable, true));
    checkable->setBackGroundDelegate(new CComplexDelegate(checkable));
    // Both calls address rows of the model, so they come after setModel. Row 2, the parking level,
    // is disabled and row 0, the front gate, starts checked.
    checkable->setItemEnable(2, false);
    checkable->setItemChecked(0, true);
    row->addWidget(attach(checkable));

    auto *bottom = new CBottomButtonListView(dropButton(QObject::tr("Bottom button"), holder));
    bottom->setModel(cameraModel(bottom));
    bottom->setBackGroundDelegate(new CBackgroundDelegate(bottom));
    // The model has six rows, so a limit of 4 is low enough to have an effect.
    bottom->setMaxItemCount(4);
    bottom->setButtonText(QObject::tr("Add camera"));
    row->addWidget(attach(bottom));

    auto *shadow = new CDropListView(dropButton(QObject::tr("Shadow"), holder));
    shadow->setModel(cameraModel(shadow));
    shadow->setBackGroundDelegate(new CBackgroundDelegate(shadow));
    shadow->setShadowIsShow(1);
    row->addWidget(attach(shadow));
    row->addStretch();

    // The cast is needed because the elements of a braced list must share one type for the loop to
    // deduce it, and bottom points to a derived class.
    for (CDropListView *list : {empty, checkable, static_cast<CDropListView *>(bottom), shadow}) {
        // Relies on the list still being a child of its button after attach() has passed it to
        // setView().
        auto *button = qobject_cast<QWidget *>(list->parentWidget());
        Gallery::addPopup(page, button->property("text").toString(), Gallery::clickOpener(button));
    }
    return holder;
}

CBaseComboBox *comboBox(QWidget *parent)
{
    auto *box = new CBaseComboBox(parent);
    box->setFixedWidth(220);
    return box;
}

void addComboBoxes(QFormLayout *form, QWidget *page)
{
    auto *plain = new CComboBox(page);
    plain->setFixedWidth(220);
    plain->AddItem(QObject::tr("Main stream"), QObject::tr("Full resolution"), 0);
    plain->AddItem(QObject::tr("Sub stream"), QObject::tr("Reduced resolution"), 1);
    form->addRow(QObject::tr("Qt's pop-up"), plain);

    auto *clear = comboBox(page);
    for (const QString &name : cameraNames())
        clear->addItem(name);
    // The row chosen next gives the box a value that can be cleared.
    clear->setClearEnable(true);
    clear->setCurrentIndex(1);
    form->addRow(QObject::tr("Clear button"), clear);

    auto *categories = comboBox(page);
    categories->addItem(QObject::tr("Indoor"));
    categories->addItem(QObject::tr("Lobby"));
    categories->addItem(QObject::tr("Server room"));
    categories->addItem(QObject::tr("Outdoor"));
    categories->addItem(QObject::tr("Front gate"));
    categories->addItem(QObject::tr("Parking level 2"));
    // Categories are marked by row number once the rows exist: 0 is Indoor and 3 is Outdoor. A row
    // inserted before them would shift both numbers. Row 1 becomes current because row 0 is a
    // heading.
    categories->setItemAsCategory(0);
    categories->setItemAsCategory(3);
    categories->setCurrentIndex(1);
    form->addRow(QObject::tr("Categories"), categories);

    auto *checkable = comboBox(page);
    auto *checks = cameraModel(checkable, true);
    checkable->setModel(checks);
    checkable->setCheckable(true);
    // No row is current, so what is chosen here is carried by the check states alone.
    checkable->setCurrentIndex(-1);
    // The states are set on the items after the box has received the model, so they reach it as
    // ordinary change signals. Rows 0 and 2 are the front gate and the parking level.
    checks->item(0)->setCheckState(Qt::Checked);
    checks->item(2)->setCheckState(Qt::Checked);
    form->addRow(QObject::tr("Checkable"), checkable);

    auto *wide = comboBox(page);
    for (const QString &name : cameraNames())
        wide->addItem(name);
    // The list is given 320 while the box itself is 220 wide, so that the longest camera name has
    // more room.
    wide->setListViewExpand(true, 320);
    wide->setLayoutDirection(Qt::RightToLeft);
    form->addRow(QObject::tr("Right to left, wide list"), wide);

    auto *disabled = comboBox(page);
    disabled->addItem(QObject::tr("Front gate"));
    disabled->setEnabled(false);
    form->addRow(QObject::tr("Disabled"), disabled);

    // The openers come last, when the boxes are fully set up. The disabled box gets none.
    Gallery::addPopup(page, QObject::tr("Qt's pop-up"), Gallery::arrowOpener(plain));
    Gallery::addPopup(page, QObject::tr("clear button list"), Gallery::arrowOpener(clear));
    Gallery::addPopup(page, QObject::tr("categories"), Gallery::arrowOpener(categories));
    Gallery::addPopup(page, QObject::tr("checkable"), Gallery::arrowOpener(checkable));
    Gallery::addPopup(page, QObject::tr("right to left, wide list"), Gallery::arrowOpener(wide));
}

QWidget *createListsPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    Gallery::addText(QObject::tr("Lists and drop-downs"), "GalleryTitle", page, layout);

    Gallery::addText(QObject::tr("State list and list widget"), "GalleryText", page, layout);
    layout->addLayout(listsRow(page));

    Gallery::addText(QObject::tr("Pop-up lists"), "GalleryText", page, layout);
    layout->addWidget(dropListsRow(page));

    Gallery::addText(QObject::tr("Combo boxes"), "GalleryText", page, layout);
    auto *form = new QFormLayout;
    addComboBoxes(form, page);
    layout->addLayout(form);
    layout->addStretch();
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(111, "Lists and drop-downs", createListsPage);
