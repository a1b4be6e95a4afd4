#pragma once

#include "foundation/Global.h"
#include "itemviews/AbstractItemViewDelegate.h"

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtGui/QColor>

class QAbstractItemView;

namespace Tovalin {

// The row painter of the one-column lists: a state colour over the whole row
// (rounded at the view's top and bottom edges), the text in one of three
// colours elided to the view's width, and an arrow for rows with children.
// The owning view says which row is selected and which is pressed; only
// hovering and the enabled state come from the option.
class TOVALIN_EXPORT CBackgroundDelegate : public CAbstractItemViewDelegate
{
    Q_OBJECT
public:
    explicit CBackgroundDelegate(QAbstractItemView *view);
    ~CBackgroundDelegate() override;

    virtual void setTextPadding(int left, int right);

    void setDiffrentTextSize(int size);
    void setDiffrentColorItem(int row, const QColor &color);
    void setDisabledTextColor(const QColor &color);
    void setNoramlTextColor(const QColor &color);
    void setSelectTextColor(const QColor &color);
    void setNormalColor(const QColor &color);
    void setHoverColor(const QColor &color);
    void setPressColor(const QColor &color);
    void setSelectColor(const QColor &color);
    void setSelectHoverColor(const QColor &color);
    void setSelectPressColor(const QColor &color);
    void setBackAffixText(const QString &text, const QColor &color);
    void setBackTextBoldText(const QString &text);
    void setHighLightText(const QString &text, const QColor &color);
    void setDrawBaseColor(bool on);
    void setRadius(int radius);
    void setRadiusPos(int mask);
    int radiusPos() const;
    void setPressedRow(int row);
    int pressedRow() const;
    void setSelectedRow(int row);
    int selectedRow() const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    virtual void drawText(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    virtual void drawArrow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    QAbstractItemView *parentView() const;
    // Elides option.text to the view's width minus both paddings.
    void elideToView(QStyleOptionViewItem &option, int left, int right) const;
    // The text rectangle of a row, moved off the leading edge by the left padding.
    QRect textRect(const QStyleOptionViewItem &option, int leftPadding) const;
    QColor textColorFor(const QStyleOptionViewItem &option, const QModelIndex &index) const;

    int m_leftTextPadding = 8;
    int m_rightTextPadding = 8;
    int m_diffrentTextSize = 0;
    QMap<int, QColor> m_diffrentColorItems;
    QColor m_disabledTextColor;
    QColor m_normalTextColor;
    QColor m_selectTextColor;
    QString m_backAffixText;
    QColor m_backAffixColor;
    QString m_backTextBoldText;
    QString m_highLightText;
    QColor m_highLightColor;
    QColor m_normalColor;
    QColor m_hoverColor;
    QColor m_pressColor;
    QColor m_selectColor;
    QColor m_selectHoverColor;
    QColor m_selectPressColor;
    bool m_drawBaseColor = false;
    int m_pressedRow = -1;
    int m_selectedRow = -1;
    int m_radius = 0;
    int m_radiusPos = 0;

private:
    void fillBackground(QPainter *painter, const QStyleOptionViewItem &option, const QColor &color) const;
    void fillTop(QPainter *painter, const QRect &rect, const QColor &color) const;
    void fillBottom(QPainter *painter, const QRect &rect, const QColor &color) const;

    QAbstractItemView *m_view = nullptr;
};

} // namespace Tovalin
