/*
 * Shows one step of a step bar and turns mouse input into a selection. Three labels hold icon,
 * title and message, while paintEvent draws the circle or dot behind the icon label in colours
 * read from the bar. Order mode, direction, status and selection are kept as members; setters
 * change them and then call applySizes, applyLayout or refreshLook to bring labels and drawing
 * into line. A click or a call to select() marks the step and emits selectStep, and the bar may
 * answer by calling deselect(), which emits nothing.
 */
#include "navigation/FancyStep.h"

#include "foundation/StyleSheetManager.h"
#include "foundation/SvgUtils.h"

#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace Tovalin {

namespace {

// Side lengths of the icon label: the circle of an ordered step and the dot of an unordered one.
// The numbers in applyLayout and paintEvent have to fit them.
const int kCircleSide = 28;
const int kDotSide = 12;

// Restyling repaints the label and its parent: only do it for a real change.
void setSheet(QWidget *widget, const QString &styleSheet)
{
    if (widget->styleSheet() != styleSheet)
        widget->setStyleSheet(styleSheet);
}

// The sheets name colours such as neutral1 that Qt does not know, so they must pass through here
// before being set on a widget.
QString marked(const char *styleSheet)
{
    return TransStyleSheetMark(QLatin1String(styleSheet), true);
}

} // namespace

CFancyStep::CFancyStep(CFancyStepBar *bar)
    : QWidget(bar)
    , m_iconLabel(new QLabel(this))
    , m_titleLabel(new QLabel(this))
    , m_messageLabel(new QLabel(this))
{
    m_iconLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_messageLabel->setWordWrap(true);
    // refreshLook addresses the labels by these names in its style sheet, so renaming one means
    // changing the selectors too.
    m_iconLabel->setObjectName(QStringLiteral("StepIcon"));
    m_titleLabel->setObjectName(QStringLiteral("StepTitle"));
    m_messageLabel->setObjectName(QStringLiteral("StepMessage"));
    applyLayout();
    applySizes();
    // The step filters its own events to catch a change of layout direction.
    installEventFilter(this);
}

// The cast is unchecked: the step must keep the bar it was built with as its parent, as paintEvent
// reads colours through it.
CFancyStepBar *CFancyStep::bar() const
{
    return static_cast<CFancyStepBar *>(parentWidget());
}

void CFancyStep::setIndex(int index)
{
    m_index = index;
    // An ordered step displays its index plus one, so a new index needs a new number.
    refreshLook();
}

void CFancyStep::setContent(const QString &title, const QString &message)
{
    setTitle(title);
    setMessage(message);
}

void CFancyStep::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
}

void CFancyStep::setMessage(const QString &message)
{
    m_messageLabel->setText(message);
}

void CFancyStep::setMessageEnable(bool enable)
{
    m_messageEnabled = enable;
    m_messageLabel->setVisible(enable);
    // A disabled message is left out of the layout altogether, so switching it needs a rebuild.
    applyLayout();
}

void CFancyStep::setDirection(StepDirection direction)
{
    m_direction = direction;
    applyLayout();
}

// Sizes, layout and look all depend on the mode, so all three are redone.
void CFancyStep::setOrderMode(StepOrderMode mode)
{
    m_orderMode = mode;
    applySizes();
    applyLayout();
    refreshLook();
}

void CFancyStep::setIconStep(bool iconStep, StepOrderMode mode)
{
    // Set before setOrderMode, because the three updates made there read this flag.
    m_iconStep = iconStep;
    setOrderMode(mode);
}

void CFancyStep::setIconSize(int size)
{
    m_iconSize = size;
    if (m_iconStep)
        m_iconLabel->setFixedSize(size, size);
}

// The four state pixmaps are rendered only for an icon step, at the icon size and pixel ratio of
// this moment, so icon mode and size have to be set first.
void CFancyStep::setIcons(const QString &normal, const QString &succeeded, const QString &wrong,
                          const QString &selected)
{
    if (m_iconStep) {
        const QSize size(m_iconSize, m_iconSize);
        const double ratio = devicePixelRatioF();
        m_normalPixmap = GetSvgImageByDPR(normal, size, ratio);
        m_succPixmap = GetSvgImageByDPR(succeeded, size, ratio);
        m_wrongPixmap = GetSvgImageByDPR(wrong, size, ratio);
        m_selectedPixmap = GetSvgImageByDPR(selected, size, ratio);
    }
    // This key differs from those refreshLook uses. A step already showing "normal" would
    // otherwise match its old key, and setIconContent would skip the newly rendered pixmap.
    m_iconKey = QStringLiteral("host:") + normal;
    m_iconLabel->setPixmap(QPixmap(normal));
    // With host icons the state picks among the rendered ones at once;
    // otherwise the host's icon stays until the next status or selection.
    if (m_iconStep)
        refreshLook();
}

