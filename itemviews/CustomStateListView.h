#pragma once

#include "foundation/Global.h"
#include "itemviews/ListRowStyle.h"
#include "itemviews/ListView.h"

#include <QtCore/QPointer>
#include <QtGui/QColor>

namespace Tovalin {

class CBackgroundDelegate;

// A list whose rows are painted by a background delegate. The list keeps the
// delegate's pressed row in step with the mouse and, while selectable, its
// selected row with clicks and setCurrentIndex. Its colours are properties
// that reach the delegate at once, and a delegate installed later:
//
//     Tovalin--CCustomStateListView { qproperty-m_selectColor: brand; }
class TOVALIN_EXPORT CCustomStateListView : public CListView
{
    Q_OBJECT
    Q_PROPERTY(int m_textPadding READ textPadding WRITE setTextPadding)
    Q_PROPERTY(QColor m_textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor m_textSelectColor READ textSelectColor WRITE setTextSelectColor)
    Q_PROPERTY(QColor m_textDisableColor READ textDisableColor WRITE setTextDisableColor)
    Q_PROPERTY(QColor m_textHighLightColor READ textHighLightColor WRITE setTextHighLightColor)
    Q_PROPERTY(QColor m_textDiffrentColor READ textDiffrentColor WRITE setTextDiffrentColor)
    Q_PROPERTY(int m_textDiffrentSize READ textDiffrentSize WRITE setTextDiffrentSize)
    Q_PROPERTY(QColor m_normalColor READ normalColor WRITE setNormalColor)
    Q_PROPERTY(QColor m_hoverColor READ hoverColor WRITE setHoverColor)
    Q_PROPERTY(QColor m_pressColor READ pressColor WRITE setPressColor)
    Q_PROPERTY(QColor m_selectColor READ selectColor WRITE setSelectColor)
    Q_PROPERTY(QColor m_selectHoverColor READ selectHoverColor WRITE setSelectHoverColor)
    Q_PROPERTY(QColor m_selectPressColor READ selectPressColor WRITE setSelectPressColor)

public:
    explicit CCustomStateListView(QWidget *parent = nullptr);
    ~CCustomStateListView() override;

    // Whether clicks and setCurrentIndex move the delegate's selected row.
    void setSelectable(bool selectable);
    bool isSelectable() const;

    // The list owns the delegate and deletes the one it replaces.
    void setBackGroundDelegate(CBackgroundDelegate *delegate);
    CBackgroundDelegate *backGroundDelegate() const;

    void setCurrentIndex(const QModelIndex &index);

    void setTextPadding(int padding);
    int textPadding() const;
    void setTextColor(const QColor &color);
    QColor textColor() const;
    void setTextSelectColor(const QColor &color);
    QColor textSelectColor() const;
    void setTextDisableColor(const QColor &color);
    QColor textDisableColor() const;
    // Kept for derived lists; rows do not use them.
    void setTextHighLightColor(const QColor &color);
    QColor textHighLightColor() const;
    void setTextDiffrentColor(const QColor &color);
    QColor textDiffrentColor() const;
    void setTextDiffrentSize(int size);
    int textDiffrentSize() const;
    void setNormalColor(const QColor &color);
    QColor normalColor() const;
    void setHoverColor(const QColor &color);
    QColor hoverColor() const;
    void setPressColor(const QColor &color);
    QColor pressColor() const;
    void setSelectColor(const QColor &color);
    QColor selectColor() const;
    void setSelectHoverColor(const QColor &color);
    QColor selectHoverColor() const;
    void setSelectPressColor(const QColor &color);
    QColor selectPressColor() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_selectable;
    QPointer<CBackgroundDelegate> m_backGroundDelegate;
    CListRowStyle m_rowStyle;
};

} // namespace Tovalin
