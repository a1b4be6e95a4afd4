#pragma once

#include "foundation/Global.h"

#include <QtCore/QString>

namespace Tovalin {

// Checks of the address texts a device setting holds. None reports an
// error: a text that is not an address simply gives false.

// Four decimal numbers from 0 to 255 between dots (leading zeros allowed).
TOVALIN_EXPORT bool ParseIp4(const QString &text);
// An IPv4 address whose first number is from 1 to 223 (no 0, multicast or reserved block).
TOVALIN_EXPORT bool IsAvailableIpv4(const QString &text);
// Any IPv6 address, or a text that begins with an IPv4 multicast address.
TOVALIN_EXPORT bool IsMulticast(const QString &text);
// A text that begins with an IPv4 address whose first number is from 224 to 239.
TOVALIN_EXPORT bool ParseIpv4Multicast(const QString &text);
// An IPv6 address; a zone index after "%" is ignored, an IPv4 tail is allowed.
TOVALIN_EXPORT bool ParseIpv6(const QString &text);
TOVALIN_EXPORT bool ParseIpv6Multicast(const QString &text);
// A contiguous IPv4 net mask from 0.0.0.0 to 255.255.255.252, written exactly.
TOVALIN_EXPORT bool IsNetMask(const QString &text);
// Six pairs of hexadecimal digits separated by colons.
TOVALIN_EXPORT bool ParseMacAddress(const QString &text);

// Every number of an IPv4 address with three digits ("192.168.000.001");
// an empty text when the text is no IPv4 address.
TOVALIN_EXPORT QString IPToFullString(const QString &text);
// Leading zeros removed from each of four dotted parts; other texts unchanged.
TOVALIN_EXPORT QString FullStringToIP(const QString &text);

} // namespace Tovalin
