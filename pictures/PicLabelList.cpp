/*
 * Keeps an ordered list of picture records, divides them into pages and builds the cells of the
 * page shown. Pictures enter and leave through addRecord and removeRecord, followed by DoPaging,
 * which only works out page contents; cells appear when ShowPage clears the old ones and
 * PutPicture makes new ones. Records and cells are tied together by serial number alone. The mouse
 * handlers select cells by click or box, and m_lstSelLabels holds the selection as it last
 * settled, against which a drag is measured.
 */
#include "pictures/PicLabelList.h"

#include "pictures/PicDataModel.h"
#include "pictures/PicLabel.h"

#include <QtCore/QDebug>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>

namespace Tovalin {

namespace {
void reportMissing(unsigned int uLsh)
{
    qDebug() << "PicLsh " << uLsh << "is not existed.";
}
} // namespace

CPicLabelList::CPicLabelList(unsigned int picW, unsigned int picH, QWidget *parent)
    : QFrame(parent)
    , m_uPicWidth(picW)
    , m_uPicHeight(picH)
    , m_colorBoxSel(213, 65, 65)
{
    setObjectName(QStringLiteral("CPicLabelList"));
}

CPicLabelList::~CPicLabelList() = default;

void CPicLabelList::SetShowMode(ShowMode mode)
{
    m_eShowMode = mode;
}

void CPicLabelList::SetPicLabelGap(int gap)
{
    m_iGap = gap;
    RefreshCurrentPage();
}

void CPicLabelList::SetPictureSize(unsigned int w, unsigned int h)
{
    m_uPicWidth = w;
    m_uPicHeight = h;
    RefreshCurrentPage();
}

void CPicLabelList::SetPictureMargin(int left, int top, int right, int bottom)
{
    m_iLeftMargin = left;
    m_iTopMargin = top;
    m_iRightMargin = right;
    m_iBottomMargin = bottom;
    // From now on newPicLabel passes these margins on; until then cells use CPicLabel's own 2 on
    // each side.
    m_bDefaultMargin = false;
    RefreshCurrentPage();
}

void CPicLabelList::SetBoxSelColor(const QColor &color)
{
    m_colorBoxSel = color;
}

QColor CPicLabelList::GetBoxSelColor() const
{
    return m_colorBoxSel;
}

void CPicLabelList::SetPicLabelBackground(const QPixmap &pixmap)
{
    m_pixLabelBg = pixmap;
}

void CPicLabelList::SetPicLabelBroadColor(const QColor &color)
{
    m_colorLabelBorder = color;
}

void CPicLabelList::SetModel(CPicDataModel *model)
{
    m_pModel = model;
}

unsigned int CPicLabelList::addRecord(int index, const QString &path)
{
    tagPicItem item;
    // Deleting does not lower the counter, so the number of a deleted picture is not given out
    // again.
    item.uLsh = ++m_uLastLsh;
    item.strPath = path;
    // An index past the end appends: 7 in a list of 3 becomes 3. InsertPic keeps negative ones
    // out.
    m_lstPics.insert(std::min(index, int(m_lstPics.size())), item);
    if (m_pModel)
        m_pModel->AddItem(item.uLsh, new CDataItem);
    m_iPicCount = m_lstPics.size();
    return item.uLsh;
}

unsigned int CPicLabelList::AddPic(const QString &path)
{
    // A path already listed returns its existing number. Empty paths are exempt, so several empty
    // entries can exist.
    if (!path.isEmpty()) {
        const int known = IsContain(path);
        if (known >= 0)
            return m_lstPics.at(known).uLsh;
    }
    const unsigned int uLsh = addRecord(m_lstPics.size(), path);
    DoPaging();
    return uLsh;
}

QList<unsigned int> CPicLabelList::AddPics(const QList<QString> &paths)
{
    // No check for duplicates: one record per path, in order, is what the buffered list's serial
    // numbers rest on. Paging runs once for the whole batch.
    QList<unsigned int> added;
    for (const QString &path : paths)
        added.append(addRecord(m_lstPics.size(), path));
    DoPaging();
    return added;
}

unsigned int CPicLabelList::InsertPic(int index, const QString &path)
{
    if (index < 0)
        return kNoPicture;
    // Only the record at this very index is compared; the same path elsewhere is inserted again.
    if (!path.isEmpty() && index < m_lstPics.size() && m_lstPics.at(index).strPath == path)
        return m_lstPics.at(index).uLsh;
    const unsigned int uLsh = addRecord(index, path);
    DoPaging();
    return uLsh;
}

bool CPicLabelList::UpdatePic(unsigned int uLsh, const QString &path)
{
    const int index = IsContain(uLsh);
    if (index < 0) {
        reportMissing(uLsh);
        return false;
    }
    // Only the record changes; a cell on screen keeps its picture until it is built or loaded
    // again.
    m_lstPics[index].strPath = path;
    return true;
}

void CPicLabelList::SetPicText(unsigned int uLsh, const QString &text)
{
    const int index = IsContain(uLsh);
    if (index < 0) {
        reportMissing(uLsh);
        return;
    }
    m_lstPics[index].strText = text;
}

void CPicLabelList::SetLabelTips(const QList<QString> &tips)
{
    for (int i = 0; i < tips.size() && i < m_lstPics.size(); ++i)
        m_lstPics[i].strTips = tips.at(i);
    for (CPicBaseLabel *label : qAsConst(m_lstLabels)) {
        // Tips were given by record position, but cells cover only the current page, so each finds
        // its record by serial number.
        const int index = IsContain(label->GetLsh());
        if (index >= 0)
            label->SetTips(m_lstPics.at(index).strTips);
    }
}

void CPicLabelList::removeRecord(int index)
{
    // The model entry goes first, while the record still supplies its serial number. Count, cells
    // and paging are left to the caller, so several removals need one update.
    if (m_pModel)
        m_pModel->DelItem(m_lstPics.at(index).uLsh);
    m_lstPics.removeAt(index);
}

bool CPicLabelList::DelPics(unsigned int uLsh)
{
    const int index = IsContain(uLsh);
    if (index < 0) {
        reportMissing(uLsh);
        return false;
    }
    removeRecord(index);
    // All cells go, not just the deleted one; the page stays blank until it is shown again.
    ClearAllPics();
    m_iPicCount = m_lstPics.size();
    DoPaging();
    return true;
}

bool CPicLabelList::DelPics(QList<unsigned int> lshs)
{
    // Unknown numbers are reported and skipped, and the result is true all the same.
    for (unsigned int uLsh : qAsConst(lshs)) {
        const int index = IsContain(uLsh);
        if (index < 0)
            reportMissing(uLsh);
        else
            removeRecord(index);
    }
    if (!lshs.isEmpty()) {
        ClearAllPics();
        m_iPicCount = m_lstPics.size();
        DoPaging();
    }
    return true;
}

bool CPicLabelList::DelAllPics()
{
    m_lstPics.clear();
    if (m_pModel)
        m_pModel->ClearAll();
    ClearAllPics();
    m_iPicCount = 0;
    DoPaging();
    return true;
}

void CPicLabelList::DoPaging()
{
    m_lstPages.clear();
    if (m_lstPics.isEmpty()) {
        emit SignalSetPageInfo(0, 0);
        return;
    }
    const unsigned int gap = unsigned(std::max(0, m_iGap));
    m_uWidth = unsigned(std::max(0, width()));
    // With pictures 100 wide and a gap of 5 the list must be at least 110 wide. Below that no
    // pages are made; above it there is at least one column to divide by.
    if (m_uWidth < m_uPicWidth + 2 * gap || m_uPicWidth + gap == 0)
        return;
    const unsigned int count = unsigned(m_lstPics.size());
    const unsigned int columns = m_uWidth / (m_uPicWidth + gap);
    const unsigned int rows = count / columns + (count % columns ? 1 : 0);
    QList<unsigned int> serials;
    for (const tagPicItem &item : qAsConst(m_lstPics))
        serials.append(item.uLsh);

    if (m_eShowMode == ShowAll) {
        const int needed = int((m_uPicHeight + gap) * rows);
        if (needed > height())
            setFixedHeight(needed);
        m_lstPages.append({1, gap, gap, int(count), columns, rows, serials});
        m_uPageCount = 1;
        m_uCurPage = 1;
        return;
    }

    m_uHeight = unsigned(std::max(0, height()));
    if (m_uHeight < m_uPicHeight + gap)
        return;
    const unsigned int rowsPerPage = m_uHeight / (m_uPicHeight + gap);
    // At 450x400 with 100x80 pictures and a gap of 5 there are 4 columns and 4 rows, so 16 to a
    // page: 35 pictures make 3 pages, the last with 3 pictures in 1 row.
    const unsigned int perPage = rowsPerPage * columns;
    const unsigned int pages = count / perPage + (count % perPage ? 1 : 0);
    for (unsigned int page = 1; page <= pages; ++page) {
        const int first = int((page - 1) * perPage);
        const QList<unsigned int> lshs = serials.mid(first, int(perPage));
        const unsigned int pageRows = page < pages ? rowsPerPage
                                                   : unsigned(lshs.size()) / columns
                                                         + (unsigned(lshs.size()) % columns ? 1 : 0);
        m_lstPages.append({page, gap, gap, lshs.size(), columns, pageRows, lshs});
    }
    m_uPageCount = pages;
    // After deletions the current page may be past the end; it moves to the last one.
    if (m_uCurPage > m_uPageCount)
        m_uCurPage = m_uPageCount;
    emit SignalSetPageInfo(m_uPageCount, m_uCurPage);
}

bool CPicLabelList::ShowPage(unsigned int page)
{
    // Will point into m_lstPages, so it holds only until DoPaging rebuilds that list.
    tagPicGroupInfo *record = nullptr;
    if (!beginShowPage(page, &record))
        return false;
    if (record)
        PutPicture(record);
    return true;
}

bool CPicLabelList::beginShowPage(unsigned int page, tagPicGroupInfo **record)
{
    if (page == 0 || page > m_uPageCount)
        return false;
    ClearAllPics();
    m_uCurPage = page;
    // The count may be stale (last picture gone, too narrow): then the
    // page has no record and nothing shows.
    *record = nullptr;
    for (tagPicGroupInfo &candidate : m_lstPages) {
        if (candidate.uPageNO == page) {
            *record = &candidate;
            break;
        }
    }
    return true;
}

void CPicLabelList::OnShowPage(uint uiPageNO)
{
    ShowPage(uiPageNO);
}

void CPicLabelList::RefreshCurrentPage()
{
    // Paging first, because it can lower m_uCurPage. The cells are new afterwards, so the
    // selection is gone.
    DoPaging();
    ShowPage(m_uCurPage);
}

void CPicLabelList::ClearAllPics()
{
    // A cell may be the sender of the signal that led here: hide it now,
    // delete it once its handler has returned.
    for (CPicBaseLabel *label : qAsConst(m_lstLabels)) {
        label->hide();
        label->deleteLater();
    }
    m_lstLabels.clear();
    m_lstSelLabels.clear();
    m_pPressLabel = nullptr;
    // A widget takes one layout only, so the old one must go before installGrid sets the next.
    // Deleting it leaves the cells alone.
    delete m_pGridLayout;
    m_pGridLayout = nullptr;
}

QList<QPair<int, CPicBaseLabel *>> CPicLabelList::makeCells(const tagPicGroupInfo &page, int first,
                                                            const CellMaker &make, QGridLayout *grid)
{
    QList<QPair<int, CPicBaseLabel *>> placed;
    const int columns = int(std::max(1u, page.uColumns));
    const int count = page.iPicCount;
    // Positions follow the records in order: the next record is tried
    // before the whole list is searched.
    int next = -1;
    for (int i = std::max(0, first); i < count; ++i) {
        const unsigned int uLsh = i < page.lstPicLsh.size() ? page.lstPicLsh.at(i) : kNoPicture;
        // For records in page order this hits from the second cell on and saves a full search per
        // cell; after a miss IsContain finds the place and next resumes behind it.
        int index = next >= 0 && next < m_lstPics.size() && m_lstPics.at(next).uLsh == uLsh ? next : -1;
        if (index < 0 && i < page.lstPicLsh.size())
            index = IsContain(uLsh);
        next = index >= 0 ? index + 1 : -1;
        bool place = index >= 0;
        // make may return null to leave a position without a cell, or clear place to keep the cell
        // hidden. place starts cleared when the serial number has no record.
        CPicBaseLabel *cell = make(i, uLsh, index >= 0 ? &m_lstPics.at(index) : nullptr, &place);
        if (!cell)
            continue;
        m_lstLabels.append(cell);
        if (!place) {
            cell->hide();
            continue;
        }
        if (grid) {
            // Position 6 with 4 columns goes to row 1, column 2. The spacer closing each full row,
            // here in column 4, takes up spare width and keeps the cells to the left.
            grid->addWidget(cell, i / columns, i % columns, Qt::AlignLeft | Qt::AlignTop);
            if ((i + 1) % columns == 0 || i + 1 == count)
                grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), i / columns,
                              i % columns + 1);
        }
        placed.append({i, cell});
    }
    return placed;
}

