/*
 * Wires the title bar, content frame and shadow window together around the widgets that setupUi()
 * creates. A click on the size button goes to the title, whose size signal comes back to
 * OnUpdateSizeBtnState(), which picks that button's name and tip. Dialog keys end in
 * keyPressEvent(), either by Qt's normal delivery or through KeyRouter while a push button has the
 * focus. The tip list is static, so dialogs share it and read it when they refresh their tips. The
 * shadow can be gone before the dialog, so the setters test its guarded pointer.
 */
#include "dialogs/BaseDialog.h"

#include "dialogs/BaseDialogClass.h"
#include "foundation/DefaultText_p.h"
#include "foundation/StyleProperty.h"
#include "Button/PushButton.h"
#include "widgets/Frame.h"
#include "widgets/ShadowWidget.h"
#include "widgets/TitleWidget.h"
#include "widgets/Widget.h"
#include "widgets/WidgetMaximizeManager.h"

#include <QtCore/QDebug>
#include <QtCore/QEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QStyle>

namespace Tovalin {

namespace {
// Has to match the context in the QT_TRANSLATE_NOOP marks below, under which the strings are filed
// for translation.
const char kContext[] = "Tovalin::CBaseDialog";
// Read by position: applyButtonTips() takes 0 and 1, OnUpdateSizeBtnState() 2 or 3, so the order
// must stay.
const char *const kToolTips[] = {QT_TRANSLATE_NOOP("Tovalin::CBaseDialog", "关闭"),
    QT_TRANSLATE_NOOP("Tovalin::CBaseDialog", "最小化"), QT_TRANSLATE_NOOP("Tovalin::CBaseDialog", "最大化"),
    QT_TRANSLATE_NOOP("Tovalin::CBaseDialog", "还原")};
} // namespace

QList<QString> CBaseDialog::m_toolTipStrings = SourceTexts(kToolTips);

// A focused push button of a dialog takes Return itself (auto-default), so
// the dialog would never see it. While a push button of the dialog has the
// focus, its dialog keys are handed to the dialog's own key handling instead.
class CBaseDialog::KeyRouter : public QObject
{
public:
    explicit KeyRouter(CBaseDialog *dialog)
        : QObject(dialog)
        , m_dialog(dialog)
    {
        // Watches the focus of the whole application, so the filter need only sit on the focused
        // button. The QApplication must exist before a dialog is built.
        connect(qApp, &QApplication::focusChanged, this, &KeyRouter::onFocusChanged);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
            return false;
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        // The button is checked again for each event, since it may have moved to another window
        // after it got the focus. Escape is left out here and goes to the button first.
        if (!routes(watched) || !IsDialogKey(keyEvent->key()) || keyEvent->key() == Qt::Key_Escape)
            return false;
        // Press and release are both swallowed but only the press is handed on, so the dialog
        // handles a key once. The call is virtual: a subclass's keyPressEvent() gets these keys
        // too.
        if (type == QEvent::KeyPress)
            m_dialog->keyPressEvent(keyEvent);
        return true;
    }

private:
    bool routes(QObject *object) const
    {
        auto *button = qobject_cast<QPushButton *>(object);
        // Buttons in a child window, such as a nested dialog, have another window() and keep their
        // own key handling.
        return button && button->window() == m_dialog;
    }

    void onFocusChanged(QWidget *old, QWidget *now)
    {
        // Either pointer may be null, for example when the focus comes from or goes to another
        // application.
        if (old && routes(old))
            old->removeEventFilter(this);
        if (now && routes(now))
            now->installEventFilter(this);
    }

