/*
 * Arranges steps in a row or column, keeps their numbering and current selection, and paints the
 * lines between them. Settings are stored in the bar and passed on to the existing steps, and
 * createStep applies the stored values to new ones. Clicks and the select methods both arrive in
 * on_selectStep, which accepts or refuses the selection and reports accepted ones to the host.
 * After the list changes, steps are renumbered where needed, laid out again and brought to a
 * common height, in that order.
 */
#include "navigation/FancyStepBar.h"

#include "navigation/FancyStep.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace Tovalin {

CFancyStepBar::CFancyStepBar(QWidget *parent)
    : QWidget(parent)
{
}

CFancyStepBar::~CFancyStepBar()
{
    // Deleting a step also removes it from the bar's children, so the base destructor does not
    // meet it again.
    qDeleteAll(m_steps);
    m_steps.clear();
}

// The step becomes a child of the bar but is not yet in m_steps; the caller puts it there.
CFancyStep *CFancyStepBar::createStep(int index, const QString &title, const QString &message)
{
    auto *step = new CFancyStep(this);
    if (m_iconStepEnabled) {
        // The size goes first, as setIconStep sizes the icon label from it.
        step->setIconSize(m_iconSize);
        step->setIconStep(true, m_orderMode);
    } else {
        step->setOrderMode(m_orderMode);
    }
    step->setDirection(m_direction);
    step->setIndex(index);
    step->setContent(title, message);
    step->setMessageEnable(m_messageEnabled);
    step->setSelectEnable(m_selectEnabled);
    step->setFixedWidth(m_stepWidth);
    connect(step, &CFancyStep::selectStep, this, &CFancyStepBar::on_selectStep);
    return step;
}

int CFancyStepBar::addStep(const QString &title, const QString &message)
{
    // The old count is the new step's index, so no renumbering is needed.
    CFancyStep *step = createStep(m_steps.size(), title, message);
    m_steps.append(step);
    setStepsLayout();
    setStepsFixHeight();
    return step->index();
}

void CFancyStepBar::insertStep(int index, const QString &title, const QString &message)
{
    if (!isValid(index))
        return;
    m_steps.insert(index, createStep(index, title, message));
    // The new step already carries its index. Inserting at 1 among three steps turns the old 1 and
    // 2 into 2 and 3.
    renumberFrom(index + 1);
    resetStepStatusPixMap();
    setStepsLayout();
    setStepsFixHeight();
}

void CFancyStepBar::removeAt(int index)
{
    if (!isValid(index))
        return;
    // Deleting the step also takes it out of the current layout. Its followers have moved down by
    // one, so renumbering starts at index itself.
    delete m_steps.takeAt(index);
    renumberFrom(index);
    resetStepStatusPixMap();
    setStepsLayout();
    setStepsFixHeight();
    update();
}

void CFancyStepBar::renumberFrom(int index)
{
    for (int i = index; i < m_steps.size(); ++i)
        m_steps.at(i)->setIndex(i);
}

void CFancyStepBar::setStepTitle(int index, const QString &title)
{
    if (!isValid(index))
        return;
    m_steps.at(index)->setTitle(title);
    // All steps share the height of the tallest, so a new text in one can change them all.
    setStepsFixHeight();
}

void CFancyStepBar::setStepMessage(int index, const QString &message)
{
    if (!isValid(index))
        return;
    m_steps.at(index)->setMessage(message);
    setStepsFixHeight();
}

void CFancyStepBar::setStepContent(int index, const QString &title, const QString &message)
{
    if (!isValid(index))
        return;
    m_steps.at(index)->setContent(title, message);
    setStepsFixHeight();
}

void CFancyStepBar::setStepIcon(int index, const QString &normal, const QString &succeeded, const QString &wrong,
                                const QString &selected)
{
    if (isValid(index))
        m_steps.at(index)->setIcons(normal, succeeded, wrong, selected);
}

void CFancyStepBar::setStepStatus(int index, StepStatus status)
{
    if (!isValid(index))
        return;
    // In ordered mode a step's status can change only once the step before it has succeeded: step
    // 2 is ignored until step 1 is StepSucc. Step 0 has no such condition.
    if (m_orderMode == StepOrdered && index >= 1 && m_steps.at(index - 1)->status() != StepSucc)
        return;
    m_steps.at(index)->setStatus(status);
    // The line leading to a step is coloured by that step's status and painted by the bar.
    update();
}

