/*
 * Wraps a content widget and keeps a mark on its corner. The first child widget to arrive makes
 * event() create the mark; from then on layoutMark() does all sizing and placing, whether a text
 * change, a resize of tip or content, or a new layout direction calls for it. Colour and text
 * setters do nothing until the mark exists, so the content has to be added first; the mode is
 * remembered.
 */
#include "widgets/MarkTip.h"

#include "foundation/StyleKind.h"
#include "foundation/StyleSheetManager.h"
#include "widgets/MarkLabel.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetrics>

namespace Tovalin {

namespace {

const int kDotSize = 6;
const int kBadgeHeight = 13;
const qreal kBadgePadding = 6.5;
const int kBadgeContentTop = 5;

int directChildWidgetCount(const QObject *parent)
{
    // Layouts and other plain objects are children too, and must not count as content.
    int count = 0;
    for (const QObject *child : parent->children())
        count += child->isWidgetType() ? 1 : 0;
    return count;
}

} // namespace

CMarkTip::CMarkTip(QWidget *parent)
    : QFrame(parent)
    , m_markLabel(nullptr)
    , m_mode(Dot)
{
    installEventFilter(this);
}

CMarkTip::~CMarkTip() = default;

void CMarkTip::setMarkState(const MarkState &state)
{
    // Indexed by MarkState, so the order must follow that enum: Warning (1) picks STYLE_WARNING.
    // The range test below guards the index.
    static const QString *const kinds[] = {&STYLE_DANGER, &STYLE_WARNING, &STYLE_REMIND, &STYLE_SUCCESS,
                                           &STYLE_INFO};
    if (!m_markLabel || state < Danger || state > Info)
        return;
    m_markLabel->setMarkColor(GetMarkColor(*kinds[state]));
}

void CMarkTip::setMarkColor(const QColor &color)
{
    if (m_markLabel)
        m_markLabel->setMarkColor(color);
}

void CMarkTip::setMarkMode(MarkMode mode)
{
    m_mode = mode;
    if (m_markLabel)
        m_markLabel->setMode(mode);
}

void CMarkTip::setMarkText(const QString &text, const QColor &textColor)
{
    if (!m_markLabel)
        return;
    // Text set in dot mode is dropped, not kept for a later change to badge mode.
    m_markLabel->setText(m_mode == Badge ? text : QString());
    QPalette palette = m_markLabel->palette();
    palette.setColor(QPalette::WindowText, textColor);
    m_markLabel->setPalette(palette);
    m_markLabel->update();
    layoutMark();
}

CMarkTip::MarkMode CMarkTip::markMode() const
{
    return MarkMode(m_mode);
}

CMarkLabel *CMarkTip::markLabel() const
{
    return m_markLabel;
}

QWidget *CMarkTip::content() const
{
    for (QObject *child : children()) {
        if (child->isWidgetType() && child != m_markLabel)
            return static_cast<QWidget *>(child);
    }
    return nullptr;
}

QSize CMarkTip::sizeHint() const
{
    // m_markedSize is invalid until layoutMark() first finds a content widget.
    return m_markedSize.isValid() ? m_markedSize : QFrame::sizeHint();
}

QSize CMarkTip::minimumSizeHint() const
{
    return m_markedSize.isValid() ? m_markedSize : QFrame::minimumSizeHint();
}

bool CMarkTip::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        // Creating the mark adds a child and so re-enters this case while m_markLabel is still
        // null. The count is then 2, which stops a second mark from being made.
        if (directChildWidgetCount(this) == 1 && !m_markLabel) {
            m_markLabel = new CMarkLabel(this);
            m_markLabel->setMode(m_mode);
            // The content's later resizes re-place the mark too.
            if (QWidget *widget = content())
                widget->installEventFilter(this);
            layoutMark();
        }
        break;
    case QEvent::LayoutDirectionChange:
        layoutMark();
        break;
    default:
        break;
    }
    return QFrame::event(event);
}

bool CMarkTip::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != this && event->type() == QEvent::Resize && watched == content())
        layoutMark();
    return QFrame::eventFilter(watched, event);
}

void CMarkTip::resizeEvent(QResizeEvent *event)
{
    // Puts back the computed size if something else resized the tip. The setGeometry() in
    // layoutMark() leads here again, but the second pass finds the same geometry and ends.
    layoutMark();
    QFrame::resizeEvent(event);
}

void CMarkTip::layoutMark()
{
    if (!m_markLabel)
        return;
    if (m_mode == Dot) {
        m_markLabel->setFixedSize(kDotSize, kDotSize);
    } else if (m_mode == Badge) {
        const QFontMetrics metrics(m_markLabel->font());
        // A text 10 pixels wide gives int(16.5) = 16; short texts stay at 13, which makes the
        // badge a circle.
        const int width = int(metrics.boundingRect(m_markLabel->text()).width() + kBadgePadding);
        m_markLabel->setFixedWidth(qMax(width, kBadgeHeight));
        m_markLabel->setFixedHeight(kBadgeHeight);
        m_markLabel->setContentsMargins(0, 0, 0, 1);
    }

    QWidget *widget = content();
    if (!widget)
        return;
    const QSize mark = m_markLabel->size();
    const QSize contentSize = widget->size();
    // For content of 100 x 20, a dot gives 103 x 23, while a 16 wide badge gives int(108.5) x
    // int(25.5) = 108 x 25.
    QSize size;
    if (m_mode == Dot)
        size = QSize(contentSize.width() + mark.width() / 2, contentSize.height() + mark.height() / 2);
    else if (m_mode == Badge)
        size = QSize(int(contentSize.width() + mark.width() - kBadgePadding - 1.0),
                     int(contentSize.height() + kBadgePadding - 1.0));
    else
        return;

    // Layouts are told only of a real change, so repeated passes don't cause new layout rounds.
    if (size != m_markedSize) {
        m_markedSize = size;
        updateGeometry();
    }
    // The tip grows upwards and to the reading end: its bottom-left corner stays.
    const QRect old = geometry();
    // Growing from height 20 to 25 moves y up by 5. This must come before the moves below, which
    // use the new width().
    setGeometry(old.x(), old.y() + old.height() - size.height(), size.width(), size.height());

    // In the badge example the content takes rows 5 to 24 of 25, and the mark starts at 108 - 16 =
    // 92, overlapping the content by 8 pixels.
    const int contentTop = m_mode == Dot ? mark.height() / 2 : kBadgeContentTop;
    if (layoutDirection() == Qt::RightToLeft) {
        m_markLabel->move(0, 0);
        widget->move(width() - contentSize.width(), contentTop);
    } else {
        widget->move(0, contentTop);
        m_markLabel->move(width() - mark.width(), 0);
    }
    // The two overlap, so the mark has to be on top.
    m_markLabel->raise();
}

} // namespace Tovalin
