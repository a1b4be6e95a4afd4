#include "itemviews/DropListView.h"

#include <QtCore/QAbstractItemModel>
#include "Button/TextWidth.h"
#include "foundation/DropProperty.h"

#include <QtGui/QFontMetrics>

#include <algorithm>

namespace Tovalin {

namespace {
// Row height of a theme whose property sheet names none (or of no theme).
constexpr int kDefaultItemHeight = 32;

int themeItemHeight()
{
    const int height = CDropProperty::Instance().m_dropItemHeight;
    return height > 0 ? height : kDefaultItemHeight;
}
} // namespace

CDropListView::CDropListView(QWidget *parent)
    : QListView(parent)
    , m_itemHeight(themeItemHeight())
    , m_maxItemCount(8)
    , m_widthExpand(false)
    , m_maxWidth(0)
    , m_minWidth(0)
    , m_textPadding(0)
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
}

CDropListView::~CDropListView() = default;

void CDropListView::setItemHeight(int height)
{
    m_itemHeight = height;
}

int CDropListView::itemHeight() const
{
    return m_itemHeight;
}

void CDropListView::setMaxItemCount(int count)
{
    setFixedHeight(m_itemHeight * count);
    m_maxItemCount = count;
}

int CDropListView::maxItemCount() const
{
    return m_maxItemCount;
}

void CDropListView::setWidthExpand(bool expand, int minWidth, int maxWidth)
{
    m_widthExpand = expand;
    m_minWidth = minWidth;
    m_maxWidth = maxWidth;
}

bool CDropListView::widthExpand() const
{
    return m_widthExpand;
}

int CDropListView::minWidth() const
{
    return m_minWidth;
}

int CDropListView::maxWidth() const
{
    return m_maxWidth;
}

void CDropListView::setTextPadding(int padding)
{
    m_textPadding = padding;
}

int CDropListView::textPadding() const
{
    return m_textPadding;
}

bool CDropListView::hasNoRowsToShow() const
{
    const QAbstractItemModel *rows = model();
    return rows && std::min(m_maxItemCount, rows->rowCount(rootIndex())) <= 0;
}

void CDropListView::setVisible(bool visible)
{
    QListView::setVisible(visible && !hasNoRowsToShow());
}

void CDropListView::updateView()
{
    QAbstractItemModel *rows = model();
    if (!rows)
        return;

    const int rowCount = rows->rowCount(rootIndex());
    const int shown = std::min(m_maxItemCount, rowCount);
    if (shown <= 0)
        hide();
    else
        setFixedHeight(shown * m_itemHeight);

    if (m_widthExpand) {
        const QFontMetrics metrics(font());
        int widest = 0;
        for (int row = 0; row < rowCount; ++row) {
            const QString text = rows->index(row, 0, rootIndex()).data(Qt::DisplayRole).toString();
            widest = std::max(widest, TextAdvance(metrics, text));
        }
        int width = widest + 2 * m_textPadding;
        width = std::min(width, m_maxWidth);
        width = std::max(width, m_minWidth);
        setFixedWidth(width);
    }
    update();
}

void CDropListView::showEvent(QShowEvent *event)
{
    updateView();
    QListView::showEvent(event);
}

} // namespace Tovalin
