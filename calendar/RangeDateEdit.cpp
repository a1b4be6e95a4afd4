#include "calendar/RangeDateEdit.h"

#include "Button/IconPushButton.h"
#include "Label/Label.h"
#include "calendar/DateFieldSupport.h"
#include "calendar/RangeEditorSupport_p.h"
#include "calendar/SeDateEdit.h"
#include "foundation/DefaultText_p.h"

#include <QtCore/QEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpacerItem>

namespace Tovalin {

namespace {
const char kContext[] = "Tovalin::RangeDateEdit";
const char kBeginPlaceholder[] = QT_TRANSLATE_NOOP("Tovalin::RangeDateEdit", "开始日期");
const char kEndPlaceholder[] = QT_TRANSLATE_NOOP("Tovalin::RangeDateEdit", "结束日期");
} // namespace

QString RangeDateEdit::m_beginPlaceholder = QString::fromUtf8(kBeginPlaceholder);
QString RangeDateEdit::m_endPlaceholder = QString::fromUtf8(kEndPlaceholder);

RangeDateEdit::RangeDateEdit(QWidget *parent)
    : CCustomBoderEdit(parent)
    , m_beginDate(QDate::currentDate())
    , m_endDate(QDate::currentDate())
{
    InitWidget();
    connect(m_pBeginDateEdit, SIGNAL(dateChanged(const QDate &)), this, SLOT(BeginDateChanged(const QDate &)));
    connect(m_pEndDateEdit, SIGNAL(dateChanged(const QDate &)), this, SLOT(EndDateChanged(const QDate &)));
    connect(m_pBeginDateEdit, &SeDateEdit::DateEditClicked, this, &RangeDateEdit::LineContentClicked);
    connect(m_pEndDateEdit, &SeDateEdit::DateEditClicked, this, &RangeDateEdit::LineContentClicked);
}

RangeDateEdit::~RangeDateEdit()
{
    detail::RangeEditorSupport::disconnectEditors(this, m_pBeginDateEdit, m_pEndDateEdit);
}

SeDateEdit *RangeDateEdit::makeEditor(const QString &placeholder)
{
    auto *editor = new SeDateEdit(this);
    editor->setAttribute(Qt::WA_MouseTracking);
    return detail::RangeEditorSupport::setUpEditor(this, editor, placeholder);
}

void RangeDateEdit::InitWidget()
{
    DateFieldSupport::makeButtons(this, m_pIconButton, m_pClearButton);

    m_pBeginDateEdit = makeEditor(defaultBeginPlaceholderText());
    m_pEndDateEdit = makeEditor(defaultEndPlaceholderText());
    m_pConnectLabel = detail::RangeEditorSupport::makeConnectLabel(this);

    auto *spacer = new QSpacerItem(4, 20, QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pLayout = DateFieldSupport::layOut(this, {m_pBeginDateEdit, m_pConnectLabel, m_pEndDateEdit}, spacer, m_pIconButton, m_pClearButton);

    QLineEdit::setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
}

SeDateEdit *RangeDateEdit::BeginDateEdit() const
{
    return m_pBeginDateEdit;
}

SeDateEdit *RangeDateEdit::EndDateEdit() const
{
    return m_pEndDateEdit;
}

CIconPushButton *RangeDateEdit::IconPushButton() const
{
    return m_pIconButton;
}

QDate RangeDateEdit::GetBeginDate() const
{
    return m_pBeginDateEdit ? m_pBeginDateEdit->date() : QDate::currentDate();
}

QDate RangeDateEdit::GetEndDate() const
{
    return m_pEndDateEdit ? m_pEndDateEdit->date() : QDate::currentDate();
}

void RangeDateEdit::SetBeginDate(QDate date)
{
    if (m_pBeginDateEdit)
        m_pBeginDateEdit->setDate(date);
}

void RangeDateEdit::SetEndDate(QDate date)
{
    if (m_pEndDateEdit)
        m_pEndDateEdit->setDate(date);
}

bool RangeDateEdit::IsBeginDateEditEmpty() const
{
    return m_pBeginDateEdit && m_pBeginDateEdit->isEmpty();
}

bool RangeDateEdit::IsEndDateEditEmpty() const
{
    return m_pEndDateEdit && m_pEndDateEdit->isEmpty();
}

void RangeDateEdit::SetConnectLabelShow(bool show)
{
    if (m_pConnectLabel)
        m_pConnectLabel->setText(show ? QStringLiteral("-") : QString());
}

void RangeDateEdit::SetDateReadOnly(bool readOnly)
{
    QLineEdit::setReadOnly(readOnly);
    detail::RangeEditorSupport::setReadOnly(m_pBeginDateEdit, m_pEndDateEdit, readOnly);
}

void RangeDateEdit::BeginDateChanged(const QDate &date)
{
    const QDate end = m_pEndDateEdit ? m_pEndDateEdit->date() : QDate::currentDate();
    emit DateChanged(date, end);
    if (m_endDate > date)
        m_beginDate = date;
}

void RangeDateEdit::EndDateChanged(const QDate &date)
{
    const QDate begin = m_pBeginDateEdit ? m_pBeginDateEdit->date() : QDate::currentDate();
    emit DateChanged(begin, date);
    if (date > m_beginDate)
        m_endDate = date;
}

bool RangeDateEdit::CheckInputDate()
{
    if (!m_pBeginDateEdit || !m_pEndDateEdit)
        return true;
    const QDate begin = GetBeginDate();
    const QDate end = GetEndDate();
    // A null date counts as earlier than every date.
    if (begin.isNull() || (!end.isNull() && begin <= end))
        return true;
    emit DateChanged(m_beginDate, m_endDate);
    return false;
}

void RangeDateEdit::ClearContent()
{
    detail::RangeEditorSupport::clearContent(this, m_pBeginDateEdit, m_pEndDateEdit, m_pConnectLabel);
}

void RangeDateEdit::ClearAllFocus()
{
    clearFocus();
    detail::RangeEditorSupport::releaseFocus(m_pBeginDateEdit, m_pEndDateEdit, true);
    update();
}

void RangeDateEdit::resetAllFocus()
{
    detail::RangeEditorSupport::releaseFocus(m_pBeginDateEdit, m_pEndDateEdit, false);
    update();
}

void RangeDateEdit::deleteClearBtn()
{
    DateFieldSupport::removeButton(m_pLayout, m_pIconButton);
    DateFieldSupport::removeButton(m_pLayout, m_pClearButton);
}

QString RangeDateEdit::defaultBeginPlaceholderText()
{
    return DefaultText(kContext, kBeginPlaceholder, m_beginPlaceholder);
}

QString RangeDateEdit::defaultEndPlaceholderText()
{
    return DefaultText(kContext, kEndPlaceholder, m_endPlaceholder);
}

void RangeDateEdit::setDefaultPlaceholderText(const QString &begin, const QString &end)
{
    m_beginPlaceholder = begin;
    m_endPlaceholder = end;
}

bool RangeDateEdit::eventFilter(QObject *watched, QEvent *event)
{
    detail::RangeEditorSupport::filter(this, watched, event, m_pBeginDateEdit, m_pEndDateEdit, m_pIconButton,
                                       m_pClearButton);
    return QObject::eventFilter(watched, event);
}

void RangeDateEdit::resizeEvent(QResizeEvent *event)
{
    CLineEdit::resizeEvent(event);
    DateFieldSupport::fitHeights(event->size(), {m_pBeginDateEdit, m_pEndDateEdit, m_pConnectLabel});
}

void RangeDateEdit::changeEvent(QEvent *event)
{
    CCustomBoderEdit::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_pBeginDateEdit->setPlaceholderText(defaultBeginPlaceholderText());
        m_pEndDateEdit->setPlaceholderText(defaultEndPlaceholderText());
    }
}

} // namespace Tovalin
