/*
 * Replaces Qt's step buttons on a double spin box with those of a CSpinBoxButtons helper, which
 * steps the value and reads the limits through callbacks. Value changes and layout direction
 * changes are passed on to that helper. Enter and focus loss correct the typed number before Qt's
 * own handler runs.
 */
#include "charts/DoubleSpinBox.h"

#include "charts/SpinBoxButtons.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QLineEdit>

namespace Tovalin {

CDoubleSpinBox::CDoubleSpinBox(QWidget *parent)
    : QDoubleSpinBox(parent)
    , m_pButtons(nullptr)
{
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    // The lambdas read the step and the limits when called, not when built, so a later change of
    // either counts from the next call. The direction is a multiplier: -1 with a step of 0.5 takes
    // 2.0 to 1.5.
    m_pButtons = new CSpinBoxButtons(
        this, lineEdit(), [this](int direction) { setValue(value() + direction * singleStep()); },
        [this] { return minimum(); }, [this] { return maximum(); });
    connect(this, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [this] { onValueChanged(text()); });
    m_pButtons->follow([this](const QString &) { emit textChanged(text()); });
    installEventFilter(this);
}

CDoubleSpinBox::~CDoubleSpinBox() = default;

CIconPushButton *CDoubleSpinBox::upButton() const { return m_pButtons->upButton(); }
CIconPushButton *CDoubleSpinBox::downButton() const { return m_pButtons->downButton(); }
CSpinBoxButtons *CDoubleSpinBox::buttons() const { return m_pButtons; }

void CDoubleSpinBox::onValueChanged(QString)
{
    updateButtonState();
}

void CDoubleSpinBox::updateButtonState()
{
    if (m_pButtons)
        m_pButtons->updateButtonState();
}

bool CDoubleSpinBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::LayoutDirectionChange && m_pButtons)
        m_pButtons->updateAlignment();
    return QDoubleSpinBox::eventFilter(watched, event);
}

void CDoubleSpinBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        pullIntoRange();
    QDoubleSpinBox::keyPressEvent(event);
}

void CDoubleSpinBox::focusOutEvent(QFocusEvent *event)
{
    pullIntoRange();
    QDoubleSpinBox::focusOutEvent(event);
}

void CDoubleSpinBox::pullIntoRange()
{
    if (!lineEdit())
        return;
    bool ok = false;
    // Text that does not parse as a number, an empty field included, is handed on as 0.0.
    double number = lineEdit()->text().toDouble(&ok);
    if (!ok)
        number = 0.0;
    CSpinBoxButtons::pullIntoRange(this, number);
}

} // namespace Tovalin
