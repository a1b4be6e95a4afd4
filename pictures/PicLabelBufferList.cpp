/*
 * Shows a long list of paths on one page that grows by groups of 100, with pictures held for a
 * band around the rows in view and for selected cells. AddAndShowPics records the first group,
 * PutPicture builds its empty cells and DoLoading fills those in the band. From then on
 * OnCurrentRowChanged drives the rest: near the end it appends a group, then it loads and empties
 * cells for the new row. Loading handles events between files, so a handler may change or delete
 * the list; code after such a call checks a QPointer or touches no members.
 */
#include "pictures/PicLabelBufferList.h"

#include "pictures/PicDataModel.h"
#include "pictures/PicLabel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QStyle>

namespace Tovalin {

namespace {
constexpr int kGroupSize = 100;
// Spare cells made per run of the event loop: a small fraction of a
// picture's decode each time.
constexpr int kSparesPerRun = 10;

// A negative gap counts as 0. The sum can still be 0, so the constructor tests it before dividing:
// a view 480 high with pictures of 115 and a gap of 5 gives 4 rows.
unsigned int perStep(unsigned int picSize, int gap)
{
    return picSize + unsigned(std::max(0, gap));
}
} // namespace

CPicLabelBufferList::CPicLabelBufferList(unsigned int viewW, unsigned int viewH, unsigned int picW,
                                         unsigned int picH, QWidget *parent)
    : CPicLabelList(picW, picH, parent)
    , m_uViewWidth(viewW)
    , m_uViewHeight(viewH)
    , m_uViewRows(perStep(picH, m_iGap) ? viewH / perStep(picH, m_iGap) : 0)
    , m_uViewColumns(perStep(picW, m_iGap) ? viewW / perStep(picW, m_iGap) : 0)
{
    SetShowMode(ShowAll);
    resize(int(viewW), int(viewH));
    setObjectName(QStringLiteral("CPicLabelBufferList"));
    m_pSpareTimer = new QTimer(this);
    m_pSpareTimer->setInterval(0);
    connect(m_pSpareTimer, &QTimer::timeout, this, &CPicLabelBufferList::MakeSpareCells);
}

CPicLabelBufferList::~CPicLabelBufferList() = default;

QList<unsigned int> CPicLabelBufferList::AddAndShowPics(const QList<QString> &paths)
{
    // A filled list starts over, so the page holds these paths only.
    if (!m_lstPics.isEmpty() || !m_lstAllPaths.isEmpty())
        DelAllPics();
    const unsigned int first = m_uLastLsh;
    m_lstAllPaths = paths;
    m_iCurGroup = 1;
    AddPics(paths.mid(0, kGroupSize));
    ClearAllPics();
    m_uCurPage = 1;
    if (!m_lstPages.isEmpty())
        PutPicture(&m_lstPages.first());
    QList<unsigned int> serials;
    serials.reserve(paths.size());
    // Every path gets its number now, though only the first group has records: after serial 40,
    // 250 paths return 41 to 290. Later groups match this as long as no other pictures are added
    // in between.
    for (int i = 1; i <= paths.size(); ++i)
        serials.append(first + unsigned(i));
    return serials;
}

void CPicLabelBufferList::SetBufferAreaSize(int k)
{
    m_iBufferAreaSize = k;
}

bool CPicLabelBufferList::DelAllPics()
{
    DropSpareCells();
    m_lstPics.clear();
    if (m_pModel)
        m_pModel->ClearAll();
    ClearAllPics();
    m_iPicCount = 0;
    m_lstPages.clear();
    m_uPageCount = 0;
    m_uTotalRows = 0;
    m_uFirstRow = 1;
    m_uLastRow = 1;
    m_uBufferFirstRow = 1;
    m_uBufferLastRow = 1;
    m_iCurGroup = 0;
    m_lstAllPaths.clear();
    // Comes after the clearing, since the resize can call DoPaging, which then returns on the
    // empty list. m_uLastLsh is kept, so old serial numbers are not given out again.
    setFixedHeight(int(m_uViewHeight));
    return true;
}

void CPicLabelBufferList::DoPaging()
{
    DropStaleSpareCells();
    if (m_lstPics.isEmpty())
        return;
    const unsigned int gap = unsigned(std::max(0, m_iGap));
    m_uWidth = unsigned(std::max(0, width()));
    // One picture with a gap on both sides must fit, which also keeps the column count above 0.
    if (m_uWidth < m_uPicWidth + 2 * gap || m_uPicWidth + gap == 0)
        return;
    const unsigned int count = unsigned(m_lstPics.size());
    const unsigned int columns = m_uWidth / (m_uPicWidth + gap);
    const unsigned int rows = count / columns + (count % columns ? 1 : 0);
    const int needed = int((m_uPicHeight + gap) * rows);
    // This resize can re-enter DoPaging, which then fills the page; the outer call finds the same
    // count below and returns.
    if (needed > height())
        setFixedHeight(needed);

    // The page always lists every record once: after single removals too.
    QList<unsigned int> serials;
    serials.reserve(m_lstPics.size());
    for (const tagPicItem &item : qAsConst(m_lstPics))
        serials.append(item.uLsh);
    if (!m_lstPages.isEmpty()) {
        tagPicGroupInfo &page = m_lstPages.first();
        if (page.iPicCount == int(count))
            return;
        page.uRows = rows;
        page.iPicCount = int(count);
        page.lstPicLsh = serials;
    } else {
        m_lstPages.append({1, gap, gap, int(count), columns, rows, serials});
    }
    m_uPageCount = 1;
    m_uCurPage = 1;
    m_uTotalRows = m_lstPages.first().uRows;
    SetBufferAreaRange();
    DropStaleSpareCells();
}

// Cells made for other columns or sizes could land on the page.
void CPicLabelBufferList::DropStaleSpareCells()
{
    if (!m_spareCells.isEmpty() && SpareGrid() != m_rectSpareGrid)
        DropSpareCells();
}

QRect CPicLabelBufferList::SpareGrid() const
{
    const int columns = m_lstPages.isEmpty() ? 0 : int(m_lstPages.first().uColumns);
    // Not a rectangle on screen: four numbers that are compared as one value.
    return QRect(columns, std::max(0, m_iGap), int(m_uPicWidth), int(m_uPicHeight));
}

// The page is one long grid with no layout: each group's cells go straight
// to their places (the gap above the first row, the style's side margins)
// and nothing moves the cells already there, so adding a group costs its
// own cells only, however many came before; cells made ahead while the list
// was idle are taken first.
void CPicLabelBufferList::PutPicture(tagPicGroupInfo *page)
{
    const QSize size{int(m_uPicWidth), int(m_uPicHeight)};
    const auto make = [&](int, unsigned int, const tagPicItem *item, bool *) -> CPicBaseLabel * {
        CPicLabel *label = TakeSpareCell();
        if (!label)
            label = NewBufferCell();
        if (item) {
            // Without the default picture, so the cells in view get loaded
            // whether or not its file is beside the program.
            label->PutPicture(item->uLsh, QPixmap());
            // Size and caption are set before any file is read, since both decide the size it is
            // decoded at.
            label->setFixedSize(size);
            label->SetTips(item->strTips);
            label->SetText(item->strText);
            label->SetAnimationState(2);
        }
        return label;
    };
    // Only the current group's positions are visited: group 3 starts at 200. Without a grid the
    // cells are placed by hand below.
    const QList<QPair<int, CPicBaseLabel *>> added =
        makeCells(*page, (m_iCurGroup - 1) * kGroupSize, make, nullptr);
    const int columns = int(std::max(1u, page->uColumns));
    for (const QPair<int, CPicBaseLabel *> &cell : added) {
        cell.second->move(cellPlace(cell.first, columns));
        cell.second->show();
    }
    DropSpareCells();
    if (m_lstPics.size() < m_lstAllPaths.size())
        m_pSpareTimer->start();
    // Must stay last, as a handler may delete the list during the pass.
    DoLoading();
}

QPoint CPicLabelBufferList::cellPlace(int position, int columns) const
{
    const int gap = std::max(0, m_iGap);
    const int left = style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this);
    // With 4 columns, 100x80 pictures, a gap of 5 and a left margin of 9, position 6 is in column
    // 2 of row 1 and lands at 219, 90.
    return QPoint(left + (position % columns) * (int(m_uPicWidth) + gap),
                  gap + (position / columns) * (int(m_uPicHeight) + gap));
}

