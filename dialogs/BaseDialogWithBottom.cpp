/*
 * Adds a row of buttons to the base dialog and turns clicks and keys into the dialog's result. The
 * constructor lets BaseDialogBottomUi build the row, places its frame in the base grid and wires
 * confirm to accept and cancel to reject. The other methods reach the buttons through m_bottomUi,
 * which lives from the constructor to the destructor. NewCustomBtn replaces the row's grid, so a
 * layout pointer taken earlier must not be used after it.
 */
#include "dialogs/BaseDialogWithBottom.h"

#include "dialogs/BaseDialogBottomUi.h"
#include "Button/PrimaryButton.h"
#include "foundation/DropProperty.h"
#include "foundation/ShadowProperty.h"
#include "foundation/StyleProperty.h"
#include "Button/PushButton.h"
#include "widgets/Frame.h"
#include "widgets/ShadowWidget.h"
#include "widgets/Widget.h"

#include <QtCore/QEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QStyle>

namespace Tovalin {

CBaseDialogWithBottom::CBaseDialogWithBottom(QWidget *parent)
    : CBaseDialog(parent)
{
    m_bottomUi = new BaseDialogBottomUi;
    m_bottomUi->setupUi(this);
    GetBaseGridLayout()->addWidget(m_bottomUi->m_pBottomFrame, 2, 0);

    QWidget *content = GetSetUpUiWidget();
    content->setObjectName(QStringLiteral("m_pWithBottomFrame"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Qt does not match style-sheet rules again when an object name changes, so the widget is
    // unpolished and polished to pick up the rules for its new name.
    style()->unpolish(content);
    style()->polish(content);

    // Hidden until a caller shows them, so the default row has just confirm and cancel.
    m_bottomUi->m_pLeftBtn->hide();
    m_bottomUi->m_pThirdBtn->hide();

    connect(m_bottomUi->m_pConfirmBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_bottomUi->m_pCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

CBaseDialogWithBottom::~CBaseDialogWithBottom()
{
    // Frees only the holder of the pointers, which is no QObject and has no parent. The buttons
    // are still alive here and go later with the dialog's child widgets.
    delete m_bottomUi;
}

QPushButton *CBaseDialogWithBottom::GetLeftBtn() const
{
    return m_bottomUi->m_pLeftBtn;
}

QPushButton *CBaseDialogWithBottom::GetConfirmBtn() const
{
    return m_bottomUi->m_pConfirmBtn;
}

QPushButton *CBaseDialogWithBottom::GetCancelBtn() const
{
    return m_bottomUi->m_pCancelBtn;
}

QPushButton *CBaseDialogWithBottom::GetThirdBtn() const
{
    return m_bottomUi->m_pThirdBtn;
}

void CBaseDialogWithBottom::SetConfirmBtnText(const QString &text)
{
    m_bottomUi->m_pConfirmBtn->setText(text);
}

void CBaseDialogWithBottom::SetCancelBtnText(const QString &text)
{
    m_bottomUi->m_pCancelBtn->setText(text);
}

void CBaseDialogWithBottom::SetThirdBtnText(const QString &text)
{
    m_bottomUi->m_pThirdBtn->setText(text);
}

void CBaseDialogWithBottom::SetYesAndNoText(const QString &yes, const QString &no)
{
    SetConfirmBtnText(yes);
    SetCancelBtnText(no);
}

void CBaseDialogWithBottom::SetLeftBtnVisible(bool visible)
{
    m_bottomUi->m_pLeftBtn->setVisible(visible);
}

void CBaseDialogWithBottom::SetConfirmBtnVisible(bool visible)
{
    m_bottomUi->m_pConfirmBtn->setVisible(visible);
}

void CBaseDialogWithBottom::SetCancelBtnVisible(bool visible)
{
    m_bottomUi->m_pCancelBtn->setVisible(visible);
}

void CBaseDialogWithBottom::SetThirdBtnVisible(bool visible)
{
    m_bottomUi->m_pThirdBtn->setVisible(visible);
}

bool CBaseDialogWithBottom::BottomIsVisible()
{
    // Asked of the dialog, so the answer holds before it is first shown.
    return m_bottomUi->m_pBottomFrame->isVisibleTo(this);
}

// Works on whichever grid the frame has at the moment; NewCustomBtn carries these margins over to
// the next one.
void CBaseDialogWithBottom::setBtnLayout(int left, int top, int right, int bottom)
{
    m_bottomUi->m_pBottomFrame->layout()->setContentsMargins(left, top, right, bottom);
}

// Lays out the whole row again, because cancel has to move one column to the right for each custom
// button. With two custom buttons, they take columns 4 and 5 and cancel takes 6, while confirm and
// third stay in 2 and 3. The frame owns the new button; m_customButtons records the order of
// creation.
QPushButton *CBaseDialogWithBottom::NewCustomBtn()
{
    CFrame *frame = m_bottomUi->m_pBottomFrame;
    auto *button = new CPushButton(QStringLiteral("New BTN"), frame);
    button->setMinimumSize(96, 32);

    // Read before the layout is deleted, so that margins set through setBtnLayout survive.
    const QMargins margins = frame->layout()->contentsMargins();
    // The old grid holds the form's spacer; the buttons stay children of the frame.
    delete frame->layout();
    // Both objects died with the layout, so the pointers are cleared rather than left dangling.
    // The spacer is not made again.
    m_bottomUi->gridLayout_2 = nullptr;
    m_bottomUi->horizontalSpacer = nullptr;

    auto *grid = new QGridLayout(frame);
    grid->setSpacing(8);
    grid->setContentsMargins(margins);
    grid->addWidget(m_bottomUi->m_pLeftBtn, 0, 0);
    // An empty stretching column replaces the spacer: the other columns have stretch 0, so column
    // 1 takes the spare width.
    grid->setColumnStretch(1, 20);
    grid->addWidget(m_bottomUi->m_pConfirmBtn, 0, 2);
    grid->addWidget(m_bottomUi->m_pThirdBtn, 0, 3);
    m_customButtons.append(button);
    int column = 4;
    for (QPushButton *custom : qAsConst(m_customButtons))
        grid->addWidget(custom, 0, column++);
    grid->addWidget(m_bottomUi->m_pCancelBtn, 0, column);
    m_bottomUi->gridLayout_2 = grid;
    return button;
}

QPushButton *CBaseDialogWithBottom::GetNewCustomBtn(int index)
{
    return m_customButtons.value(index, nullptr);
}

void CBaseDialogWithBottom::ReConnect(const QObject *sender, const char *signal, const QObject *receiver,
                                      const char *method, Qt::ConnectionType type)
{
    // A null receiver and method match every connection of this signal, the built-in ones too:
    // used on the confirm button's click, it also cuts the link to accept. Both strings come from
    // the SIGNAL and SLOT macros.
    QObject::disconnect(sender, signal, nullptr, nullptr);
    QObject::connect(sender, signal, receiver, method, type);
}

void CBaseDialogWithBottom::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    // Swallowed here, since QDialog's own handling would reject the dialog.
    case Qt::Key_Escape:
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        // isVisibleTo also looks at the frame around the button, so Return has no effect once
        // HideBottom has run. click() in turn does nothing on a disabled button.
        if (m_bottomUi->m_pConfirmBtn->isVisibleTo(this))
            m_bottomUi->m_pConfirmBtn->click();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void CBaseDialogWithBottom::HideBottom()
{
    GetNoBottomWidget()->setObjectName(QStringLiteral("m_pNoBottomWidget"));
    // Hiding the frame hides its buttons with it, and BottomIsVisible then reports false.
    m_bottomUi->m_pBottomFrame->hide();
}

void CBaseDialogWithBottom::ApplyDropShadow()
{
    CShadowWidget *shadow = GetShadowWidget();
    if (!shadow)
        return;
    shadow->setWidget(this, CUiSingleton<CDropProperty>::Instance().m_dropRadius);
    // Any nonzero flag selects the drawn shadow. At zero the shadow is off and the panel takes its
    // colour from the theme.
    if (CUiSingleton<CShadowProperty>::Instance().m_shadowIsShow != 0) {
        shadow->setShadowMode(CShadowWidget::ShadowSet2);
    } else {
        shadow->setShadowMode(CShadowWidget::NoShadow);
        shadow->setPanelColor(CUiSingleton<CStyleProperty>::Instance().m_popPanelColor);
    }
}

void CBaseDialogWithBottom::changeEvent(QEvent *event)
{
    CBaseDialog::changeEvent(event);
    // Default captions are looked up again in the new language, after the base class has handled
    // the event.
    if (event->type() == QEvent::LanguageChange)
        m_bottomUi->retranslateUi(this);
}

} // namespace Tovalin
