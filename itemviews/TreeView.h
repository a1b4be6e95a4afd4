#pragma once

#include "foundation/Global.h"
#include "foundation/ViewItemProxyStyle.h"
#include "itemviews/AbstractItemView.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPersistentModelIndex>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>

namespace Tovalin {

class CLabel;
class CColorLineTreeDelegate;

// The library's tree view: rows painted by CColorLineTreeDelegate, arrows
// drawn from five images in an arrow zone m_branchesWidth wide, check boxes
// that pass their state to descendants and ancestors, children loaded on
// demand behind a loading animation, rows that keep collapsed, accordion and
// bulk expansion, and drag and drop with a drag image of its own. Colours
// and images come from the style sheets.
//
// The view hit-tests the check boxes and arrows it painted itself; it also
// writes their rectangles into the model (TreeCheckRectRole,
// TreeArrowRectRole), only when they changed, for hosts that read them.
class TOVALIN_EXPORT CTreeView : public CAbstractItemView
{
    Q_OBJECT
    Q_PROPERTY(QString m_asynchronousGifPath READ asynchronousGifPath WRITE setAsynchronousGifPath)
    Q_PROPERTY(QString m_anglerightPath READ anglerightPath WRITE setAnglerightPath)
    Q_PROPERTY(QString m_anglerightdisPath READ anglerightdisPath WRITE setAnglerightdisPath)
    Q_PROPERTY(QString m_anglerightfPath READ anglerightfPath WRITE setAnglerightfPath)
    Q_PROPERTY(QString m_angledownPath READ angledownPath WRITE setAngledownPath)
    Q_PROPERTY(QString m_angledownfPath READ angledownfPath WRITE setAngledownfPath)
    Q_PROPERTY(QString m_checkboxCheckedDisable READ checkboxCheckedDisable WRITE setCheckboxCheckedDisable)
    Q_PROPERTY(QString m_checkboxUncheckedDisable READ checkboxUncheckedDisable WRITE setCheckboxUncheckedDisable)
    Q_PROPERTY(QString m_checkboxPartiallyCheckedDisable READ checkboxPartiallyCheckedDisable WRITE
                   setCheckboxPartiallyCheckedDisable)
    Q_PROPERTY(QColor m_treeTextColorSelect READ treeTextColorSelect WRITE setTreeTextColorSelect)
    Q_PROPERTY(QColor m_treeTextColor READ treeTextColor WRITE setTreeTextColor)
    Q_PROPERTY(QColor m_treeTextColorDis READ treeTextColorDis WRITE setTreeTextColorDis)
    Q_PROPERTY(QColor m_DragMoveBg READ DragMoveBg WRITE setDragMoveBg)
    Q_PROPERTY(QColor m_DragMoveTextColor READ DragMoveTextColor WRITE setDragMoveTextColor)
    Q_PROPERTY(QColor m_treeSelectBg READ treeSelectBg WRITE setTreeSelectBg)
    Q_PROPERTY(QColor m_treeHoverBg READ treeHoverBg WRITE setTreeHoverBg)
public:
    enum CheckBoxConnectState { ConnectAll = 0, ConnectNone = 1, ConnectChildren = 2 };
    Q_ENUM(CheckBoxConnectState)
    enum ExpandState { Collapsed = 0, PartlyExpanded = 1, Expanded = 2 };
    Q_ENUM(ExpandState)

    explicit CTreeView(QWidget *parent = nullptr);
    ~CTreeView() override;

    QString asynchronousGifPath() const { return m_asynchronousGifPath; }
    void setAsynchronousGifPath(const QString &path);
    QString anglerightPath() const { return m_anglerightPath; }
    void setAnglerightPath(const QString &path);
    QString anglerightdisPath() const { return m_anglerightdisPath; }
    void setAnglerightdisPath(const QString &path);
    QString anglerightfPath() const { return m_anglerightfPath; }
    void setAnglerightfPath(const QString &path);
    QString angledownPath() const { return m_angledownPath; }
    void setAngledownPath(const QString &path);
    QString angledownfPath() const { return m_angledownfPath; }
    void setAngledownfPath(const QString &path);
    QString checkboxCheckedDisable() const { return m_checkboxCheckedDisable; }
    void setCheckboxCheckedDisable(const QString &path);
    QString checkboxUncheckedDisable() const { return m_checkboxUncheckedDisable; }
    void setCheckboxUncheckedDisable(const QString &path);
    QString checkboxPartiallyCheckedDisable() const { return m_checkboxPartiallyCheckedDisable; }
    void setCheckboxPartiallyCheckedDisable(const QString &path);
    QColor treeTextColorSelect() const { return m_treeTextColorSelect; }
    void setTreeTextColorSelect(const QColor &color);
    QColor treeTextColor() const { return m_treeTextColor; }
    void setTreeTextColor(const QColor &color);
    QColor treeTextColorDis() const { return m_treeTextColorDis; }
    void setTreeTextColorDis(const QColor &color);
    QColor DragMoveBg() const { return m_DragMoveBg; }
    void setDragMoveBg(const QColor &color) { m_DragMoveBg = color; }
    QColor DragMoveTextColor() const { return m_DragMoveTextColor; }
    void setDragMoveTextColor(const QColor &color) { m_DragMoveTextColor = color; }
    QColor treeSelectBg() const { return m_treeSelectBg; }
    void setTreeSelectBg(const QColor &color) { m_treeSelectBg = color; }
    QColor treeHoverBg() const { return m_treeHoverBg; }
    void setTreeHoverBg(const QColor &color) { m_treeHoverBg = color; }

