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
    m_pGridLayout = new QGridLayout;
    m_pGridLayout->setSpacing(5);
    const int columns = int(std::max(1u, page->uColumns));
    const int count = page->iPicCount;
    for (int i = 0; i < count; ++i) {
        auto *frame = new CPictureFrame(this);
        m_lstLabels.append(frame);
        connect(frame, &CPictureFrame::SignalFrameSelected, this, &CPicFrameList::OnPicFrameSelected);
        const unsigned int uLsh = i < page->lstPicLsh.size() ? page->lstPicLsh.at(i) : kNoPicture;
        const int index = IsContain(uLsh);
        frame->PutPicture(uLsh, index >= 0 ? m_lstPics.at(index).strPath : QString());
        frame->SetPicTitle(m_mapTitles.value(uLsh));
        frame->AddRowTexts(m_mapRowKeys.value(uLsh), m_mapRowValues.value(uLsh));
        frame->setFixedSize(int(m_uFrameWidth), int(m_uFrameHeight));
        m_pGridLayout->addWidget(frame, i / columns, i % columns, Qt::AlignLeft | Qt::AlignTop);
        frame->show();
        if ((i + 1) % columns == 0 || i + 1 == count)
            m_pGridLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum),
                                   i / columns, i % columns + 1);
    }
    m_pGridLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                           count / columns + 1, 0);
    setLayout(m_pGridLayout);
    // Place the cells now: a page put up while the list is still hidden
    // would otherwise keep every cell at the origin once it shows.
    m_pGridLayout->activate();
}

} // namespace Tovalin

