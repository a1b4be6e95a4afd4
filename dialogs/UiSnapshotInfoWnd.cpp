#include "dialogs/UiSnapshotInfoWnd.h"

#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "Label/Label.h"
#include "widgets/Frame.h"
#include "widgets/TextBrowser.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStyle>

namespace Tovalin {

namespace {

CToolButton *fileButton(QWidget *parent, const char *name)
{
    auto *button = new CToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedHeight(24);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setStyleSheet(QStringLiteral("border: none; color: rgb(0, 150, 255);"));
    return button;
}

CPushButton *pageButton(QWidget *parent, const char *name)
{
    auto *button = new CPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(24, 24);
    button->setIconSize(QSize(24, 24));
    button->setStyleSheet(QStringLiteral("QPushButton{background: transparent; border: none; color: #cccccc;}"
                                         "QPushButton:hover{color: #ffffff;}"
                                         "QPushButton:disabled{color: #666666;}"));
    return button;
}

} // namespace

void CUiSnapshotInfoWnd::setupUi(QWidget *window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("CUiSnapshotInfoWnd"));
    window->setStyleSheet(
        QStringLiteral("Tovalin--CInfoDlg#CUiSnapshotInfoWnd{background: RGB(31,31,31);}"));
    window->setMinimumSize(240, 110);
    gridLayout_6 = new QGridLayout(window);
    gridLayout_6->setObjectName(QStringLiteral("gridLayout_6"));
    gridLayout_6->setVerticalSpacing(2);
    gridLayout_6->setContentsMargins(0, 0, 0, 0);

    // Row 0: the close button at the right.
    gridLayout = new QGridLayout;
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(window->style()->pixelMetric(QStyle::PM_LayoutLeftMargin), 0, 0, 0);
    horizontalSpacer = new QSpacerItem(758, 28, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(horizontalSpacer, 0, 0);
    m_pCloseBtn = new CToolButton(window);
    m_pCloseBtn->setObjectName(QStringLiteral("m_pCloseBtn"));
    m_pCloseBtn->setFixedSize(24, 24);
    m_pCloseBtn->setIconSize(QSize(24, 24));
    m_pCloseBtn->setStyleSheet(QStringLiteral("QToolButton{border: none; background: transparent;}"
                                              "QToolButton:hover{color: #ffffff;}"));
    gridLayout->addWidget(m_pCloseBtn, 0, 1);
    gridLayout_6->addLayout(gridLayout, 0, 0);

    // Row 1: picture beside text and file buttons.
    frame = new CFrame(window);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setLineWidth(0);
    gridLayout_5 = new QGridLayout(frame);
    gridLayout_5->setObjectName(QStringLiteral("gridLayout_5"));
    gridLayout_5->setSpacing(0);
    gridLayout_5->setContentsMargins(0, 0, 0, 0);

    m_pPicFrame = new CFrame(frame);
    m_pPicFrame->setObjectName(QStringLiteral("m_pPicFrame"));
    m_pPicFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    gridLayout_3 = new QGridLayout(m_pPicFrame);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout_3->setContentsMargins(18, 0, 18, 10);
    m_pLabelPic = new CLabel(m_pPicFrame);
    m_pLabelPic->setObjectName(QStringLiteral("m_pLabelPic"));
    m_pLabelPic->setFixedSize(84, 64);
    m_pLabelPic->setScaledContents(true);
    gridLayout_3->addWidget(m_pLabelPic, 0, 0);
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_3->addItem(verticalSpacer, 1, 0);
    gridLayout_5->addWidget(m_pPicFrame, 0, 0);

    frame_4 = new CFrame(frame);
    frame_4->setObjectName(QStringLiteral("frame_4"));
    gridLayout_2 = new QGridLayout(frame_4);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setVerticalSpacing(0);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    m_pLabelPath = new CTextBrowser(frame_4);
    m_pLabelPath->setObjectName(QStringLiteral("m_pLabelPath"));
    m_pLabelPath->setMinimumSize(100, 20);
    m_pLabelPath->setFocusPolicy(Qt::NoFocus);
    m_pLabelPath->setFrameShape(QFrame::NoFrame);
    m_pLabelPath->setStyleSheet(
        QStringLiteral("QTextBrowser{background: rgb(31, 31, 31); color: #ffffff;}"
                       "QScrollBar:vertical{background: transparent; width: 6px;}"
                       "QScrollBar::handle:vertical{background: #ffffff; border-radius: 3px; min-height: 12px;}"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"));
    QFont documentFont(QStringLiteral("SimSun"));
    // Where that family is missing, a sans face like the rest of the tip, not
    // the platform's serif default.
    documentFont.setStyleHint(QFont::SansSerif);
    documentFont.setPointSize(9);
    m_pLabelPath->document()->setDefaultFont(documentFont);
    gridLayout_2->addWidget(m_pLabelPath, 0, 0);
    m_pEditBtn = fileButton(frame_4, "m_pEditBtn");
    gridLayout_2->addWidget(m_pEditBtn, 1, 0);
    m_pOpenBtn = fileButton(frame_4, "m_pOpenBtn");
    gridLayout_2->addWidget(m_pOpenBtn, 2, 0);
    gridLayout_5->addWidget(frame_4, 0, 1);
    gridLayout_6->addWidget(frame, 1, 0);

    verticalSpacer_2 = new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_6->addItem(verticalSpacer_2, 2, 0);

    // Row 3: the page bar.
    widget = new CFrame(window);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setFixedHeight(28);
    widget->setStyleSheet(QStringLiteral("background: rgb(51,51,51);"));
    gridLayout_4 = new QGridLayout(widget);
    gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
    gridLayout_4->setHorizontalSpacing(20);
    gridLayout_4->setContentsMargins(0, 0, 0, 0);
    gridLayout_4->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    pHomePageBtn = pageButton(widget, "pHomePageBtn");
    gridLayout_4->addWidget(pHomePageBtn, 0, 1);
    pPreviousBtn = pageButton(widget, "pPreviousBtn");
    gridLayout_4->addWidget(pPreviousBtn, 0, 2);
    m_pLabelPage = new CLabel(widget);
    m_pLabelPage->setObjectName(QStringLiteral("m_pLabelPage"));
    m_pLabelPage->setMaximumSize(40, 25);
    m_pLabelPage->setStyleSheet(QStringLiteral("color: #ffffff;"));
    m_pLabelPage->setAlignment(Qt::AlignCenter);
    gridLayout_4->addWidget(m_pLabelPage, 0, 3);
    pNextBtn = pageButton(widget, "pNextBtn");
    gridLayout_4->addWidget(pNextBtn, 0, 4);
    pLastPageBtn = pageButton(widget, "pLastPageBtn");
    gridLayout_4->addWidget(pLastPageBtn, 0, 5);
    gridLayout_4->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 6);
    gridLayout_6->addWidget(widget, 3, 0);

    m_pLabelPage->setText(QStringLiteral("1/1"));
    retranslateUi(window);
}

void CUiSnapshotInfoWnd::retranslateUi(QWidget *)
{
    m_pEditBtn->setText(tr("Edit..."));
    m_pOpenBtn->setText(tr("Open Folder..."));
}

} // namespace Tovalin