void CPicLabelList::installGrid(int count, int columns)
{
    // The spacer below the last row takes the spare height: 10 cells in 4 columns fill rows 0 to
    // 2, and it goes to row 3.
    m_pGridLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                           count / std::max(1, columns) + 1, 0);
    setLayout(m_pGridLayout);
    // Places the cells now instead of at the next layout request.
    m_pGridLayout->activate();
}

CPicLabel *CPicLabelList::newPicLabel()
{
    CPicLabel *label = m_bDefaultMargin
        ? new CPicLabel(this)
        : new CPicLabel(m_iLeftMargin, m_iTopMargin, m_iRightMargin, m_iBottomMargin, this);
    if (label->GetSelColor() != m_colorBoxSel)
        label->SetSelColor(m_colorBoxSel);
    connect(label, &CPicLabel::SignalDoubleClicked, this, &CPicLabelList::SignalLabelDbClicked);
    connect(label, &CPicLabel::SignalPicLabelClicked, this, &CPicLabelList::SignalLabelClicked);
    return label;
}

void CPicLabelList::PutPicture(tagPicGroupInfo *page)
{
    m_pGridLayout = new QGridLayout;
    m_pGridLayout->setSpacing(m_iGap);
    const QSize size{int(m_uPicWidth), int(m_uPicHeight)};
    const auto make = [&](int, unsigned int, const tagPicItem *item, bool *) -> CPicBaseLabel * {
        CPicLabel *label = newPicLabel();
        if (!m_pixLabelBg.isNull())
            label->SetBackgroundPixmap(m_pixLabelBg);
        if (item) {
            label->PutPicture(item->uLsh, item->strPath);
            label->setFixedSize(size);
            label->SetTips(item->strTips);
            // A caption replaces the tip just set; an empty one leaves it.
            label->SetText(item->strText);
        }
        return label;
    };
    for (const QPair<int, CPicBaseLabel *> &cell : makeCells(*page, 0, make, m_pGridLayout))
        cell.second->show();
    installGrid(page->iPicCount, int(page->uColumns));
}

