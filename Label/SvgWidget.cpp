/*
 * Swaps the SVG file on show as the widget's state changes. A press or double click loads the
 * pressed image directly; the other handled events go through UpdateCurrentIcon, which chooses
 * disabled first, then hover, then normal. The signals are sent only while the widget is enabled.
 */
#include "Label/SvgWidget.h"

#include <QtCore/QEvent>

namespace Tovalin {

CSvgWidget::CSvgWidget(QWidget *parent)
    : QSvgWidget(parent)
{
}

CSvgWidget::CSvgWidget(const QString &file, QWidget *parent)
    : QSvgWidget(file, parent)
{
    // The base constructor has already loaded the file; recording it lets the widget come back to
    // it after a hover or press.
    m_normal = {true, file};
}

CSvgWidget::~CSvgWidget() = default;

QString CSvgWidget::NormalIcon() const { return m_normal.path; }
QString CSvgWidget::HoverIcon() const { return m_hover.path; }
QString CSvgWidget::PressedIcon() const { return m_pressed.path; }
QString CSvgWidget::DisabledIcon() const { return m_disabled.path; }
void CSvgWidget::SetNormalIcon(const QString &path) { m_normal = {true, path}; }
void CSvgWidget::SetHoverIcon(const QString &path) { m_hover = {true, path}; }
void CSvgWidget::SetPressedIcon(const QString &path) { m_pressed = {true, path}; }
void CSvgWidget::SetDisabledIcon(const QString &path) { m_disabled = {true, path}; }

void CSvgWidget::loadIfSet(const Image &image)
{
    // The flag decides, not the path: once a setter has run, even an empty path is passed to
    // load().
    if (image.set)
        load(image.path);
}

void CSvgWidget::UpdateCurrentIcon()
{
    if (!isEnabled())
        loadIfSet(m_disabled);
    else if (testAttribute(Qt::WA_UnderMouse))
        loadIfSet(m_hover);
    else
        loadIfSet(m_normal);
}

bool CSvgWidget::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (isEnabled()) {
            // Sent before the load, so a pressed file that a directly connected slot sets is the
            // one shown.
            emit SignalMouseClicked();
            loadIfSet(m_pressed);
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (isEnabled()) {
            emit SignalDoubleClicked();
            loadIfSet(m_pressed);
        }
        break;
    case QEvent::Enter:
        if (isEnabled())
            emit SignalMouseEnter();
        // Qt updates WA_UnderMouse before it delivers Enter or Leave, so the hover test already
        // sees the new state.
        UpdateCurrentIcon();
        break;
    case QEvent::Leave:
        if (isEnabled())
            emit SignalMouseLeave();
        UpdateCurrentIcon();
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::Show:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::EnabledChange:
        UpdateCurrentIcon();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

} // namespace Tovalin