CPicLabel *CPicLabelBufferList::NewBufferCell()
{
    CPicLabel *label = newPicLabel();
    label->SetAnimationState(1);
    // Thousands of cells only show their pictures, and drop them again.
    label->SetLoadAtCellSize(true);
    return label;
}

void CPicLabelBufferList::MakeSpareCells()
{
    // With 250 paths and 200 records, 50 spares are wanted; at 10 a run they take five runs, and
    // the next run stops the timer.
    const int wanted = std::min(kGroupSize, int(m_lstAllPaths.size()) - int(m_lstPics.size()));
    if (m_lstPages.isEmpty() || m_spareCells.size() >= wanted) {
        m_pSpareTimer->stop();
        return;
    }
    const int columns = int(std::max(1u, m_lstPages.first().uColumns));
    m_rectSpareGrid = SpareGrid();
    for (int n = 0; n < kSparesPerRun && m_spareCells.size() < wanted; ++n) {
        CPicLabel *label = NewBufferCell();
        label->setFixedSize(int(m_uPicWidth), int(m_uPicHeight));
        // At its place in the next group, unless the page already reaches
        // there: then below the page, moved once taken.
        QPoint place = cellPlace(m_lstPics.size() + m_spareCells.size(), columns);
        if (place.y() < height())
            place.setY(height() + int(m_uPicHeight));
        label->move(place);
        label->show();
        m_spareCells.append(label);
    }
}