    void setBranchesWidth(int width) { m_branchesWidth = width; }
    int branchesWidth() const { return m_branchesWidth; }
    void setpixelMetricCheckOffset(int offset);
    void setAccordion(bool on) { m_accordion = on; }
    void setCheckBoxSeparation(bool on) { m_checkBoxSeparation = on; }
    void SetAutoChangeCheckbox(bool on) { m_autoChangeCheckbox = on; }
    void setCheckboxConnect(CheckBoxConnectState state);
    CheckBoxConnectState getCheckboxConnect() const { return m_checkboxConnect; }
    void setAsynchronousPixmapPath(const QString &path) { m_asynchronousPixmapPath = path; }

    // Starts loading index's children when it is lazy and its arrow was painted.
    void setAsynchronousExpand(const QModelIndex &index);
    // Whether this view runs a loading animation for index's row.
    bool isLoading(const QModelIndex &index) const;
    bool GetExpandState(ExpandState &state, const QModelIndex &index) const;
    void ExpandAll(const QModelIndex &index);
    void CollapseAll(const QModelIndex &index);

    void setModel(QAbstractItemModel *model) override;

    // The rectangles this view painted last for index's row (viewport
    // coordinates); invalid when it painted none.
    QRect paintedCheckRect(const QModelIndex &index) const;
    QRect paintedArrowRect(const QModelIndex &index) const;
    // The image of the last drag this view started.
    QPixmap lastDragPixmap() const { return m_lastDragPixmap; }

signals:
    void AsynchronousExpand(QModelIndex index);
    void FinshAsynchronous(QModelIndex index);

protected slots:
    void dataChanged(const QModelIndex &miTopLeft, const QModelIndex &miBottomRight) override;
    void OnUpdateCheckState(const QModelIndex &miIndex);
    void onTreeViewExpanded(const QModelIndex &index);
    void onTreeViewclicked(const QModelIndex &index);
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles) override;
    void onFinshAsynchronous(const QModelIndex &index);
    void ClearAsynchronousLabel();
    void ClearAsynchronousLabelRows(const QModelIndex &index, int start, int end);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;

private:
    void paintBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const;

private:
    void forward(const char *method, const QString &value);
    void forward(const char *method, const QColor &value);
    QModelIndex arrowZoneAt(const QPoint &pos) const;
    bool toggleAtArrow(const QPoint &pos);
    QPoint pointerPos() const;
    void startLoading(const QModelIndex &index);
    void endLabel(CLabel *label);
    void clearRecords();

    void InitCheckBoxState();
    void checkDescendants(const QModelIndex &index);
    void recountParent(const QModelIndex &parent);
    void propagateDown(const QModelIndex &index, int state);
    void propagateUp(const QModelIndex &index);
    void UpdateChildCheckState(const QModelIndex &index);
    void CheckboxHoverInspect();
    void CheckboxHoverInspectAt(const QPoint &pos);
    QModelIndex FindChildData(const QModelIndex &parent, int role) const;
    void setFlagsState(const QModelIndex &index, int stateBit);

    bool m_autoChangeCheckbox = true;
    bool m_accordion = false;
    bool m_makeCurrentPending = false;
    QString m_asynchronousPixmapPath;
    bool m_checkBoxSeparation = false;
    int m_branchesWidth = 24;
    bool m_userPressed = false;
    QList<CLabel *> m_asynchronousLabels;
    ViewItemProxyStyle *m_proxyStyle = nullptr;
    CheckBoxConnectState m_checkboxConnect = ConnectAll;
    QIcon m_anglerightIcon;
    QIcon m_anglerightdisIcon;
    QIcon m_anglerightfIcon;
    QIcon m_angledownIcon;
    QIcon m_angledownfIcon;

    QString m_asynchronousGifPath;
    QString m_anglerightPath;
    QString m_anglerightdisPath;
    QString m_anglerightfPath;
    QString m_angledownPath;
    QString m_angledownfPath;
    QString m_checkboxCheckedDisable;
    QString m_checkboxUncheckedDisable;
    QString m_checkboxPartiallyCheckedDisable;
    QColor m_treeTextColorSelect;
    QColor m_treeTextColor;
    QColor m_treeTextColorDis;
    QColor m_DragMoveBg;
    QColor m_DragMoveTextColor;
    QColor m_treeSelectBg;
    QColor m_treeHoverBg;

    // The row each loading label was made for.
    QHash<CLabel *, QPersistentModelIndex> m_labelRows;
    // Arrow rectangles as this view painted them.
    mutable QHash<QPersistentModelIndex, QRect> m_arrowRects;
    QPersistentModelIndex m_hoverRow;
    QPersistentModelIndex m_pressedIndex;
    QPoint m_lastPointer;
    bool m_hasPointer = false;
    // Set while the view propagates states itself: the model's announcements
    // of its own writes are not propagated again.
    bool m_propagating = false;
    QList<QMetaObject::Connection> m_treeConnections;
    QPixmap m_lastDragPixmap;
    // The row being drawn: its alternate look, and the branch area whose
    // arrow is drawn once the cell has been painted.
    mutable bool m_drawingAlternate = false;
    mutable bool m_deferBranches = false;
    mutable QRect m_deferredBranches;
};

} // namespace Tovalin
