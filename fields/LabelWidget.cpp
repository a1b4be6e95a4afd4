/*
 * Shows a small chip with a title, a content text and a close button, as wide as its texts need up
 * to a maximum. setLabelText works out the geometry and applyColors the style sheets, and
 * setTypeMode runs both again. The chip filters its own events and those of the button:
 * eventFilter swaps the button's icon by pointer state, or sets the hover flag that paintEvent
 * turns into an underline. Setting a style sheet raises a style change event, so the restyling
 * done in the filter is guarded by m_restyling.
 */
#include "fields/LabelWidget.h"

#include "Button/TextWidth_p.h"
#include "foundation/SvgUtils.h"

#include <QtCore/QEvent>
#include <QtGui/QCursor>
#include <QtGui/QFontMetricsF>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>

namespace Tovalin {

namespace {

const QString kCloseIcon = QStringLiteral(":/GuiPublic/Common/common_close_sm.svg");
constexpr int kCloseSize = 24;
constexpr int kElideSpare = 18;
constexpr double kDisabledAlpha = 0.4;

// The values are column indexes into the colour table of setCloseIconState, so their order must
// match it.
enum CloseState { CloseNormal, CloseHover, ClosePress };

QString argbName(const QColor &color)
{
    // Zero padding keeps eight digits with alpha first. Black at alpha 0 becomes "00000000" and
    // not "0", which is no valid colour.
    return QString::number(color.rgba(), 16).rightJustified(8, QLatin1Char('0'));
}

QColor faded(QColor color, bool enabled)
{
    // Scales the colour's own alpha instead of replacing it: 0.5 becomes 0.2, and a transparent
    // colour stays transparent.
    if (!enabled)
        color.setAlphaF(color.alphaF() * kDisabledAlpha);
    return color;
}

// Fits a label to width, eliding the full text and offering it as tooltip
// only while something is cut off.
void fitLabel(QLabel *label, const QString &full, int fullWidth, int width)
{
    label->setFixedWidth(width);
    if (fullWidth > width) {
        label->setText(label->fontMetrics().elidedText(full, Qt::ElideRight, width));
        label->setToolTip(full);
    } else {
        label->setText(full);
        label->setToolTip(QString());
    }
}

} // namespace

CLabelWidget::CLabelWidget(QWidget *parent)
    : QFrame(parent)
{
    setFixedSize(32, 24);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("m_titleLabel"));
    m_contentLabel = new QLabel(this);
    m_contentLabel->setObjectName(QStringLiteral("m_contentLabel"));
    m_closeBtn = new QPushButton(this);
    m_closeBtn->setObjectName(QStringLiteral("m_closeBtn"));
    m_closeBtn->setIconSize(QSize(kCloseSize, kCloseSize));
    m_closeBtn->setFixedSize(kCloseSize, kCloseSize);
    m_closeBtn->installEventFilter(this);
    m_closeBtn->setFocusPolicy(Qt::NoFocus);
    setCloseIcon(m_closenormalblackColor);

    m_layout = new QHBoxLayout(this);
    m_layout->addWidget(m_titleLabel);
    m_layout->addWidget(m_contentLabel);
    m_layout->addWidget(m_closeBtn);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(7, 0, 0, 0);

    installEventFilter(this);
    connect(m_closeBtn, &QPushButton::clicked, this, &CLabelWidget::onCloseBtnClicked);
    update();
    show();
    // Runs last because it needs the labels, the button and the layout to exist.
    setLabelText(QString(), QString());
}

CLabelWidget::~CLabelWidget() = default;

// These margins are not mirrored by the layout, so the 7 pixels are moved to the text side by
// hand. The button lies against the other edge; without it both sides get 7.
void CLabelWidget::updateLayoutMargins()
{
    if (m_typeMode == LabelWidgetNoClose)
        m_layout->setContentsMargins(7, 0, 7, 0);
    else if (layoutDirection() == Qt::RightToLeft)
        m_layout->setContentsMargins(0, 0, 7, 0);
    else
        m_layout->setContentsMargins(7, 0, 0, 0);
}

