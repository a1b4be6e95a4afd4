#pragma once

#include "foundation/Global.h"
#include "itemviews/ListRowStyle.h"
#include "itemviews/ListView.h"

#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtGui/QColor>

namespace Tovalin {

class CBackgroundDelegate;
class CContentView;
class CShadowWidget;

// The pop-up list that drop-down fields and push buttons open under
// themselves. It is a frameless, translucent top-level pop-up that sizes
// itself to its rows; its owner gives it a model, places it and shows it.
//
// Rows are painted by a background delegate whose pressed and selected rows
// the list keeps in step with the mouse and the keys. A list can show a
// message when it is empty, carry check boxes, disable rows and sit in a
// shadow frame. Its colours are properties that reach the delegate at once,
// and a delegate installed later:
//
//     Tovalin--CDropListView { qproperty-m_selectColor: brand; }
class TOVALIN_EXPORT CDropListView : public CListView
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
    Q_PROPERTY(int m_shadowIsShow READ shadowIsShow WRITE setShadowIsShow)

public:
    explicit CDropListView(QWidget *parent = nullptr);
    ~CDropListView() override;

    // The list owns the delegate and deletes the one it replaces.
    void setBackGroundDelegate(CBackgroundDelegate *delegate);
    CBackgroundDelegate *backGroundDelegate() const;

    // Takes effect at the next updateView().
    void setItemHeight(int height);
    int itemHeight() const;

    // Most rows shown without scrolling; also sets the fixed height.
    virtual void setMaxItemCount(int count);
    int maxItemCount() const;

    // With expand on, updateView() fits the width to the widest row text
    // within [minWidth, maxWidth] (the minimum wins when they cross).
    void setWidthExpand(bool expand, int minWidth, int maxWidth);
    bool widthExpand() const;
    int minWidth() const;
    int maxWidth() const;

    // Checkable rows toggle their check box on a click instead of being
    // chosen: the list stays open and emits sigCheckChanged.
    void setCheckable(bool checkable);
    bool isCheckable() const;
    // Only for rows 0 .. count - 1 of a checkable list, and only when the
    // state changes and the model takes it.
    void setItemChecked(int row, bool checked);

    void setItemEnable(int row, bool enable);
    bool itemEnable(int row) const;

    // The delegate's selected row (-1 without a delegate); setting it makes
    // the row current too. Checkable lists select nothing.
    void setCurrentSelection(int row);
    int currentSelection() const;
    void setDelegateCurrentIndex(const QModelIndex &index);

    // Rows drawn in the different text colour (a category, say).
    void setDiffrentColorItem(int row);
    void setHighLightText(const QString &text);
    void setBackAffixText(const QString &text);
    void setBackTextBoldText(const QString &text);

    // The message an empty list shows while the content view is on.
    void setContentText(const QString &text);
    void setContentViewShow(bool show);
    bool contentViewShow() const;
    CContentView *contentView() const;

    void setKeyPressVisible(bool visible);

    // Puts the list in a shadow frame that shows and hides with it (0 keeps
    // the frame hidden). No frame exists before the first call.
    void setShadowIsShow(int show);
    bool shadowIsShow() const;
    CShadowWidget *shadowWidget() const;

    void setTextPadding(int padding);
    int textPadding() const;
    void setTextColor(const QColor &color);
    QColor textColor() const;
    void setTextSelectColor(const QColor &color);
    QColor textSelectColor() const;
    void setTextDisableColor(const QColor &color);
    QColor textDisableColor() const;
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

    // Refits height (and width, when expanding) to the model's rows and
    // repaints; an empty list hides itself unless its content view is on.
    // Nothing without a model.
    virtual void updateView();

    // An empty list never opens (unless it shows its message): hidden from
    // inside its own show, a pop-up would still be mapped and hold the
    // pointer grab.
    void setVisible(bool visible) override;

signals:
    void sigCheckChanged(int index, bool isChecked);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    // Rows shown without scrolling: the row count up to maxItemCount().
    int shownRowCount() const;

private:
    bool hasNoRowsToShow() const;
    QModelIndex rowIndex(int row) const;
    bool writeCheckState(const QModelIndex &index, int state);
    void moveSelection(int step);

    CContentView *m_contentView;
    QPointer<CBackgroundDelegate> m_backGroundDelegate;
    CShadowWidget *m_shadowWidget;
    bool m_contentViewShow;
    bool m_checkable;
    bool m_keyPressVisible;
    int m_itemHeight;
    int m_maxItemCount;
    bool m_widthExpand;
    int m_maxWidth;
    int m_minWidth;
    QSet<int> m_diffrentColorItems;
    CListRowStyle m_rowStyle;
    int m_shadowIsShow;
};

} // namespace Tovalin
