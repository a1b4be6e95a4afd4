#pragma once

#include <QtCore/QtGlobal>

namespace Tovalin {

// Exported by the plugin module beside its entry points. It holds nothing;
// its assignments are defined in the module so that they are exported.
class Q_DECL_EXPORT CPluginFactory
{
public:
    CPluginFactory() = default;
    CPluginFactory(const CPluginFactory &) = default;
    CPluginFactory(CPluginFactory &&) = default;
    CPluginFactory &operator=(const CPluginFactory &);
    CPluginFactory &operator=(CPluginFactory &&);
};

} // namespace Tovalin