void CLabelWidget::arrangeTexts()
{
    // Title and content read as one phrase: in a right-to-left chip they
    // follow the direction of their own script, as one label's text would,
    // so a left-to-right phrase keeps its title on the left. The title's
    // 4 pixels of room lie on the side that faces the content.
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    // Judged on the joined text so that both labels share one direction. A title of digits alone
    // has none and follows the content.
    const bool rightToLeftText = (m_title + m_content).isRightToLeft();
    const bool titleOnLeft = !mirrored || !rightToLeftText;
    if (titleOnLeft)
        m_titleLabel->setContentsMargins(0, 0, 4, 0);
    else
        m_titleLabel->setContentsMargins(4, 0, 0, 0);
    // A mirrored layout puts its first item on the right.
    const bool titleFirst = titleOnLeft != mirrored;
    // In a mirrored chip a left-to-right phrase puts the title at index 1, which is to the left of
    // index 0. Once the title is removed, index 1 lies between content and button, so the button
    // stays last.
    if ((m_layout->indexOf(m_titleLabel) == 0) != titleFirst) {
        m_layout->removeWidget(m_titleLabel);
        m_layout->insertWidget(titleFirst ? 0 : 1, m_titleLabel);
    }
}

void CLabelWidget::setLabelText(const QString &title, const QString &content)
{
    m_title = title;
    m_content = content;
    // Reads the stored texts, so it has to come after the two assignments.
    arrangeTexts();
    m_titleLabel->setText(title);
    m_contentLabel->setText(content);
    m_titleLabel->setVisible(!title.isEmpty());

    // Width needed besides the texts: two margins of 7 fit in 16, and one margin of 7 plus the 24
    // pixel button fits in 32.
    const int reserve = m_typeMode == LabelWidgetNoClose ? 16 : 32;
    updateLayoutMargins();
    // The 4 is the title's margin towards the content; an empty title takes no room at all.
    const int fullTitle = title.isEmpty() ? 0 : TextAdvance(m_titleLabel->fontMetrics(), title) + 4;
    // Re-polish so a font the style sheet gives the labels is the one measured.
    style()->unpolish(this);
    style()->polish(this);
    const int fullContent = TextAdvance(m_contentLabel->fontMetrics(), content);

    // With a reserve of 32, a title of 34 and a content of 50 need 116. That fits a maximum of
    // 120, and nothing is elided.
    if (fullTitle + reserve + fullContent <= m_maximumWidth) {
        setFixedWidth(fullTitle + reserve + fullContent);
        fitLabel(m_titleLabel, title, fullTitle, fullTitle);
        fitLabel(m_contentLabel, content, fullContent, fullContent);
        return;
    }
    setFixedWidth(m_maximumWidth);
    // The content keeps at least 18 pixels. With a maximum of 100 and a reserve of 32, a title of
    // 80 is cut to 50 and leaves the content 18, while a title of 34 stays whole and leaves it 34.
    const int titleWidth = qMin(fullTitle, m_maximumWidth - reserve - kElideSpare);
    // The elided title leaves room for the label's right margin.
    m_titleLabel->setFixedWidth(titleWidth);
    if (fullTitle > titleWidth) {
        m_titleLabel->setText(m_titleLabel->fontMetrics().elidedText(title, Qt::ElideRight, titleWidth - 4));
        m_titleLabel->setToolTip(title);
    } else {
        m_titleLabel->setToolTip(QString());
    }
    fitLabel(m_contentLabel, content, fullContent, qMin(fullContent, m_maximumWidth - titleWidth - reserve));
}

void CLabelWidget::setColorMode(LabelWidgetCloseColorMode mode)
{
    m_colorMode = mode;
    setColor(mode);
    update();
}

void CLabelWidget::setCustomColor(QColor color)
{
    // Serves as the background in LabelWidgetWhite mode; in the other modes it is stored without
    // visible effect.
    m_customColor = color;
    setColor(m_colorMode);
}

void CLabelWidget::setTypeMode(LabelWidgetTypeMode mode)
{
    m_typeMode = mode;
    if (mode == LabelWidgetNoClose)
        m_closeBtn->hide();
    else if (mode == LabelWidgetClosable)
        m_closeBtn->show();
    // The reserve and the margins depend on the type mode, so the widths have to be worked out
    // again.
    setLabelText(m_title, m_content);
    setColor(m_colorMode);
    update();
}

