#include "dialogs/SplashScreen.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

namespace Tovalin {

CSplashScreen::CSplashScreen(const QPixmap &pixmap, Qt::WindowFlags flags)
    : QSplashScreen(pixmap, flags)
    , m_pixmap(pixmap)
{
}

CSplashScreen::CSplashScreen(QWidget *parent, const QPixmap &pixmap, Qt::WindowFlags flags)
    : CSplashScreen(parent, pixmap, flags, 1.0)
{
}

// A splash with a parent stays a window of its own over that parent.
CSplashScreen::CSplashScreen(QWidget *parent, const QPixmap &pixmap, Qt::WindowFlags flags, double ratio)
    : QSplashScreen(pixmap, flags)
    , m_pixmap(pixmap)
    , m_ratio(ratio)
{
    if (parent)
        setParent(parent, windowFlags());
}

CSplashScreen::~CSplashScreen() = default;

void CSplashScreen::SetMessageInfo(const QString &text, Qt::Alignment alignment, const QColor &color)
{
    m_message = text;
    m_alignment = int(alignment);
    m_color = color;
    repaint();
}

void CSplashScreen::SetVersionInfo(const QString &version)
{
    m_version = version;
    repaint();
}

void CSplashScreen::mousePressEvent(QMouseEvent *)
{
    // Stays until the host finishes it.
}

void CSplashScreen::drawContents(QPainter *painter)
{
    painter->save();
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSize(9);
    painter->setFont(font);
    const QFontMetrics metrics(font);
    const int tw = metrics.horizontalAdvance(m_message);
    const int th = metrics.height();
    const qreal s = m_ratio;
    const qreal w = m_pixmap.width();
    const qreal h = m_pixmap.height();
    const int wi = m_pixmap.width();

    auto stripe = [&](const QColor &color, qreal y, qreal leftEnd, qreal rightStart) {
        painter->setPen(QPen(color, s * 0.5));
        painter->drawLine(QLineF(0, y, leftEnd, y));
        painter->drawLine(QLineF(rightStart, y, w, y));
    };
    // The top stripe keeps a fixed gap; the lower ones scale it.
    stripe(QColor(42, 45, 46), h - 20 * s, (wi - 10 - tw) / 2, (wi + tw + 10) / 2);
    stripe(QColor(34, 37, 38), h - 16 * s, (w - tw - 10 * s) * 0.5, (w + tw + 10 * s) * 0.5);
    stripe(QColor(28, 30, 32), h - 12 * s, (w - tw - 10 * s) * 0.5, (w + tw + 10 * s) * 0.5);
    stripe(QColor(21, 22, 23), h - 8 * s, (w - tw - 10 * s) * 0.5, (w + tw + 10 * s) * 0.5);

    painter->setPen(QColor(102, 102, 102));
    painter->drawText(QRectF((wi - tw) / 2, 332 * s, tw, th), m_alignment, m_message);
    painter->restore();
}

} // namespace Tovalin
