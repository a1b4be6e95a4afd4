/*
 * Builds the skeleton of a base dialog: an outer grid with a single widget, whose inner grid
 * stacks a 36-pixel title strip in row 0 over a content frame in row 1. setupUi works from the
 * outside in, parents each widget to the one that contains it, and finishes with retranslateUi,
 * which needs the title widget and its buttons.
 */
#include "dialogs/BaseDialogClass.h"

#include "Button/PushButton.h"
#include "widgets/Frame.h"
#include "widgets/TitleWidget.h"
#include "widgets/Widget.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QGridLayout>

namespace Tovalin {

namespace {

// Makes a square title button of 36 pixels with a 24-pixel icon, which leaves 6 pixels on each
// side. The button enters no layout and gets no position here, so the title strip's layout is up
// to other code. ClickFocus keeps it out of the Tab order.
CPushButton *createTitleButton(const char *name, QWidget *parent)
{
    auto *button = new CPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(36, 36);
    button->setIconSize(QSize(24, 24));
    button->setFocusPolicy(Qt::ClickFocus);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

} // namespace

void CBaseDialogClass::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("CBaseDialogClass"));
    dialog->resize(425, 324);
    dialog->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    dialog->setMinimumSize(0, 0);
    dialog->setStyleSheet(QString());

    gridLayout_2 = new QGridLayout(dialog);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    // Zero spacing and margins let the inner widget cover the dialog from edge to edge.
    gridLayout_2->setSpacing(0);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);

    m_pNoBottomWidget = new CWidget(dialog);
    m_pNoBottomWidget->setObjectName(QStringLiteral("m_pNoBottomWidget"));
    m_pNoBottomWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pNoBottomWidget->setStyleSheet(QString());

    m_pGridBaseDialog = new QGridLayout(m_pNoBottomWidget);
    m_pGridBaseDialog->setObjectName(QStringLiteral("m_pGridBaseDialog"));
    m_pGridBaseDialog->setVerticalSpacing(0);
    m_pGridBaseDialog->setContentsMargins(0, 0, 0, 0);

    m_pContentFrame = new CFrame(m_pNoBottomWidget);
    m_pContentFrame->setObjectName(QStringLiteral("m_pContentFrame"));
    m_pContentFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pContentFrame->setFocusPolicy(Qt::NoFocus);
    m_pContentFrame->setFrameShape(QFrame::NoFrame);
    m_pContentFrame->setFrameShadow(QFrame::Plain);
    m_pContentFrame->setStyleSheet(QString());
    // Added before the title yet shown below it: the grid row decides the place, not the order of
    // insertion.
    m_pGridBaseDialog->addWidget(m_pContentFrame, 1, 0);

    m_pTitleWidget = new CTitleWidget(m_pNoBottomWidget);
    m_pTitleWidget->setObjectName(QStringLiteral("m_pTitleWidget"));
    m_pTitleWidget->setFixedHeight(36);
    m_pGridBaseDialog->addWidget(m_pTitleWidget, 0, 0);

    m_pDialogCloseBtn = createTitleButton("m_pDialogCloseBtn", m_pTitleWidget);
    m_pDialogSizeBtn = createTitleButton("m_pDialogSizeBtn", m_pTitleWidget);
    m_pDialogMinBtn = createTitleButton("m_pDialogMinBtn", m_pTitleWidget);

    gridLayout_2->addWidget(m_pNoBottomWidget, 0, 0);

    retranslateUi(dialog);
}

void CBaseDialogClass::retranslateUi(QDialog *dialog)
{
    // The texts are all empty, so nothing is looked up for translation. Calling this again clears
    // a window title or button text set in the meantime.
    dialog->setWindowTitle(QString());
    m_pTitleWidget->setToolTip(QString());
    m_pDialogCloseBtn->setText(QString());
    m_pDialogSizeBtn->setText(QString());
    m_pDialogMinBtn->setText(QString());
}

} // namespace Tovalin
