#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QFrame>

class QFont;

namespace Tovalin {

// Base of title bars and content frames, so style sheets can select them by type.
class TOVALIN_EXPORT CFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CFrame(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CFrame() override;

    // Wraps text in place, character by character, into lines at most width
    // pixels wide in font, joined by line feeds. With maxLines > 0 the lines
    // past the last allowed one join it, elided at the right. A text that
    // already fits stays as it is.
    static void ConvertToSpecialString(QString &text, const QFont &font, int width, int maxLines);
};

} // namespace Tovalin
