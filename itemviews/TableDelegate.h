#pragma once

#include "foundation/Global.h"
#include "itemviews/AbstractItemViewDelegate.h"
#include "itemviews/ItemDataRole.h"

#include <QtCore/QPersistentModelIndex>
#include <QtCore/QRect>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>

class QAbstractItemView;
class QHoverEvent;
class QMouseEvent;

namespace Tovalin {

class CAbstractItemView;
class CLinkButton;
class CProgressBar;
class CPushButton;

// The cell painter and hit-tester of the library's tables. A model describes a
// cell through the custom item data roles: progress bars, buttons, check boxes,
// up to three pixmaps with a caption, text lines, right texts, dashes, cell
// colours and badges are drawn as layers in a fixed order. The geometry of the
// pixmaps and the button is shared by painting and hit-testing, and the views
// reach GetItemPixmapRect / GetItemPixmapTextRect by name.
class TOVALIN_EXPORT CTableDelegate : public CAbstractItemViewDelegate
{
    Q_OBJECT
public:
    explicit CTableDelegate(CAbstractItemView *view);
    ~CTableDelegate() override;

    void SetPixmapMargin(int margin);
    int PixmapMargin() const { return m_pixmapMargin; }
    void setIndexWidgetRow(int row);
    int IndexWidgetRow() const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Cell editors, chosen by the cell's editor roles: a choice list, a
    // date-time field, a date field, else a line edit with an optional
    // pattern and byte limit.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    virtual QRect GetButtonRect(Tovalin::CItemDataRole role, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const;
    Q_INVOKABLE virtual QRect GetItemPixmapRect(Tovalin::CItemDataRole role, const QStyleOptionViewItem &option,
                                                const QModelIndex &index, Qt::Alignment alignment) const;
    Q_INVOKABLE virtual QRect GetItemPixmapTextRect(const QStyleOptionViewItem &option, const QModelIndex &index,
                                                    const Qt::LayoutDirection &direction) const;

    // Write the fill roles of the hover or press highlight and repaint the index.
    void setHoverBGColor(QAbstractItemView *view, QRect rect, const QModelIndex &index, bool on);
    void setPressBGColor(QAbstractItemView *view, QRect rect, const QModelIndex &index, bool on);

signals:
    void signalEditingFinished(QModelIndex miIndex);
    void signalComboBoxTextChanged(QModelIndex miIndex);

public slots:
    Tovalin::CItemDataRole OnMouseEvent(QMouseEvent *pMouseEvent, QAbstractItemView *pView,
                                        const QStyleOptionViewItem &optionItem, const QModelIndex &miIndex);
    void OnHoverEvent(QHoverEvent *pHoverEvent, QAbstractItemView *pView, const QStyleOptionViewItem &optionItem,
                      const QModelIndex &miIndex);
    // Tooltips of the three cell pixmaps, else the base delegate's.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
    virtual void DrawPixmap(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                            Qt::Alignment alignment) const;
    // Pixmaps at the cell's right end; subclasses draw them.
    virtual void DrawMoreRightPixmap(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index, Qt::Alignment alignment) const;
    virtual Qt::Alignment ItemPixmapAlignment(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    virtual Qt::Alignment ItemPixmapTextAlignment(const QStyleOptionViewItem &option,
                                                  const QModelIndex &index) const;
    virtual QStyle::StateFlag ItemPixmapShowStateFlag(const QModelIndex &index) const;
    virtual Tovalin::CItemDataRole CheckMousePos(const QPoint &pos, const QStyleOptionViewItem &option,
                                                 const QModelIndex &index) const;

private:
    bool showPixmapToolTip(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                           const QModelIndex &index, Qt::Alignment alignment);
    bool pixmapsShown(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    bool captionRightAligned(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    QStyleOptionViewItem trimmedOption(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    QStyleOptionViewItem prepared(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    bool highlightFor(const QModelIndex &index, CItemDataRole hit, bool *suppressed) const;
    QRect fillRectFor(CItemDataRole hit, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void writeFill(QAbstractItemView *view, QRect rect, const QModelIndex &index, bool on, const QColor &color);

    void paintBase(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintCheckBox(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    // Returns whether the pixmaps were drawn with a right-aligned caption.
    bool paintCaption(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintTextLines(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintBadge(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    int m_pixmapMargin = 12;
    CAbstractItemView *m_view = nullptr;
    CProgressBar *m_progressBar = nullptr;
    CPushButton *m_pushButton = nullptr;
    CLinkButton *m_linkButton = nullptr;
    int m_indexWidgetRow = -1;
    // Persistent: the row may go away while it carries a fill.
    QPersistentModelIndex m_lastHoveredIndex;
};

} // namespace Tovalin
