// What the location search costs beside Qt's own tools over a tree of 500
// groups of 100 leaves in the library's standard item model, expanded in a
// shown tree view: typing "camera" one character at a time against a
// recursive, case-insensitive sort/filter proxy narrowing to the same
// prefixes, and stepping to the next match against a recursive "contains"
// search of the model.
#include "BenchSupport.h"

#include "fields/LocationViewWidget.h"
#include "itemviews/StandardItemModel.h"

#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QStandardItem>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTreeView>

namespace {

constexpr int kGroups = 500;
constexpr int kLeaves = 100;
constexpr int kSteps = 20;
const QString kTyped = QStringLiteral("camera");

// Leaves go into the group before the group goes into the model, so the model announces one new
// row per group and none per leaf. It owns the items from then on.
void fill(QStandardItemModel &model)
{
    for (int group = 0; group < kGroups; ++group) {
        auto *groupItem = new QStandardItem(QStringLiteral("Site %1").arg(group));
        QList<QStandardItem *> leaves;
        leaves.reserve(kLeaves);
        for (int leaf = 0; leaf < kLeaves; ++leaf)
            leaves.append(new QStandardItem(QStringLiteral("Camera %1-%2").arg(group).arg(leaf)));
        groupItem->appendRows(leaves);
        model.appendRow(groupItem);
    }
}

void showExpanded(QTreeView &view)
{
    view.resize(400, 600);
    view.expandAll();
    view.show();
    QApplication::processEvents();
}

double typeOurs(Tovalin::CLocationViewWidget &line)
{
    // One round types six prefixes, "c" to "camera", and the result is its time divided by 6.
    // Clearing the text lets each round start from an empty line; its time is part of the round
    // and so is spread over the keystrokes.
    return Bench::bestMs([&] {
        for (int length = 1; length <= kTyped.size(); ++length) {
            line.SetCurrentFilterText(kTyped.left(length));
            QApplication::processEvents();
        }
        line.ClearFilterText();
        QApplication::processEvents();
    }) / kTyped.size();
}

double typeQt(QStandardItemModel &model)
{
    QSortFilterProxyModel proxy;
    // Without recursion the groups, whose texts contain none of the prefixes, would be dropped and
    // take their matching leaves with them.
    proxy.setRecursiveFilteringEnabled(true);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy.setSourceModel(&model);
    QTreeView view;
    view.setModel(&proxy);
    showExpanded(view);
    return Bench::bestMs([&] {
        for (int length = 1; length <= kTyped.size(); ++length) {
            proxy.setFilterFixedString(kTyped.left(length));
            view.expandAll();
            QApplication::processEvents();
        }
        proxy.setFilterFixedString(QString());
        QApplication::processEvents();
    }) / kTyped.size();
}

double stepOurs(Tovalin::CLocationViewWidget &line)
{
    // typeOurs left the line empty, so the text is entered again, untimed, to give OnSearchNext
    // something to step through.
    line.SetCurrentFilterText(kTyped);
    QApplication::processEvents();
    return Bench::bestMs([&] {
        for (int i = 0; i < kSteps; ++i)
            line.OnSearchNext();
        QApplication::processEvents();
    }) / kSteps;
}

double stepQt(QStandardItemModel &model)
{
    int found = 0;
    const double ms = Bench::bestMs([&] {
        // The -1 asks for all matches, so each step gathers all 50,000 leaves, and without
        // MatchCaseSensitive "camera" finds "Camera 3-7". found adds them up so that a search
        // without a match is noticed.
        for (int i = 0; i < kSteps; ++i)
            found += model.match(model.index(0, 0), Qt::DisplayRole, kTyped, -1,
                                 Qt::MatchContains | Qt::MatchRecursive | Qt::MatchWrap).size();
    }) / kSteps;
    if (found == 0)
        std::printf("no match found\n");
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Declared in this order, the search line is destroyed before the view it was given, and the
    // view before its model.
    Tovalin::CStandardItemModel model;
    fill(model);
    QTreeView view;
    view.setModel(&model);
    showExpanded(view);
    Tovalin::CLocationViewWidget line;
    line.SetView(&view);

    // The Qt side searches a model of its own with the same content, which the view above does not
    // observe; typeQt's proxy and view are gone before stepQt runs.
    QStandardItemModel plain;
    fill(plain);

    const double oursType = typeOurs(line);
    const double qtType = typeQt(plain);
    Bench::report(QStringLiteral("location search, one keystroke over 50,000 leaves"), oursType,
                  QStringLiteral("recursive QSortFilterProxyModel"), qtType, 1.0);
    const double oursStep = stepOurs(line);
    const double qtStep = stepQt(plain);
    Bench::report(QStringLiteral("location search, next match over 50,000 leaves"), oursStep,
                  QStringLiteral("QAbstractItemModel::match, recursive contains"), qtStep, 1.5);
    return 0;
}