    CBaseDialog *m_dialog;
};

CBaseDialog::CBaseDialog(QWidget *parent)
    : CDialog(parent, Qt::Window | Qt::FramelessWindowHint)
    , CWidgetSizeFactory()
{
    m_ui = new CBaseDialogClass;
    m_ui->setupUi(this);

    CTitleWidget *title = m_ui->m_pTitleWidget;
    title->SetLayoutContentsMargins(0, 0, 5, 0);
    title->SetLayoutSpacing(1);

    // Added before the three buttons, so this nested layout keeps a place in front of them for
    // widgets that AddTitleWidget() brings later.
    m_titleButtonLayout = new QHBoxLayout;
    m_titleButtonLayout->setSpacing(1);
    title->AddLayout(m_titleButtonLayout);

    OnUpdateSizeBtnState();

    title->AddWidget(m_ui->m_pDialogMinBtn);
    title->AddWidget(m_ui->m_pDialogSizeBtn);
    m_ui->m_pDialogMinBtn->hide();
    m_ui->m_pDialogSizeBtn->hide();
    // The dialog does not change its own size here; the title does, and its status signal below
    // then updates the button.
    connect(m_ui->m_pDialogSizeBtn, &QPushButton::clicked, title, &CFancyTitle::OnWidgetSizeChange);
    title->AddWidget(m_ui->m_pDialogCloseBtn);
    m_ui->m_pDialogCloseBtn->hide();
    connect(m_ui->m_pDialogCloseBtn, &QPushButton::clicked, this, &QWidget::close);
    connect(m_ui->m_pDialogMinBtn, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(title, &CFancyTitle::SignalWndSizeStatusChanged, this, &CBaseDialog::OnUpdateSizeBtnState);

    for (CPushButton *button : {m_ui->m_pDialogCloseBtn, m_ui->m_pDialogMinBtn, m_ui->m_pDialogSizeBtn}) {
        button->setIconSize(QSize(24, 24));
        // Keeps the title buttons out of the Tab order, while a click still focuses them and so
        // brings KeyRouter into play.
        button->setFocusPolicy(Qt::ClickFocus);
    }
    applyButtonTips();

    // Belongs to the dialog's parent, not to the dialog, so the destructor has to delete it. Mouse
    // input passes through it to whatever lies beneath.
    m_shadow = new CShadowWidget(parentWidget(), Qt::Tool | Qt::WindowTransparentForInput);
    m_shadow->setWidget(this, 2);
    m_shadow->hide();

    applyTitleDirection();

    title->setFixedHeight(36);
    setBtnSize(36, 36);

    m_keyRouter = new KeyRouter(this);
    // The dialog filters its own events to notice a change of layout direction. A subclass that
    // overrides eventFilter() must call this one or the title stops following the direction.
    installEventFilter(this);
}

CBaseDialog::~CBaseDialog()
{
    // Null after removeShadow() or once the parent has destroyed the shadow; deleting null does
    // nothing.
    delete m_shadow.data();
    delete m_ui;
}

void CBaseDialog::SetTitle(const QString &title)
{
    m_ui->m_pTitleWidget->SetTitle(title);
}

QString CBaseDialog::GetTitle() const
{
    return m_ui->m_pTitleWidget->GetTitle();
}

void CBaseDialog::HideTitle()
{
    m_ui->m_pTitleWidget->hide();
}

void CBaseDialog::setTitleHeight(int height)
{
    m_ui->m_pTitleWidget->setFixedHeight(height);
}

void CBaseDialog::setTitleContentsMargins(int left, int top, int right, int bottom)
{
    m_ui->m_pTitleWidget->SetLayoutContentsMargins(left, top, right, bottom);
}

void CBaseDialog::SetTitleDoubleClickEnable(bool enable)
{
    m_ui->m_pTitleWidget->SetOpenDoubleClickEnable(enable);
}

void CBaseDialog::AddTitleWidget(QWidget *widget)
{
    if (!widget) {
        qWarning() << "CBaseDialog::AddTitleWidget: Attempt to insert null QWidget";
        return;
    }
    m_titleButtonLayout->addWidget(widget);
}

void CBaseDialog::SetCloseBtnVisible(bool visible)
{
    m_ui->m_pDialogCloseBtn->setVisible(visible);
}

void CBaseDialog::SetMinBtnVisible(bool visible)
{
    m_ui->m_pDialogMinBtn->setVisible(visible);
}

void CBaseDialog::SetSizeBtnVisible(bool visible)
{
    m_ui->m_pDialogSizeBtn->setVisible(visible);
}

CPushButton *CBaseDialog::GetCloseBtn() const
{
    return m_ui->m_pDialogCloseBtn;
}

CPushButton *CBaseDialog::GetSizeBtn() const
{
    return m_ui->m_pDialogSizeBtn;
}

void CBaseDialog::setBtnSize(int w, int h)
{
    for (CPushButton *button : {m_ui->m_pDialogCloseBtn, m_ui->m_pDialogMinBtn, m_ui->m_pDialogSizeBtn})
        button->setFixedSize(w, h);
}

void CBaseDialog::setCloseBtnEventFilter(QWidget *filter)
{
    if (filter)
        m_ui->m_pDialogCloseBtn->installEventFilter(filter);
}

QWidget *CBaseDialog::GetSetUpUiWidget() const
{
    return m_ui->m_pContentFrame;
}

void CBaseDialog::SetContentWnd(QWidget *widget)
{
    if (!widget) {
        qWarning() << "CBaseDialog::SetContentWnd: Attempt to insert null QWidget";
        return;
    }
    // Brings in tips set through setToolTipStrings() since the buttons were last refreshed.
    applyButtonTips();
    CFrame *frame = m_ui->m_pContentFrame;
    // A widget accepts no second layout while it has one, so the old one must go first.
    delete frame->layout();
    auto *layout = new QGridLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(widget, 0, 0);
}

void CBaseDialog::Maximize()
{
    if (CUiSingleton<CWidgetMaximizeManager>::Instance().GetWidgetMaximizeMode() == MaximizeToFullScreen)
        ShowFullScreen(this);
    else
        ShowMaximized(this);
}

bool CBaseDialog::IsMaximize()
{
    return IsFullScreen(this) || IsMaximized(this);
}

void CBaseDialog::setShadowIsShow(int show)
{
    // Stored even when the shadow window is gone, so shadowIsShow() still reports the last
    // request.
    m_shadowIsShow = show;
    if (!m_shadow)
        return;
    m_shadow->setShadowMode(show != 0 ? CShadowWidget::ShadowSet1 : CShadowWidget::NoShadow);
    m_shadow->setPanelColor(CUiSingleton<CStyleProperty>::Instance().m_popPanelColor);
}

bool CBaseDialog::shadowIsShow() const
{
    return m_shadowIsShow != 0;
}

void CBaseDialog::setRaiseTimer(int interval, int total)
{
    if (m_shadow)
        m_shadow->setRaiseTimer(interval, total);
}

void CBaseDialog::removeShadow()
{
    if (!m_shadow)
        return;
    // Nothing in this class creates a new shadow afterwards: setShadowIsShow() then only stores
    // its flag and setRaiseTimer() does nothing.
    m_shadow->setAutoShow(false);
    delete m_shadow.data();
}

void CBaseDialog::setToolTipStrings(const QList<QString> &strings)
{
    // With four current tips, a list of three is ignored and one of five is taken. Open dialogs
    // are not refreshed from here.
    if (strings.size() < m_toolTipStrings.size() || strings == m_toolTipStrings)
        return;
    m_toolTipStrings = strings;
}

QList<QString> CBaseDialog::toolTipStrings()
{
    return DefaultTexts(kContext, kToolTips, m_toolTipStrings);
}

bool CBaseDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::LayoutDirectionChange)
        applyTitleDirection();
    return QDialog::eventFilter(watched, event);
}

