/*
 * Builds a page that feeds views from models made of other models: a tree over two sources, a
 * naturally sorted list, a tree with check boxes and a combo box. cameraTree and doorList create
 * fresh sources on each call, so the samples do not affect each other. In the first sample the
 * buttons change only the sources, and the tree follows through the combined model.
 * createModelsPage places the four samples in a grid and registers the opener of the combo box.
 */
#include "GalleryPage.h"
#include "PopupOpeners.h"

#include "Button/PushButton.h"
#include "fields/BaseComboBox.h"
#include "itemviews/CheckableModel.h"
#include "itemviews/ComboBoxModel.h"
#include "itemviews/Combination_Model.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/ListView.h"
#include "itemviews/StandardItem.h"
#include "itemviews/StandardItemModel.h"
#include "itemviews/TreeView.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

using namespace Tovalin;

namespace {

using Gallery::addText;

// Gives two levels, two areas with three cameras each, from Camera 1-1 to Camera 2-3. The owner
// passed in deletes the model.
QStandardItemModel *cameraTree(QObject *owner)
{
    auto *model = new QStandardItemModel(owner);
    for (int area = 1; area <= 2; ++area) {
        auto *group = new QStandardItem(QObject::tr("Area %1").arg(area));
        for (int camera = 1; camera <= 3; ++camera)
            group->appendRow(new QStandardItem(QObject::tr("Camera %1-%2").arg(area).arg(camera)));
        model->appendRow(group);
    }
    return model;
}

QStandardItemModel *doorList(QObject *owner)
{
    auto *model = new QStandardItemModel(owner);
    for (const QString &name : {QObject::tr("Front door"), QObject::tr("Garage"), QObject::tr("Back door")})
        model->appendRow(new QStandardItem(name));
    return model;
}

// Two sources under one root row; the buttons change the sources and the
// tree follows.
QWidget *createCombination(QWidget *page)
{
    auto *box = new QWidget(page);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *model = new CCombination_Model(box);
    // The root goes with the model, after it.
    auto *root = new QStandardItemModel(model);
    root->appendRow(new QStandardItem(QObject::tr("All devices")));
    model->SetRootModel(root);
    // The sources belong to the box and not to the combined model. The buttons below keep using
    // these pointers, which stay valid as long as the box does.
    QStandardItemModel *cameras = cameraTree(box);
    QStandardItemModel *doors = doorList(box);
    model->AddModel(cameras);
    model->AddModel(doors);

    auto *view = new CTreeView(box);
    view->setHeaderHidden(true);
    view->setModel(model);
    view->expandAll();
    view->setMinimumHeight(220);
    layout->addWidget(view);

    auto *buttons = new QHBoxLayout;
    auto *add = new CPushButton(QObject::tr("Add a camera"), box);
    auto *remove = new CPushButton(QObject::tr("Remove a door"), box);
    auto *sort = new CPushButton(QObject::tr("Sort the areas"), box);
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addWidget(sort);
    buttons->addStretch();
    layout->addLayout(buttons);
    QObject::connect(add, &QPushButton::clicked, view, [=] {
        // item(0) is null when the model has no rows, hence the check. With three cameras in Area
        // 1 the new one is numbered 3 + 1 and becomes Camera 1-4.
        QStandardItem *area = cameras->item(0);
        if (!area)
            return;
        area->appendRow(new QStandardItem(QObject::tr("Camera 1-%1").arg(area->rowCount() + 1)));
        // Expands again, so that the new row can be seen even if its area had been collapsed.
        view->expandAll();
    });
    QObject::connect(remove, &QPushButton::clicked, view, [=] {
        if (doors->rowCount() > 0)
            doors->removeRow(0);
    });
    QObject::connect(sort, &QPushButton::clicked, view, [=] {
        // The current order is read from the first and last texts, so no flag has to be kept. Area
        // 1 before Area 2 counts as ascending and is sorted descending, and the next click turns
        // it back. With fewer than two rows the comparison is skipped, which also keeps item(0)
        // from being used on an empty model.
        const bool ascending = cameras->rowCount() < 2
                               || cameras->item(0)->text() < cameras->item(cameras->rowCount() - 1)->text();
        // QStandardItemModel sorts recursively, so the cameras inside each area change their order
        // as well.
        cameras->sort(0, ascending ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
    return box;
}

// Texts in natural order, with an alias, a disabled item and keyword colouring.
QWidget *createStandard(QWidget *page)
{
    auto *model = new CStandardItemModel(page);
    QStringList names{QStringLiteral("Camera 10"), QStringLiteral("Camera 2"), QStringLiteral("Camera 1"),
                      QStringLiteral("Door 3"), QStringLiteral("camera 02")};
    // The names are sorted before they become rows. The alias and the disabled item are appended
    // afterwards and so stay at the end, whatever their texts are.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return CStandardItemModel::CustomStringCompare(a, b, 0, 0);
    });
    for (const QString &name : names)
        model->appendRow(new CStandardItem(name));
    auto *alias = new CStandardItem(QStringLiteral("Door 7"));
    // The item's own text remains Door 7. The longer text is stored beside it under a separate
    // role.
    alias->setData(QObject::tr("Door 7 (lobby)"), DisplayOverrideRole);
    model->appendRow(alias);
    auto *disabled = new CStandardItem(QObject::tr("Camera 5 (offline)"));
    disabled->SetEnabled(false);
    model->appendRow(disabled);
    // The keywords are stored once for column 0 and not on each item. This comes after the rows
    // because a QStandardItemModel refuses header data for a column it does not have, and an empty
    // model has none.
    model->setHeaderData(0, Qt::Horizontal, QStringList{QStringLiteral("door")}, KeywordListRole);
    auto *view = new CListView(page);
    view->setModel(model);
    view->setMinimumHeight(160);
    return view;
}

// Rows start unchecked so that the views draw their check boxes.
void startUnchecked(QStandardItemModel *model, QStandardItem *parent)
{
    // Walks the first column at every depth. The parent itself is left alone, which is why the
    // invisible root can be passed in to cover the whole model.
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem *child = parent->child(row);
        child->setData(int(Qt::Unchecked), ItemCheckStateRole);
        startUnchecked(model, child);
    }
}

// Changes the model in place and returns the same pointer, so that the call can be nested in
// SetSourceModel.
QStandardItemModel *uncheckedModel(QStandardItemModel *model)
{
    startUnchecked(model, model->invisibleRootItem());
    return model;
}

QWidget *createCheckable(QWidget *page)
{
    auto *box = new QWidget(page);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *model = new CCheckableModel(box);
    // Each source already has its check states when it is handed over, the doors first and then
    // the cameras.
    model->SetSourceModel(uncheckedModel(doorList(box)));
    model->SetSourceModel(uncheckedModel(cameraTree(box)));
    auto *view = new CTreeView(box);
    view->setHeaderHidden(true);
    view->setModel(model);
    view->expandAll();
    view->setMinimumHeight(160);
    auto *count = new QLabel(box);
    // Counts anew from the model each time instead of adding and subtracting, so the label cannot
    // drift from the real state.
    auto update = [=] { count->setText(QObject::tr("%1 checked").arg(model->GetCheckedIndexs().size())); };
    QObject::connect(model, &QAbstractItemModel::dataChanged, count, update);
    // No signal arrives for the state the model starts with, so the first text is set by a direct
    // call.
    update();
    auto *clear = new CPushButton(QObject::tr("Uncheck all"), box);
    QObject::connect(clear, &QPushButton::clicked, view, [=] {
        // Walks the top rows only, the doors and the areas. The loop does not visit the cameras
        // below an area.
        for (int row = 0; row < model->rowCount(); ++row)
            model->SetUnChecked(model->index(row, 0));
    });
    layout->addWidget(view);
    auto *line = new QHBoxLayout;
    line->addWidget(count);
    line->addStretch();
    line->addWidget(clear);
    layout->addLayout(line);
    return box;
}

// The door list belongs to the combined model, which belongs to the page. doorList supplies just
// the three door names, so the "All" row in the caption above the box is not one of its items.
QWidget *createComboBox(QWidget *page)
{
    auto *model = new CComboBoxModel(page);
    model->AddComboBoxModel(doorList(model));
    auto *combo = new CBaseComboBox(page);
    combo->setModel(model);
    return combo;
}

QWidget *createModelsPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    addText(QObject::tr("Models"), "GalleryTitle", page, layout);
    addText(QObject::tr("Several source models shown as one, a standard item model with natural order, and the "
                        "ready-made models with check boxes or an \"All\" row."),
            "GalleryText", page, layout);
    auto *grid = new QGridLayout;
    // Captions go into rows 0 and 2, and each sample into the row below its caption.
    grid->addWidget(new QLabel(QObject::tr("Combined sources under a root row"), page), 0, 0);
    grid->addWidget(createCombination(page), 1, 0);
    grid->addWidget(new QLabel(QObject::tr("Natural order, alias, disabled look, keyword"), page), 0, 1);
    grid->addWidget(createStandard(page), 1, 1);
    grid->addWidget(new QLabel(QObject::tr("Check boxes on combined sources"), page), 2, 0);
    grid->addWidget(createCheckable(page), 3, 0);
    grid->addWidget(new QLabel(QObject::tr("Combo box with an \"All\" row"), page), 2, 1);
    QWidget *combo = createComboBox(page);
    // Shares its row with the tall check box tree. The top alignment keeps the box right under its
    // caption instead of centred in the cell.
    grid->addWidget(combo, 3, 1, Qt::AlignTop);
    Gallery::addPopup(page, QObject::tr("combo box with All"), Gallery::arrowOpener(combo));
    layout->addLayout(grid);
    layout->addStretch();
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(110, "Models", createModelsPage);
