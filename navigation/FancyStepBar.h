/*
 * Declares a widget that keeps its steps in one list and addresses them by zero-based index. The
 * per-step setters and the selection calls take that index, and isValid() defines which ones
 * exist. m_currentStep is the shared selection state and starts at -1, before any step is current.
 * Layout settings start from the defaults in the private section and change through the setters.
 * The colours are Qt properties, so a style sheet can set them as qproperty- entries under their
 * m_ names.
 */
#pragma once

#include "foundation/Global.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

namespace Tovalin {

// A forward declaration is enough because this header only handles pointers to the step item; code
// that calls into an item needs the full type.
class CFancyStep;

enum StepStatus { StepNotStart = 0, StepStart = 1, StepSucc = 2, StepWrong = 3 };
enum StepDirection { StepHorizontal = 0, StepVertical = 1 };
// Ordered: numbered 28-pixel circles, a step waits for the one before it.
// Unordered: 12-pixel dots with hover and press rings, no order rules.
enum StepOrderMode { StepOrdered = 0, StepUnordered = 1 };

// The steps of a wizard as a row or column of step items joined by lines.
class TOVALIN_EXPORT CFancyStepBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor m_notStartLineColor READ notStartLineColor WRITE setNotStartLineColor)
    Q_PROPERTY(QColor m_startLineColor READ startLineColor WRITE setStartLineColor)
    Q_PROPERTY(QColor m_notStartCircleLineColor READ notStartCircleLineColor WRITE setNotStartCircleLineColor)
    Q_PROPERTY(QColor m_startCirclelineColor READ startCirclelineColor WRITE setStartCirclelineColor)
    Q_PROPERTY(QColor m_hoverCirclelineColor READ hoverCirclelineColor WRITE setHoverCirclelineColor)
    Q_PROPERTY(QColor m_pressCirclelineColor READ pressCirclelineColor WRITE setPressCirclelineColor)
    Q_PROPERTY(QColor m_succHoverCirclelineColor READ succHoverCirclelineColor WRITE setSuccHoverCirclelineColor)
    Q_PROPERTY(QColor m_succPressCirclelineColor READ succPressCirclelineColor WRITE setSuccPressCirclelineColor)
    Q_PROPERTY(QColor m_selectCircleColor READ selectCircleColor WRITE setSelectCircleColor)
public:
    explicit CFancyStepBar(QWidget *parent = nullptr);
    ~CFancyStepBar() override;

    // The message can be left out; m_messageEnabled also starts false, so messages are opt-in
    // through setMessageEnable().
    int addStep(const QString &title, const QString &message = QString());
    void insertStep(int index, const QString &title, const QString &message = QString());
    void removeAt(int index);
    void setStepTitle(int index, const QString &title);
    void setStepMessage(int index, const QString &message);
    void setStepContent(int index, const QString &title, const QString &message);
    void setStepIcon(int index, const QString &normal, const QString &succeeded, const QString &wrong,
                     const QString &selected);
    void setStepStatus(int index, StepStatus status);
    StepStatus getStepStatus(int index) const;

    void selectIndex(int index);
    void selectNextStep();
    void selectPreStep();
    // Returns -1 before a step becomes current, so check the result before using it as an index.
    int getCurrentSelStep() const { return m_currentStep; }
    int getStepSize() const { return m_steps.size(); }

    void setStepDirection(StepDirection direction);
    void setStepOrderMode(StepOrderMode mode);
    void setStepWidth(int width);
    void setStepSpacing(int spacing);
    int stepSpacing() const { return m_stepSpacing; }
    void setIconSize(int size);
    void setIconStepEnable(bool enable);
    void setMessageEnable(bool enable);
    // Selection starts disabled, see m_selectEnabled.
    void setSelectStepEnable(bool enable);

    QColor notStartLineColor() const { return m_notStartLineColor; }
    // The colour setters only store the value and request no repaint; call update() after changing
    // colours on a visible bar when the change must show at once.
    void setNotStartLineColor(const QColor &color) { m_notStartLineColor = color; }
    QColor startLineColor() const { return m_startLineColor; }
    void setStartLineColor(const QColor &color) { m_startLineColor = color; }
    QColor notStartCircleLineColor() const { return m_notStartCircleLineColor; }
    void setNotStartCircleLineColor(const QColor &color) { m_notStartCircleLineColor = color; }
    QColor startCirclelineColor() const { return m_startCirclelineColor; }
    void setStartCirclelineColor(const QColor &color) { m_startCirclelineColor = color; }
    QColor hoverCirclelineColor() const { return m_hoverCirclelineColor; }
    void setHoverCirclelineColor(const QColor &color) { m_hoverCirclelineColor = color; }
    QColor pressCirclelineColor() const { return m_pressCirclelineColor; }
    void setPressCirclelineColor(const QColor &color) { m_pressCirclelineColor = color; }
    QColor succHoverCirclelineColor() const { return m_succHoverCirclelineColor; }
    void setSuccHoverCirclelineColor(const QColor &color) { m_succHoverCirclelineColor = color; }
    QColor succPressCirclelineColor() const { return m_succPressCirclelineColor; }
    void setSuccPressCirclelineColor(const QColor &color) { m_succPressCirclelineColor = color; }
    QColor selectCircleColor() const { return m_selectCircleColor; }
    void setSelectCircleColor(const QColor &color) { m_selectCircleColor = color; }

signals:
    void selectStep(int index);
    void preStepDoSucc(bool bPreStepSuc);

public slots:
    void on_selectStep(int nIndex);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // With 3 steps the indices 0 to 2 pass and 3 fails; an empty bar rejects every index, and the
    // initial m_currentStep of -1 fails too.
    bool isValid(int index) const { return index >= 0 && index < m_steps.size(); }
    CFancyStep *createStep(int index, const QString &title, const QString &message);
    void renumberFrom(int index);
    void setStepsLayout();
    void setStepsFixHeight();
    void resetStepStatusPixMap();

    // The position in this list is the step index. It holds plain pointers, so taking an entry out
    // does not delete the item.
    QList<CFancyStep *> m_steps;
    bool m_messageEnabled = false;
    int m_stepSpacing = 24;
    int m_stepWidth = 120;
    StepDirection m_direction = StepHorizontal;
    StepOrderMode m_orderMode = StepOrdered;
    // -1 means no current step; it is deliberately outside the range isValid() accepts.
    int m_currentStep = -1;
    bool m_selectEnabled = false;
    bool m_iconStepEnabled = false;
    // Starts at the 28 pixels of the ordered circle.
    int m_iconSize = 28;
    // The colours have no initialiser here, and a default QColor is invalid, so they need a value
    // from a style sheet or a setter before they mean anything.
    QColor m_notStartLineColor;
    QColor m_startLineColor;
    QColor m_notStartCircleLineColor;
    QColor m_startCirclelineColor;
    QColor m_selectCircleColor;
    QColor m_hoverCirclelineColor;
    QColor m_pressCirclelineColor;
    QColor m_succHoverCirclelineColor;
    QColor m_succPressCirclelineColor;
};

} // namespace Tovalin
