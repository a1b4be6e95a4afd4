/*
 * Defines the abstract painter's constructor and destructor; parent handles ownership.
 */
#include "widgets/ShadowDrawDelegate.h"

namespace Tovalin {

CShadowDrawDelegate::CShadowDrawDelegate(QObject *parent)
    : QObject(parent)
{
}

CShadowDrawDelegate::~CShadowDrawDelegate() = default;

} // namespace Tovalin
