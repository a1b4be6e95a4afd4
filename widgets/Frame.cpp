#include "widgets/Frame.h"

#include <QtGui/QFontMetrics>

namespace Tovalin {

CFrame::CFrame(QWidget *parent, Qt::WindowFlags flags)
    : QFrame(parent, flags)
{
}

CFrame::~CFrame() = default;

void CFrame::ConvertToSpecialString(QString &text, const QFont &font, int width, int maxLines)
{
    const QFontMetrics metrics(font);
    if (text.isEmpty() || metrics.horizontalAdvance(text) <= width)
        return;

    QStringList lines;
    int start = 0;
    const int length = text.length();
    for (int end = 1; end <= length; ++end) {
        const QString line = text.mid(start, end - start);
        if (end == length) {
            // The rest is the last line, even when one character alone is too wide.
            lines.append(line);
            break;
        }
        if (metrics.horizontalAdvance(line) <= width
            && metrics.horizontalAdvance(text.mid(start, end - start + 1)) > width) {
            lines.append(line);
            start = end;
        }
    }

    if (maxLines > 0 && lines.size() > maxLines) {
        const QString rest = QStringList(lines.mid(maxLines - 1)).join(QString());
        lines = lines.mid(0, maxLines - 1);
        lines.append(metrics.elidedText(rest, Qt::ElideRight, width));
    }
    text = lines.join(QLatin1Char('\n'));
}

} // namespace Tovalin
