#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QFrame>

namespace Tovalin {

class CMarkLabel;

// Puts a coloured dot or a badge with a short text (a count, say) on the top
// corner of one content widget, the way an application marks news. Place
// exactly one content widget in the tip as a direct child; the tip then sizes
// itself to the content plus the mark's overhang and keeps both in place.
class TOVALIN_EXPORT CMarkTip : public QFrame
{
    Q_OBJECT
public:
    enum MarkMode {
        Dot = 0,
        Badge = 1,  // a capsule with text
    };
    Q_ENUM(MarkMode)

    // Colours of the message levels of the same names.
    enum MarkState {
        Danger = 0,
        Warning = 1,
        Remind = 2,
        Success = 3,
        Info = 4,
    };
    Q_ENUM(MarkState)

    explicit CMarkTip(QWidget *parent = nullptr);
    ~CMarkTip() override;

    void setMarkState(const MarkState &state);
    void setMarkColor(const QColor &color);
    // The sizes follow at the next resize or text change.
    void setMarkMode(MarkMode mode);
    // The text shows in badge mode only.
    void setMarkText(const QString &text, const QColor &textColor);

    MarkMode markMode() const;
    // The mark, or null before a content widget is added.
    CMarkLabel *markLabel() const;
    // The first direct child widget other than the mark, or null.
    QWidget *content() const;

    // The content plus the mark's overhang, so layouts give the tip its size.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutMark();

    CMarkLabel *m_markLabel;
    int m_mode;
    QSize m_markedSize;
};

} // namespace Tovalin
