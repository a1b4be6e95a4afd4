/*
 * Runs a small busy panel that is ended through a state variable. The constructor builds the close
 * button, animation and notice, then starts a repeating timer. At each tick OnTimeOut reads
 * m_state, accepts or rejects if asked, and goes back to Idle. The delayed stop slots just write
 * m_state, so of two requests between ticks the later one wins.
 */
#include "dialogs/ChaseDialog.h"

#include "dialogs/MovieLabel.h"
#include "foundation/IconCaption_p.h"
#include "foundation/IconFontLoader.h"
#include "Button/PushButton.h"
#include "Label/Label.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QMovie>
#include <QtWidgets/QGridLayout>

namespace Tovalin {

CChaseDialog::CChaseDialog(QWidget *parent, const QString &gifPath, const QString &text, bool showClose)
    : CBaseDialogWithBottom(parent)
{
    m_movieLabel = new CMovieLabel;

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(150, 120);
    setWindowOpacity(0.5);

    QWidget *content = GetSetUpUiWidget();
    content->setStyleSheet(QStringLiteral("background-color: #000000; border-radius: 2px;"));
    HideTitle();
    auto *grid = new QGridLayout(content);

    m_closeBtn = new CPushButton(this);
    m_closeBtn->setObjectName(QStringLiteral("m_pChaseCloseBtn"));
    m_closeBtn->setExpand(false, 24, 24);
    m_closeBtn->setFixedSize(24, 24);
    m_closeBtn->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    retranslate();
    m_closeBtn->setIconSize(QSize(24, 24));
    // Placed by hand, outside the grid: 150 - 24 - 5 puts the left edge at x = 121, 5 pixels short
    // of the right edge. The fixed sizes must be set before this, or the two widths would be
    // different.
    m_closeBtn->move(width() - m_closeBtn->width() - 5, 5);
    connect(m_closeBtn, &QPushButton::clicked, this, &CChaseDialog::SignalCancel);
    m_closeBtn->show();

    HideBottom();
    if (!showClose)
        m_closeBtn->hide();

    auto *movie = new QMovie(gifPath, QByteArray(), this);
    movie->setScaledSize(QSize(54, 54));
    m_movieLabel->setMovie(movie);
    movie->start();
    m_movieLabel->setAlignment(Qt::AlignCenter);
    grid->addWidget(m_movieLabel, 0, 0);

    // Under the animation, so the notice reads as its caption.
    m_noticeLabel = new CLabel(text, this);
    m_noticeLabel->setObjectName(QStringLiteral("m_pChaseNoticeLabel"));
    m_noticeLabel->setAlignment(Qt::AlignCenter);
    m_noticeLabel->setStyleSheet(QStringLiteral("color: #ffffff; background: transparent;"));
    grid->addWidget(m_noticeLabel, 1, 0);
    // The button overlaps the content without being part of its grid, so it is brought in front of
    // its siblings.
    m_closeBtn->raise();

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CChaseDialog::OnTimeOut);
    m_timer->start(PollInterval);
}

CChaseDialog::~CChaseDialog()
{
    m_timer->stop();
}

void CChaseDialog::SetNotice(const QString &text)
{
    m_noticeLabel->SetText(text);
}

QString CChaseDialog::GetNotice() const
{
    return m_noticeLabel->GetText();
}

void CChaseDialog::SetAlwaysAdjustPosition(bool adjust)
{
    QWidget *parent = parentWidget();
    if (!parent)
        return;
    // Repeated calls with true do not stack up, as Qt keeps a filter object only once per watched
    // object.
    if (adjust)
        parent->installEventFilter(this);
    else
        parent->removeEventFilter(this);
}

void CChaseDialog::OnStopChaseByAccept()
{
    m_state = AcceptRequested;
}

void CChaseDialog::OnStopChaseByReject()
{
    m_state = RejectRequested;
}

void CChaseDialog::OnImmediatelyStopChase()
{
    // Does not wait for the timer. Idle is restored after accept, so the next tick does not accept
    // again.
    m_state = AcceptRequested;
    accept();
    m_state = Idle;
}

void CChaseDialog::OnSetProgressValue(int iValue)
{
    // A value out of range leaves the display as it was; 0 and 100 are both accepted.
    if (iValue < 0 || iValue > 100)
        return;
    m_movieLabel->setText(QString::number(iValue) + QLatin1Char('%'));
}

bool CChaseDialog::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *parent = parentWidget();
    if (parent && watched == parent) {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            setAttribute(Qt::WA_Moved);
            adjustPosition(parent);
            // Moving a window sets this attribute, and QDialog centres itself on show only while
            // it is clear. Clearing it keeps that working for the next show.
            setAttribute(Qt::WA_Moved, false);
        }
        // The filter only watches: returning false lets the parent handle its own event.
        return false;
    }
    return CBaseDialogWithBottom::eventFilter(watched, event);
}

// A request made 100 ms after a tick is served about 400 ms later.
void CChaseDialog::OnTimeOut()
{
    if (m_state == AcceptRequested)
        accept();
    else if (m_state == RejectRequested)
        reject();
    // Cleared after it was served, so one request ends the dialog once.
    m_state = Idle;
}

void CChaseDialog::retranslate()
{
    // Glyph only: a caption beside it would not fit in 24 pixels; it stays the tooltip.
    RenewIconCaption(m_closeBtn, 0xE6E7, true, staticMetaObject, QT_TR_NOOP("Close"));
}

void CChaseDialog::changeEvent(QEvent *event)
{
    CBaseDialogWithBottom::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