unsigned int CPicLabelList::GetFirstPicLsh() const
{
    return m_lstPics.isEmpty() ? kNoPicture : m_lstPics.first().uLsh;
}

unsigned int CPicLabelList::GetNextPicLsh(unsigned int uLsh) const
{
    const int index = IsContain(uLsh);
    if (index < 0 || index + 1 >= m_lstPics.size())
        return kNoPicture;
    return m_lstPics.at(index + 1).uLsh;
}

int CPicLabelList::IsContain(const QString &path) const
{
    // Exact comparison, so the same file written with other slashes or case counts as another; of
    // duplicates the first is found.
    for (int i = 0; i < m_lstPics.size(); ++i)
        if (m_lstPics.at(i).strPath == path)
            return i;
    return -1;
}

int CPicLabelList::IsContain(unsigned int uLsh) const
{
    for (int i = 0; i < m_lstPics.size(); ++i)
        if (m_lstPics.at(i).uLsh == uLsh)
            return i;
    return -1;
}

CPicBaseLabel *CPicLabelList::GetPicLabel(unsigned int uLsh) const
{
    // The result is null also for a listed picture that has no cell on the page shown.
    for (CPicBaseLabel *label : m_lstLabels)
        if (label->GetLsh() == uLsh)
            return label;
    return nullptr;
}

