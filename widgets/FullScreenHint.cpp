#include "widgets/FullScreenHint.h"

#include "ui_FullScreenHint.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>

namespace Tovalin {

namespace {
const int kHideAfterMs = 3000;
}

CFullScreenHint::CFullScreenHint(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::CFullScreenHint)
    , m_hideTimer(new QTimer(this))
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    // The button only takes the bar off the screen; the timer runs on.
    connect(m_ui->pushButton, &QPushButton::clicked, this, &QWidget::hide);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_StyledBackground);  // the host's style sheet paints the bar

    retranslate();

    m_hideTimer->setInterval(kHideAfterMs);
    connect(m_hideTimer, &QTimer::timeout, this, &CFullScreenHint::Hide);
}

CFullScreenHint::~CFullScreenHint()
{
    delete m_ui;
}

void CFullScreenHint::Show()
{
    show();
    m_hidden = false;
}

void CFullScreenHint::Hide()
{
    hide();
    m_hidden = true;
    m_hideTimer->stop();
}

bool CFullScreenHint::IsHide()
{
    return m_hidden;
}

void CFullScreenHint::StartTimer()
{
    m_hideTimer->start();
}

void CFullScreenHint::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    m_hideTimer->stop();
    Show();
}

void CFullScreenHint::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hideTimer->start(kHideAfterMs);
}

// The bar is as wide as its text.
void CFullScreenHint::retranslate()
{
    m_ui->label->setText(tr("Press ESC to exit Full Screen Keyboard."));
    const int textWidth = m_ui->label->fontMetrics().horizontalAdvance(m_ui->label->text());
    setFixedWidth(m_ui->pushButton->width() + textWidth + 48);
}

void CFullScreenHint::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
