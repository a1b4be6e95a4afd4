/*
 * Draws one table-of-contents entry, a painted dot beside a title label, and reacts to the mouse.
 * The mouse, enter and leave handlers set state flags and call stateChanged, which has
 * on_LoadStateStyle derive the style sheet from those flags and then repaints the dot. A click or
 * select() ends in selectAchor, which carries the indexes given by setIndexes, so these must match
 * the entry's place in the bar. The full text stays in m_title; showTitle cuts it to the label's
 * width after a change of text, size or style.
 */
#include "navigation/Anchor.h"

#include "foundation/AnchorProperty.h"

#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace Tovalin {

namespace {

const int kAnchorHeight = 36;
const int kIconWidth = 11;
// In a Qt style sheet "--" stands for the "::" of a namespaced class name.
const char kTransparent[] = "Tovalin--CAnchor,QLabel#AnchorIcon,#AnchorTitle{background-color: transparent;}";

QString colorName(const QColor &color)
{
    return color.name(QColor::HexArgb);
}

// CAnchorBar::setAnchorBarWidth adds the same 12 and 28 to its title widths, so the two places
// have to change together.
int levelSpacing(AnchorLevel level)
{
    return level == AnchorFirstLevel ? 12 : 28;
}

} // namespace

CAnchor::CAnchor(AnchorLevel level, QWidget *parent)
    : QFrame(parent)
    , m_iconLabel(new QLabel(this))
    , m_titleLabel(new QLabel(this))
    , m_level(level)
{
    m_iconLabel->setObjectName(QStringLiteral("AnchorIcon"));
    m_titleLabel->setObjectName(QStringLiteral("AnchorTitle"));
    setFixedHeight(kAnchorHeight);
    connect(this, &CAnchor::loadStyle, this, &CAnchor::on_LoadStateStyle);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(20, 8, 20, 8);
    row->setSpacing(levelSpacing(level));
    row->addWidget(m_iconLabel);
    row->addWidget(m_titleLabel);
    // The anchor filters its own events so that eventFilter can realign the title when the layout
    // direction turns.
    installEventFilter(this);
    applyTitleAlignment();
}

void CAnchor::setIndexes(int first, int second)
{
    m_firstIndex = first;
    m_secondIndex = second;
}

void CAnchor::setTitle(const QString &title)
{
    m_title = title;
    showTitle();
}

void CAnchor::setPackUp(bool packUp)
{
    m_packUp = packUp;
    on_LoadStateStyle();
}

void CAnchor::setDisabledFlag(bool disabled)
{
    m_disabled = disabled;
    // Only the label is disabled. The anchor still receives mouse events, so the handlers test
    // m_disabled themselves.
    m_titleLabel->setEnabled(!disabled);
    if (disabled)
        m_hover = m_pressed = false;
    on_LoadStateStyle();
    update();
}

void CAnchor::applyTitleAlignment()
{
    m_titleLabel->setAlignment((layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft)
                               | Qt::AlignVCenter);
}

void CAnchor::showTitle()
{
    // Equal limits mean that fitToWidth has fixed the label's width, and that width counts; before
    // that, the current one does.
    const int available = m_titleLabel->minimumWidth() == m_titleLabel->maximumWidth()
                              ? m_titleLabel->maximumWidth()
                              : m_titleLabel->width();
    const QFontMetrics metrics(m_titleLabel->font());
    if (metrics.horizontalAdvance(m_title) <= available) {
        m_titleLabel->setText(m_title);
        m_titleLabel->setToolTip(QString());
    } else {
        m_titleLabel->setText(metrics.elidedText(m_title, Qt::ElideRight, available));
        m_titleLabel->setToolTip(m_title);
    }
}

void CAnchor::fitToWidth(int barWidth)
{
    // 40 is the row's two side margins. In a bar of 200 pixels a first-level title gets 200 - 40 -
    // 11 - 12 = 137.
    m_titleLabel->setFixedWidth(barWidth - 40 - kIconWidth - levelSpacing(m_level));
    setFixedSize(barWidth, kAnchorHeight);
    // No resizeEvent comes when the size stays the same, so the title is fitted here as well.
    showTitle();
}

void CAnchor::select()
{
    // The state is set before the signal goes out, since the bar answers it by deselecting other
    // anchors.
    m_selected = true;
    on_LoadStateStyle();
    emit selectAchor(m_level, m_firstIndex, m_secondIndex);
}

