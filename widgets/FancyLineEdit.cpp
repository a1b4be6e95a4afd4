#include "widgets/FancyLineEdit.h"

#include "Button/IconButton.h"
#include "widgets/FancyLineEditPrivate.h"

#include <QtCore/QEvent>
#include <QtGui/QCursor>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyle>

namespace Tovalin {

namespace {

// Some styles draw wide frames: a visible button keeps this much room.
const int kOxygenMinimumRoom = 24;
const int kButtonPadding = 8;

} // namespace

CFancyLineEdit::CFancyLineEdit(QWidget *parent)
    : CLineEdit(parent)
    , d(new CFancyLineEditPrivate(this))
{
    ensurePolished();
    UpdateMargins();
    connect(this, &QLineEdit::textChanged, this, &CFancyLineEdit::OnCheckButtons);
    for (CIconButton *button : d->m_iconButton)
        connect(button, &QAbstractButton::clicked, this, &CFancyLineEdit::OnIconClicked);
}

CFancyLineEdit::~CFancyLineEdit() = default;

void CFancyLineEdit::SetButtonPixmap(Side side, const QString &svgPath, const QSize &size)
{
    d->m_iconButton[side]->SetPixmap(svgPath, size);
    UpdateMargins();
    UpdateButtonPositions();
    update();
}

QPixmap CFancyLineEdit::ButtonPixmap(Side side) const
{
    return d->m_iconButton[side]->GetPixmap();
}

void CFancyLineEdit::SetButtonMenu(Side side, QMenu *menu)
{
    d->m_menu[side] = menu;
    d->m_iconButton[side]->SetIconOpacity(1.0f);
}

QMenu *CFancyLineEdit::ButtonMenu(Side side) const
{
    return d->m_menu[side];
}

void CFancyLineEdit::SetMenuTabFocusTrigger(Side side, bool trigger)
{
    if (d->m_menuTabFocusTrigger[side] == trigger)
        return;
    d->m_menuTabFocusTrigger[side] = trigger;
    d->m_iconButton[side]->setFocusPolicy(trigger ? Qt::TabFocus : Qt::NoFocus);
}

bool CFancyLineEdit::HasMenuTabFocusTrigger(Side side) const
{
    return d->m_menuTabFocusTrigger[side];
}

void CFancyLineEdit::SetButtonVisible(Side side, bool visible)
{
    d->m_iconButton[side]->setVisible(visible);
    d->m_iconVisible[side] = visible;
    UpdateMargins();
}

bool CFancyLineEdit::IsButtonVisible(Side side) const
{
    return d->m_iconVisible[side];
}

void CFancyLineEdit::SetButtonToolTip(Side side, const QString &tip)
{
    d->m_iconButton[side]->setToolTip(tip);
    m_buttonToolTip = tip;
}

QString CFancyLineEdit::ButtonToolTip() const
{
    return m_buttonToolTip;
}

void CFancyLineEdit::SetButtonFocusPolicy(Side side, Qt::FocusPolicy policy)
{
    d->m_iconButton[side]->setFocusPolicy(policy);
}

void CFancyLineEdit::SetAutoHideButton(Side side, bool autoHide)
{
    CIconButton *button = d->m_iconButton[side];
    button->SetOpenAnimation(autoHide);
    if (autoHide) {
        const bool hasText = !text().isEmpty();
        button->SetIconOpacity(hasText ? 1.0f : 0.0f);
        button->setToolTip(hasText ? m_buttonToolTip : QString());
    } else {
        button->SetIconOpacity(1.0f);
    }
    UpdateMargins();
}

bool CFancyLineEdit::HasAutoHideButton(Side side) const
{
    return d->m_iconButton[side]->IsOpenAnimation();
}

void CFancyLineEdit::SetLabelSize(Side side, int size)
{
    m_labelSize[side] = size;
    UpdateMargins();
}

void CFancyLineEdit::SetMargin(int margin)
{
    m_margin = margin;
    UpdateMargins();
}

int CFancyLineEdit::GetMargin() const
{
    return m_margin;
}

void CFancyLineEdit::UpdateMargins()
{
    const bool oxygen = style() && style()->inherits("OxygenStyle");
    int room[2];
    for (int side = 0; side < 2; ++side) {
        const QPixmap pixmap = d->m_iconButton[side]->GetPixmap();
        const int pixmapWidth = pixmap.isNull() ? 0 : int(pixmap.width() / pixmap.devicePixelRatioF());
        room[side] = pixmapWidth + m_margin + m_labelSize[side];
        if (oxygen)
            room[side] = qMax(room[side], kOxygenMinimumRoom);
    }
    const int bare[2] = {m_labelSize[Left] + m_margin, m_labelSize[Right] + m_margin};

    // The start side keeps its room while its button fades, so the text
    // does not jump; the end side gives it up while the field is empty.
    const int start = d->m_iconVisible[Left] ? room[Left] : bare[Left];
    int end = bare[Right];
    if (d->m_iconVisible[Right])
        end = (HasAutoHideButton(Right) && text().isEmpty()) ? bare[Right] : room[Right];

    setPHTextMarginLeft(start);
    if (layoutDirection() == Qt::RightToLeft)
        setTextMargins(end, 0, start, 0);
    else
        setTextMargins(start, 0, end, 0);
    UpdateButtonPositions();
}

void CFancyLineEdit::UpdateButtonPositions()
{
    const QMargins margins = textMargins();
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    for (int side = 0; side < 2; ++side) {
        const bool atRightEnd = (side == Right) != rightToLeft;
        QRect area = rect();
        if (atRightEnd)
            area.setLeft(width() - kButtonPadding - margins.right());
        else
            area.setWidth(margins.left() + kButtonPadding);
        d->m_iconButton[side]->setGeometry(area);
    }
}

bool CFancyLineEdit::event(QEvent *event)
{
    const bool handled = CLineEdit::event(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        UpdateMargins();
    return handled;
}

void CFancyLineEdit::resizeEvent(QResizeEvent *event)
{
    CLineEdit::resizeEvent(event);
    UpdateMargins();
}

void CFancyLineEdit::OnCheckButtons(const QString &text)
{
    if (m_oldText.isEmpty() || text.isEmpty()) {
        const bool hasText = !text.isEmpty();
        for (CIconButton *button : d->m_iconButton) {
            if (!button->IsOpenAnimation())
                continue;
            button->AnimateShow(hasText);
            button->setToolTip(hasText ? m_buttonToolTip : QString());
        }
        m_oldText = text;
    }
    UpdateMargins();
}

void CFancyLineEdit::OnIconClicked()
{
    const int side = d->sideOf(sender());
    if (side < 0)
        return;
    if (QMenu *menu = d->m_menu[side]) {
        menu->exec(QCursor::pos());
        return;
    }
    emit SignalButtonClicked(Side(side));
    if (side == Left)
        emit SignalLeftButtonClicked();
    else
        emit SignalRightButtonClicked();
}

} // namespace Tovalin
