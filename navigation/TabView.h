/*
 * Declares the graphics view that hosts a tab scene and lets style sheets theme it. Each property
 * pairs a getter that reads the view's own copy with a setter that stores that copy and, except
 * for the background, hands the value on to the scene. The background stays with the view, which
 * paints it as its brush. Property names equal the member names, prefix included, so a style sheet
 * addresses them in that form, as in qproperty-m_pmArrow.
 */
#pragma once

#include "foundation/Global.h"

#include <QtGui/QColor>
#include <QtGui/QPixmap>
#include <QtWidgets/QGraphicsView>

namespace Tovalin {

// A forward declaration is enough because the header only handles a pointer. Code that calls
// methods on the result of TabScene() has to include navigation/TabScene.h itself.
class CTabScene;

// Shows a CTabScene: sizes the scene to itself, takes drops, and carries the
// bar's pixmaps and colours as properties a style sheet sets and hands them
// to the scene, where they reach the tabs at the next layout.
class TOVALIN_EXPORT CTabView : public QGraphicsView
{
    Q_OBJECT
    Q_PROPERTY(QPixmap m_pmBackground READ GetBkgroundPixmap WRITE SetBkgroundPixmap DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QPixmap m_pmArrow READ GetArrowPixmap WRITE SetArrowPixmap DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QPixmap m_pmSelArrowItem READ GetArrowItemSelPixmap WRITE SetArrowItemSelPixmap DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QPixmap m_pmHoverArrowItem READ GetArrowItemHoverPixmap WRITE SetArrowItemHoverPixmap DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QPixmap m_pmUnSelArrowItem READ GetArrowItemUnselPixmap WRITE SetArrowItemUnselPixmap DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QPixmap m_pmSel READ GetSelPixmap WRITE SetSelPixmap DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QPixmap m_pmUnSel READ GetUnSelPixmap WRITE SetUnSelPixmap DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QPixmap m_pmClose READ GetClosePixmap WRITE SetClosePixmap DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QPixmap m_pmCloseHover READ GetCloseHoverPixmap WRITE SetCloseHoverPixmap DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QPixmap m_pmTabLine READ GetTabLinePixmap WRITE SetTabLinePixmap DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_colorTabText READ GetTabTextColor WRITE SetTabTextColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_colorSelTabText READ GetTabSelTextColor WRITE SetTabSelTextColor DESIGNABLE true SCRIPTABLE true STORED true)
public:
    // The view does not take ownership of the scene, so the caller keeps it alive for as long as
    // the view uses it. With a null scene the setters still record their values but pass nothing
    // on.
    explicit CTabView(CTabScene *scene, QWidget *parent = nullptr);

    CTabScene *TabScene() const { return m_pScene; }

    // Returns the pixmap as it was given, not the stretched copy in the brush.
    QPixmap GetBkgroundPixmap() const { return m_pmBackground; }
    void SetBkgroundPixmap(const QPixmap &value);
    // This getter and those below answer from the view's copy. A value set directly on the scene
    // does not show up here.
    QPixmap GetArrowPixmap() const { return m_pmArrow; }
    void SetArrowPixmap(const QPixmap &value);
    QPixmap GetArrowItemSelPixmap() const { return m_pmSelArrowItem; }
    void SetArrowItemSelPixmap(const QPixmap &value);
    QPixmap GetArrowItemHoverPixmap() const { return m_pmHoverArrowItem; }
    void SetArrowItemHoverPixmap(const QPixmap &value);
    QPixmap GetArrowItemUnselPixmap() const { return m_pmUnSelArrowItem; }
    void SetArrowItemUnselPixmap(const QPixmap &value);
    QPixmap GetSelPixmap() const { return m_pmSel; }
    void SetSelPixmap(const QPixmap &value);
    QPixmap GetUnSelPixmap() const { return m_pmUnSel; }
    void SetUnSelPixmap(const QPixmap &value);
    QPixmap GetClosePixmap() const { return m_pmClose; }
    void SetClosePixmap(const QPixmap &value);
    QPixmap GetCloseHoverPixmap() const { return m_pmCloseHover; }
    void SetCloseHoverPixmap(const QPixmap &value);
    QPixmap GetTabLinePixmap() const { return m_pmTabLine; }
    void SetTabLinePixmap(const QPixmap &value);
    QColor GetTabTextColor() const { return m_colorTabText; }
    void SetTabTextColor(const QColor &value);
    QColor GetTabSelTextColor() const { return m_colorSelTabText; }
    void SetTabSelTextColor(const QColor &value);

protected:
    // Keeps the scene rectangle in step with the view. Code that changes that rectangle elsewhere
    // loses its change at the next resize.
    void resizeEvent(QResizeEvent *event) override;

private:
    // Not owned, and fixed at construction: no method replaces it.
    CTabScene *m_pScene;
    QPixmap m_pmBackground;
    QPixmap m_pmArrow;
    QPixmap m_pmSelArrowItem;
    QPixmap m_pmHoverArrowItem;
    QPixmap m_pmUnSelArrowItem;
    QPixmap m_pmSel;
    QPixmap m_pmUnSel;
    QPixmap m_pmClose;
    QPixmap m_pmCloseHover;
    QPixmap m_pmTabLine;
    // Both colours start out invalid, as a default QColor is, until a setter runs.
    QColor m_colorTabText;
    QColor m_colorSelTabText;
};

} // namespace Tovalin