void CFancyStep::applySizes()
{
    if (m_iconStep) {
        m_iconLabel->setFixedSize(m_iconSize, m_iconSize);
        m_titleLabel->setFixedHeight(24);
    } else if (m_orderMode == StepOrdered) {
        m_iconLabel->setFixedSize(kCircleSide, kCircleSide);
        m_titleLabel->setFixedHeight(24);
    } else {
        m_iconLabel->setFixedSize(kDotSide, kDotSide);
        m_titleLabel->setFixedHeight(20);
    }
}

// Applies only to a vertical step with a message; other arrangements keep the alignment they have.
// It is separate from applyLayout because the layout direction can change without a rebuild.
void CFancyStep::applyTextAlignment()
{
    if (m_direction != StepVertical || !m_messageEnabled)
        return;
    const Qt::Alignment side = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    m_titleLabel->setAlignment(side | Qt::AlignTop);
    m_messageLabel->setAlignment(side | Qt::AlignTop);
}

void CFancyStep::applyLayout()
{
    // A widget holds one layout at a time, so the old one goes first. The labels are children of
    // the step and survive it.
    delete layout();
    if (m_direction == StepHorizontal) {
        m_messageLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop | Qt::AlignVCenter);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(4);
        column->addWidget(m_iconLabel, 0, Qt::AlignHCenter);
        column->addWidget(m_titleLabel);
        if (m_messageEnabled)
            column->addWidget(m_messageLabel, 0, Qt::AlignTop);
        else
            column->addStretch();
    } else {
        applyTextAlignment();
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        // The dot is smaller than the title's line, so it gets a column of its own with a 4 pixel
        // top margin. paintEvent moves its painter down by the same 4 pixels.
        if (m_orderMode == StepUnordered && !m_iconStep) {
            auto *iconColumn = new QVBoxLayout;
            iconColumn->setContentsMargins(0, 4, 0, 0);
            iconColumn->setSpacing(0);
            iconColumn->addWidget(m_iconLabel);
            if (m_messageEnabled)
                iconColumn->addStretch();
            row->addLayout(iconColumn);
        } else {
            row->addWidget(m_iconLabel, 0, Qt::AlignLeft | Qt::AlignTop);
        }
        auto *textColumn = new QVBoxLayout;
        textColumn->setContentsMargins(0, 0, 0, 0);
        textColumn->setSpacing(4);
        textColumn->addWidget(m_titleLabel);
        if (m_messageEnabled)
            textColumn->addWidget(m_messageLabel);
        row->addLayout(textColumn);
        row->addStretch();
    }
    // The label is still a child of the step though no layout places it, so it must be hidden or
    // it would lie over the others.
    if (!m_messageEnabled)
        m_messageLabel->hide();
    update();
}

QPixmap CFancyStep::bundlePixmap(const char *name) const
{
    return GetSvgImageByDPR(QStringLiteral(":/GuiPublic/StepBar/%1.svg").arg(QLatin1String(name)),
                            QSize(kCircleSide, kCircleSide), devicePixelRatioF());
}

// The key stands for what is displayed; an equal key leaves the label untouched. A null pixmap
// means text, and an empty text clears the label, which leaves the dot to paintEvent.
void CFancyStep::setIconContent(const QString &key, const QPixmap &pixmap, const QString &text)
{
    if (key == m_iconKey)
        return;
    m_iconKey = key;
    if (pixmap.isNull())
        m_iconLabel->setText(text);
    else
        m_iconLabel->setPixmap(pixmap);
}

