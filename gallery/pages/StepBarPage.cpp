/*
 * Builds a page with two step bars: a horizontal one that works as an ordered wizard and a
 * vertical one whose steps can be picked freely. Two buttons drive the first bar by writing step
 * states and moving the selection. The bar holds the current step, which the handlers ask for on
 * each click, and its selectStep signal updates the caption.
 */
#include "GalleryPage.h"

#include "Button/PushButton.h"
#include "navigation/FancyStepBar.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

using Gallery::addText;

QWidget *createStepBarPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    addText(QObject::tr("Step bar"), "GalleryTitle", page, layout);
    addText(QObject::tr("An ordered wizard: a step is picked only once the steps before it are done. "
                        "\"Next\" finishes the current step and starts the following one."),
            "GalleryText", page, layout);

    auto *ordered = new CFancyStepBar(page);
    ordered->setMessageEnable(true);
    ordered->setSelectStepEnable(true);
    const QStringList titles{QObject::tr("Device"), QObject::tr("Channels"), QObject::tr("Storage"),
                             QObject::tr("Confirm")};
    for (const QString &title : titles)
        ordered->addStep(title, QObject::tr("Set up the %1").arg(title.toLower()));
    // The first step is marked as started before it is selected, the same order the Next handler
    // uses for later steps.
    ordered->setStepStatus(0, StepStart);
    ordered->selectIndex(0);
    layout->addWidget(ordered);

    // The starting text is written by hand because selectIndex(0) ran before the connection below
    // existed.
    auto *caption = new QLabel(QObject::tr("Step 1 selected"), page);
    QObject::connect(ordered, &CFancyStepBar::selectStep, caption,
                     [caption](int step) { caption->setText(QObject::tr("Step %1 selected").arg(step + 1)); });
    auto *buttons = new QHBoxLayout;
    auto *next = new CPushButton(QObject::tr("Next"), page);
    auto *fail = new CPushButton(QObject::tr("Mark as failed"), page);
    QObject::connect(next, &QPushButton::clicked, ordered, [ordered] {
        const int current = ordered->getCurrentSelStep();
        // A negative index means that no step is selected, so there is nothing to finish.
        if (current < 0)
            return;
        ordered->setStepStatus(current, StepSucc);
        // With four steps, finishing step 1 starts and selects step 2. At step 3 the test is 4 <
        // 4, so the last step is marked done and the selection stays.
        if (current + 1 < ordered->getStepSize()) {
            ordered->setStepStatus(current + 1, StepStart);
            ordered->selectNextStep();
        }
    });
    // The mark lasts until the state is written again: Next sets StepSucc on the current step
    // without looking at what it held.
    QObject::connect(fail, &QPushButton::clicked, ordered,
                     [ordered] { ordered->setStepStatus(ordered->getCurrentSelStep(), StepWrong); });
    buttons->addWidget(next);
    buttons->addWidget(fail);
    buttons->addWidget(caption);
    buttons->addStretch();
    layout->addLayout(buttons);

    addText(QObject::tr("Unordered steps in a column: any step can be picked."), "GalleryText", page, layout);
    auto *unordered = new CFancyStepBar(page);
    unordered->setStepDirection(StepVertical);
    unordered->setStepOrderMode(StepUnordered);
    unordered->setSelectStepEnable(true);
    unordered->setStepWidth(200);
    unordered->setMaximumHeight(180);
    for (const QString &title : {QObject::tr("Overview"), QObject::tr("Events"), QObject::tr("Export")})
        unordered->addStep(title);
    // Shows three situations at once: step 0 done, step 1 selected and step 2 left as it was
    // added.
    unordered->setStepStatus(0, StepSucc);
    unordered->selectIndex(1);
    layout->addWidget(unordered);
    layout->addStretch();
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(175, "Step bar", createStepBarPage);