bool CPicLabelList::GetPicLabels(QList<CPicBaseLabel *> *out) const
{
    if (!out) {
        qWarning("CPicLabelList::GetPicLabels: null output list");
        return false;
    }
    *out = m_lstLabels;
    return true;
}

int CPicLabelList::GetPictureCount() const
{
    // Cells, not records: with 35 pictures at 16 to a page this gives 16 on the first page.
    return m_lstLabels.size();
}

QList<CPicBaseLabel *> CPicLabelList::selectedLabels() const
{
    QList<CPicBaseLabel *> selected;
    for (CPicBaseLabel *label : m_lstLabels)
        if (label->IsSelected())
            selected.append(label);
    return selected;
}

int CPicLabelList::GetSelectedPicCount() const
{
    return selectedLabels().size();
}

QList<unsigned int> CPicLabelList::GetSelectedPics(CPicDataModel *out)
{
    // Selection is kept in the cells, so only the page shown can contribute.
    QList<unsigned int> lshs;
    for (CPicBaseLabel *label : selectedLabels())
        lshs.append(label->GetLsh());
    if (out) {
        out->ClearAll();
        // Without a model of our own there is nothing to hand on.
        if (m_pModel) {
            for (unsigned int uLsh : qAsConst(lshs))
                out->AddItem(uLsh, m_pModel->GetItem(uLsh));
        }
    }
    return lshs;
}

