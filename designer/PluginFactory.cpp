/*
 * Defaults both assignments out of line, where the module defines them.
 */
#include "PluginFactory.h"

namespace Tovalin {

CPluginFactory &CPluginFactory::operator=(const CPluginFactory &) = default;
CPluginFactory &CPluginFactory::operator=(CPluginFactory &&) = default;

} // namespace Tovalin
