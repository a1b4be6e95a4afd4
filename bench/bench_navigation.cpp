// What the navigation bars cost beside plain Qt widgets showing the same
// texts, under the sample theme: a folding breadcrumb, a two-level anchor
// bar with a selection, and a step bar built step by step.
#include "BenchSupport.h"

#include "foundation/Initialization.h"
#include "foundation/StyleSheetManager.h"
#include "navigation/AnchorBar.h"
#include "navigation/Crumb.h"
#include "navigation/FancyStepBar.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <cstdio>
#include <functional>

namespace {

constexpr int kBars = 20;
constexpr double kGoal = 2.0;

// kBars top-level widgets made by make, shown and painted, then deleted;
// best of nine, the machine being shared.
double barsMs(const std::function<QWidget *()> &make)
{
    return Bench::bestMs([&] {
        QList<QWidget *> bars;
        for (int i = 0; i < kBars; ++i) {
            QWidget *bar = make();
            bar->show();
            bars << bar;
        }
        QApplication::processEvents();
        for (QWidget *bar : bars)
            bar->grab();
        qDeleteAll(bars);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }, 9);
}

// The plain form: labels in a row or a column.
QWidget *labels(const QStringList &texts, Qt::Orientation orientation)
{
    auto *widget = new QWidget;
    QBoxLayout *layout = orientation == Qt::Horizontal ? static_cast<QBoxLayout *>(new QHBoxLayout(widget))
                                                       : static_cast<QBoxLayout *>(new QVBoxLayout(widget));
    for (const QString &text : texts)
        layout->addWidget(new QLabel(text));
    return widget;
}

QStringList numbered(const QString &pattern, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << pattern.arg(i + 1);
    return texts;
}

void benchCrumb()
{
    const QStringList path = numbered(QStringLiteral("Folder number %1"), 30);
    const double ours = barsMs([&] {
        auto *crumb = new Tovalin::CCrumb;
        crumb->creatCrumb(path);
        return crumb;
    });
    // The same widgets by hand: a row of titles and separators with a button,
    // and a hidden pop-up that holds the titles which do not fit.
    const double theirs = barsMs([&] {
        QStringList row;
        for (const QString &text : path)
            row << text << QStringLiteral("/");
        QWidget *bar = labels(row, Qt::Horizontal);
        bar->setFixedSize(500, 24);
        auto *button = new QPushButton(QStringLiteral("..."), bar);
        bar->layout()->addWidget(button);
        auto *popup = new QDialog(button, Qt::Popup | Qt::FramelessWindowHint);
        auto *column = new QVBoxLayout(popup);
        for (int i = 1; i < path.size() - 2; ++i)
            column->addWidget(new QLabel(path.at(i)));
        return bar;
    });
    Bench::report(QStringLiteral("20 CCrumb of 30 titles, folded, shown"), ours,
                  QStringLiteral("QLabel row of titles and separators, QPushButton, QDialog list"), theirs, kGoal);
}

void benchAnchorBar()
{
    const double ours = barsMs([] {
        auto *bar = new Tovalin::CAnchorBar;
        for (int i = 0; i < 10; ++i) {
            bar->addFirstAnchor(QStringLiteral("Section %1").arg(i + 1));
            for (int j = 0; j < 4; ++j)
                bar->addSecondAnchor(i, QStringLiteral("Entry %1.%2").arg(i + 1).arg(j + 1));
        }
        bar->selectAnchor(AnchorSecondLevel, 4, 2);
        return bar;
    });
    // Each anchor is a frame with a dot label and a title label.
    const double theirs = barsMs([] {
        auto *bar = new QFrame;
        auto *column = new QVBoxLayout(bar);
        for (int i = 0; i < 50; ++i) {
            auto *anchor = new QFrame;
            auto *row = new QHBoxLayout(anchor);
            row->addWidget(new QLabel);
            row->addWidget(new QLabel(QStringLiteral("Entry %1").arg(i + 1)));
            column->addWidget(anchor);
            anchor->setVisible(i < 14);
        }
        return bar;
    });
    Bench::report(QStringLiteral("20 CAnchorBar of 10 x 4 anchors, one selected, shown"), ours,
                  QStringLiteral("50 QFrame with two QLabel each in a column"), theirs, kGoal);
}

void benchStepBar()
{
    const double ours = barsMs([] {
        auto *bar = new Tovalin::CFancyStepBar;
        bar->setMessageEnable(true);
        for (int i = 0; i < 8; ++i)
            bar->addStep(QStringLiteral("Step %1").arg(i + 1), QStringLiteral("What step %1 does").arg(i + 1));
        bar->setStepStatus(0, Tovalin::StepSucc);
        bar->selectIndex(1);
        return bar;
    });
    // Each step is a widget with three labels: number, title and message.
    const double theirs = barsMs([] {
        auto *bar = new QWidget;
        auto *row = new QHBoxLayout(bar);
        for (int i = 0; i < 8; ++i) {
            auto *step = new QWidget;
            auto *column = new QVBoxLayout(step);
            column->addWidget(new QLabel(QString::number(i + 1)));
            column->addWidget(new QLabel(QStringLiteral("Step %1").arg(i + 1)));
            column->addWidget(new QLabel(QStringLiteral("What step %1 does").arg(i + 1)));
            row->addWidget(step);
        }
        return bar;
    });
    Bench::report(QStringLiteral("20 CFancyStepBar of 8 steps added one by one, shown"), ours,
                  QStringLiteral("8 QWidget with three QLabel each in a row"), theirs, kGoal);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString sheet;
    if (!Tovalin::InitResourceWithMark(QStringLiteral(TOVALIN_SAMPLE_BUNDLE), {}, sheet, false)) {
        std::fprintf(stderr, "bench_navigation: the sample bundle did not register\n");
        return 1;
    }
    qApp->setStyleSheet(Tovalin::TransStyleSheetMark(sheet, true));
    benchCrumb();
    benchAnchorBar();
    benchStepBar();
    return 0;
}
