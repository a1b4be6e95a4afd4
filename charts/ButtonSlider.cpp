/*
 * Builds a row of minus button, slider and plus button, and turns clicks and holds into slider
 * steps. A press starts the repeat timer of its direction and the release stops it; timer ticks
 * and the clicked signal both end in step, which moves the slider by its own singleStep. The two
 * timers are made on the first press and reused.
 */
#include "charts/ButtonSlider.h"

#include "Button/IconPushButton.h"
#include "charts/Slider.h"

#include <QtCore/QTimer>
#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>

namespace Tovalin {

namespace {
const int kRepeatInterval = 100;
}

CButtonSlider::CButtonSlider(QWidget *parent)
    : QFrame(parent)
{
    InitUI();
}

CButtonSlider::~CButtonSlider() = default;

void CButtonSlider::InitUI()
{
    // InitUI is public, so a later call must not create a second set of children or connect the
    // buttons twice.
    if (m_pSlider)
        return; // built once
    const int h = height();
    m_pSlider = new CSlider(Qt::Horizontal, this);
    m_pSlider->setFixedHeight(h);
    m_pSlider->SetToolTipVisible(true);

    auto makeButton = [this, h](const QString &icon) {
        auto *button = new CIconPushButton(this);
        button->setIcon(QIcon(icon));
        button->setIconSize(QSize(24, 24));
        button->setFixedSize(h, h);
        return button;
    };
    m_pAddBtn = makeButton(QStringLiteral(":/GuiPublic/Common/common_add.svg"));
    m_pMinusBtn = makeButton(QStringLiteral(":/GuiPublic/Common/common_minus.svg"));

    m_pLayout = new QHBoxLayout;
    m_pLayout->setSpacing(2);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->addWidget(m_pMinusBtn);
    m_pLayout->addWidget(m_pSlider);
    m_pLayout->addWidget(m_pAddBtn);
    m_pLayout->setGeometry(QRect(0, 0, width(), height()));
    setLayout(m_pLayout);

    // Qt emits released before clicked, so the timer has stopped when the click adds its step. A
    // short click steps once; a hold of 350 ms gives at most three timer steps and one more on
    // release.
    connect(m_pAddBtn, &QPushButton::clicked, this, &CButtonSlider::UpBtnChanged);
    connect(m_pAddBtn, &QPushButton::pressed, this, &CButtonSlider::UpBtnPressed);
    connect(m_pAddBtn, &QPushButton::released, this, &CButtonSlider::UpBtnReleased);
    connect(m_pMinusBtn, &QPushButton::clicked, this, &CButtonSlider::DownBtnChanged);
    connect(m_pMinusBtn, &QPushButton::pressed, this, &CButtonSlider::DownBtnPressed);
    connect(m_pMinusBtn, &QPushButton::released, this, &CButtonSlider::DownBtnReleased);
}

CSlider *CButtonSlider::GetSlider()
{
    return m_pSlider;
}

CIconPushButton *CButtonSlider::GetAddBtn()
{
    return m_pAddBtn;
}

CIconPushButton *CButtonSlider::GetMinusBtn()
{
    return m_pMinusBtn;
}

void CButtonSlider::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    if (!m_pSlider || !m_pAddBtn || !m_pMinusBtn)
        return;
    m_pLayout->setGeometry(QRect(0, 0, width(), height()));
    // The buttons stay square at the new height.
    m_pAddBtn->setFixedSize(height(), height());
    m_pMinusBtn->setFixedSize(height(), height());
}

void CButtonSlider::step(int direction)
{
    // setValue keeps the result within the slider's range, so a step at either end changes
    // nothing. With a singleStep of 5, a value of 40 goes to 45 or 35.
    if (m_pSlider)
        m_pSlider->setValue(m_pSlider->value() + direction * m_pSlider->singleStep());
}

// The timer is passed as a reference to the pointer, so the new object lands in the caller's
// member.
void CButtonSlider::startRepeat(QTimer *&timer, void (CButtonSlider::*stepper)())
{
    if (!timer) {
        timer = new QTimer(this);
        // Never early: a hold of t ms gives at most t / 100 repeats.
        timer->setTimerType(Qt::PreciseTimer);
        // Connected only on creation; connecting at each press would multiply the steps per tick.
        connect(timer, &QTimer::timeout, this, stepper);
    }
    timer->start(kRepeatInterval);
}

void CButtonSlider::UpBtnPressed()
{
    startRepeat(m_pUpTimer, &CButtonSlider::UpBtnChanged);
}

void CButtonSlider::UpBtnReleased()
{
    if (m_pUpTimer)
        m_pUpTimer->stop();
}

void CButtonSlider::UpBtnChanged()
{
    step(1);
}

void CButtonSlider::DownBtnPressed()
{
    startRepeat(m_pDownTimer, &CButtonSlider::DownBtnChanged);
}

void CButtonSlider::DownBtnReleased()
{
    if (m_pDownTimer)
        m_pDownTimer->stop();
}

void CButtonSlider::DownBtnChanged()
{
    step(-1);
}

} // namespace Tovalin
