/*
 * Turns presses on two buttons inside a spin box into calls of the step function the box supplied.
 * Presses start a timer per direction, and both its timeouts and the final click end in stepUp or
 * stepDown. The enabled state is worked out from the edit's text and the limits, which are asked
 * for anew at each update, so updateButtonState has to run again after a range change.
 */
#include "charts/SpinBoxButtons.h"

#include "Button/IconPushButton.h"
#include "widgets/ForbiddenCursorGuard.h"

#include <QtCore/QTimer>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

namespace Tovalin {

namespace {
const int kRepeatInterval = 300;
const QSize kButtonSize(24, 12);

CIconPushButton *makeButton(QWidget *box, const QString &name)
{
    auto *button = new CIconPushButton(box);
    button->setFixedSize(kButtonSize);
    button->setObjectName(name);
    button->setIconSize(kButtonSize);
    return button;
}
} // namespace

CSpinBoxButtons::CSpinBoxButtons(QAbstractSpinBox *box, QLineEdit *edit, std::function<void(int)> step,
                                 std::function<double()> minimum, std::function<double()> maximum)
    : QObject(box)
    , m_box(box)
    , m_edit(edit)
    , m_step(std::move(step))
    , m_minimum(std::move(minimum))
    , m_maximum(std::move(maximum))
    , m_pUpBtn(makeButton(box, QStringLiteral("m_SpinUpButton")))
    , m_pDownBtn(makeButton(box, QStringLiteral("m_SpinDownButton")))
    , m_pBtnLayout(new QVBoxLayout)
    , m_pUpTimer(nullptr)
    , m_pDownTimer(nullptr)
{
    m_pBtnLayout->setSpacing(0);
    m_pBtnLayout->setContentsMargins(4, 4, 4, 4);
    // The stretches above and below keep the pair centred in the height of the field.
    m_pBtnLayout->addStretch();
    m_pBtnLayout->addWidget(m_pUpBtn, 0, Qt::AlignRight);
    m_pBtnLayout->addWidget(m_pDownBtn, 0, Qt::AlignRight);
    m_pBtnLayout->addStretch();
    box->setLayout(m_pBtnLayout);

    // A click is reported on release, so a short press steps once. Held for 700 ms, the button
    // steps at 300 and 600 ms and once more on release.
    connect(m_pUpBtn, &QPushButton::clicked, this, &CSpinBoxButtons::stepUp);
    connect(m_pUpBtn, &QPushButton::pressed, this, [this] { startRepeat(m_pUpTimer, &CSpinBoxButtons::stepUp); });
    connect(m_pUpBtn, &QPushButton::released, this, [this] { m_pUpTimer->stop(); });
    connect(m_pDownBtn, &QPushButton::clicked, this, &CSpinBoxButtons::stepDown);
    connect(m_pDownBtn, &QPushButton::pressed, this,
            [this] { startRepeat(m_pDownTimer, &CSpinBoxButtons::stepDown); });
    connect(m_pDownBtn, &QPushButton::released, this, [this] { m_pDownTimer->stop(); });
    // Already calls the limit functions, so the box must be able to answer them during this
    // constructor.
    updateButtonState();
}

CSpinBoxButtons::~CSpinBoxButtons() = default;

CIconPushButton *CSpinBoxButtons::upButton() const { return m_pUpBtn; }
CIconPushButton *CSpinBoxButtons::downButton() const { return m_pDownBtn; }
QTimer *CSpinBoxButtons::upTimer() const { return m_pUpTimer; }
QTimer *CSpinBoxButtons::downTimer() const { return m_pDownTimer; }

void CSpinBoxButtons::startRepeat(QTimer *&timer, void (CSpinBoxButtons::*step)())
{
    // The reference lets the new timer land in the member. It is made and connected on the first
    // press only; connecting again would double the steps.
    if (!timer) {
        timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, step);
    }
    timer->start(kRepeatInterval);
}

// A button that went out of sight (the box was hidden while it was held)
// stops its repeat clock instead of stepping on.
void CSpinBoxButtons::stepUp()
{
    if (m_pUpBtn->isVisible())
        m_step(1);
    else if (m_pUpTimer && m_pUpTimer->isActive())
        m_pUpTimer->stop();
}

void CSpinBoxButtons::stepDown()
{
    if (m_pDownBtn->isVisible())
        m_step(-1);
    else if (m_pDownTimer && m_pDownTimer->isActive())
        m_pDownTimer->stop();
}

void CSpinBoxButtons::updateButtonState()
{
    if (!m_edit)
        return;
    bool ok = false;
    double typed = m_edit->text().toDouble(&ok);
    // With limits 0 and 100, "100" greys out the up button, and unreadable text counts as 0 and
    // greys out the down button.
    if (!ok)
        typed = 0.0;
    m_pUpBtn->setEnabled(!(typed >= m_maximum()));
    m_pDownBtn->setEnabled(!(m_minimum() >= typed));
}

void CSpinBoxButtons::updateAlignment()
{
    m_box->setAlignment(m_box->layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
}

void CSpinBoxButtons::follow(const std::function<void(const QString &)> &edited)
{
    // The lambda holds its own copy of edited, so the caller's function may be a temporary. Call
    // follow once per box: a second call would report each edit twice.
    connect(m_edit, &QLineEdit::textChanged, this, [this, edited](const QString &text) {
        updateButtonState();
        edited(text);
    });
    updateAlignment();
    new CForbiddenCursorGuard(m_box);
}

} // namespace Tovalin