CPicLabel *CPicLabelBufferList::TakeSpareCell()
{
    // Oldest first, the order in which their places were worked out.
    return m_spareCells.isEmpty() ? nullptr : m_spareCells.takeFirst();
}

void CPicLabelBufferList::DropSpareCells()
{
    // Spares are not in m_lstLabels, so ClearAllPics does not reach them and they have to be
    // removed here.
    m_pSpareTimer->stop();
    for (CPicLabel *label : qAsConst(m_spareCells)) {
        label->hide();
        label->deleteLater();
    }
    m_spareCells.clear();
}

void CPicLabelBufferList::DoLoading()
{
    QPointer<CPicLabelBufferList> self(this);
    emit SignalLoadStart();
    if (!self)
        return;
    if (m_lstLabels.isEmpty()) {
        // Sent for an empty list too: the scroll area stays silent until it comes.
        emit SignalLoadFinished();
        return;
    }
    const qint64 row = m_uFirstRow > 0 ? qint64(m_uFirstRow) - 1 : 0;
    // Loading begins at the first row in view, so visible cells fill first, and the cells above
    // follow. Row 5 with 4 columns starts at position 16.
    const int start = int(std::min<qint64>(row * m_uViewColumns, m_lstPics.size()));
    bool going = LoadFromTo(start, m_lstPics.size());
    if (!self)
        return;
    if (going && start > 0)
        LoadFromTo(0, start);
    if (!self)
        return;
    update();
    emit SignalLoadFinished();
}

bool CPicLabelBufferList::LoadFromTo(int from, int to)
{
    QPointer<CPicLabelBufferList> self(this);
    for (int i = std::max(0, from); i < to; ++i) {
        if (i >= m_lstPics.size() || i >= m_lstLabels.size())
            return false;
        auto *cell = qobject_cast<CPicLabel *>(m_lstLabels.at(i));
        if (!cell)
            continue;
        const bool empty = cell->GetPixmap().isNull();
        if (empty)
            cell->SetAnimationState(4);
        // Worked out again for each cell, because events handled during the pass may have changed
        // the rows.
        SetBufferAreaRange();
        if (!rowInBand(i)) {
            // Selected cells keep their pictures.
            if (!empty && !cell->IsSelected()) {
                cell->PutPicture(QPixmap());
                cell->SetAnimationState(1);
            }
            continue;
        }
        if (!empty)
            continue;
        cell->SetAnimationState(7);
        // Handlers run here and may rebuild the cells, so the cell and its record are fetched
        // again afterwards.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // A handler may have emptied or deleted the list meanwhile.
        if (!self || i >= m_lstPics.size() || i >= m_lstLabels.size())
            return false;
        cell = qobject_cast<CPicLabel *>(m_lstLabels.at(i));
        if (!cell)
            continue;
        const tagPicItem &item = m_lstPics.at(i);
        cell->PutPicture(item.uLsh, item.strPath);
        cell->SetAnimationState(0);
    }
    return true;
}

