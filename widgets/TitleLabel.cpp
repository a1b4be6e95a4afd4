#include "widgets/TitleLabel.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyle>

namespace Tovalin {

CTitleLabel::CTitleLabel(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

CTitleLabel::~CTitleLabel() = default;

void CTitleLabel::SetTitleText(const QString &text)
{
    m_titleText = text;
    setToolTip(text);
    update();
}

QString CTitleLabel::GetTitleText() const
{
    return m_titleText;
}

void CTitleLabel::paintEvent(QPaintEvent *)
{
#if QT_VERSION >= QT_VERSION_CHECK(5, 15, 0)
    const QPixmap labelPixmap = pixmap(Qt::ReturnByValue);
#else
    const QPixmap labelPixmap = pixmap() ? *pixmap() : QPixmap();
#endif
    const bool hasPixmap = !labelPixmap.isNull();
    if (!hasPixmap && m_titleText.isEmpty())
        return;
    const int contentWidth = hasPixmap ? labelPixmap.width() : fontMetrics().horizontalAdvance(m_titleText);

    QPainter painter(this);
    drawFrame(&painter);
    QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());

    const bool rightToLeft = m_titleText.isRightToLeft();
    int flags = int(QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, alignment()));
    flags |= rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;

    if (flags & Qt::AlignHCenter) {
        if (contentWidth < r.width()) {
            const QWidget *owner = parentWidget();
            const int centre = owner ? mapFrom(owner, owner->rect().center()).x() : rect().center().x();
            const int half = contentWidth / 2;
            if (centre > r.right() || centre + half > r.right()) {
                flags = (flags & ~Qt::AlignHCenter) | Qt::AlignRight;
            } else if (centre - half < r.x()) {
                flags = (flags & ~Qt::AlignHCenter) | Qt::AlignLeft;
            } else {
                r.setLeft(centre - half);
                r.setRight(centre + half);
            }
        }
    } else {
        r.adjust(10, 0, -10, 0);
        flags |= Qt::AlignLeft | Qt::AlignVCenter;
    }

    if (hasPixmap)
        style()->drawItemPixmap(&painter, r, flags, labelPixmap);
    else
        style()->drawItemText(&painter, r, flags, palette(), isEnabled(), m_titleText, foregroundRole());
}

} // namespace Tovalin
