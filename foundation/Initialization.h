#pragma once

#include "foundation/Global.h"

#include <QtCore/QLocale>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtGui/QColor>

QT_BEGIN_NAMESPACE
class QTextCodec;
QT_END_NAMESPACE

namespace Tovalin {

// The host's reading direction. The library only keeps it for the host and
// its widgets; it starts as ReadLeftToRight.
enum ReadDirection : qint32 {
    ReadLeftToRight = 1,
    ReadRightToLeft = 2,
};

// Registers the theme bundle (an .rcc file): reads its mark table, lays the
// host's colours over it, joins the library's style sheets into styleSheet
// (mirrored when rightToLeft is set; palette words are left for
// TransStyleSheetMark), fills the style-property widgets from
// "Property.qss", and registers a copy of the bundle whose default brand and
// neutral colours are rewritten to the theme's. An earlier registration is
// dropped first. False when the bundle cannot be registered, has no ":/qss/"
// folder, or the rewritten copy is refused.
TOVALIN_EXPORT bool InitResourceWithMark(const QString &rccPath, QMap<QString, QColor> markColors,
                                         QString &styleSheet, bool rightToLeft);
// InitResourceWithMark without theme colours.
TOVALIN_EXPORT bool InitResource(const QString &rccPath, QString &styleSheet, bool rightToLeft);
// Unregisters and frees the rewritten copy; false when none is held or Qt
// still uses it (it is then kept for good, never freed under Qt's feet).
TOVALIN_EXPORT bool UninitResource();

// Library-wide GUI settings, taken from the system when the library loads.
TOVALIN_EXPORT void InitGuiLocale(const QLocale &locale);
TOVALIN_EXPORT QLocale GetGuiLocale();
// A null codec is accepted and stored.
TOVALIN_EXPORT void InitGuiTextCodec(QTextCodec *codec);
TOVALIN_EXPORT QTextCodec *GetGuiTextCodec();
TOVALIN_EXPORT void SetReadDirection(const ReadDirection &direction);
TOVALIN_EXPORT ReadDirection GetReadDirection();

} // namespace Tovalin