void CPicLabelList::SelectAllPics()
{
    for (CPicBaseLabel *label : qAsConst(m_lstLabels))
        label->SetSelected(true);
    // Recorded as settled without SignalPicSelectChanged, so the next release does not report it
    // as a change.
    m_lstSelLabels = m_lstLabels;
}

void CPicLabelList::SetNoSelectedPic()
{
    for (CPicBaseLabel *label : qAsConst(m_lstLabels))
        label->SetSelected(false);
    m_lstSelLabels.clear();
}

void CPicLabelList::SetPicSelected(unsigned int uLsh, bool bSelected)
{
    if (IsContain(uLsh) < 0)
        return;
    CPicBaseLabel *label = GetPicLabel(uLsh);
    if (!label)
        return;
    label->SetSelected(bSelected);
    if (bSelected && !m_lstSelLabels.contains(label))
        m_lstSelLabels.append(label);
    else if (!bSelected)
        m_lstSelLabels.removeAll(label);
}

void CPicLabelList::mousePressEvent(QMouseEvent *event)
{
    // Presses on a cell arrive here as well, since the cell passes them on with the position
    // mapped to the list.
    m_bBoxSelecting = true;
    m_ptBoxStart = event->pos();
    m_ptBoxEnd = event->pos();
    m_pPressLabel = nullptr;
    for (CPicBaseLabel *label : qAsConst(m_lstLabels)) {
        if (!label->isHidden() && label->geometry().contains(event->pos())) {
            // Control has to be the only modifier; with Shift as well it counts as a plain click.
            if (QApplication::keyboardModifiers() == Qt::ControlModifier) {
                label->SetSelected(!label->IsSelected());
            } else {
                // The list of the last change stays, so the release tells
                // whether the selection really changed.
                for (CPicBaseLabel *other : qAsConst(m_lstLabels))
                    other->SetSelected(false);
                label->SetSelected(true);
            }
            m_pPressLabel = label;
            break;
        }
    }
}

void CPicLabelList::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_bBoxSelecting)
        return;
    const QRect box = QRect(m_ptBoxStart, event->pos()).normalized();
    const bool toggle = QApplication::keyboardModifiers() == Qt::ControlModifier;
    for (CPicBaseLabel *label : qAsConst(m_lstLabels)) {
        if (label == m_pPressLabel || label->isHidden())
            continue;
        const bool hit = label->geometry().intersects(box);
        // Measured against the selection before the drag: with Control, a cell selected then is
        // off while the box touches it and comes back when the box shrinks away.
        if (toggle && m_lstSelLabels.contains(label))
            label->SetSelected(!hit);
        else
            label->SetSelected(hit);
    }
    QPoint end = event->pos();
    // Only the drawn box is held inside the list; the hits above use the real position. In a list
    // 300 wide, x 310 is drawn at 298.
    if (end.x() < 0)
        end.setX(0);
    else if (end.x() > width())
        end.setX(width() - 2);
    if (end.y() < 0)
        end.setY(0);
    else if (end.y() > height())
        end.setY(height() - 2);
    m_ptBoxEnd = end;
    update();
}

void CPicLabelList::mouseReleaseEvent(QMouseEvent *)
{
    if (m_bBoxSelecting) {
        const QList<CPicBaseLabel *> selected = selectedLabels();
        // Compared once at the end, so a drag that returns to the old selection sends no signal.
        if (selected != m_lstSelLabels) {
            m_lstSelLabels = selected;
            emit SignalPicSelectChanged();
        }
    }
    m_bBoxSelecting = false;
    update();
}

void CPicLabelList::paintEvent(QPaintEvent *event)
{
    if (m_bBoxSelecting) {
        QPainter painter(this);
        painter.setPen(QPen(m_colorBoxSel, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(m_ptBoxStart, m_ptBoxEnd));
    }
    QFrame::paintEvent(event);
}

void CPicLabelList::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // Only the page records follow the new size; no cells are made or removed until a page is
    // shown.
    DoPaging();
}

} // namespace Tovalin
