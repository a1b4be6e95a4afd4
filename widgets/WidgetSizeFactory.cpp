#include "widgets/WidgetSizeFactory.h"

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDesktopWidget>
#include <QtWidgets/QWidget>

namespace Tovalin {

namespace {

const char kStateProperty[] = "_kvt_WidgetSizeFactory_";
const char kGeometryProperty[] = "_kvt_WidgetGeometry_";
const char kMinimumSizeProperty[] = "_kvt_WidgetMinimumSize_";
const char kMaximumSizeProperty[] = "_kvt_WidgetMaximumSize_";

enum SizeState : unsigned int { StateNormal = 0, StateMaximized = 1, StateFullScreen = 2 };

unsigned int sizeState(const QWidget *window)
{
    return window->property(kStateProperty).toUInt();
}

void setSizeState(QWidget *window, SizeState state)
{
    window->setProperty(kStateProperty, static_cast<unsigned int>(state));
}

} // namespace

CWidgetSizeFactory::CWidgetSizeFactory() = default;

CWidgetSizeFactory::CWidgetSizeFactory(const CWidgetSizeFactory &) {}

CWidgetSizeFactory &CWidgetSizeFactory::operator=(const CWidgetSizeFactory &)
{
    return *this;
}

CWidgetSizeFactory::~CWidgetSizeFactory() = default;

bool CWidgetSizeFactory::IsFullScreen(const QWidget *window) const
{
    return window && sizeState(window) == StateFullScreen;
}

bool CWidgetSizeFactory::IsMaximized(const QWidget *window) const
{
    return window && window->property(kStateProperty).isValid() && sizeState(window) == StateMaximized;
}

bool CWidgetSizeFactory::IsMinimized(const QWidget *window) const
{
    return window && window->isMinimized();
}

void CWidgetSizeFactory::ShowMaximized(QWidget *window)
{
    if (!window || IsMaximized(window))
        return;
    const QRect available = QApplication::desktop()->availableGeometry(window);
    if (!available.isValid())
        return;
    SaveNormalGeometry(window);
    if (!available.isEmpty()) {
        window->ensurePolished();
        window->move(available.topLeft());
        window->setFixedSize(available.size());
    }
    setSizeState(window, StateMaximized);
    window->show();
}

void CWidgetSizeFactory::ShowFullScreen(QWidget *window)
{
    ShowFullScreen(window, true);
}

void CWidgetSizeFactory::ShowFullScreen(QWidget *window, bool fixedSize)
{
    if (!window || IsFullScreen(window))
        return;
    if (fixedSize) {
        SaveNormalGeometry(window);
        SetWidgetGeometry(window, QApplication::desktop()->screenGeometry(window), true);
        setSizeState(window, StateFullScreen);
    } else if (QWidget *parent = window->parentWidget()) {
        SetWidgetGeometry(window, QApplication::desktop()->screenGeometry(parent), false);
        setSizeState(window, StateFullScreen);
    }
    window->show();
}

void CWidgetSizeFactory::ShowNormal(QWidget *window, const QSize &size)
{
    ShowNormal(window, size, true);
}

void CWidgetSizeFactory::ShowNormal(QWidget *window, const QSize &size, bool fixedSize)
{
    if (!window)
        return;
    const QRect saved = window->property(kGeometryProperty).toRect();
    setSizeState(window, StateNormal);
    if (saved.isEmpty()) {
        if (size.isValid())
            SetWidgetSize(window, size, fixedSize);
        return;
    }
    window->move(saved.topLeft());
    SetWidgetSize(window, size.isValid() ? size : saved.size(), fixedSize);

    // The maximised or full-screen size was fixed; give back the limits the
    // window had before, so it resizes from its border again.
    const QVariant minimum = window->property(kMinimumSizeProperty);
    const QVariant maximum = window->property(kMaximumSizeProperty);
    if (minimum.isValid() && maximum.isValid()) {
        window->setMinimumSize(minimum.toSize());
        window->setMaximumSize(maximum.toSize());
        window->resize(size.isValid() ? size : saved.size());
    }
    window->setProperty(kMinimumSizeProperty, QVariant());
    window->setProperty(kMaximumSizeProperty, QVariant());

    window->show();
    window->setProperty(kGeometryProperty, QRect());
}

void CWidgetSizeFactory::SaveNormalGeometry(QWidget *window)
{
    window->setProperty(kGeometryProperty, QRect(window->mapToGlobal(QPoint(0, 0)), window->size()));
    // Only the limits of the normal window count: going from maximised to
    // full screen keeps the ones saved on leaving the normal state.
    if (!window->property(kMinimumSizeProperty).isValid()) {
        window->setProperty(kMinimumSizeProperty, window->minimumSize());
        window->setProperty(kMaximumSizeProperty, window->maximumSize());
    }
}

void CWidgetSizeFactory::SetWidgetGeometry(QWidget *window, const QRect &rect, bool fixedSize)
{
    if (rect.isEmpty())
        return;
    window->ensurePolished();
    if (fixedSize) {
        window->move(rect.topLeft());
        window->setFixedSize(rect.size());
    } else {
        window->setGeometry(rect);
    }
}

void CWidgetSizeFactory::SetWidgetSize(QWidget *window, const QSize &size, bool fixedSize)
{
    if (size.isEmpty())
        return;
    window->ensurePolished();
    window->resize(size);
    if (fixedSize)
        window->setFixedSize(size);
    else
        window->resize(size);
}

} // namespace Tovalin
