#include "widgets/WidgetMaximizeManager.h"

TOVALIN_DEFINE_SINGLETON(Tovalin::CWidgetMaximizeManager)

namespace Tovalin {

CWidgetMaximizeManager::CWidgetMaximizeManager() = default;

CWidgetMaximizeManager::CWidgetMaximizeManager(const CWidgetMaximizeManager &other)
    : CUiSingleton<CWidgetMaximizeManager>(other)
    , m_mode(other.m_mode)
{
}

CWidgetMaximizeManager &CWidgetMaximizeManager::operator=(const CWidgetMaximizeManager &other)
{
    m_mode = other.m_mode;
    return *this;
}

CWidgetMaximizeManager::~CWidgetMaximizeManager() = default;

WidgetMaximizeMode CWidgetMaximizeManager::GetWidgetMaximizeMode() const
{
    return m_mode;
}

void CWidgetMaximizeManager::SetWidgetMaximizeMode(WidgetMaximizeMode mode)
{
    m_mode = mode;
}

} // namespace Tovalin