void CLabelWidget::setHeightType(LabelWidgetHeightType type)
{
    static const int heights[] = {20, 24, 28};
    // The type is an index into the table, so values outside it are refused before the lookup.
    if (type < LabelWidgetSmall || type > LabelWidgetLarge)
        return;
    // The close button is 24 pixels high and would not fit in a height of 20.
    if (m_typeMode != LabelWidgetNoClose && type == LabelWidgetSmall)
        return;
    m_heightType = type;
    setFixedHeight(heights[type]);
}

void CLabelWidget::setUnderLine(bool on)
{
    m_underLine = on;
}

void CLabelWidget::setCloseBtnVisible(bool visible)
{
    // Touches just the button: the type mode stays, and so does the width reserved by the last
    // setLabelText.
    m_closeBtn->setVisible(visible);
}

bool CLabelWidget::closeBtnVisible() const
{
    // Also false while the chip itself is not on screen, whatever was set before.
    return m_closeBtn->isVisible();
}

void CLabelWidget::setCloseIcon(const QColor &color)
{
    const QByteArray svg = SetSvgimg(kCloseIcon, color.alphaF(), color);
    const QPixmap pixmap = GetSvgImageByDPR(svg, QSize(kCloseSize, kCloseSize), devicePixelRatioF());
    // A disabled chip keeps the normal colour instead of Qt's greyed copy.
    QIcon icon(pixmap);
    icon.addPixmap(pixmap, QIcon::Disabled);
    m_closeBtn->setIcon(icon);
}

void CLabelWidget::setCloseIconState(int state)
{
    // Rows follow the colour mode and columns the CloseState. The table is built on each call, so
    // colour members changed since the last one are picked up.
    const QColor colors[3][3] = {
        {m_closenormalblackColor, m_closehoverblackColor, m_closepressblackColor},
        {m_closenormalblueColor, m_closehoverblueColor, m_closepressblueColor},
        {m_closenormalwhiteColor, m_closehoverwhiteColor, m_closepresswhiteColor},
    };
    // Must come before the lookup below, as the mode is the row index. An unknown mode leaves the
    // button without an icon.
    if (m_colorMode < LabelWidgetBlack || m_colorMode > LabelWidgetWhite) {
        m_closeBtn->setIcon(QIcon());
        return;
    }
    setCloseIcon(colors[m_colorMode][state]);
}

// Builds the sheets for the chip and both labels from the colour mode. With enabled false every
// colour is faded; with takeTextColor false the underline keeps the colour it had.
void CLabelWidget::applyColors(bool enabled, bool takeTextColor)
{
    QString frame;
    QColor text;
    switch (m_colorMode) {
    case LabelWidgetBlack:
        frame = QStringLiteral("Tovalin--CLabelWidget{border: 1px solid #%1; background-color: #%2; }")
                    .arg(argbName(faded(m_borderblackColor, enabled)), argbName(faded(m_bgblackColor, enabled)));
        text = m_fontblackColor;
        break;
    case LabelWidgetBlue:
        frame = QStringLiteral("Tovalin--CLabelWidget{border: 1px solid #%1; background-color: #%2;}")
                    .arg(argbName(faded(m_borderblueColor, enabled)), argbName(faded(m_bgblueColor, enabled)));
        text = m_fontblueColor;
        break;
    case LabelWidgetWhite:
        frame = QStringLiteral("Tovalin--CLabelWidget{border: none; background-color: #%1;}")
                    .arg(argbName(faded(m_customColor, enabled)));
        text = m_fontwhiteColor;
        break;
    // An unknown mode removes all styling and leaves the stored text colour untouched.
    default:
        setStyleSheet(QString());
        m_titleLabel->setStyleSheet(QString());
        m_contentLabel->setStyleSheet(QString());
        m_closeBtn->setIcon(QIcon());
        return;
    }
    if (takeTextColor)
        m_currentTextColor = text;
    const QString label = QStringLiteral("color: #%1;").arg(argbName(faded(text, enabled)));
    m_titleLabel->setStyleSheet(label);
    m_contentLabel->setStyleSheet(label);
    setStyleSheet(frame);
    // Puts the icon back to its normal state, so a restyle during hover drops the hover look.
    setCloseIconState(CloseNormal);
}

