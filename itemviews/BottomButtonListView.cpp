/*
 * Keeps a button in a strip one row high under the rows of a drop list. The strip is reserved as a
 * bottom viewport margin, and the height set here counts one row more than is shown. resizeEvent
 * places the button, while updateView decides whether it shows.
 */
#include "itemviews/BottomButtonListView.h"

#include "Button/PushButton.h"
#include "widgets/ScrollBarDelegate.h"

namespace Tovalin {

CBottomButtonListView::CBottomButtonListView(QWidget *parent)
    : CDropListView(parent)
    , m_bottomButton(new CPushButton(this))
{
    m_bottomButton->setObjectName(QStringLiteral("bottomButton"));
    m_bottomButton->setExpand(false, 96, 192);
    // Focus given to the button goes to the list instead.
    m_bottomButton->setFocusProxy(this);
    connect(m_bottomButton, &QAbstractButton::clicked, this, &CBottomButtonListView::signalBottomButtonClicked);
    // The scroll bar ends above the button, and the last row is never under it.
    m_scrollBarDelegate->setTailMargin(Qt::Vertical, itemHeight());
    setViewportMargins(0, 0, 0, itemHeight());
}

CBottomButtonListView::~CBottomButtonListView() = default;

void CBottomButtonListView::setButtonText(const QString &text)
{
    m_bottomButton->setText(text);
}

void CBottomButtonListView::showButton(bool show)
{
    // Holds only until the next updateView with a model, which sets the visibility again from the
    // row count.
    m_bottomButton->setVisible(show);
}

CPushButton *CBottomButtonListView::bottomButton() const
{
    return m_bottomButton;
}

void CBottomButtonListView::setMaxItemCount(int count)
{
    CDropListView::setMaxItemCount(count);
    // One extra row makes room for the button: 5 items of 30 pixels give a height of 180.
    setFixedHeight((count + 1) * itemHeight());
    setViewportMargins(0, 0, 0, itemHeight());
}

void CBottomButtonListView::updateView()
{
    CDropListView::updateView();
    if (!model())
        return;
    const int rows = shownRowCount();
    // An empty list hides the button, and this override leaves the height alone.
    if (rows <= 0) {
        m_bottomButton->hide();
        return;
    }
    setFixedHeight((rows + 1) * itemHeight());
    m_bottomButton->show();
}

void CBottomButtonListView::resizeEvent(QResizeEvent *event)
{
    m_bottomButton->resize(width(), itemHeight());
    // The move reads the button's height, so it must follow the resize to keep the button flush
    // with the bottom edge.
    m_bottomButton->move(0, height() - m_bottomButton->height());
    CDropListView::resizeEvent(event);
}

} // namespace Tovalin
