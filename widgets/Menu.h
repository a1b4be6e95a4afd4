#pragma once

#include "foundation/Global.h"

#include <QtCore/QPointer>
#include <QtWidgets/QMenu>

class QStyleOptionMenuItem;

namespace Tovalin {

class CMenuIconFixStyle;
class CShadowWidget;

// The library's pop-up menu: frameless and translucent with a drop shadow,
// 24-pixel icons and item tooltips. Item texts wider than a fixed width
// (320 minus the elided offset) are shown cut with an ellipsis, and their
// tooltip shows the full text; the actions themselves keep their text.
class TOVALIN_EXPORT CMenu : public QMenu
{
    Q_OBJECT
    Q_PROPERTY(int m_shadowIsShow READ shadowIsShow WRITE setShadowIsShow)
public:
    explicit CMenu(const QString &title, QWidget *parent = nullptr);
    explicit CMenu(QWidget *parent = nullptr);
    ~CMenu() override;

    void setElidedOffset(int offset);
    int elidedOffset() const;
    // Width at which item texts are elided.
    int elidedWidth() const;
    // The text the menu shows for an action: its text, elided when too wide.
    QString displayText(const QAction *action) const;

    // 0 keeps the shadow frame from showing with the menu.
    void setShadowIsShow(int show);
    int shadowIsShow() const;
    CShadowWidget *shadow() const;

    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void actionEvent(QActionEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void init();
    bool anyItemElided() const;
    int itemWidth(QStyleOptionMenuItem option, const QString &text) const;
    int itemRight() const;

    QPointer<CShadowWidget> m_shadow;
    int m_elidedOffset;
    int m_shadowIsShow;
    CMenuIconFixStyle *m_iconStyle;
};

} // namespace Tovalin