StepStatus CFancyStepBar::getStepStatus(int index) const
{
    // A rejected index also gives StepNotStart, so the result does not tell the two cases apart.
    return isValid(index) ? m_steps.at(index)->status() : StepNotStart;
}

// Runs after the step has already marked itself selected, so refusing means deselecting it again.
void CFancyStepBar::on_selectStep(int nIndex)
{
    if (!isValid(nIndex))
        return;
    if (m_orderMode == StepOrdered) {
        // StepNotStart does not block. With StepSucc, StepWrong, StepNotStart, selecting step 2
        // stops at step 1: step 2 is deselected and selectStep is not emitted.
        for (int i = 0; i < nIndex; ++i) {
            const StepStatus status = m_steps.at(i)->status();
            if (status == StepStart || status == StepWrong) {
                // An earlier step is still open: the selection stays where it was.
                m_steps.at(nIndex)->deselect();
                return;
            }
        }
    }
    // deselect emits nothing, so this loop does not lead back into this slot.
    for (int i = 0; i < m_steps.size(); ++i) {
        if (i != nIndex)
            m_steps.at(i)->deselect();
    }
    m_currentStep = nIndex;
    resetStepStatusPixMap();
    emit selectStep(nIndex);
    update();
}

void CFancyStepBar::selectIndex(int index)
{
    if (!isValid(index))
        return;
    m_currentStep = index;
    m_steps.at(index)->select();
}

// m_currentStep is left to on_selectStep, so a refused move keeps the old position. Past the last
// step nothing happens.
void CFancyStepBar::selectNextStep()
{
    if (isValid(m_currentStep + 1))
        m_steps.at(m_currentStep + 1)->select();
}

void CFancyStepBar::selectPreStep()
{
    if (m_currentStep >= 1 && isValid(m_currentStep - 1))
        m_steps.at(m_currentStep - 1)->select();
}

void CFancyStepBar::setStepDirection(StepDirection direction)
{
    // Values outside the enumeration are ignored, as the steps would treat them as vertical.
    if (direction != StepHorizontal && direction != StepVertical)
        return;
    m_direction = direction;
    for (CFancyStep *step : qAsConst(m_steps))
        step->setDirection(direction);
}

void CFancyStepBar::setStepOrderMode(StepOrderMode mode)
{
    if (mode != StepOrdered && mode != StepUnordered)
        return;
    m_orderMode = mode;
    for (CFancyStep *step : qAsConst(m_steps))
        step->setOrderMode(mode);
}

void CFancyStepBar::setStepWidth(int width)
{
    m_stepWidth = width;
    for (CFancyStep *step : qAsConst(m_steps))
        step->setFixedWidth(width);
}

// The spacing is a wish: setStepsLayout raises it to the least value the arrangement allows.
void CFancyStepBar::setStepSpacing(int spacing)
{
    m_stepSpacing = spacing;
    setStepsLayout();
}

void CFancyStepBar::setIconSize(int size)
{
    m_iconSize = size;
    for (CFancyStep *step : qAsConst(m_steps))
        step->setIconSize(size);
}

void CFancyStepBar::setIconStepEnable(bool enable)
{
    m_iconStepEnabled = enable;
    for (CFancyStep *step : qAsConst(m_steps)) {
        // Size before mode, as in createStep.
        step->setIconSize(m_iconSize);
        step->setIconStep(enable, m_orderMode);
    }
}

void CFancyStepBar::setMessageEnable(bool enable)
{
    m_messageEnabled = enable;
    for (CFancyStep *step : qAsConst(m_steps))
        step->setMessageEnable(enable);
    setStepsFixHeight();
}

void CFancyStepBar::setSelectStepEnable(bool enable)
{
    m_selectEnabled = enable;
    for (CFancyStep *step : qAsConst(m_steps))
        step->setSelectEnable(enable);
}

void CFancyStepBar::setStepsLayout()
{
    if (m_steps.isEmpty())
        return;
    // The raised value is stored: a spacing of 10 becomes 24, except for vertical dots, where 8 is
    // enough.
    const int least = (m_direction == StepVertical && m_orderMode == StepUnordered) ? 8 : 24;
    m_stepSpacing = qMax(m_stepSpacing, least);
    // The old layout must go before a new one can be installed; the steps belong to the bar and
    // stay.
    delete layout();
    QBoxLayout *box = m_direction == StepHorizontal ? static_cast<QBoxLayout *>(new QHBoxLayout(this))
                                                    : static_cast<QBoxLayout *>(new QVBoxLayout(this));
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(m_stepSpacing);
    for (int i = 0; i < m_steps.size(); ++i) {
        // Stretches between the steps, not around them, spread spare room evenly into the gaps.
        if (i > 0)
            box->addStretch();
        box->addWidget(m_steps.at(i));
    }
}

