#include "dialogs/PrintClassUi.h"

#include "widgets/TextEdit.h"

#include <QtWidgets/QGridLayout>

namespace Tovalin {

void PrintClassUi::setupUi(QWidget *content)
{
    if (content->objectName().isEmpty())
        content->setObjectName(QStringLiteral("PrintClassUi"));
    content->resize(650, 580);
    content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    content->setStyleSheet(QStringLiteral("border:none;"));

    gridLayout = new QGridLayout(content);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);

    m_pTextEdit = new CTextEdit(content);
    m_pTextEdit->setObjectName(QStringLiteral("m_pTextEdit"));
    m_pTextEdit->setStyleSheet(QStringLiteral("border:1px solid #000000;\nborder-bottom:none;"));
    m_pTextEdit->setFrameShape(QFrame::NoFrame);
    m_pTextEdit->setLineWidth(0);
    gridLayout->addWidget(m_pTextEdit, 0, 0);
}

} // namespace Tovalin
