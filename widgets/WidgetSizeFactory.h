#pragma once

#include "foundation/Global.h"

#include <QtCore/QRect>
#include <QtCore/QSize>

class QWidget;

namespace Tovalin {

// Maximised and full-screen states of frameless windows, which cannot use
// the window system's own. The state and the geometry to come back to live
// in dynamic properties of the window itself, so any object can ask or
// change the state of any window: "_kvt_WidgetSizeFactory_" (0 normal,
// 1 maximised, 2 full screen; absent is normal) and "_kvt_WidgetGeometry_"
// (client origin in global coordinates and size before leaving the normal
// state; a null rectangle after a restore). The window's minimum and
// maximum sizes are kept beside them, so a restored window resizes again.
//
// A mix-in without data: every operation takes the window, and ignores a
// null one.
class TOVALIN_EXPORT CWidgetSizeFactory
{
public:
    CWidgetSizeFactory();
    CWidgetSizeFactory(const CWidgetSizeFactory &);
    CWidgetSizeFactory &operator=(const CWidgetSizeFactory &);
    virtual ~CWidgetSizeFactory();

    bool IsFullScreen(const QWidget *window) const;
    bool IsMaximized(const QWidget *window) const;
    bool IsMinimized(const QWidget *window) const;

    // Fills the available area of the window's screen, fixed to that size.
    void ShowMaximized(QWidget *window);
    // Fills the window's whole screen, fixed to that size.
    void ShowFullScreen(QWidget *window);
    // Back to the saved geometry (with size when it is valid) and the saved
    // size limits; without a saved geometry only resizes to a valid size.
    void ShowNormal(QWidget *window, const QSize &size);

protected:
    // Without fixedSize the window takes its parent's screen and nothing is saved.
    void ShowFullScreen(QWidget *window, bool fixedSize);
    void ShowNormal(QWidget *window, const QSize &size, bool fixedSize);

private:
    void SetWidgetGeometry(QWidget *window, const QRect &rect, bool fixedSize);
    void SetWidgetSize(QWidget *window, const QSize &size, bool fixedSize);
    void SaveNormalGeometry(QWidget *window);
};

} // namespace Tovalin
