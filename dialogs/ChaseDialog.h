#pragma once

#include "dialogs/BaseDialogWithBottom.h"

class QMovie;
class QTimer;

namespace Tovalin {

class CLabel;
class CMovieLabel;
class CPushButton;

// The modal busy dialog: a small dark panel playing an animation with a
// notice. It never learns about the work it waits for: stop requests only
// set a state that the dialog looks at every 500 ms, so a request made from
// anywhere ends it at its next tick.
class TOVALIN_EXPORT CChaseDialog : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CChaseDialog(QWidget *parent = nullptr, const QString &gifPath = QString(),
                          const QString &text = tr("Loading..."), bool showClose = false);
    ~CChaseDialog() override;

    void SetNotice(const QString &text);
    QString GetNotice() const;
    // Keeps the dialog centred over its parent while the parent moves or
    // resizes; without a parent it does nothing.
    void SetAlwaysAdjustPosition(bool adjust);

    // How often the stop state is looked at, in milliseconds.
    static constexpr int PollInterval = 500;

signals:
    // The close glyph was clicked; the dialog stays open.
    void SignalCancel();

public slots:
    // Accept at the next tick.
    void OnStopChaseByAccept();
    // Reject at the next tick.
    void OnStopChaseByReject();
    void OnImmediatelyStopChase();
    // 0 to 100 shows the number and "%" in place of the animation.
    void OnSetProgressValue(int iValue);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void OnTimeOut();

private:
    void retranslate();
    enum StopRequest { RejectRequested = 0, AcceptRequested = 1, Idle = 2 };

    QTimer *m_timer = nullptr;
    int m_state = Idle;
    CMovieLabel *m_movieLabel = nullptr;
    CLabel *m_noticeLabel = nullptr;
    CPushButton *m_closeBtn = nullptr;
};

} // namespace Tovalin