// Derives style sheet and icon content from mode, status and selection, so it can be called at any
// time and repeated without harm.
void CFancyStep::refreshLook()
{
    const bool unorderedDot = m_orderMode == StepUnordered && !m_iconStep;
    // Title and icon label colours, in one sheet on the step that reaches
    // both labels (a sheet per label costs a style of its own each).
    QString sheet;
    if (m_selected)
        sheet = m_orderMode == StepOrdered ? marked("QLabel#StepTitle{color: neutral1;}")
                                           : QStringLiteral("QLabel#StepTitle{font-size: 14px;}");
    else
        sheet = unorderedDot ? QStringLiteral("QLabel#StepTitle{font-size: 14px;}")
                             : marked("QLabel#StepTitle{color: neutral2;}");
    if (m_orderMode == StepOrdered)
        sheet += m_selected ? marked("QLabel#StepIcon{color: neutral-f;}") : marked("QLabel#StepIcon{color: neutral2;}");
    setSheet(this, sheet);

    // Icon label content.
    if (m_iconStep) {
        // For host icons the selection outranks the status: a selected step shows the selected
        // icon even when it succeeded or went wrong.
        if (m_selected)
            setIconContent(QStringLiteral("selected"), m_selectedPixmap, QString());
        else if (m_status == StepSucc)
            setIconContent(QStringLiteral("succeeded"), m_succPixmap, QString());
        else if (m_status == StepWrong)
            setIconContent(QStringLiteral("wrong"), m_wrongPixmap, QString());
        else
            setIconContent(QStringLiteral("normal"), m_normalPixmap, QString());
    } else if (m_orderMode == StepOrdered) {
        // Finished and wrong steps show a bundled picture in a selected or unselected variant. The
        // rest show their number: index 0 gives the key "number:1" and the text "1".
        if (m_status == StepSucc)
            setIconContent(m_selected ? QStringLiteral("sel_finished") : QStringLiteral("done_finished"),
                           bundlePixmap(m_selected ? "sel_finished" : "done_finished"), QString());
        else if (m_status == StepWrong)
            setIconContent(m_selected ? QStringLiteral("sel_wrong") : QStringLiteral("done_wrong"),
                           bundlePixmap(m_selected ? "sel_wrong" : "done_wrong"), QString());
        else
            setIconContent(QStringLiteral("number:%1").arg(m_index + 1), QPixmap(), QString::number(m_index + 1));
    } else {
        setIconContent(QStringLiteral("dot"), QPixmap(), QString());
    }
    // The circle is painted by the step itself, so changing the labels alone would not renew it.
    update();
}

void CFancyStep::setStatus(int status)
{
    // Takes an int, so values outside the enumeration are dropped before the cast.
    if (status < StepNotStart || status > StepWrong)
        return;
    m_status = StepStatus(status);
    // enterEvent and leaveEvent ignore an unordered step in this status, so a hover mark set
    // earlier would not be cleared by the mouse leaving.
    if (m_status == StepStart && m_orderMode == StepUnordered)
        m_hover = false;
    refreshLook();
}

void CFancyStep::select()
{
    m_selected = true;
    refreshLook();
    // Emitted after the step has its selected look, since the bar's slot may take the selection
    // back at once.
    emit selectStep(m_index);
}

void CFancyStep::deselect()
{
    m_selected = false;
    refreshLook();
}

bool CFancyStep::eventFilter(QObject *watched, QEvent *event)
{
    // The side the texts are aligned to depends on the direction, so it is chosen again here.
    if (watched == this && event->type() == QEvent::LayoutDirectionChange)
        applyTextAlignment();
    return QWidget::eventFilter(watched, event);
}

void CFancyStep::enterEvent(QEvent *event)
{
    if (m_orderMode == StepUnordered && m_status != StepStart && !m_selected) {
        m_hover = true;
        update();
    }
    QWidget::enterEvent(event);
}

void CFancyStep::leaveEvent(QEvent *event)
{
    if (m_orderMode == StepUnordered && m_status != StepStart && !m_selected) {
        m_hover = false;
        update();
    }
    QWidget::leaveEvent(event);
}

// Records what the press may lead to; the release decides. m_armed covers ordered steps and
// unordered ones in StepStart, while m_ring covers other unselected unordered steps and also gives
// them their pressed colour.
void CFancyStep::mousePressEvent(QMouseEvent *event)
{
    if (m_orderMode == StepUnordered) {
        if (m_status == StepStart) {
            m_ring = false;
            m_armed = true;
        } else if (!m_selected) {
            m_ring = true;
        }
    } else {
        m_armed = true;
    }
    update();
    QWidget::mousePressEvent(event);
}

