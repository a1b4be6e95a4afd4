#pragma once

#include "foundation/Global.h"
#include "foundation/UiSingleton.h"

namespace Tovalin {
class CWidgetMaximizeManager;
}
// Declared before the class: the base below would otherwise instantiate the
// template without the export attribute.
TOVALIN_DECLARE_SINGLETON(Tovalin::CWidgetMaximizeManager)

namespace Tovalin {

// What maximising a window from its title bar means.
enum WidgetMaximizeMode {
    MaximizeToAvailableGeometry = 0,  // fill the screen's available area
    MaximizeToFullScreen = 1          // fill the whole screen
};

// The process-wide maximise mode; changing it leaves windows already
// maximised as they are.
class TOVALIN_EXPORT CWidgetMaximizeManager : public CUiSingleton<CWidgetMaximizeManager>
{
public:
    CWidgetMaximizeManager(const CWidgetMaximizeManager &other);
    CWidgetMaximizeManager &operator=(const CWidgetMaximizeManager &other);
    ~CWidgetMaximizeManager() override;

    WidgetMaximizeMode GetWidgetMaximizeMode() const;
    void SetWidgetMaximizeMode(WidgetMaximizeMode mode);

private:
    friend class CUiSingleton<CWidgetMaximizeManager>;
    CWidgetMaximizeManager();

    WidgetMaximizeMode m_mode = MaximizeToAvailableGeometry;
};

} // namespace Tovalin
