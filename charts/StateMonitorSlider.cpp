/*
 * Builds a meter with its two labels on demand and feeds it percentages. SetInit has to come
 * first, as it creates the parts the other methods work on; they test their pointers and return
 * when a part is absent. Each value passes through OnUpdateStateMonitor, which sets the label and
 * the meter together.
 */
#include "charts/StateMonitorSlider.h"

#include "Label/Label.h"
#include "charts/FancyFrame.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QSpacerItem>

namespace Tovalin {

namespace {
const int kLineHeight = 16;
} // namespace

CStateMonitorSlider::CStateMonitorSlider(QWidget *parent)
    : CWidget(parent)
    , m_pFrame(nullptr)
    , m_pStateLabel(nullptr)
    , m_pTitleLabel(nullptr)
    , m_pTopSpacer(nullptr)
    , m_pBottomSpacer(nullptr)
{
}

CStateMonitorSlider::~CStateMonitorSlider() = default;

void CStateMonitorSlider::SetInit(InitStyle style)
{
    // The frame pointer doubles as the mark that the parts exist. A second layout cannot be set on
    // the widget, so a repeated call only warns.
    if (m_pFrame) {
        qWarning("CStateMonitorSlider::SetInit: already built");
        return;
    }
    if (style == InitVertical) {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        m_pTitleLabel = new CLabel(this);
        m_pTitleLabel->setObjectName(QStringLiteral("m_pTitleLabel"));
        m_pTitleLabel->setAlignment(Qt::AlignCenter);
        m_pTitleLabel->setFixedHeight(kLineHeight);
        // The layout takes ownership of both spacers; the members stay as handles for SetInterval,
        // which replaces these 10-pixel gaps.
        m_pTopSpacer = new QSpacerItem(10, 10, QSizePolicy::Preferred, QSizePolicy::Fixed);
        m_pFrame = new CFancyFrame(this);
        m_pFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        m_pBottomSpacer = new QSpacerItem(10, 10, QSizePolicy::Preferred, QSizePolicy::Fixed);
        m_pStateLabel = new CLabel(this);
        m_pStateLabel->setObjectName(QStringLiteral("m_pStateLabel"));
        m_pStateLabel->setAlignment(Qt::AlignCenter);
        m_pStateLabel->setFixedHeight(kLineHeight);
        layout->addWidget(m_pTitleLabel);
        layout->addItem(m_pTopSpacer);
        layout->addWidget(m_pFrame);
        layout->addItem(m_pBottomSpacer);
        layout->addWidget(m_pStateLabel);
    } else if (style == InitHorizontal) {
        // This form makes no spacers and gives the labels no object names, so style rules bound to
        // those names match only the vertical form.
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(10, 0, 0, 0);
        layout->setSpacing(20);
        m_pTitleLabel = new CLabel(this);
        m_pFrame = new CFancyFrame(this);
        m_pStateLabel = new CLabel(this);
        layout->addWidget(m_pTitleLabel);
        layout->addWidget(m_pFrame);
        layout->addWidget(m_pStateLabel);
    }
}

void CStateMonitorSlider::SetTitle(const QString &title)
{
    if (m_pTitleLabel)
        m_pTitleLabel->setText(title);
}

void CStateMonitorSlider::HideTitle()
{
    if (m_pTitleLabel)
        m_pTitleLabel->hide();
}

// Null until SetInit has built the parts.
CFancyFrame *CStateMonitorSlider::GetFrame() const { return m_pFrame; }
CLabel *CStateMonitorSlider::GetStateLabel() const { return m_pStateLabel; }
CLabel *CStateMonitorSlider::GetTitleLabel() const { return m_pTitleLabel; }

void CStateMonitorSlider::SetGradientParams(QVector<GradientParam> &params)
{
    if (m_pFrame)
        m_pFrame->SetGradientParams(params);
}

void CStateMonitorSlider::SetInterval(const int &top, const int &bottom)
{
    // The spacers exist in the vertical form only, so a horizontal meter ignores the call.
    if (!m_pFrame || !m_pTopSpacer || !m_pBottomSpacer)
        return;
    m_pTopSpacer->changeSize(m_pFrame->width(), top, QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pBottomSpacer->changeSize(m_pFrame->width(), bottom, QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void CStateMonitorSlider::OnUpdateStateMonitor(double iValue)
{
    if (!m_pFrame || !m_pStateLabel)
        return;
    // NaN compares false both ways: treat it as empty.
    const double value = (iValue >= 0.0) ? qMin(iValue, 100.0) : 0.0;
    // 45.56 shows as "45.6 %" while the meter gets 45, since the cast cuts the fraction. 250 gives
    // "100.0 %" and -3 gives "0.0 %".
    m_pStateLabel->setText(QStringLiteral("%1 %").arg(value, 0, 'f', 1));
    m_pFrame->SetValue(int(value));
    // Paints at once instead of queueing an update, so this must not be called from within
    // painting.
    m_pFrame->repaint();
}

} // namespace Tovalin
