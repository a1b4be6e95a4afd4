/*
 * Shows a progress fraction on a bar and accepts the dialog once the bar is full.
 * OnProgressChanged stores the fraction and applies it at once, and a timer keeps re-applying it,
 * both through updateBar. A fraction that fills the bar while the dialog is hidden therefore
 * closes it at the first tick after it is shown.
 */
#include "charts/Progress.h"

#include "charts/ProgressBar.h"
#include "foundation/DefaultText_p.h"
#include "ui_Progress.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>

namespace Tovalin {

namespace {
const int kPollInterval = 100;
} // namespace

CProgress::CProgress(QWidget *parent)
    : CBaseDialogWithBottom(parent)
    , m_pUi(new Ui::ProgressUi)
    , m_fPercent(0.0f)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    retranslate();
    SetConfirmBtnVisible(false);
    setFixedSize(374, 184);

    // Signal chained to signal: rejecting the dialog emits SignalCancel, while the accept() in
    // updateBar does not.
    connect(this, SIGNAL(rejected()), this, SIGNAL(SignalCancel()));

    auto *timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &CProgress::OnUpdateBar);
    timer->start(kPollInterval);
}

CProgress::~CProgress()
{
    delete m_pUi;
}

void CProgress::SetProgressText(const QString &text)
{
    m_pUi->pProgressLabel->setText(text);
}

QLabel *CProgress::progressLabel() const { return m_pUi->pProgressLabel; }
CProgressBar *CProgress::progressBar() const { return m_pUi->pProgressBar; }

void CProgress::OnProgressChanged(float fPercent)
{
    m_fPercent = fPercent;
    updateBar();
}

void CProgress::OnUpdateBar()
{
    updateBar();
}

void CProgress::updateBar()
{
    CProgressBar *bar = m_pUi->pProgressBar;
    const int maximum = bar->maximum();
    // Compared before converting: a huge fraction must not pass through int.
    const float scaled = m_fPercent * 100.0f;
    // A scaled fraction at or above the maximum keeps this value; below it the cast truncates, so
    // with a maximum of 100, 0.509 shows as 50.
    int value = maximum;
    if (scaled < float(maximum))
        value = scaled > float(std::numeric_limits<int>::min()) ? int(scaled) : std::numeric_limits<int>::min();
    bar->setValue(value);
    // Only an open dialog ends: a finished one stays finished.
    if (value == maximum && isVisible())
        accept();
}

void CProgress::retranslate()
{
    RenewDefaultTitle(staticMetaObject, QT_TR_NOOP("Progress"));
}

void CProgress::changeEvent(QEvent *event)
{
    CBaseDialogWithBottom::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
