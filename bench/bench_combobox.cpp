// What opening the standard combo box's own pop-up list costs beside Qt's
// pop-up: a 10,000-row box whose list fits its width to the texts is opened
// and closed again, and so is a QComboBox over the same model.
#include "BenchSupport.h"

#include "fields/BaseComboBox.h"
#include "itemviews/DropListView.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>

#include <cstdio>

namespace {

constexpr int kRows = 10000;
constexpr int kOpenings = 20;

// The public using-declarations let timeOurs open and close the list directly, without simulating
// a click.
class Box : public Tovalin::CBaseComboBox
{
public:
    using CBaseComboBox::hideListView;
    using CBaseComboBox::showListView;
};

void fill(QStandardItemModel &model)
{
    // Row 100 reads "Camera 100 at gate 3", since 100 % 97 is 3. The model takes ownership of the
    // items.
    for (int row = 0; row < kRows; ++row)
        model.appendRow(new QStandardItem(QStringLiteral("Camera %1 at gate %2").arg(row).arg(row % 97)));
}

double timeOurs(QStandardItemModel &model, bool *opened)
{
    Box box;
    box.setModel(&model);
    box.setFixedWidth(200);
    box.dropListView()->setWidthExpand(true, 120, 480);
    box.move(100, 100);
    box.show();
    QApplication::processEvents();
    *opened = true;
    // Five rounds by default, so 5 x 20 = 100 openings. The result is and-ed into the flag, so one
    // list that failed to show leaves it false for good.
    return Bench::bestMs([&] {
        for (int i = 0; i < kOpenings; ++i) {
            // Each opening in a round starts from another current row.
            box.setCurrentIndex(i);
            box.showListView();
            // Runs the pending events, so the work they bring for the open list falls within the
            // measured time.
            QApplication::processEvents();
            *opened = *opened && box.dropListView()->isVisible();
            box.hideListView();
            QApplication::processEvents();
        }
    });
}

// Repeats the steps of timeOurs with the same model, width, position and index changes, so that
// the difference lies in the boxes and their pop-ups.
double timeQt(QStandardItemModel &model, bool *opened)
{
    QComboBox box;
    box.setModel(&model);
    box.setFixedWidth(200);
    box.move(100, 100);
    box.show();
    QApplication::processEvents();
    *opened = true;
    return Bench::bestMs([&] {
        for (int i = 0; i < kOpenings; ++i) {
            box.setCurrentIndex(i);
            box.showPopup();
            QApplication::processEvents();
            *opened = *opened && box.view()->isVisible();
            box.hidePopup();
            QApplication::processEvents();
        }
    });
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardItemModel model;
    // Filled once before either timing. The model is declared ahead of both calls and so outlives
    // the boxes that use it.
    fill(model);
    bool oursOpened = false;
    bool qtOpened = false;
    const double ours = timeOurs(model, &oursOpened);
    const double theirs = timeQt(model, &qtOpened);
    // A pop-up that stayed shut would give a meaninglessly short time, so no row is reported then.
    if (!oursOpened || !qtOpened) {
        std::fprintf(stderr, "bench_combobox: a pop-up did not open\n");
        return 1;
    }
    // With a goal of 2.0, 300 ms against 200 ms gives a ratio of 1.50 and is met.
    Bench::report(QStringLiteral("10,000-row combo box opened and closed 20 times, list width fitted to the texts"),
                  ours, QStringLiteral("QComboBox::showPopup/hidePopup, same model"), theirs, 2.0);
    return 0;
}
