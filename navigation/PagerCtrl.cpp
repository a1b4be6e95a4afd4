/*
 * Shows a window of page numbers around the current page and turns clicks, arrows and a typed
 * number into page changes. The arrows only move the strip's selection; its change signal runs
 * OnPageClicked, which sets m_currentPage, redraws and tells the host. The go-to field and the
 * host come in through ShowSelectedPage, which sets m_currentPage first and then moves the strip
 * to it. The labels are worked out anew from m_pageCount and m_currentPage each time, so the count
 * has to be set before a page is shown.
 */
#include "navigation/PagerCtrl.h"

#include "Button/PushButton.h"
#include "Button/SelfDrawnButton.h"
#include "foundation/DefaultText_p.h"
#include "foundation/IntValidator.h"
#include "widgets/LineEdit.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>

#include <algorithm>
#include <climits>

namespace Tovalin {

namespace {
// Slots are numbered from 0 to 8. A "..." can stand only in slots 1 and 7, and a page with gaps on
// both sides sits in slot 4. ChangePager lays out its labels to fit these numbers and
// OnPageClicked reads them back, so they must change together.
constexpr unsigned int kSlotCount = 9;
const char kBackwardIcon[] = ":/VornDesk/Toolbar/Images/Public/Control/Toolbar/Backward.png";
const char kForwardIcon[] = ":/VornDesk/Toolbar/Images/Public/Control/Toolbar/Forward.png";
constexpr int kFirstGapSlot = 1;
constexpr int kLastGapSlot = 7;
constexpr int kCentreSlot = 4;

const QString &gapText()
{
    static const QString text = QStringLiteral("...");
    return text;
}
} // namespace

// The control's form, built in code the way a designer form builds itself.
class Ui_CPagerCtrl
{
public:
    QGridLayout *gridLayout_4;
    QGridLayout *gridLayout_3;
    QGridLayout *gridLayout;
    CPushButton *m_pBtnPrevious;
    CSelfDrawnButton *m_pPageBtn;
    CPushButton *m_pBtnNext;
    QSpacerItem *horizontalSpacer;
    QGridLayout *gridLayout_2;
    QLabel *label;
    CLineEdit *m_pEditPage;
    CPushButton *m_pBtnGotoPage;

    void setupUi(QFrame *pager)
    {
        if (pager->objectName().isEmpty())
            pager->setObjectName(QStringLiteral("CPagerCtrl"));
        pager->resize(536, 46);
        pager->setFrameShape(QFrame::NoFrame);
        pager->setFrameShadow(QFrame::Plain);

        gridLayout_4 = new QGridLayout(pager);
        gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
        const QMargins margins = gridLayout_4->contentsMargins();
        gridLayout_4->setContentsMargins(0, margins.top(), 0, margins.bottom());
        gridLayout_3 = new QGridLayout();
        gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
        gridLayout_3->setSpacing(0);

        gridLayout = new QGridLayout();
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setHorizontalSpacing(6);
        gridLayout->setVerticalSpacing(0);
        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        gridLayout->addItem(horizontalSpacer, 0, 0);

        m_pBtnPrevious = new CPushButton(pager);
        m_pBtnPrevious->setObjectName(QStringLiteral("m_pBtnPrevious"));
        m_pBtnPrevious->setFixedSize(30, 24);
        m_pBtnPrevious->setIcon(QIcon(QLatin1String(kBackwardIcon)));
        gridLayout->addWidget(m_pBtnPrevious, 0, 1);

        m_pPageBtn = new CSelfDrawnButton(pager);
        m_pPageBtn->setObjectName(QStringLiteral("m_pPageBtn"));
        m_pPageBtn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_pPageBtn->setMinimumSize(0, 24);
        m_pPageBtn->setMaximumSize(16777215, 24);
        m_pPageBtn->setStyleSheet(QString());
        gridLayout->addWidget(m_pPageBtn, 0, 2);

        m_pBtnNext = new CPushButton(pager);
        m_pBtnNext->setObjectName(QStringLiteral("m_pBtnNext"));
        m_pBtnNext->setFixedSize(30, 24);
        m_pBtnNext->setIcon(QIcon(QLatin1String(kForwardIcon)));
        gridLayout->addWidget(m_pBtnNext, 0, 3);
        gridLayout_3->addLayout(gridLayout, 0, 0);

        gridLayout_2 = new QGridLayout();
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        // Left alone it takes the outer layout's spacing of 0, and the
        // right-aligned "Page" touches the field.
        gridLayout_2->setHorizontalSpacing(6);
        label = new QLabel(pager);
        label->setObjectName(QStringLiteral("label"));
        label->setMinimumSize(40, 0);
        label->setLayoutDirection(Qt::LeftToRight);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        gridLayout_2->addWidget(label, 0, 0);

        m_pEditPage = new CLineEdit(pager);
        m_pEditPage->setObjectName(QStringLiteral("m_pEditPage"));
        m_pEditPage->setFixedSize(42, 22);
        gridLayout_2->addWidget(m_pEditPage, 0, 1);

        m_pBtnGotoPage = new CPushButton(pager);
        m_pBtnGotoPage->setObjectName(QStringLiteral("m_pBtnGotoPage"));
        m_pBtnGotoPage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        m_pBtnGotoPage->setFixedSize(40, 24);
        gridLayout_2->addWidget(m_pBtnGotoPage, 0, 2);
        gridLayout_3->addLayout(gridLayout_2, 0, 1);

        gridLayout_4->addLayout(gridLayout_3, 0, 0);

        retranslateUi(pager);
        // Matches only slots named in the on_object_signal pattern. CPagerCtrl has none, so its
        // constructor makes the connections itself.
        QMetaObject::connectSlotsByName(pager);
    }