void CPicLabelBufferList::SetBufferAreaRange()
{
    const unsigned int rows = m_uTotalRows;
    const unsigned int first = m_uFirstRow;
    const unsigned int view = m_uViewRows;
    const unsigned int reach = unsigned(std::max(0, m_iBufferAreaSize)) * view;
    m_uLastRow = rows;
    // With 50 rows, 4 in view and first row 10, the last row in view is 13; a band size of 1
    // widens that to rows 6 to 17. At first row 48 the last row is 50.
    if (view < rows - first + 1)
        m_uLastRow = first + view - 1;
    m_uBufferFirstRow = reach < first ? first - reach : 1;
    m_uBufferLastRow = m_uLastRow + reach < rows ? m_uLastRow + reach : rows;
}

bool CPicLabelBufferList::rowInBand(int position)
{
    if (position < 0 || m_uViewColumns == 0)
        return false;
    // Position 9 with 4 columns is row 3; -1, the answer for a picture not in the list, was turned
    // away above.
    const unsigned int row = unsigned(position) / m_uViewColumns + 1;
    return row >= m_uBufferFirstRow && row <= m_uBufferLastRow;
}

bool CPicLabelBufferList::IsInBufferArea(const QString &path)
{
    SetBufferAreaRange();
    return rowInBand(IsContain(path));
}

bool CPicLabelBufferList::IsInBufferArea(unsigned int uLsh)
{
    SetBufferAreaRange();
    return rowInBand(IsContain(uLsh));
}

bool CPicLabelBufferList::IsInViewArea(unsigned int uLsh)
{
    SetBufferAreaRange();
    const int position = IsContain(uLsh);
    if (position < 0 || m_uViewColumns == 0)
        return false;
    const unsigned int row = unsigned(position) / m_uViewColumns + 1;
    return row >= m_uFirstRow && row <= m_uLastRow;
}

bool CPicLabelBufferList::ShowPage()
{
    DropSpareCells();
    ClearAllPics();
    m_uCurPage = 1;
    if (m_lstPages.isEmpty())
        return false;
    PutPicture(&m_lstPages.first());
    return true;
}

void CPicLabelBufferList::AddNextGroup()
{
    // Raised first, because both the slice of paths and PutPicture's starting position come from
    // it: group 2 takes paths 100 to 199.
    ++m_iCurGroup;
    AddPics(m_lstAllPaths.mid((m_iCurGroup - 1) * kGroupSize, kGroupSize));
    if (!m_lstPages.isEmpty())
        PutPicture(&m_lstPages.first());
}

void CPicLabelBufferList::OnCurrentRowChanged(uint uiFirstRow)
{
    if (uiFirstRow == m_uFirstRow)
        return;
    m_uFirstRow = uiFirstRow;
    QPointer<CPicLabelBufferList> self(this);
    // With 25 rows and 4 in view a group is added from first row 19 on, since 23 exceeds 22.5.
    // Doubles keep the sum from wrapping.
    if (double(m_uViewRows) + double(uiFirstRow) > 0.9 * double(m_uTotalRows)
        && m_lstPics.size() < m_lstAllPaths.size())
        AddNextGroup();
    if (!self)
        return;
    // After a new group this pass usually finds the band already filled; otherwise it does the
    // loading.
    DoLoading();
    if (self)
        update();
}

} // namespace Tovalin
