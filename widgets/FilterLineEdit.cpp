#include "widgets/FilterLineEdit.h"

#include "foundation/DefaultText_p.h"

#include <QtCore/QEvent>

namespace Tovalin {

CFilterLineEdit::CFilterLineEdit(QWidget *parent)
    : CFancyLineEdit(parent)
    , m_lastFilterText(text())
{
    SetButtonPixmap(Right, QStringLiteral(":/GuiPublic/Common/common_close_f_5.svg"), QSize(24, 24));
    SetButtonVisible(Right, true);
    retranslate();
    SetAutoHideButton(Right, true);
    connect(this, &CFancyLineEdit::SignalRightButtonClicked, this, &QLineEdit::clear);
    connect(this, &QLineEdit::textChanged, this, &CFilterLineEdit::OnTextChanged);
}

CFilterLineEdit::~CFilterLineEdit() = default;

void CFilterLineEdit::OnTextChanged()
{
    if (text() == m_lastFilterText)
        return;
    m_lastFilterText = text();
    emit SignalFilterChanged(m_lastFilterText);
}

void CFilterLineEdit::retranslate()
{
    RenewDefaultText(this, "placeholder", fullPlaceholder(), staticMetaObject, QT_TR_NOOP("Filter"),
                     [this](const QString &text) { setPlaceholder(text); });
    RenewDefaultText(this, "buttonToolTip", ButtonToolTip(), staticMetaObject, QT_TR_NOOP("Clear Text"),
                     [this](const QString &tip) { SetButtonToolTip(Right, tip); });
}

void CFilterLineEdit::changeEvent(QEvent *event)
{
    CFancyLineEdit::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