void CFancyStep::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // Letting go outside the step cancels the press.
    if (!rect().contains(event->pos())) {
        const bool wasSelected = m_selected;
        m_ring = m_selected = m_armed = false;
        if (wasSelected)
            refreshLook();
        update();
        return;
    }
    // Steps become selectable this way only if the host enabled it.
    if (m_selectEnabled && !m_selected) {
        if (m_orderMode == StepUnordered && m_ring)
            m_selected = true;
        else if (m_orderMode == StepOrdered && m_armed)
            m_selected = true;
    }
    // An unordered step in StepStart can be selected by a click even when selecting is not
    // enabled.
    if (m_orderMode == StepUnordered && m_armed && m_status == StepStart)
        m_selected = true;
    m_ring = m_armed = false;
    // Also true for a step that was selected before the press, so clicking it again emits
    // selectStep again.
    if (m_selected) {
        m_hover = false;
        select();
    }
    update();
}

// Builds the pen in layers, later ones overriding earlier: status, then hover or press, then
// selection.
void CFancyStep::paintEvent(QPaintEvent *)
{
    CFancyStepBar *owner = bar();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool unordered = m_orderMode == StepUnordered;
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const int w = m_iconLabel->width();

    // Moves the origin to the icon label: in a 200 pixel wide horizontal step with a 28 pixel
    // circle, x becomes 100 - 14 = 86. The half pixel centres the 1 pixel pen of ordered circles
    // on the pixel grid.
    if (m_direction == StepHorizontal)
        painter.translate(width() / 2 - w / 2, unordered ? 1.0 : 0.5);
    else if (unordered && !m_iconStep)
        painter.translate(1, 4);
    else if (!unordered)
        painter.translate(0.5, 0.5);

    QPen pen;
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::BevelJoin);
    pen.setWidth(unordered ? 2 : 1);
    switch (m_status) {
    case StepNotStart:
    case StepStart:
        pen.setColor(owner->notStartCircleLineColor());
        break;
    case StepSucc:
        pen.setColor(owner->startCirclelineColor());
        // A succeeded or wrong ordered step shows a bundled picture in its icon label, so no
        // outline is drawn around it.
        if (!unordered)
            pen.setStyle(Qt::NoPen);
        break;
    case StepWrong:
        if (unordered) {
            pen.setColor(owner->notStartCircleLineColor());
        } else {
            pen.setColor(owner->startCirclelineColor());
            pen.setStyle(Qt::NoPen);
        }
        break;
    }
    if (unordered && (m_hover || m_ring)) {
        const bool succeeded = m_status == StepSucc;
        // A press outranks a hover when both marks are set.
        if (m_ring)
            pen.setColor(succeeded ? owner->succPressCirclelineColor() : owner->pressCirclelineColor());
        else
            pen.setColor(succeeded ? owner->succHoverCirclelineColor() : owner->hoverCirclelineColor());
        pen.setStyle(Qt::SolidLine);
        pen.setWidth(2);
    }
    QBrush brush(Qt::NoBrush);
    if (m_selected) {
        pen.setColor(owner->startCirclelineColor());
        pen.setStyle(Qt::NoPen);
        if (unordered && !m_iconStep) {
            pen.setStyle(Qt::SolidLine);
            // A selected dot stays an outline, whereas a selected number gets a filled disc
            // without one.
            pen.setWidth(2);
        } else if (!unordered && !m_iconStep && (m_status == StepNotStart || m_status == StepStart)) {
            brush = QBrush(owner->selectCircleColor());
        }
    }
    // Host icons need no shape behind them.
    if (m_iconStep)
        return;
    painter.setPen(pen);
    painter.setBrush(brush);
    // The ellipse is smaller than the label by the pen's width, as half the pen falls outside it.
    // A 12 pixel dot is an ellipse of 10 with a 2 pixel pen; a 28 pixel circle is one of 27 with a
    // 1 pixel pen.
    if (unordered) {
        if (m_direction == StepHorizontal)
            painter.drawEllipse(1, 0, w - 2, w - 2);
        else
            painter.drawEllipse(rightToLeft ? width() - w : 0, 1, w - 2, w - 2);
    } else {
        if (m_direction == StepHorizontal)
            painter.drawEllipse(1, 0, w - 1, w - 1);
        else
            painter.drawEllipse(rightToLeft ? width() - w : 0, 0, w - 1, w - 1);
    }
}

} // namespace Tovalin