// Two passes, because the common height is known only after all steps are measured: heights of 60
// and 84 give 84 for both.
void CFancyStepBar::setStepsFixHeight()
{
    int tallest = 0;
    for (CFancyStep *step : qAsConst(m_steps)) {
        // Measured with the theme's fonts, and with wrapped messages at the step's width.
        step->ensurePolished();
        // Lifts the fixed height left by the previous run before measuring again.
        step->setMinimumHeight(0);
        step->setMaximumHeight(QWIDGETSIZE_MAX);
        int height = step->sizeHint().height();
        if (step->hasHeightForWidth())
            height = qMax(height, step->heightForWidth(m_stepWidth));
        tallest = qMax(tallest, height);
    }
    for (CFancyStep *step : qAsConst(m_steps))
        step->setFixedHeight(tallest);
}

void CFancyStepBar::resetStepStatusPixMap()
{
    for (CFancyStep *step : qAsConst(m_steps))
        step->refreshLook();
}

// Joins each step to the next, from the geometry the layout gave them.
void CFancyStepBar::paintEvent(QPaintEvent *)
{
    if (m_steps.size() < 2)
        return;
    QPainter painter(this);
    QPen pen;
    pen.setWidth(1);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const int halfStep = m_stepWidth / 2;
    const int icon = m_iconSize;
    const int halfIcon = icon / 2;
    for (int i = 0; i + 1 < m_steps.size(); ++i) {
        const QRect a = m_steps.at(i)->geometry();
        const QRect b = m_steps.at(i + 1)->geometry();
        // The later step decides the colour: a line counts as reached once the step it leads to
        // has left StepNotStart.
        pen.setColor(m_steps.at(i + 1)->status() != StepNotStart ? m_startLineColor : m_notStartLineColor);
        painter.setPen(pen);
        if (m_iconStepEnabled) {
            // With host icons the offsets follow the icon size, keeping a gap of about 8 pixels at
            // both ends.
            if (m_direction == StepHorizontal) {
                const int y = a.top() + halfIcon;
                if (rightToLeft)
                    painter.drawLine(a.left() + halfStep - halfIcon - 9, y, b.left() + halfStep + halfIcon + 8, y);
                else
                    painter.drawLine(a.right() - halfStep + 9 + halfIcon, y, b.right() - halfStep - halfIcon - 8, y);
            } else {
                const int xa = rightToLeft ? a.left() + a.width() - halfIcon : a.left() + halfIcon;
                const int xb = rightToLeft ? b.left() + b.width() - halfIcon : b.left() + halfIcon;
                painter.drawLine(xa, a.top() + 8 + icon, xb, b.top() - 8);
            }
            continue;
        }
        const bool unordered = m_orderMode == StepUnordered;
        if (m_direction == StepHorizontal) {
            // Half of the 12 pixel dot or the 28 pixel circle, so the line runs through its
            // centre.
            const int y = a.top() + (unordered ? 6 : 14);
            // Offsets from the step's middle. With a step width of 160 and steps at x 0 and 184,
            // an ordered line runs from 159 - 80 + 23 = 102 to 343 - 80 - 22 = 241, leaving 8
            // pixels free beside circles that end at 93 and start at 250. Dots get no gap.
            const int from = unordered ? 7 : 23;
            const int to = unordered ? 6 : 22;
            if (rightToLeft)
                painter.drawLine(a.right() - halfStep - from, y, b.right() - halfStep + to, y);
            else
                painter.drawLine(a.right() - halfStep + from, y, b.right() - halfStep - to, y);
        } else {
            const int inset = unordered ? 6 : 14;
            const int xa = rightToLeft ? a.left() + a.width() - inset : a.left() + inset;
            const int xb = rightToLeft ? b.left() + b.width() - inset : b.left() + inset;
            // A circle fills rows 0 to 27 of its step, so the line starts at 36 and stops 8 above
            // the next step. A dot fills rows 4 to 15, so the line starts at 16 and ends at row 3
            // of the next step, touching both dots.
            painter.drawLine(xa, a.top() + (unordered ? 16 : 36), xb, b.top() + (unordered ? 3 : -8));
        }
    }
}

} // namespace Tovalin
