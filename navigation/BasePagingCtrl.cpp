/*
 * Shows a row of page buttons, with the first and last page fixed and a sliding window between
 * them, plus buttons that step one or five pages. A click works out a target page and goes through
 * moveTo, which stores it, emits currentChange and lets updateButton recompute the window, the
 * labels and the checked button. Pages count from 0 inside and from 1 on the buttons. A button's
 * id in m_buttonGroup equals its position in m_pageButtons, and the click handling relies on that.
 */
#include "navigation/BasePagingCtrl.h"

#include "Button/IconPushButton.h"
#include "foundation/DefaultText_p.h"
#include "foundation/StyleProperty.h"
#include "navigation/PagingButtons_p.h"

#include <QtCore/QEvent>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QHBoxLayout>

namespace Tovalin {

namespace {
// The marks below spell the context out as a literal, and it has to stay equal to this string,
// which retranslate passes on.
const char kContext[] = "Tovalin::CBasePagingCtrl";
const char kPreGroupTips[] = QT_TRANSLATE_NOOP("Tovalin::CBasePagingCtrl", "向前五页");
const char kNextGroupTips[] = QT_TRANSLATE_NOOP("Tovalin::CBasePagingCtrl", "向后五页");
} // namespace

QString CBasePagingCtrl::m_preGroupTips = QString::fromUtf8(kPreGroupTips);
QString CBasePagingCtrl::m_nextGroupTips = QString::fromUtf8(kNextGroupTips);

namespace {
constexpr int kGroupStep = 5;
// Room for the first page, the last page and one between them.
constexpr int kMinimumButtons = 3;

QHBoxLayout *newRowLayout(QWidget *owner)
{
    auto *layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(CStyleProperty::Instance().m_pagingSpacing);
    return layout;
}
} // namespace

CBasePagingCtrl::CBasePagingCtrl(QWidget *parent)
    : QFrame(parent)
{
    initSubControl();
}

void CBasePagingCtrl::setButtonTips(const QString &pre, const QString &next)
{
    // The texts are static and so shared by all paging controls. retranslate reads them at
    // construction and on a language change.
    m_preGroupTips = pre;
    m_nextGroupTips = next;
}

void CBasePagingCtrl::initSubControl()
{
    m_preButton = CreatePagingButton(this, QStringLiteral("preButton"));
    m_nextButton = CreatePagingButton(this, QStringLiteral("nextButton"));
    m_preButton->setEnabled(false);
    m_nextButton->setEnabled(false);
    connect(m_preButton, &QAbstractButton::clicked, this, &CBasePagingCtrl::onPreButtonClick);
    connect(m_nextButton, &QAbstractButton::clicked, this, &CBasePagingCtrl::onNextButtonClick);

    m_preGroupButton = CreatePagingButton(this, QStringLiteral("preGroupButton"));
    m_nextGroupButton = CreatePagingButton(this, QStringLiteral("nextGroupButton"));
    retranslate();
    m_preGroupButton->hide();
    m_nextGroupButton->hide();
    connect(m_preGroupButton, &QAbstractButton::clicked, this, &CBasePagingCtrl::onPreGroupButtonClick);
    connect(m_nextGroupButton, &QAbstractButton::clicked, this, &CBasePagingCtrl::onNextGroupButtonClick);

    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setExclusive(true);
    // buttonClicked comes from clicks and not from setChecked, so updateButton can check a button
    // without starting another page change.
    connect(m_buttonGroup, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
            [this](QAbstractButton *button) { onPageButtonClick(m_buttonGroup->id(button)); });

    QHBoxLayout *layout = newRowLayout(this);
    layout->addWidget(m_preButton);
    layout->addWidget(m_nextButton);
    layout->addStretch();
}

void CBasePagingCtrl::setPageCount(int count)
{
    if (count == m_pageCount || count < 0)
        return;
    m_pageCount = count;
    // With a limit of 7, 20 pages get 7 buttons. A later count of 4 deletes three from the end,
    // which keeps the ids equal to the positions.
    while (m_pageButtons.size() < count && m_pageButtons.size() < m_maxCount) {
        const int position = m_pageButtons.size();
        CIconPushButton *button = CreatePagingButton(this, QStringLiteral("pageButton"));
        button->setCheckable(true);
        button->setAutoExclusive(true);
        button->setChecked(position == 0);
        m_buttonGroup->addButton(button, position);
        m_pageButtons.append(button);
    }
    while (m_pageButtons.size() > count) {
        CIconPushButton *button = m_pageButtons.takeLast();
        m_buttonGroup->removeButton(button);
        delete button;
    }
    rebuildLayout();
    updateButton();
}

void CBasePagingCtrl::rebuildLayout()
{
    // A widget takes no second layout while it has one. Deleting the layout leaves the buttons
    // alive.
    delete layout();
    QHBoxLayout *row = newRowLayout(this);
    row->addWidget(m_preButton);
    const int last = m_pageButtons.size() - 1;
    for (int i = 0; i < m_pageButtons.size(); ++i) {
        // The group buttons stand next to the first and the last page button, where the window
        // leaves its gaps.
        if (i == 1)
            row->addWidget(m_preGroupButton);
        else if (i == last && i > 0)
            row->addWidget(m_nextGroupButton);
        row->addWidget(m_pageButtons.at(i));
    }
    row->addWidget(m_nextButton);
    row->addStretch();
}

void CBasePagingCtrl::updateButton()
{
    const int M = m_maxCount;
    const int N = m_pageCount;
    const int C = m_currentPage;
    m_preButton->setEnabled(!(C == 0 || N == 0));
    m_nextButton->setEnabled(!(N == 0 || C == N - 1));

    if (N <= M) {
        m_preGroupButton->hide();
        m_nextGroupButton->hide();
        m_windowStart = 0;
    } else {
        // With M = 7 and N = 20, h and t are both 4. On page 10 the window starts at 10 - 4 + 1 =
        // 7, so the buttons read 1, 9 to 13 and 20, with 11 (page 10) in the middle. Pages 0 to 3
        // keep the start at 0, pages from 16 on keep it at 13. An even M puts the current page
        // left of the centre, hence the larger t.
        const int h = (M + 1) / 2;
        const int t = (M % 2 == 1) ? h : h + 1;
        if (C < h)
            m_windowStart = 0;
        else if (C < N - t)
            m_windowStart = C - h + 1;
        else
            m_windowStart = N - M;
        m_nextGroupButton->setVisible(N - C > t);
        m_preGroupButton->setVisible(C >= h);
    }

    const int last = m_pageButtons.size() - 1;
    for (int i = 0; i < m_pageButtons.size(); ++i) {
        int shown = m_windowStart + i + 1;
        if (i == 0)
            shown = 1;
        else if (i == last)
            shown = N;
        CIconPushButton *button = m_pageButtons.at(i);
        button->setText(QString::number(shown));
        button->hide();
        button->show();
    }
    const int position = currentPos();
    if (position < m_pageButtons.size())
        m_pageButtons.at(position)->setChecked(true);
}

int CBasePagingCtrl::currentPos() const
{
    return qMax(0, m_currentPage - m_windowStart);
}

void CBasePagingCtrl::moveTo(int page, int previous)
{
    m_currentPage = page;
    // Slots run before the buttons follow, so updateButton works from whatever page and count they
    // leave behind.
    emit currentChange(page, previous);
    updateButton();
}

void CBasePagingCtrl::onPageButtonClick(int index)
{
    int target;
    // The outer positions stand for fixed pages, the others count from the window: with a start of
    // 7, index 2 is page 9, labelled 10. With fewer buttons than m_maxCount the start is 0 and the
    // index is the page.
    if (index == 0) {
        target = 0;
    } else if (index == m_maxCount - 1) {
        if (m_pageCount <= 0)
            return;
        target = m_pageCount - 1;
    } else {
        target = m_windowStart + index;
    }
    if (target != m_currentPage)
        moveTo(target, m_currentPage);
    else
        updateButton();
}

void CBasePagingCtrl::onPreButtonClick()
{
    if (m_currentPage > 0)
        moveTo(m_currentPage - 1, m_currentPage);
}

void CBasePagingCtrl::onNextButtonClick()
{
    if (m_pageCount >= 1 && m_currentPage < m_pageCount - 1)
        moveTo(m_currentPage + 1, m_currentPage);
}

void CBasePagingCtrl::onPreGroupButtonClick()
{
    moveTo(m_currentPage < kGroupStep ? 0 : m_currentPage - kGroupStep, m_currentPage);
}

void CBasePagingCtrl::onNextGroupButtonClick()
{
    // Without pages the minimum below would be -1.
    if (m_pageCount == 0)
        return;
    moveTo(qMin(m_currentPage + kGroupStep, m_pageCount - 1), m_currentPage);
}

void CBasePagingCtrl::setCurrrentPage(int page)
{
    if (page == m_currentPage || page < 0)
        return;
    // Of 20 pages, a request for 30 gives 19; with no pages the result is 0.
    const int clamped = qMax(0, qMin(page, m_pageCount - 1));
    m_currentPage = clamped;
    emit currentChange(clamped, clamped);
    updateButton();
}

void CBasePagingCtrl::setMaxCount(int count)
{
    m_maxCount = qMax(count, kMinimumButtons);
    for (CIconPushButton *button : qAsConst(m_pageButtons)) {
        m_buttonGroup->removeButton(button);
        delete button;
    }
    m_pageButtons.clear();
    const int former = m_pageCount;
    // Zero keeps setPageCount from returning early because the count is unchanged.
    m_pageCount = 0;
    setPageCount(former);
}

void CBasePagingCtrl::retranslate()
{
    m_preGroupButton->setToolTip(DefaultText(kContext, kPreGroupTips, m_preGroupTips));
    m_nextGroupButton->setToolTip(DefaultText(kContext, kNextGroupTips, m_nextGroupTips));
}

void CBasePagingCtrl::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