void CLabelWidget::setColor(LabelWidgetCloseColorMode mode)
{
    m_colorMode = mode;
    applyColors(true, true);
}

// The chip neither hides nor deletes itself. The signal carries the chip, so one slot can serve
// several of them.
void CLabelWidget::onCloseBtnClicked(bool checked)
{
    Q_UNUSED(checked)
    emit sigLabelWidgetClose(this);
}

void CLabelWidget::hoverChanged(bool hovered)
{
    m_hovered = hovered;
    update();
}

bool CLabelWidget::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // setColor sets style sheets, which raise this event again; without the flag the filter would
    // keep calling itself.
    if (watched == this && type == QEvent::StyleChange && !m_restyling) {
        m_restyling = true;
        setColor(m_colorMode);
        m_restyling = false;
    } else if (watched == this && type == QEvent::LayoutDirectionChange) {
        // Without a close button both margins are equal, so a change of direction leaves them
        // alone.
        if (m_typeMode == LabelWidgetClosable)
            updateLayoutMargins();
        arrangeTexts();
    } else if (type == QEvent::EnabledChange && (watched == this || watched == m_closeBtn)) {
        if (!m_restyling) {
            m_restyling = true;
            // Passes false for the text colour, so enabling or disabling does not change the
            // underline pen.
            applyColors(isEnabled(), false);
            m_restyling = false;
        }
    } else if (type == QEvent::Show && (watched == this || watched == m_closeBtn)) {
        // Clears a hover or pressed icon left over from before the chip or button was hidden.
        setCloseIconState(CloseNormal);
    } else if (isEnabled()) {
        // Hover and press reach this branch only while the chip is enabled. The underline is for
        // chips without a close button; otherwise only the button reacts.
        const bool underlineCase = watched == this && m_typeMode == LabelWidgetNoClose && m_underLine;
        const bool button = watched == m_closeBtn;
        switch (type) {
        case QEvent::HoverEnter:
        case QEvent::Enter:
            if (underlineCase)
                hoverChanged(true);
            else if (button)
                setCloseIconState(CloseHover);
            break;
        case QEvent::HoverLeave:
        case QEvent::Leave:
            if (underlineCase)
                hoverChanged(false);
            else if (button)
                setCloseIconState(CloseNormal);
            break;
        case QEvent::MouseButtonPress:
            if (underlineCase)
                hoverChanged(true);
            else if (button)
                setCloseIconState(ClosePress);
            break;
        case QEvent::MouseButtonRelease:
            if (underlineCase) {
                // Qt keeps sending the mouse to the pressed widget, so the release can arrive with
                // the pointer already outside. The underline is dropped only then.
                if (!QRect(mapToGlobal(QPoint(0, 0)), size()).contains(QCursor::pos()))
                    hoverChanged(false);
            } else if (button) {
                // The icon stays normal after the release, even with the pointer still over the
                // button, until the next enter event.
                setCloseIconState(CloseNormal);
            }
            break;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void CLabelWidget::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (!m_underLine || !m_hovered)
        return;
    const QFontMetricsF metrics(m_contentLabel->font());
    const QRectF bounds = metrics.tightBoundingRect(m_contentLabel->text());
    const qreal underline = metrics.underlinePos();
    const int height = m_contentLabel->height();
    // Puts the line one pixel below vertically centred text. For a label height of 24 and a text
    // height of 10 the text ends at 17, and y is 24 - (7 - 1) = 18.
    const int y = int(height - ((height - bounds.height()) * 0.5 - 1));
    // The points are computed in the label's coordinates but drawn by a painter on the chip, hence
    // the mapping.
    const QPoint from = m_contentLabel->mapTo(this, QPoint(int(underline), y));
    const QPoint to = m_contentLabel->mapTo(this, QPoint(int(underline + bounds.width()), y));
    QPainter painter(this);
    painter.setPen(m_currentTextColor);
    painter.drawLine(from, to);
}

} // namespace Tovalin
