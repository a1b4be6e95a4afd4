/*
 * Turns the scroll position into a 1-based first row and sends it to the list, which loads
 * pictures around that row. The list's start and finish signals set and clear m_bLoading;
 * scrolling in between is not reported until the end. InitBufferArea supplies the row step,
 * without which no row is reported, and SetPicLabelList makes the connections in both directions.
 */
#include "pictures/PicLabelBufferArea.h"

#include "pictures/PicLabelBufferList.h"

#include <QtWidgets/QScrollBar>

namespace Tovalin {

CPicLabelBufferArea::CPicLabelBufferArea(QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("CPicLabelBufferArea"));
}

CPicLabelBufferArea::CPicLabelBufferArea(unsigned int viewW, unsigned int viewH, unsigned int picW,
                                         unsigned int picH, QWidget *parent)
    : QScrollArea(parent)
    , m_uPicWidth(picW)
    , m_uPicHeight(picH)
{
    setObjectName(QStringLiteral("CPicLabelBufferArea"));
    InitBufferArea(viewW, viewH, picW, picH);
}

CPicLabelBufferArea::~CPicLabelBufferArea()
{
    // Deleted while the members still exist, because the destroyed handler writes m_bLoading. The
    // pointer is null if the list went earlier.
    delete m_pPicLabelList.data();
}

void CPicLabelBufferArea::InitBufferArea(unsigned int viewW, unsigned int viewH, unsigned int picW,
                                         unsigned int picH)
{
    m_uPicWidth = picW;
    m_uPicHeight = picH;
    // Matches the list's rows when its gap is 5.
    m_uRowStep = picH + 5;
    verticalScrollBar()->setSingleStep(int(m_uRowStep));
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFixedSize(int(viewW), int(viewH + 5));
    viewport()->setFixedSize(std::max(0, int(viewW) - 20), int(viewH));
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CPicLabelBufferArea::OnSrcollValueChanged,
            Qt::UniqueConnection);
}

void CPicLabelBufferArea::SetPicLabelList(CPicLabelBufferList *list)
{
    if (!list) {
        qWarning("CPicLabelBufferArea::SetPicLabelList: null list");
        return;
    }
    m_pPicLabelList = list;
    connect(this, &CPicLabelBufferArea::SignalViewRowChanged, list, &CPicLabelBufferList::OnCurrentRowChanged,
            Qt::UniqueConnection);
    connect(list, &CPicLabelBufferList::SignalLoadStart, this, &CPicLabelBufferArea::OnLoadStart,
            Qt::UniqueConnection);
    connect(list, &CPicLabelBufferList::SignalLoadFinished, this, &CPicLabelBufferArea::OnLoadFinished,
            Qt::UniqueConnection);
    // A list deleted in the middle of a pass never reports its end.
    connect(list, &QObject::destroyed, this, [this] { m_bLoading = false; });
    // The scroll area takes ownership and deletes a different list set before.
    setWidget(list);
    update();
}

void CPicLabelBufferArea::reportRow(int value)
{
    // Before InitBufferArea there is no row step to count rows by.
    if (m_uRowStep == 0)
        return;
    // With a step of 125, a value of 260 gives row 3.
    emit SignalViewRowChanged(unsigned(std::max(0, value)) / m_uRowStep + 1);
}

void CPicLabelBufferArea::OnSrcollValueChanged(int iValue)
{
    if (!m_bLoading)
        reportRow(iValue);
}

void CPicLabelBufferArea::OnLoadStart()
{
    m_bLoading = true;
}

void CPicLabelBufferArea::OnLoadFinished()
{
    m_bLoading = false;
    // Catches up on scrolling during the pass. The list ignores an unchanged row, which ends the
    // chain of passes.
    reportRow(verticalScrollBar()->value());
}

} // namespace Tovalin
