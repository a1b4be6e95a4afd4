/*
 * Builds the row of widgets above a picture group and turns their events into signals. Clicks on
 * host buttons pass through a role lookup and go out with the group number, while the expand and
 * extra-information buttons are relayed signal to signal without it. Whether the group is expanded
 * is stored only in the expand button's object name, which both the style sheet and the tool tip
 * depend on. Button widths are worked out when the bar is shown and again when its font or style
 * changes.
 */
#include "pictures/TitleBar.h"

#include "Button/PushButton.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>

namespace Tovalin {

CTitleBar::CTitleBar(const QString &title, unsigned int uIndex, QWidget *parent)
    : QFrame(parent)
    , m_uIndex(uIndex)
{
    setObjectName(QStringLiteral("CTitleBar"));
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setSpacing(3);
    m_pLayout->setContentsMargins(6, 0, 6, 0);

    // A hidden widget takes no room in the layout, so the title starts at the left margin until
    // this button is shown.
    m_pExInfoButton = new CPushButton(this);
    m_pExInfoButton->setObjectName(QStringLiteral("m_pExInfoButton"));
    m_pExInfoButton->setMinimumSize(24, 24);
    m_pExInfoButton->setMaximumSize(24, 24);
    m_pExInfoButton->hide();
    connect(m_pExInfoButton, &CPushButton::SignalMouseEnter, this, &CTitleBar::SignalShowExInfo);
    connect(m_pExInfoButton, &CPushButton::SignalMouseLeave, this, &CTitleBar::SignalHideExInfo);

    m_pTitleLabel = new QLabel(title, this);
    m_pTitleLabel->setObjectName(QStringLiteral("label"));
    m_pTitleLabel->setToolTip(title);

    m_pExpandButton = new CPushButton(this);
    m_pExpandButton->setFixedSize(22, 22);
    // Must come before retranslate(), which reads the name; with no name set the tip would be the
    // one for a folded group.
    m_pExpandButton->setObjectName(QStringLiteral("m_pExpandButton"));
    retranslate();
    connect(m_pExpandButton, &CPushButton::clicked, this, &CTitleBar::SignalExpandBtnClicked);

    m_pLayout->addWidget(m_pExInfoButton);
    m_pLayout->addWidget(m_pTitleLabel);
    // The stretch pushes what follows to the right edge. The expand button has to stay the last
    // item, because AddButton() counts back from the end.
    m_pLayout->addItem(new QSpacerItem(6, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pLayout->addWidget(m_pExpandButton);
}

CTitleBar::~CTitleBar() = default;

void CTitleBar::AddButton(int iRole, const QString &text, const QString &tips, const QIcon &icon)
{
    auto *button = new CPushButton(this);
    button->setFixedSize(32, 24);
    if (!icon.isNull())
        button->setIcon(icon);
    if (!text.isEmpty())
        button->setText(text);
    if (!tips.isEmpty())
        button->setToolTip(tips);
    // With the four items from the constructor the first button goes in at index 3, between the
    // stretch and the expand button, and the next at 4, so buttons stand in the order they were
    // added.
    m_pLayout->insertWidget(m_pLayout->count() - 1, button);
    // A second button with the same role takes over the map entry; the earlier one stays in the
    // layout, but EnableButton() no longer reaches it.
    m_mapButtons.insert(iRole, button);
    connect(button, &CPushButton::clicked, this, &CTitleBar::OnBtnClicked);
    // A bar not yet visible is left alone here, as showEvent() will fit its buttons.
    if (isVisible())
        fitTextButtons();
}

void CTitleBar::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    fitTextButtons();
}

void CTitleBar::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        fitTextButtons();
    else if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// A host button is 32 px wide; a caption wider than that at the button's
// (style sheet) font widens its button rather than being cut.
void CTitleBar::fitTextButtons()
{
    // The margin counts on both sides: a 20 px caption needs 20 + 12 = 32 and keeps the usual
    // width, a 50 px one gets 62.
    const int kTextMargin = 6;
    // Searching the children rather than m_mapButtons also finds buttons whose role was taken
    // over.
    for (CPushButton *button : findChildren<CPushButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (button == m_pExpandButton || button == m_pExInfoButton || button->text().isEmpty())
            continue;
        // The style sheet font is applied on polishing; measuring earlier could use the wrong
        // font.
        button->ensurePolished();
        const int text = button->fontMetrics().horizontalAdvance(button->text());
        button->setFixedWidth(qMax(32, text + 2 * kTextMargin));
    }
}

void CTitleBar::EnableButton(int iRole, bool bEnabled)
{
    // An unknown role yields null and changes nothing.
    if (CPushButton *button = m_mapButtons.value(iRole, nullptr))
        button->setEnabled(bEnabled);
}

void CTitleBar::SetExpandState(bool bExpanded)
{
    // The name is also the stored state that retranslate() reads, so it must change first.
    m_pExpandButton->setObjectName(bExpanded ? QStringLiteral("m_pExpandButton") : QStringLiteral("m_pFoldButton"));
    retranslate();
    // Style sheets tell the two states apart by the name.
    m_pExpandButton->style()->unpolish(m_pExpandButton);
    m_pExpandButton->style()->polish(m_pExpandButton);
}

void CTitleBar::OnBtnClicked()
{
    // A replaced button keeps working: it finds no role of its own.
    const int role = m_mapButtons.key(qobject_cast<CPushButton *>(sender()), 0);
    emit SignalBtnClicked(role, m_uIndex);
}

void CTitleBar::enterEvent(QEvent *event)
{
    emit SignalEnter();
    QFrame::enterEvent(event);
}

void CTitleBar::leaveEvent(QEvent *event)
{
    emit SignalLeave();
    QFrame::leaveEvent(event);
}

void CTitleBar::mouseDoubleClickEvent(QMouseEvent *)
{
    // The base handler is not called, so the event stays accepted and does not travel on to the
    // parent.
    emit SignalDbClicked(m_uIndex);
}

// The expand button's tip names what a click does in its state.
void CTitleBar::retranslate()
{
    const bool expanded = m_pExpandButton->objectName() == QLatin1String("m_pExpandButton");
    m_pExpandButton->setToolTip(expanded ? tr("Shrink") : tr("Expand"));
}

} // namespace Tovalin
