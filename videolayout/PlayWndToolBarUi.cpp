#include "videolayout/PlayWndToolBarUi.h"

#include "Button/ToolButton.h"

#include <QtCore/QMetaObject>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QSpacerItem>

namespace Ui {

void CPlayWndToolBarUi::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("CPlayWndToolBarUi"));
    form->resize(503, 145);
    form->setWindowTitle(QStringLiteral("Form"));
    form->setAutoFillBackground(true);

    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);

    m_pFrameToolBtns = new QFrame(form);
    m_pFrameToolBtns->setObjectName(QStringLiteral("m_pFrameToolBtns"));
    m_pFrameToolBtns->setMinimumSize(QSize(0, 0));
    m_pFrameToolBtns->setMaximumSize(QSize(16777215, 60));
    m_pToolBarLayout = new QVBoxLayout(m_pFrameToolBtns);
    m_pToolBarLayout->setObjectName(QStringLiteral("m_pToolBarLayout"));
    m_pToolBarLayout->setSpacing(0);
    // -1 keeps the style's margin on that side.
    m_pToolBarLayout->setContentsMargins(9, 2, -1, 2);
    hlayoutToolBtns = new QHBoxLayout();
    hlayoutToolBtns->setObjectName(QStringLiteral("hlayoutToolBtns"));
    hlayoutToolBtns->setSpacing(2);
    horizontalSpacer = new QSpacerItem(3000, 11, QSizePolicy::Preferred, QSizePolicy::Minimum);
    hlayoutToolBtns->addItem(horizontalSpacer);
    m_pBtnExtend = new Tovalin::CToolButton(m_pFrameToolBtns);
    m_pBtnExtend->setObjectName(QStringLiteral("m_pBtnExtend"));
    m_pBtnExtend->setText(QString());
    hlayoutToolBtns->addWidget(m_pBtnExtend);
    m_pToolBarLayout->addLayout(hlayoutToolBtns);
    gridLayout->addWidget(m_pFrameToolBtns, 0, 0, 1, 1);

    m_pFrameExtend = new QFrame(form);
    m_pFrameExtend->setObjectName(QStringLiteral("m_pFrameExtend"));
    m_pFrameExtend->setMaximumSize(QSize(300, 16000000));
    verticalLayout = new QVBoxLayout(m_pFrameExtend);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    m_pFrameExtendTop = new QFrame(m_pFrameExtend);
    m_pFrameExtendTop->setObjectName(QStringLiteral("m_pFrameExtendTop"));
    hlayoutExtendTop = new QHBoxLayout(m_pFrameExtendTop);
    hlayoutExtendTop->setObjectName(QStringLiteral("hlayoutExtendTop"));
    hlayoutExtendTop->setSpacing(1);
    hlayoutExtendTop->setContentsMargins(-1, -1, -1, 2);
    horizontalSpacerTop = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    hlayoutExtendTop->addItem(horizontalSpacerTop);
    verticalLayout->addWidget(m_pFrameExtendTop);

    m_pFrameExtendBottom = new QFrame(m_pFrameExtend);
    m_pFrameExtendBottom->setObjectName(QStringLiteral("m_pFrameExtendBottom"));
    hlayoutExtendBottom = new QHBoxLayout(m_pFrameExtendBottom);
    hlayoutExtendBottom->setObjectName(QStringLiteral("hlayoutExtendBottom"));
    hlayoutExtendBottom->setSpacing(1);
    hlayoutExtendBottom->setContentsMargins(-1, 0, -1, -1);
    horizontalSpacerBottom = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    hlayoutExtendBottom->addItem(horizontalSpacerBottom);
    verticalLayout->addWidget(m_pFrameExtendBottom);

    gridLayout->addWidget(m_pFrameExtend, 1, 0, 1, 1);

    QMetaObject::connectSlotsByName(form);
}

} // namespace Ui
