/*
 * Builds a page of picture frames and keeps their texts across pages. Titles and caption rows are
 * stored by serial number, so they can be set before or after the picture's frame exists. Showing
 * a page creates new frames and fills them from those maps, and a frame's selection change is
 * passed on as a signal carrying its serial number.
 */
#include "pictures/PicFrameList.h"

#include "pictures/PictureFrame.h"

#include <QtWidgets/QGridLayout>

namespace Tovalin {

CPicFrameList::CPicFrameList(unsigned int frameW, unsigned int frameH, QWidget *parent)
    : CPicLabelList(frameW, frameH, parent)
    , m_uFrameWidth(frameW)
    , m_uFrameHeight(frameH)
{
}

CPicFrameList::~CPicFrameList() = default;

// The title is stored even when no frame exists for the number. PutPicture reads it back when it
// builds one.
void CPicFrameList::SetPicTitle(unsigned int uLsh, const QString &title)
{
    m_mapTitles.insert(uLsh, title);
    if (CPicBaseLabel *frame = GetPicLabel(uLsh))
        frame->SetPicTitle(title);
}

void CPicFrameList::AddRowTexts(unsigned int uLsh, const QStringList &keys, const QStringList &values)
{
    m_mapRowKeys.insert(uLsh, keys);
    m_mapRowValues.insert(uLsh, values);
    if (CPicBaseLabel *frame = GetPicLabel(uLsh))
        frame->AddRowTexts(keys, values);
}

// A true result does not mean that frames were built: when beginShowPage succeeds but leaves the
// record null, there is nothing to lay out.
bool CPicFrameList::ShowPage(unsigned int page)
{
    tagPicGroupInfo *record = nullptr;
    if (!beginShowPage(page, &record))
        return false;
    if (record)
        PutPicture(record);
    return true;
}

void CPicFrameList::OnShowPage(uint uiPageNO)
{
    ShowPage(uiPageNO);
}

// The signal carries no serial number, so it is taken from the sending frame. A call that does not
// come from a CPictureFrame's signal is ignored.
void CPicFrameList::OnPicFrameSelected(bool bSelected)
{
    if (auto *frame = qobject_cast<CPictureFrame *>(sender()))
        emit SignalPicFrameSelected(frame->GetLsh(), bSelected);
}

void CPicFrameList::mousePressEvent(QMouseEvent *event)
{
    // Frames are selected through their boxes only.
    QWidget::mousePressEvent(event);
}

void CPicFrameList::PutPicture(tagPicGroupInfo *page)
{
    // The layout has to exist before makeCells, which receives it together with the factory below.
    m_pGridLayout = new QGridLayout;
    m_pGridLayout->setSpacing(5);
    // A frame takes its place with or without a picture.
    const auto make = [&](int, unsigned int uLsh, const tagPicItem *item, bool *place) -> CPicBaseLabel * {
        auto *frame = new CPictureFrame(this);
        connect(frame, &CPictureFrame::SignalFrameSelected, this, &CPicFrameList::OnPicFrameSelected);
        // A missing item gives the frame an empty path, but its title and rows are still filled
        // in. Numbers without stored texts yield empty ones.
        frame->PutPicture(uLsh, item ? item->strPath : QString());
        frame->SetPicTitle(m_mapTitles.value(uLsh));
        frame->AddRowTexts(m_mapRowKeys.value(uLsh), m_mapRowValues.value(uLsh));
        frame->setFixedSize(int(m_uFrameWidth), int(m_uFrameHeight));
        *place = true;
        return frame;
    };
    // Child widgets created after their parent is already visible stay hidden until shown
    // explicitly.
    for (const QPair<int, CPicBaseLabel *> &cell : makeCells(*page, 0, make, m_pGridLayout))
        cell.second->show();
    installGrid(page->iPicCount, int(page->uColumns));
}

} // namespace Tovalin