void CBaseDialog::keyPressEvent(QKeyEvent *event)
{
    // Skipping QDialog leaves out its reject on Escape and its click of the default button on
    // Return.
    if (IsDialogKey(event->key()))
        return;
    QDialog::keyPressEvent(event);
}

void CBaseDialog::RenewDefaultTitle(const QMetaObject &context, const char *source)
{
    RenewDefaultText(this, "title", GetTitle(), context, source, [this](const QString &title) { SetTitle(title); });
}

void CBaseDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Both calls are needed: the first renews the close and minimise tips, the second the size
        // button's.
        applyButtonTips();
        OnUpdateSizeBtnState();
    }
}

void CBaseDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
}

CTitleWidget *CBaseDialog::GetTitleWidget() const
{
    return m_ui->m_pTitleWidget;
}

CWidget *CBaseDialog::GetNoBottomWidget() const
{
    return m_ui->m_pNoBottomWidget;
}

QGridLayout *CBaseDialog::GetBaseGridLayout() const
{
    return m_ui->m_pGridBaseDialog;
}

CShadowWidget *CBaseDialog::GetShadowWidget() const
{
    return m_shadow.data();
}

void CBaseDialog::SetShadowFlag(int show)
{
    m_shadowIsShow = show;
}

bool CBaseDialog::IsDialogKey(int key)
{
    return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
}

void CBaseDialog::OnUpdateSizeBtnState()
{
    CPushButton *button = m_ui->m_pDialogSizeBtn;
    const bool normal = !IsFullScreen(this) && !IsMaximized(this);
    const int tip = normal ? 2 : 3;
    // Set before the early return below, so a language change renews the tip even when the state,
    // and with it the name, is unchanged.
    SetDefaultText(button, "toolTip", toolTipStrings().value(tip));
    // The title reports every resize: only a new name brings new rules, and
    // a button Qt has not polished yet takes them at its first polish.
    const QString name = normal ? QStringLiteral("m_pFullSizeBtn") : QStringLiteral("m_pNormalSizeBtn");
    if (button->objectName() == name)
        return;
    button->setObjectName(name);
    if (!button->testAttribute(Qt::WA_WState_Polished))
        return;
    // Qt does not re-evaluate style-sheet rules when an object name changes; polishing again makes
    // the new name's rules apply.
    style()->unpolish(button);
    style()->polish(button);
    button->update();
}

void CBaseDialog::applyTitleDirection()
{
    // Margins are set anew on each call, so those from setTitleContentsMargins() last until the
    // next direction change.
    CTitleWidget *title = m_ui->m_pTitleWidget;
    if (layoutDirection() == Qt::RightToLeft) {
        title->SetLayoutContentsMargins(0, 0, 2, 2);
        title->setTitleAlignment(Qt::AlignRight | Qt::AlignVCenter);
    } else {
        title->SetLayoutContentsMargins(2, 0, 0, 0);
        title->setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void CBaseDialog::applyButtonTips()
{
    // The size button is left out because its tip depends on the window state. value() yields an
    // empty string for a missing entry.
    const QList<QString> tips = toolTipStrings();
    RenewDefaultText(m_ui->m_pDialogCloseBtn, "toolTip", QString::fromUtf8(kToolTips[0]), tips.value(0));
    RenewDefaultText(m_ui->m_pDialogMinBtn, "toolTip", QString::fromUtf8(kToolTips[1]), tips.value(1));
}

} // namespace Tovalin
