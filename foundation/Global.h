#pragma once

#include <QtCore/qglobal.h>

#if defined(TOVALIN_BUILDING_LIBRARY)
#  define TOVALIN_EXPORT Q_DECL_EXPORT
#else
#  define TOVALIN_EXPORT Q_DECL_IMPORT
#endif
