#pragma once

#include "foundation/Global.h"
#include "itemviews/BackgroundDelegate.h"

namespace Tovalin {

// The background row painter with optional ways of drawing the text, chosen
// by flags: 0x01 marks the highlight text, 0x02 numbers the rows, 0x04 draws
// the part after the bold prefix bold, 0x08 gives listed rows their own colour
// and size, 0x10 appends the affix text.
class TOVALIN_EXPORT CTextDelegate : public CBackgroundDelegate
{
    Q_OBJECT
public:
    explicit CTextDelegate(QAbstractItemView *view);
    ~CTextDelegate() override;

    void setTextModeFlags(int flags);
    int textModeFlags() const { return m_textModeFlags; }

protected:
    void drawText(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // Lays pieces side by side from the leading edge of rect.
    struct Run;
    void drawHighlighted(QPainter *painter, const QRect &rect, const QFont &font, const QString &text,
                         Qt::LayoutDirection direction) const;
    void drawBold(QPainter *painter, const QRect &rect, const QFont &font, const QString &text,
                  Qt::LayoutDirection direction) const;
    void drawAffix(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    int m_textModeFlags = 0;
};

} // namespace Tovalin
