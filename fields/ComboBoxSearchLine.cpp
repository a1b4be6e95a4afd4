/*
 * Joins two fields and moves the one-pixel line between them by watching the combo box's events.
 * The event filter picks a pair of border styles; setBorders() adapts them to a right-to-left
 * layout and applies them. The filter only looks on and leaves the result to the base class.
 */
#include "fields/ComboBoxSearchLine.h"

#include "fields/BaseComboBox.h"
#include "fields/SearchLine.h"
#include "foundation/StyleSheetManager.h"
#include "widgets/LineEdit.h"

#include <QtCore/QEvent>
#include <QtWidgets/QHBoxLayout>

namespace Tovalin {

CComboBoxSearchLine::CComboBoxSearchLine(QWidget *parent)
    : QFrame(parent)
    , m_comboBox(new CBaseComboBox(this))
    , m_searchLine(new CSearchLine(this))
{
    // Ignored drops the width hints, so the stretch factors alone share the width: 700 pixels
    // split 2 to 5 give 200 and 500.
    m_comboBox->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    m_searchLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    m_comboBox->installEventFilter(this);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_comboBox, 2);
    layout->addWidget(m_searchLine, 5);
}

CComboBoxSearchLine::~CComboBoxSearchLine() = default;

void CComboBoxSearchLine::setStretch(int comboBox, int searchLine)
{
    auto *box = static_cast<QHBoxLayout *>(layout());
    // The indexes follow the order in which the constructor added the widgets.
    box->setStretch(0, comboBox);
    box->setStretch(1, searchLine);
}

void CComboBoxSearchLine::setBorders(const QString &comboBox, const QString &searchLine)
{
    QString left = comboBox;
    QString right = searchLine;
    if (layoutDirection() == Qt::RightToLeft) {
        CStyleSheetManager::Instance().TransLayoutDirection(left);
        CStyleSheetManager::Instance().TransLayoutDirection(right);
    }
    m_comboBox->setStyleSheet(left);
    m_searchLine->setStyleSheet(right);
}

bool CComboBoxSearchLine::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_comboBox) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::Enter:
            // While the search line has the focus, hovering the combo box must not take the line
            // from it.
            if (!(m_searchLine->lineEdit() && m_searchLine->lineEdit()->hasFocus()))
                setBorders(QStringLiteral("border-right-width:1px;"), QStringLiteral("border-left-width:0px;"));
            break;
        case QEvent::FocusOut:
        case QEvent::Leave:
            // A pointer leaving a combo box that still has the focus changes nothing.
            if (!m_comboBox->hasFocus())
                setBorders(QStringLiteral("border-right-width:0px;"), QStringLiteral("border-left-width:1px;"));
            break;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace Tovalin
