/*
 * Lets the user type numbers outside the range and corrects them late: validate checks only the
 * form of the text, and pullIntoRange applies the limits on Enter or focus loss. Stepping and the
 * greying of the buttons run through CSpinBoxButtons, which gets the step and the limits as
 * functions.
 */
#include "charts/SpinBox.h"

#include "charts/SpinBoxButtons.h"

#include <QtCore/QRegExp>
#include <QtGui/QKeyEvent>
#include <QtGui/QRegExpValidator>
#include <QtWidgets/QLineEdit>

#include <limits>

namespace Tovalin {

CSpinBox::CSpinBox(QWidget *parent)
    : QSpinBox(parent)
    , m_pButtons(nullptr)
{
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pButtons = new CSpinBoxButtons(
        this, lineEdit(),
        [this](int direction) {
            // The sum is taken in 64 bits: one step up from 2147483647 would overflow an int
            // before the clamp.
            const qint64 next = qint64(value()) + qint64(direction) * singleStep();
            setValue(int(qBound<qint64>(minimum(), next, maximum())));
        },
        [this] { return double(minimum()); }, [this] { return double(maximum()); });
    connect(this, QOverload<int>::of(&QSpinBox::valueChanged), this, [this] { onValueChanged(text()); });
    m_pButtons->follow([this](const QString &text) { emit textChanged(text); });
    installEventFilter(this);
}

CSpinBox::~CSpinBox() = default;

CIconPushButton *CSpinBox::upButton() const { return m_pButtons->upButton(); }
CIconPushButton *CSpinBox::downButton() const { return m_pButtons->downButton(); }
CSpinBoxButtons *CSpinBox::buttons() const { return m_pButtons; }

void CSpinBox::onValueChanged(QString)
{
    updateButtonState();
}

void CSpinBox::updateButtonState()
{
    if (m_pButtons)
        m_pButtons->updateButtonState();
}

bool CSpinBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::LayoutDirectionChange && m_pButtons)
        m_pButtons->updateAlignment();
    return QSpinBox::eventFilter(watched, event);
}

void CSpinBox::keyPressEvent(QKeyEvent *event)
{
    // Runs before the base class handles the key, so the text is read as the user left it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        pullIntoRange();
    QSpinBox::keyPressEvent(event);
}

void CSpinBox::focusOutEvent(QFocusEvent *event)
{
    pullIntoRange();
    QSpinBox::focusOutEvent(event);
}

QValidator::State CSpinBox::validate(QString &input, int &pos) const
{
    // An empty field or a lone "-" is intermediate, so typing can go on; a letter is invalid and
    // refused.
    static const QRegExp digits(QStringLiteral("^-?[0-9]+$"));
    QRegExpValidator validator(digits);
    return validator.validate(input, pos);
}

void CSpinBox::pullIntoRange()
{
    if (!lineEdit())
        return;
    const QString typed = lineEdit()->text();
    bool ok = false;
    qint64 number = typed.toLongLong(&ok, 10);
    if (!ok) {
        // Digits too long for any integer still lie past the matching limit.
        static const QRegExp digits(QStringLiteral("^-?[0-9]+$"));
        // Twenty nines do not fit qint64, yet must lead to the maximum, not to 0. Text without
        // digits, such as "-", counts as 0 and is then held against the limits too.
        if (digits.exactMatch(typed))
            number = typed.startsWith(QLatin1Char('-')) ? std::numeric_limits<qint64>::min()
                                                        : std::numeric_limits<qint64>::max();
        else
            number = 0;
    }
    CSpinBoxButtons::pullIntoRange(this, number);
}

} // namespace Tovalin