void CAnchor::deselect()
{
    if (m_disabled)
        return;
    const bool wasSelected = m_selected;
    m_selected = false;
    if (wasSelected)
        m_justDeselected = true;
    on_LoadStateStyle();
}

QString CAnchor::restingStyleSheet()
{
    return QLatin1String(kTransparent)
           + QStringLiteral("QLabel#AnchorTitle{color: %1;}").arg(colorName(CAnchorProperty::Instance().m_textColor));
}

void CAnchor::on_LoadStateStyle()
{
    // The whole look follows from the state, so each change restyles once
    // and painting never has to. One sheet on the anchor reaches both labels:
    // a sheet per label would cost a style of its own each.
    const CAnchorProperty &colors = CAnchorProperty::Instance();
    QString sheet;
    if (m_packUp) {
        if (m_pressed)
            sheet = QStringLiteral("Tovalin--CAnchor{background-color: %1;}").arg(colorName(colors.m_anchorBgPressColor));
        else if (m_hover)
            sheet = QStringLiteral("Tovalin--CAnchor{background-color: %1;}").arg(colorName(colors.m_anchorBgHoverColor));
    }
    // These rules end up behind the resting ones. With equal selectors the later rule wins, so the
    // state's colour replaces the resting colour.
    if (m_selected)
        sheet += QStringLiteral("QLabel#AnchorTitle{color: %1; background-color: transparent; font-weight: 500}")
                     .arg(colorName(colors.m_anchorSelectTextColor));
    else if (!m_packUp && (m_hover || m_pressed))
        sheet += QStringLiteral("QLabel#AnchorTitle{color: %1;}").arg(colorName(colors.m_disableTextColor));
    // At rest the bar's sheet gives the look.
    if (!sheet.isEmpty())
        sheet = restingStyleSheet() + sheet;
    // The bar calls this for each anchor on a style change, and an equal sheet would restyle for
    // nothing.
    if (styleSheet() == sheet)
        return;
    setStyleSheet(sheet);
    // The title's font may have changed with the selection.
    showTitle();
}

void CAnchor::stateChanged()
{
    emit loadStyle();
    update();
}

bool CAnchor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::LayoutDirectionChange)
        applyTitleAlignment();
    return QFrame::eventFilter(watched, event);
}

void CAnchor::enterEvent(QEvent *event)
{
    QFrame::enterEvent(event);
    if (m_disabled || m_justDeselected)
        return;
    m_hover = true;
    stateChanged();
}

void CAnchor::leaveEvent(QEvent *event)
{
    QFrame::leaveEvent(event);
    m_justDeselected = false;
    if (!m_hover)
        return;
    m_hover = false;
    stateChanged();
}

void CAnchor::mousePressEvent(QMouseEvent *event)
{
    QFrame::mousePressEvent(event);
    if (m_selected || m_disabled)
        return;
    m_pressed = true;
    stateChanged();
}

void CAnchor::mouseReleaseEvent(QMouseEvent *event)
{
    QFrame::mouseReleaseEvent(event);
    const bool inside = rect().contains(event->pos());
    // A click counts only if the press began here and the pointer is still over the anchor. A
    // release elsewhere just drops the pressed state.
    if (inside && m_pressed && m_hover && !m_selected) {
        m_pressed = false;
        m_selected = true;
        stateChanged();
        emit selectAchor(m_level, m_firstIndex, m_secondIndex);
        return;
    }
    if (m_pressed) {
        m_pressed = false;
        stateChanged();
    }
}

void CAnchor::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    m_justDeselected = false;
    const CAnchorProperty &colors = CAnchorProperty::Instance();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRect icon = m_iconLabel->geometry();
    const int w = icon.width();
    if (m_selected) {
        painter.setBrush(colors.m_anchorSelectCircleBrushColor);
        painter.drawEllipse(icon.x() + 1, icon.y() + 1, 11, 11);
    } else if (m_level == AnchorFirstLevel) {
        painter.setBrush(colors.m_anchorCircleBrushColor);
        // With a label 11 pixels wide, w / 2 is 5, so the 7 pixel dot starts 2 pixels in and ends
        // 2 pixels before the far edge.
        painter.drawEllipse(icon.x() - 3 + w / 2, icon.y() - 3 + w / 2, 7, 7);
    }
}

void CAnchor::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    showTitle();
}

} // namespace Tovalin
