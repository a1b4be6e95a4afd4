/*
 * Lays out the content of CWarningDlg as a two-row grid: icon and text side by side in the first
 * row, the check box under the text in the second. The member pointers are null until setupUi has
 * run, so it must come before any use of them. The widgets belong to content as their Qt parent;
 * this object only points at them.
 */
#include "dialogs/WarnDlgClass.h"

#include "Button/CheckBox.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

namespace Tovalin {

void CWarnDlgClass::setupUi(QWidget *content)
{
    if (content->objectName().isEmpty())
        content->setObjectName(QStringLiteral("CWarnDlgClass"));
    content->resize(298, 151);
    content->setWindowTitle(QStringLiteral("CWarmDlg"));

    gridLayout = new QGridLayout(content);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    // Has to follow setSpacing, which sets both directions: rows end up 5 apart, columns stay 6.
    gridLayout->setVerticalSpacing(5);
    const QMargins margins = gridLayout->contentsMargins();
    gridLayout->setContentsMargins(52, margins.top(), 52, margins.bottom());

    m_pIconLabel = new QLabel(content);
    m_pIconLabel->setObjectName(QStringLiteral("m_pIconLabel"));
    m_pIconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    gridLayout->addWidget(m_pIconLabel, 0, 0);

    m_pInfoLabel = new QLabel(content);
    m_pInfoLabel->setObjectName(QStringLiteral("m_pInfoLabel"));
    gridLayout->addWidget(m_pInfoLabel, 0, 1);

    ptr_check_box_ = new CCheckBox(content);
    ptr_check_box_->setObjectName(QStringLiteral("ptr_check_box_"));
    gridLayout->addWidget(ptr_check_box_, 1, 1);

    m_pIconLabel->setText(QString());
    m_pInfoLabel->setText(QString());
    ptr_check_box_->setText(QString());
}

} // namespace Tovalin
