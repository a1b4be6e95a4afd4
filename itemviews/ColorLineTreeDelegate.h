#pragma once

#include "foundation/Global.h"
#include "itemviews/AbstractItemViewDelegate.h"

#include <QtCore/QHash>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QRect>
#include <QtGui/QColor>

class QStyle;

namespace Tovalin {

// The tree view's delegate: a row is painted as background, check box, icon
// and text, each step replaceable. The text takes one of three colours of its
// own; a read-only box on a selected row is drawn from images set here.
//
// Every paint of a box records its rectangle for the view that owns the
// delegate (checkRectFor) and writes it into the model under
// TreeCheckRectRole, but only when it differs from what this delegate wrote
// for that row last: two views on one model never repaint each other.
class TOVALIN_EXPORT CColorLineTreeDelegate : public CAbstractItemViewDelegate
{
    Q_OBJECT
public:
    explicit CColorLineTreeDelegate(QObject *parent = nullptr);
    ~CColorLineTreeDelegate() override;

    Q_INVOKABLE void setCheckboxCheckedDisable(QString str);
    Q_INVOKABLE void setCheckboxUncheckedDisable(QString str);
    Q_INVOKABLE void setCheckboxPartiallyCheckedDisable(QString str);
    Q_INVOKABLE void setTreeTextColorSelect(QColor color);
    Q_INVOKABLE void setTreeTextColor(QColor color);
    Q_INVOKABLE void setTreeTextColorDis(QColor color);

    QString checkboxCheckedDisable() const;
    QString checkboxUncheckedDisable() const;
    QString checkboxPartiallyCheckedDisable() const;
    QColor treeTextColorSelect() const;
    QColor treeTextColor() const;
    QColor treeTextColorDis() const;
    // Stored for hosts; no drawing step uses it.
    void setbgLeftPadding(int padding);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    virtual void drawBackground(QPainter *painter, const QStyleOptionViewItem &option, QStyle *style) const;
    virtual void drawCheckBox(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                              QStyle *style) const;
    virtual void drawIcon(QPainter *painter, const QStyleOptionViewItem &option, QStyle *style,
                          const QRect &iconRect) const;
    virtual void drawText(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                          QStyle *style, const QRect &textRect) const;

    // The box rectangle this delegate last painted for index's row; invalid
    // when it painted none.
    QRect checkRectFor(const QModelIndex &index) const;
    // Forgets every painted rectangle (a new model, a reset).
    void clearCheckRects();

private:
    int m_bgLeftPadding = 8;
    QString m_checkboxCheckedDisable;
    QString m_checkboxUncheckedDisable;
    QString m_checkboxPartiallyCheckedDisable;
    QColor m_treeTextColorSelect;
    QColor m_treeTextColor;
    QColor m_treeTextColorDis;
    mutable QHash<QPersistentModelIndex, QRect> m_checkRects;
};

} // namespace Tovalin
