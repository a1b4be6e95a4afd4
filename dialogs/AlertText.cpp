/*
 * Has a temporary QTextDocument parse the markup and returns its text.
 */
#include "dialogs/AlertText_p.h"

#include <QtGui/QTextDocument>

namespace Tovalin {

QString AlertPlainText(const QString &text)
{
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

} // namespace Tovalin
