/*
 * Holds a page number counted from 0 and shows it with the count and stepping buttons. Every
 * change of page goes through moveTo, which stores the page, emits currentChange and then has
 * updateCtrl redraw from the two stored numbers. Set the count before the page, since
 * setCurrrentPage cuts the page to the last one: with 5 pages, 9 becomes 4.
 */
#include "navigation/SimplePagingCtrl.h"

#include "Button/IconPushButton.h"
#include "Label/Label.h"
#include "foundation/StyleProperty.h"
#include "navigation/PagingButtons_p.h"

#include <QtCore/QEvent>
#include <QtWidgets/QHBoxLayout>

namespace Tovalin {

namespace {
constexpr int kMinimumLabelWidth = 44;
}

CSimplePagingCtrl::CSimplePagingCtrl(QWidget *parent)
    : QFrame(parent)
{
    initSubControl();
}

void CSimplePagingCtrl::initSubControl()
{
    m_preButton = CreatePagingButton(this, QStringLiteral("preButton"));
    m_nextButton = CreatePagingButton(this, QStringLiteral("nextButton"));
    m_firstButton = CreatePagingButton(this, QStringLiteral("firstButton"));
    m_lastButton = CreatePagingButton(this, QStringLiteral("lastButton"));
    m_firstButton->hide();
    m_lastButton->hide();
    connect(m_preButton, &QAbstractButton::clicked, this, &CSimplePagingCtrl::onPreButtonClick);
    connect(m_nextButton, &QAbstractButton::clicked, this, &CSimplePagingCtrl::onNextButtonClick);
    connect(m_firstButton, &QAbstractButton::clicked, this, &CSimplePagingCtrl::onHeadButtonClick);
    connect(m_lastButton, &QAbstractButton::clicked, this, &CSimplePagingCtrl::onTailButtonClick);

    m_label = new CLabel(this);
    m_label->setObjectName(QStringLiteral("pageLabel"));
    m_label->setTextFormat(Qt::RichText);
    m_label->hide();

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(CStyleProperty::Instance().m_pagingSpacing);
    layout->addWidget(m_firstButton);
    layout->addWidget(m_preButton);
    layout->addWidget(m_label);
    layout->addWidget(m_nextButton);
    layout->addWidget(m_lastButton);
    layout->addStretch();
    // With no pages yet this disables all four buttons and writes 0 / 0.
    updateCtrl();
}

void CSimplePagingCtrl::updateCtrl()
{
    const int N = m_pageCount;
    const int C = m_currentPage;
    const bool atStart = C == 0 || N == 0;
    const bool atEnd = N == 0 || C == N - 1;
    m_preButton->setEnabled(!atStart);
    m_firstButton->setEnabled(!atStart);
    m_nextButton->setEnabled(!atEnd);
    m_lastButton->setEnabled(!atEnd);

    const int shown = N == 0 ? 0 : C + 1;
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const QString color = CStyleProperty::Instance().m_simplePagingTextColor.name(QColor::HexArgb);
    // Right to left the two numbers change places in the markup: index 2 of 7 pages reads 3 / 7,
    // or 7 / 3.
    m_label->setText(QStringLiteral("<div style='text-align:center;'>%1 <span style='color:%2;'>/ %3</span></div>")
                         .arg(rightToLeft ? N : shown)
                         .arg(color)
                         .arg(rightToLeft ? shown : N));
    // Measured on plain text, as the label's own text includes markup. The lower limit of 44 keeps
    // short numbers from shifting the buttons.
    const int width = m_label->fontMetrics().horizontalAdvance(QStringLiteral("%1 / %2").arg(shown).arg(N));
    m_label->setFixedWidth(qMax(width, kMinimumLabelWidth));

    if (sizeHint().width() > this->width())
        adjustSize();
}

void CSimplePagingCtrl::moveTo(int page, int previous)
{
    // Stored before the signal, so a receiver asking currentPage() gets the new page.
    m_currentPage = page;
    emit currentChange(page, previous);
    updateCtrl();
}

void CSimplePagingCtrl::setPageCount(int count)
{
    if (count == m_pageCount || count < 0)
        return;
    m_pageCount = count;
    updateCtrl();
}

void CSimplePagingCtrl::setCurrrentPage(int page)
{
    if (page == m_currentPage || page < 0)
        return;
    const int clamped = qMin(page, m_pageCount - 1);
    // A jump passes the new page as both arguments; only the single-step buttons report the page
    // that was left.
    moveTo(clamped, clamped);
}

void CSimplePagingCtrl::showPageLabel(bool show)
{
    m_label->setVisible(show);
}

void CSimplePagingCtrl::showHeadTailButton(bool show)
{
    m_firstButton->setVisible(show);
    m_lastButton->setVisible(show);
}

void CSimplePagingCtrl::onHeadButtonClick()
{
    moveTo(0, 0);
}

void CSimplePagingCtrl::onTailButtonClick()
{
    // updateCtrl disables this button while the count is 0, so a click does not lead to page -1.
    moveTo(m_pageCount - 1, m_pageCount - 1);
}

void CSimplePagingCtrl::onPreButtonClick()
{
    if (m_currentPage != 0)
        moveTo(m_currentPage - 1, m_currentPage);
}

void CSimplePagingCtrl::onNextButtonClick()
{
    if (m_pageCount > 0 && m_currentPage < m_pageCount - 1)
        moveTo(m_currentPage + 1, m_currentPage);
}

bool CSimplePagingCtrl::event(QEvent *event)
{
    // The buttons are created before the label, and an event arriving in between would have
    // updateCtrl use a null label. The text colour is written into the markup, so a style change
    // needs the label rebuilt.
    const bool built = m_label != nullptr;
    if (built && (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::StyleChange))
        updateCtrl();
    return QFrame::event(event);
}

} // namespace Tovalin
