// Internal header: not installed, not part of the library's interface.
#pragma once

#include <QtCore/QString>

class QObject;
class QWidget;

namespace Tovalin {

class CIconPushButton;

// The look of every pager button: no focus, a 24 x 24 icon, and an object
// name through which the style sheets give it its icon.
CIconPushButton *CreatePagingButton(QWidget *parent, const QString &objectName);

} // namespace Tovalin
