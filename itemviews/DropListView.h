#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QListView>

namespace Tovalin {

// The pop-up list that drop-down fields and push buttons open under
// themselves. It is a frameless, translucent top-level pop-up that sizes
// itself to its rows; its owner gives it a model, places it and shows it.
class TOVALIN_EXPORT CDropListView : public QListView
{
    Q_OBJECT
    Q_PROPERTY(int m_textPadding READ textPadding WRITE setTextPadding)

public:
    explicit CDropListView(QWidget *parent = nullptr);
    ~CDropListView() override;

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

    void setTextPadding(int padding);
    int textPadding() const;

    // Refits height (and width, when expanding) to the model's rows and
    // repaints; an empty list hides itself. Nothing without a model.
    virtual void updateView();

    // An empty list never opens: hidden from inside its own show, a pop-up
    // would still be mapped and hold the pointer grab.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool hasNoRowsToShow() const;

    int m_itemHeight;
    int m_maxItemCount;
    bool m_widthExpand;
    int m_maxWidth;
    int m_minWidth;
    int m_textPadding;
};

} // namespace Tovalin