    void retranslateUi(QFrame *pager)
    {
        RenewDefaultText(pager, "windowTitle", "CPagerCtrl", QT_TRANSLATE_NOOP("CPagerCtrl", "PagerCtrl"));
        label->setText(QCoreApplication::translate("CPagerCtrl", "Page"));
        m_pBtnGotoPage->setText(QCoreApplication::translate("CPagerCtrl", "Go"));
    }
};

CPagerCtrl::CPagerCtrl(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui_CPagerCtrl)
{
    ui->setupUi(this);

    ui->m_pPageBtn->SetButtonCount(int(kSlotCount));
    QStringList texts;
    for (unsigned int i = 1; i <= kSlotCount; ++i)
        texts << QString::number(i);
    ui->m_pPageBtn->SetTextList(texts);
    ui->m_pPageBtn->setFixedHeight(22);

    // Connected after the first labels are in, so that filling the strip cannot be taken for a
    // click.
    connect(ui->m_pPageBtn, &CSelfDrawnButton::SignalCurChanged, this, &CPagerCtrl::OnPageClicked);
    connect(ui->m_pBtnPrevious, &QAbstractButton::clicked, this, &CPagerCtrl::OnBtnPreviousClicked);
    connect(ui->m_pBtnNext, &QAbstractButton::clicked, this, &CPagerCtrl::OnBtnNextClicked);
    connect(ui->m_pBtnGotoPage, &QAbstractButton::clicked, this, &CPagerCtrl::OnBtnGotoPageClicked);
    // With a validator set, QLineEdit sends returnPressed only for acceptable text, while the Go
    // button passes on whatever is typed; the shared slot therefore checks the number itself.
    connect(ui->m_pEditPage, &QLineEdit::returnPressed, this, &CPagerCtrl::OnBtnGotoPageClicked);
    // changeEvent reports only later changes of direction, so the one in force at the start is
    // applied here.
    followDirection();
}

void CPagerCtrl::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        followDirection();
    else if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

// "Page" keeps its own left-to-right reading, so Qt does not mirror its
// alignment: right to left it would stand off from the field at the strip's
// side. The arrows point the way their pages lie.
void CPagerCtrl::followDirection()
{
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    ui->label->setAlignment((rightToLeft ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    const QIcon backward{QLatin1String(kBackwardIcon)};
    const QIcon forward{QLatin1String(kForwardIcon)};
    ui->m_pBtnPrevious->setIcon(rightToLeft ? forward : backward);
    ui->m_pBtnNext->setIcon(rightToLeft ? backward : forward);
}

CPagerCtrl::~CPagerCtrl()
{
    // Frees only the struct of pointers; the widgets and layouts are Qt children of this frame and
    // go with it.
    delete ui;
}

// Neither assigns the current page nor rewrites the labels. ShowSelectedPage does both, so it has
// to follow when the labels depend on the new count.
void CPagerCtrl::SetPageCount(unsigned int count)
{
    if (count == m_pageCount)
        return;
    m_pageCount = count;
    ui->m_pEditPage->clear();
    // The field does not own its validator: drop the one of the old count.
    QValidator *previous = m_pValidator;
    // The limits are int, so a count above INT_MAX is cut to it before the cast, which could
    // otherwise turn negative.
    m_pValidator = new CIntValidator(1, int(std::min<unsigned int>(count, INT_MAX)), this);
    ui->m_pEditPage->setValidator(m_pValidator);
    delete previous;
    ui->m_pPageBtn->SetCurShowCount(int(std::min(count, kSlotCount)));
}

// Picks the labels and the slot of the current page. With N = 20, C = 3 gives 1 to 7, "...", 20
// and slot 2; C = 10 gives 1, "...", 8 to 12, "...", 20 and slot 4; C = 17 gives 1, "...", 14 to
// 20 and slot 17 + 8 - 20 = 5.
void CPagerCtrl::ChangePager()
{
    const unsigned int N = m_pageCount;
    const unsigned int C = m_currentPage;
    QStringList texts;
    int slot = 0;
    const auto number = [](unsigned int page) { return QString::number(page); };
    if (N <= kSlotCount) {
        // All nine labels are written even for a shorter count; SetPageCount limits how many
        // buttons show.
        for (unsigned int i = 1; i <= kSlotCount; ++i)
            texts << number(i);
        slot = int(C) - 1;
    } else if (C <= 5) {
        for (unsigned int i = 1; i <= 7; ++i)
            texts << number(i);
        texts << gapText() << number(N);
        slot = int(C) - 1;
    } else if (C >= N - 4) {
        // N is at least 10 here, so the unsigned N - 4 and N - 6 cannot wrap below zero.
        texts << number(1) << gapText();
        for (unsigned int i = N - 6; i <= N; ++i)
            texts << number(i);
        slot = int(C + 8 - N);
    } else {
        texts << number(1) << gapText();
        for (unsigned int i = C - 2; i <= C + 2; ++i)
            texts << number(i);
        texts << gapText() << number(N);
        slot = kCentreSlot;
    }
    // The labels go in before the index, because OnPageClicked reads the text of the newly
    // selected slot. With no current page slot is -1 and is raised to 0.
    ui->m_pPageBtn->SetTextList(texts);
    // A moved selection comes back at once through OnPageClicked.
    ui->m_pPageBtn->SetCurIndex(std::max(slot, 0));
}

void CPagerCtrl::updateArrows()
{
    ui->m_pBtnPrevious->setVisible(m_currentPage != 1);
    ui->m_pBtnNext->setVisible(m_currentPage != m_pageCount);
}

void CPagerCtrl::ShowSelectedPage(unsigned int page, bool force)
{
    if (page == 0 || page > m_pageCount)
        return;
    const unsigned int former = m_currentPage;
    m_currentPage = page;
    updateArrows();
    ChangePager();
    if (force || page != former)
        emit SignalForceChangePage(int(page));
}

void CPagerCtrl::OnPageClicked()
{
    const int slot = ui->m_pPageBtn->GetCurIndex();
    // Slots 1 and 7 hold plain numbers in some layouts, so the text tells whether this is a gap
    // and the slot only which one. From 1, "...", 8 to 12, "...", 20 the left gap leads to 8 - 1 =
    // 7 and the right one to 12 + 1 = 13.
    if (ui->m_pPageBtn->GetCurSelText() == gapText()) {
        if (slot == kFirstGapSlot)
            m_currentPage = ui->m_pPageBtn->GetButtonText(kFirstGapSlot + 1).toUInt() - 1;
        else if (slot == kLastGapSlot)
            m_currentPage = ui->m_pPageBtn->GetButtonText(kLastGapSlot - 1).toUInt() + 1;
        // The rebuilt strip selects a number instead of the gap, and that change runs
        // OnPageClicked again; the second pass updates the arrows and sends SignalShowPage.
        ChangePager();
        return;
    }
    const unsigned int page = ui->m_pPageBtn->GetCurSelText().toUInt();
    if (page == 0 || page > m_pageCount)
        return;
    m_currentPage = page;
    updateArrows();
    ChangePager();
    emit SignalShowPage(m_currentPage);
}

// The step is made on the strip, and OnPageClicked does the rest. ChangePager keeps the current
// number at least three slots from a "...", so a step of one lands on a number.
void CPagerCtrl::OnBtnPreviousClicked()
{
    const int slot = ui->m_pPageBtn->GetCurIndex() - 1;
    if (slot < 0)
        return;
    ui->m_pPageBtn->SetCurIndex(slot);
}

void CPagerCtrl::OnBtnNextClicked()
{
    const int slot = ui->m_pPageBtn->GetCurIndex() + 1;
    // Past the last shown slot there is no page to go to.
    if (slot >= int(std::min(m_pageCount, kSlotCount)))
        return;
    ui->m_pPageBtn->SetCurIndex(slot);
}

void CPagerCtrl::OnBtnGotoPageClicked()
{
    const QString text = ui->m_pEditPage->text().trimmed();
    if (text.isEmpty())
        return;
    bool ok = false;
    // A minus sign, a letter or a value too large for the type clears ok. The page already current
    // is dropped too, so Go does nothing on it.
    const unsigned int page = text.toUInt(&ok);
    if (!ok || page == m_currentPage || page == 0 || page > m_pageCount)
        return;
    ShowSelectedPage(page, true);
}

} // namespace Tovalin
