#pragma once

#include "foundation/Global.h"
#include "widgets/Dialog.h"
#include "widgets/WidgetSizeFactory.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QString>

class QGridLayout;
class QHBoxLayout;
class QKeyEvent;

namespace Tovalin {

class CBaseDialogClass;
class CPushButton;
class CShadowWidget;
class CTitleWidget;
class CWidget;

// The frameless themed dialog the library's titled dialogs derive from: a
// title bar with minimise, size and close buttons (all hidden until asked
// for), a content frame that subclasses fill, and a drop-shadow window that
// follows it. It never closes on Escape and never presses a button on its
// own: Escape, Return, Enter and Select are consumed, even while one of its
// push buttons has the focus.
class TOVALIN_EXPORT CBaseDialog : public CDialog, public CWidgetSizeFactory
{
    Q_OBJECT
    Q_PROPERTY(int m_shadowIsShow READ shadowIsShow WRITE setShadowIsShow)

public:
    explicit CBaseDialog(QWidget *parent = nullptr);
    ~CBaseDialog() override;

    void SetTitle(const QString &title);
    QString GetTitle() const;
    void HideTitle();
    void setTitleHeight(int height);
    void setTitleContentsMargins(int left, int top, int right, int bottom);
    void SetTitleDoubleClickEnable(bool enable);
    // Left of the minimise button.
    void AddTitleWidget(QWidget *widget);

    void SetCloseBtnVisible(bool visible);
    void SetMinBtnVisible(bool visible);
    void SetSizeBtnVisible(bool visible);
    CPushButton *GetCloseBtn() const;
    CPushButton *GetSizeBtn() const;
    void setBtnSize(int w, int h);
    // A null object is ignored.
    void setCloseBtnEventFilter(QWidget *filter);

    // The content frame, for subclasses to lay out or style.
    QWidget *GetSetUpUiWidget() const;
    // Puts widget alone under the content frame's layout; earlier content
    // stays a child of the frame.
    void SetContentWnd(QWidget *widget);

    // Full screen or maximised, as the maximise mode says.
    void Maximize();
    bool IsMaximize();

    void setShadowIsShow(int show);
    bool shadowIsShow() const;
    void setRaiseTimer(int interval, int total);
    void removeShadow();

    // Tips of the title-bar buttons: close, minimise, size button in the
    // normal state, size button while maximised. A list shorter than the
    // current one is ignored.
    static void setToolTipStrings(const QList<QString> &strings);
    static QList<QString> toolTipStrings();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

    CTitleWidget *GetTitleWidget() const;
    CWidget *GetNoBottomWidget() const;
    QGridLayout *GetBaseGridLayout() const;
    CShadowWidget *GetShadowWidget() const;
    // Stores the shadow flag alone, for subclasses that drive the shadow themselves.
    void SetShadowFlag(int show);
    // The title as the translation of source in context unless the host set its own.
    void RenewDefaultTitle(const QMetaObject &context, const char *source);
    // True for the keys the library's dialogs never leave to Qt's default handling.
    static bool IsDialogKey(int key);

private slots:
    void OnUpdateSizeBtnState();

private:
    class KeyRouter;
    void applyTitleDirection();
    void applyButtonTips();

    CBaseDialogClass *m_ui = nullptr;
    QHBoxLayout *m_titleButtonLayout = nullptr;
    // Guarded: the shadow frame is a child of our parent and may go first.
    QPointer<CShadowWidget> m_shadow;
    KeyRouter *m_keyRouter = nullptr;
    int m_shadowIsShow = 1;

    static QList<QString> m_toolTipStrings;
};

} // namespace Tovalin
