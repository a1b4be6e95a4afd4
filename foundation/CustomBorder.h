#pragma once

#include "foundation/Global.h"

#include <QtCore/QObject>
#include <QtCore/QRect>
#include <QtGui/QColor>

class QPainter;
class QWidget;

namespace Tovalin {

// Paints a solid rounded border around one widget with the same routine that
// draws style-sheet borders, so an edit can let its border colour follow its
// state without a style sheet. The widget calls paintBorder at the end of its
// paint event.
class TOVALIN_EXPORT CCustomBorder : public QObject
{
    Q_OBJECT
public:
    struct st_boder_style
    {
        int width = 1;
        int radius = 0;
        QColor color;
    };

    explicit CCustomBorder(QObject *parent = nullptr);
    ~CCustomBorder() override;

    // Only the first non-null widget is taken; later calls do nothing.
    void setDrawBorderWidget(QWidget *widget);
    QWidget *drawBorderWidget() const { return m_pDrawBorderWidget; }

    // Draws along the border widget's whole rectangle; rect is accepted for
    // the callers' convenience and not read. Nothing without widget or painter.
    void paintBorder(QPainter *painter, const st_boder_style &style, const QRect &rect);

private:
    QWidget *m_pDrawBorderWidget = nullptr;
};

} // namespace Tovalin
