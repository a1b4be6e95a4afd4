#pragma once

#include "foundation/Global.h"

#include <QtGui/QColor>
#include <QtGui/QPixmap>
#include <QtWidgets/QSplashScreen>

namespace Tovalin {

// The start-up picture: one status line centred near the bottom, framed left
// and right by four thin dark stripes, all distances scaled by a ratio (1
// unless given). A click does not close it.
class TOVALIN_EXPORT CSplashScreen : public QSplashScreen
{
    Q_OBJECT
public:
    explicit CSplashScreen(const QPixmap &pixmap = QPixmap(), Qt::WindowFlags flags = Qt::WindowFlags());
    CSplashScreen(QWidget *parent, const QPixmap &pixmap, Qt::WindowFlags flags = Qt::WindowFlags());
    CSplashScreen(QWidget *parent, const QPixmap &pixmap, Qt::WindowFlags flags, double ratio);
    ~CSplashScreen() override;

    // Repaints at once, so a host loading on the GUI thread shows progress.
    void SetMessageInfo(const QString &text, Qt::Alignment alignment = Qt::AlignCenter,
                        const QColor &color = Qt::black);
    void SetVersionInfo(const QString &version);

    QString messageInfo() const { return m_message; }
    QString versionInfo() const { return m_version; }
    QColor messageColor() const { return m_color; }
    double ratio() const { return m_ratio; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void drawContents(QPainter *painter) override;

private:
    QPixmap m_pixmap;
    QString m_message;
    QString m_version;
    int m_alignment = Qt::AlignCenter;
    QColor m_color = Qt::black;
    double m_ratio = 1.0;
};

} // namespace Tovalin
