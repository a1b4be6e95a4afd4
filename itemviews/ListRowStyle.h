#pragma once

#include "foundation/Global.h"

#include <QtCore/QPointer>
#include <QtGui/QColor>

class QAbstractItemView;

namespace Tovalin {

class CBackgroundDelegate;

// The text and row colours, padding and size a list hands to its row painter.
// Each setter stores the value and passes it on at once when a painter is
// given; apply() gives a newly installed painter everything stored so far.
// The highlight and different text colours are only kept: they travel with
// the calls that name the text or rows they colour.
class TOVALIN_EXPORT CListRowStyle
{
public:
    void setTextPadding(int padding, CBackgroundDelegate *delegate);
    void setTextColor(const QColor &color, CBackgroundDelegate *delegate);
    void setTextSelectColor(const QColor &color, CBackgroundDelegate *delegate);
    void setTextDisableColor(const QColor &color, CBackgroundDelegate *delegate);
    void setTextDiffrentSize(int size, CBackgroundDelegate *delegate);
    void setNormalColor(const QColor &color, CBackgroundDelegate *delegate);
    void setHoverColor(const QColor &color, CBackgroundDelegate *delegate);
    void setPressColor(const QColor &color, CBackgroundDelegate *delegate);
    void setSelectColor(const QColor &color, CBackgroundDelegate *delegate);
    void setSelectHoverColor(const QColor &color, CBackgroundDelegate *delegate);
    void setSelectPressColor(const QColor &color, CBackgroundDelegate *delegate);

    void apply(CBackgroundDelegate *delegate) const;

    // Deletes the painter view holds in current and installs next, given
    // everything stored; a null next puts a plain styled delegate back, so
    // the view never paints through a deleted one. Nothing when next is
    // already current.
    void install(QAbstractItemView *view, QPointer<CBackgroundDelegate> &current,
                 CBackgroundDelegate *next) const;

    int m_textPadding = 0;
    QColor m_textColor;
    QColor m_textSelectColor;
    QColor m_textDisableColor;
    QColor m_textHighLightColor;
    QColor m_textDiffrentColor;
    int m_textDiffrentSize = 0;
    QColor m_normalColor;
    QColor m_hoverColor;
    QColor m_pressColor;
    QColor m_selectColor;
    QColor m_selectHoverColor;
    QColor m_selectPressColor;
};

} // namespace Tovalin
