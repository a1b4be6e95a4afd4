#include "navigation/PageInfo.h"

#include "Button/PushButton.h"
#include "Button/SelfDrawnButton.h"

#include <QtCore/QEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>

#include <algorithm>

namespace Tovalin {

namespace {
constexpr unsigned int kGroupSize = 10;

// The pictures are a one-pixel frame round a face: cut into nine parts, the
// frame keeps its width however wide the button or the screen's pixel ratio
// (the picture stretched whole grew the frame with the button).
const char kButtonSheet[] =
    "QPushButton{border-image:url(:/VornDesk/Button/Images/Public/Control/Button/ButtonNormal.png) 1 1 1 1 "
    "stretch stretch; border-width: 1px; border-radius: 0px; color: rgb(0, 0, 0);}"
    "QPushButton:focus{border-image:url(:/VornDesk/Button/Images/Public/Control/Button/ButtonNormalDis.png) 1 1 1 1 "
    "stretch stretch; border-width: 1px; border-radius: 0px; color: rgb(0, 0, 0); }";
} // namespace

CPageInfo::CPageInfo(QWidget *parent)
    : QFrame(parent)
{
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setContentsMargins(0, 2, 0, 2);
    m_pSpacer = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);

    m_pPriorButton = new CPushButton(this);
    m_pPriorButton->setObjectName(QStringLiteral("priorButton"));
    m_pPriorButton->setFixedHeight(20);
    m_pPriorButton->setStyleSheet(QLatin1String(kButtonSheet));
    connect(m_pPriorButton, &CPushButton::clicked, this, &CPageInfo::ClickedPrior);

    m_pPageButton = new CSelfDrawnButton(int(kGroupSize), this, CSelfDrawnButton::HighlightCurrent);
    m_pPageButton->setObjectName(QStringLiteral("pageStrip"));
    m_pPageButton->setFixedHeight(22);
    QStringList texts;
    for (unsigned int i = 0; i < kGroupSize; ++i)
        texts << QString::number(i);
    m_pPageButton->SetTextList(texts);
    m_pPageButton->setStyleSheet(QLatin1String(kButtonSheet));
    connect(m_pPageButton, &CSelfDrawnButton::SignalCurChanged, this, &CPageInfo::ClickPage);

    resize(464, 34);

    m_pNextButton = new CPushButton(this);
    m_pNextButton->setObjectName(QStringLiteral("nextButton"));
    m_pNextButton->setFixedHeight(20);
    m_pNextButton->setStyleSheet(QLatin1String(kButtonSheet));
    connect(m_pNextButton, &CPushButton::clicked, this, &CPageInfo::ClickedNext);

    m_pLayout->addItem(m_pSpacer);
    m_pLayout->addWidget(m_pPriorButton);
    m_pLayout->addWidget(m_pPageButton);
    m_pLayout->addWidget(m_pNextButton);
    retranslate();
    HideAllPage();
}

void CPageInfo::SetPageInfo(unsigned int count)
{
    if (count == m_pageCount)
        return;
    m_pageCount = count;
    m_pPageButton->SetCurShowCount(int(std::min(count, kGroupSize)));
}

void CPageInfo::ShowSelectedPage(unsigned int page)
{
    if (page == 0) {
        HideAllPage();
        return;
    }
    if (page > m_pageCount)
        return;

    m_pPageButton->hide();
    const unsigned int group = (page - 1) / kGroupSize;
    const unsigned int lastGroup = (m_pageCount - 1) / kGroupSize;
    m_pNextButton->setVisible(group < lastGroup);
    m_pPriorButton->setVisible(group > 0);

    const unsigned int first = group * kGroupSize + 1;
    const unsigned int last = std::min(first + kGroupSize - 1, m_pageCount);
    QStringList texts;
    for (unsigned int number = first; number <= last; ++number)
        texts << QString::number(number);
    // The strip measures only the slots shown when it takes its texts, so
    // the count goes first: a full group after a short one gets full width.
    m_pPageButton->SetCurShowCount(texts.size());
    m_pPageButton->SetTextList(texts);
    m_selectedSlot = int(page - first);
    m_pPageButton->SetCurIndex(m_selectedSlot);
    m_pPageButton->show();

    m_currentPage = selectedNumber();
    emit SignalShowPage(page);
}

void CPageInfo::HideAllPage()
{
    m_pPageButton->hide();
    m_pPriorButton->hide();
    m_pNextButton->hide();
}

unsigned int CPageInfo::selectedNumber() const
{
    return m_pPageButton->GetCurSelText().toUInt();
}

void CPageInfo::ClickPage()
{
    m_selectedSlot = m_pPageButton->GetCurIndex();
    const unsigned int number = selectedNumber();
    if (number == m_currentPage)
        return;
    m_currentPage = number;
    emit SignalShowPage(number);
}

void CPageInfo::ClickedNext()
{
    if (m_currentPage == 0)
        return;
    ShowSelectedPage((m_currentPage - 1) / kGroupSize * kGroupSize + 11);
}

void CPageInfo::ClickedPrior()
{
    if (m_currentPage <= kGroupSize)
        return;
    ShowSelectedPage((m_currentPage - 1) / kGroupSize * kGroupSize - 9);
}

void CPageInfo::retranslate()
{
    m_pPriorButton->setText(tr("Previous"));
    m_pNextButton->setText(tr("Next"));
}

void CPageInfo::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
