#include "videolayout/SelectCutNum.h"

#include "Button/ToolButton.h"
#include "Label/Label.h"
#include "videolayout/WidgetLayoutMgr.h"

#include <QtCore/QDebug>
#include <QtCore/QEvent>
#include <QtGui/QCursor>
#include <QtWidgets/QGridLayout>

namespace Tovalin {

namespace {

struct ButtonPlace
{
    const char *name;
    int splitType;
    int row;
    int column;
    CToolButton *CSelectCutNum::*member;
};

constexpr int kGridColumns = 6;

} // namespace

CSelectCutNum::CSelectCutNum(CWidgetLayoutMgr *manager, CFrame *extraFrame, QWidget *parent)
    : CFrame(parent)
    , m_manager(manager)
{
    // Creation order; each row then shows its buttons by ascending count.
    static const ButtonPlace standard[] = {
        {"m_pBtn1_1", 1, 1, 0, &CSelectCutNum::m_pBtn1_1},     {"m_pBtn2_4", 2, 1, 1, &CSelectCutNum::m_pBtn2_4},
        {"m_pBtn3_6", 3, 1, 2, &CSelectCutNum::m_pBtn3_6},     {"m_pBtn3_9", 4, 1, 4, &CSelectCutNum::m_pBtn3_9},
        {"m_pBtn4_8", 5, 1, 3, &CSelectCutNum::m_pBtn4_8},     {"m_pBtn4_13", 7, 1, 5, &CSelectCutNum::m_pBtn4_13},
        {"m_pBtn4_16", 8, 2, 0, &CSelectCutNum::m_pBtn4_16},   {"m_pBtn5_25", 15, 2, 1, &CSelectCutNum::m_pBtn5_25},
        {"m_pBtn7_32", 16, 2, 2, &CSelectCutNum::m_pBtn7_32},  {"m_pBtn6_36", 18, 2, 3, &CSelectCutNum::m_pBtn6_36},
        {"m_pBtn8_64", 17, 2, 4, &CSelectCutNum::m_pBtn8_64},
    };
    static const ButtonPlace wide[] = {
        {"m_pBtn4x3_4", 100, 4, 0, &CSelectCutNum::m_pBtn4x3_4},   {"m_pBtn4x3_6", 101, 4, 1, &CSelectCutNum::m_pBtn4x3_6},
        {"m_pBtn4x3_9", 102, 4, 3, &CSelectCutNum::m_pBtn4x3_9},   {"m_pBtn4x3_12", 103, 4, 4, &CSelectCutNum::m_pBtn4x3_12},
        {"m_pBtn8x6_7", 104, 4, 2, &CSelectCutNum::m_pBtn8x6_7},   {"m_pBtn8x6_16", 105, 4, 5, &CSelectCutNum::m_pBtn8x6_16},
        {"m_pBtn8x6_24", 106, 5, 0, &CSelectCutNum::m_pBtn8x6_24}, {"m_pBtn8x6_36", 107, 5, 1, &CSelectCutNum::m_pBtn8x6_36},
        {"m_pBtn8x6_48", 108, 5, 2, &CSelectCutNum::m_pBtn8x6_48},
    };
    const auto create = [this](const ButtonPlace &place) {
        auto *button = new CToolButton(this);
        button->setObjectName(QLatin1String(place.name));
        this->*place.member = button;
    };

    m_pStanderdLabel = new CLabel(this);
    m_pStanderdLabel->setObjectName(QStringLiteral("m_pStanderdLabel"));
    for (const ButtonPlace &place : standard)
        create(place);
    m_pWideLabel = new CLabel(this);
    m_pWideLabel->setObjectName(QStringLiteral("m_pWideLabel"));
    for (const ButtonPlace &place : wide)
        create(place);
    retranslate();

    m_pLayout = new QGridLayout(this);
    const auto registerButton = [this](const ButtonPlace &place) {
        CToolButton *button = this->*place.member;
        m_btnMap.insert(button, place.splitType);
        m_btnList.append(button);
        m_pLayout->addWidget(button, place.row, place.column, 1, 1);
    };
    for (const ButtonPlace &place : standard)
        registerButton(place);
    for (const ButtonPlace &place : wide)
        registerButton(place);

    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    LayoutBtn(extraFrame);
    SetBtnIcon();
    for (CToolButton *button : qAsConst(m_btnList))
        connect(button, &CToolButton::clicked, this, &CSelectCutNum::OnBtnClicked);
}

CSelectCutNum::~CSelectCutNum() = default;

void CSelectCutNum::LayoutBtn(CFrame *extraFrame)
{
    m_pLayout->addWidget(m_pStanderdLabel, 0, 0, 1, kGridColumns);
    m_pLayout->addWidget(m_pWideLabel, 3, 0, 1, kGridColumns);
    if (extraFrame)
        m_pLayout->addWidget(extraFrame, 6, 0, 1, kGridColumns);
    m_pLayout->setContentsMargins(3, 3, 3, 3);
    m_pLayout->setHorizontalSpacing(0);
    m_pLayout->setVerticalSpacing(0);
}

void CSelectCutNum::SetBtnIcon()
{
    for (CLabel *label : {m_pStanderdLabel, m_pWideLabel}) {
        label->setMinimumSize(0, 30);
        label->setMaximumSize(QWIDGETSIZE_MAX, 30);
    }
    // The icons come from style sheets; a button without one shows its text.
    for (CToolButton *button : qAsConst(m_btnList)) {
        button->setIconSize(QSize(21, 19));
        button->setFixedSize(33, 28);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
}

int CSelectCutNum::countOf(CToolButton *button)
{
    return m_manager ? m_manager->GetWndCountByType(SplitType(m_btnMap.value(button))) : 0;
}

void CSelectCutNum::SetBtnText()
{
    for (CToolButton *button : qAsConst(m_btnList))
        button->setText(QString::number(countOf(button)));
}

void CSelectCutNum::UpdateBtnText()
{
    if (!m_manager)
        qWarning() << "CSelectCutNum::UpdateBtnText: manager == NULL";
    SetBtnText();
}

void CSelectCutNum::SetMaxWndNum(int max)
{
    if (!m_manager)
        qWarning() << "CSelectCutNum::SetMaxWndNum: manager == NULL";
    for (CToolButton *button : qAsConst(m_btnList))
        button->setVisible(countOf(button) <= max);
}

void CSelectCutNum::GetSupportSplitType(QVector<SplitType> &out)
{
    out.clear();
    for (CToolButton *button : qAsConst(m_btnList))
        out.append(SplitType(m_btnMap.value(button)));
}

bool CSelectCutNum::IsMouseIn()
{
    return geometry().contains(QCursor::pos());
}

void CSelectCutNum::OnBtnClicked()
{
    auto *button = qobject_cast<CToolButton *>(sender());
    const auto found = m_btnMap.constFind(button);
    if (found != m_btnMap.constEnd())
        emit SignalClickedBtn(found.value());
}

bool CSelectCutNum::event(QEvent *event)
{
    // Activation changes end here; the frame below never sees them.
    if (event->type() == QEvent::ActivationChange)
        return true;
    return CFrame::event(event);
}

void CSelectCutNum::showEvent(QShowEvent *event)
{
    Q_UNUSED(event)
}

void CSelectCutNum::retranslate()
{
    m_pStanderdLabel->SetText(tr("Standard Screen Layout:"));
    m_pWideLabel->SetText(tr("Wide Screen Layout:"));
}

void CSelectCutNum::changeEvent(QEvent *event)
{
    CFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
