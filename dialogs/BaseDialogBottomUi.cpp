/*
 * Builds the button row of a dialog in code and gives it its default captions. setupUi creates a
 * frame as a child of the given dialog, puts a left button, an expanding spacer and three more
 * buttons into one grid row, and ends with retranslateUi, which needs the buttons to exist. The
 * frame itself enters no layout here, so the caller has to place it. The Qt parent tree owns the
 * widgets; the class only keeps pointers to them.
 */
#include "dialogs/BaseDialogBottomUi.h"

#include "Button/PrimaryButton.h"
#include "Button/PushButton.h"
#include "foundation/DefaultText_p.h"
#include "widgets/Frame.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QSpacerItem>

namespace Tovalin {

void BaseDialogBottomUi::setupUi(QDialog *dialog)
{
    // A name the dialog already has is kept, as style sheets may select by it.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("BaseDialogBottomUi"));
    dialog->resize(407, 49);
    dialog->setMinimumSize(407, 49);
    dialog->setMaximumSize(407, 49);

    m_pBottomFrame = new CFrame(dialog);
    m_pBottomFrame->setObjectName(QStringLiteral("m_pBottomFrame"));
    m_pBottomFrame->setFrameShape(QFrame::NoFrame);
    m_pBottomFrame->setFrameShadow(QFrame::Raised);
    m_pBottomFrame->setStyleSheet(QString());

    gridLayout_2 = new QGridLayout(m_pBottomFrame);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setHorizontalSpacing(8);
    gridLayout_2->setContentsMargins(24, 24, 24, 24);

    m_pLeftBtn = new CPushButton(m_pBottomFrame);
    m_pLeftBtn->setObjectName(QStringLiteral("m_pLeftBtn"));
    m_pLeftBtn->setMinimumSize(101, 24);
    gridLayout_2->addWidget(m_pLeftBtn, 0, 0);

    // Takes the spare width in column 1, which keeps the left button apart from the other three.
    horizontalSpacer = new QSpacerItem(10, 25, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_2->addItem(horizontalSpacer, 0, 1);

    m_pConfirmBtn = new CPrimaryButton(m_pBottomFrame);
    m_pConfirmBtn->setObjectName(QStringLiteral("m_pConfirmBtn"));
    m_pConfirmBtn->setMinimumSize(96, 32);
    gridLayout_2->addWidget(m_pConfirmBtn, 0, 3);

    m_pThirdBtn = new CPushButton(m_pBottomFrame);
    m_pThirdBtn->setObjectName(QStringLiteral("m_pThirdBtn"));
    m_pThirdBtn->setMinimumSize(96, 32);
    gridLayout_2->addWidget(m_pThirdBtn, 0, 4);

    m_pCancelBtn = new CPushButton(m_pBottomFrame);
    m_pCancelBtn->setObjectName(QStringLiteral("m_pCancelBtn"));
    m_pCancelBtn->setMinimumSize(96, 32);
    gridLayout_2->addWidget(m_pCancelBtn, 0, 5);

    retranslateUi(dialog);
}

namespace {
// Has to match the context literal in the QT_TRANSLATE_NOOP calls below: those only mark the
// strings for extraction, while this constant is what RenewDefaultText receives.
const char kContext[] = "BaseDialogBottomUi";
} // namespace

void BaseDialogBottomUi::retranslateUi(QDialog *dialog)
{
    RenewDefaultText(dialog, "windowTitle", kContext, QT_TRANSLATE_NOOP("BaseDialogBottomUi", "Form"));
    // A caption the host or a subclass set stays.
    RenewDefaultText(m_pLeftBtn, "text", kContext, QT_TRANSLATE_NOOP("BaseDialogBottomUi", "Online Devices"));
    RenewDefaultText(m_pConfirmBtn, "text", kContext, QT_TRANSLATE_NOOP("BaseDialogBottomUi", "Confirm"));
    RenewDefaultText(m_pThirdBtn, "text", kContext, QT_TRANSLATE_NOOP("BaseDialogBottomUi", "Third"));
    RenewDefaultText(m_pCancelBtn, "text", kContext, QT_TRANSLATE_NOOP("BaseDialogBottomUi", "Cancel"));
}

} // namespace Tovalin
