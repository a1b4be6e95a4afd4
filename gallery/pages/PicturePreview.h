#pragma once

#include <QtCore/QEvent>
#include <QtWidgets/QLabel>

#include <functional>

namespace Gallery {

// Shows a still picture of a pop-up (a tooltip, a menu). The picture is drawn
// when the page shows and again when the theme changes, so it carries the
// current style sheets.
class PicturePreview : public QLabel
{
public:
    PicturePreview(std::function<QPixmap()> draw, QWidget *parent)
        : QLabel(parent)
        , m_draw(std::move(draw))
    {
    }

protected:
    bool event(QEvent *event) override
    {
        const bool redraw = event->type() == QEvent::Show || event->type() == QEvent::StyleChange;
        const bool handled = QLabel::event(event);
        if (redraw && !m_drawing) {
            m_drawing = true;
            setPixmap(m_draw());
            m_drawing = false;
        }
        return handled;
    }

private:
    std::function<QPixmap()> m_draw;
    bool m_drawing = false;
};

} // namespace Gallery
