#pragma once

#include "foundation/Global.h"
#include "widgets/Widget.h"
#include "widgets/WidgetSizeFactory.h"

#include <QtCore/QPointer>

namespace Tovalin {

class CFullScreenHint;

// A panel (a video area, say) that leaves its host's layout to fill its
// host's screen as a frameless window, hiding the host window meanwhile,
// and comes back on Esc or on request. Coming back, it emits RestoreLayout()
// so the host puts it into its layout again and shows it.
class TOVALIN_EXPORT CFullScreenWidget : public CWidget, public CWidgetSizeFactory
{
    Q_OBJECT
public:
    explicit CFullScreenWidget(QWidget *parent = nullptr);
    ~CFullScreenWidget() override;

    void EnterFullScreen();
    void SetFullScreen(bool fullScreen);
    void ExitFullScreen();
    bool IsFullScreen() const;
    // Show the how-to-leave hint when OnChangeScreen enters full screen.
    void SetEnableFullScreenHint(bool enable);

signals:
    void SignalScreenChanged();
    void SignalExitSreenFull();  // kept for hosts that connect to it; never emitted
    void SignalEnterSreenFull(int screen_width);
    void SignalExitFullScreen();
    void RestoreLayout();

public slots:
    void OnChangeScreen();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void ShowFullScreenHint();
    void leaveFullScreen();

    QPointer<CFullScreenHint> m_hint;
    bool m_hintEnabled = false;
};

} // namespace Tovalin
