#include "widgets/FilterLineEdit.h"

namespace Tovalin {

CFilterLineEdit::CFilterLineEdit(QWidget *parent)
    : CFancyLineEdit(parent)
    , m_lastFilterText(text())
{
    SetButtonPixmap(Right, QStringLiteral(":/GuiPublic/Common/common_close_f_5.svg"), QSize(24, 24));
    SetButtonVisible(Right, true);
    setPlaceholder(tr("Filter"));
    SetButtonToolTip(Right, tr("Clear Text"));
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

} // namespace Tovalin
