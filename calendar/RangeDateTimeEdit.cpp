#include "calendar/RangeDateTimeEdit.h"

#include "Button/IconPushButton.h"
#include "Label/Label.h"
#include "calendar/DateFieldSupport.h"
#include "calendar/RangeEditorSupport_p.h"
#include "calendar/SeDateTimeEdit.h"
#include "foundation/DefaultText_p.h"

#include <QtCore/QEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>

namespace Tovalin {

namespace {
const char kContext[] = "Tovalin::RangeDateTimeEdit";
const char kBeginPlaceholder[] = QT_TRANSLATE_NOOP("Tovalin::RangeDateTimeEdit", "开始时间");
const char kEndPlaceholder[] = QT_TRANSLATE_NOOP("Tovalin::RangeDateTimeEdit", "结束时间");
} // namespace

QString RangeDateTimeEdit::m_beginPlaceholder = QString::fromUtf8(kBeginPlaceholder);
QString RangeDateTimeEdit::m_endPlaceholder = QString::fromUtf8(kEndPlaceholder);

RangeDateTimeEdit::RangeDateTimeEdit(QWidget *parent)
    : CCustomBoderEdit(parent)
    , m_beginDateTime(QDateTime::currentDateTime())
    , m_endDateTime(m_beginDateTime)
{
    InitWidget();
    connect(m_pBeginEdit, SIGNAL(dateTimeChanged(const QDateTime &)), this,
            SLOT(BeginDateTimeChanged(const QDateTime &)));
    connect(m_pEndEdit, SIGNAL(dateTimeChanged(const QDateTime &)), this, SLOT(EndDateTimeChanged(const QDateTime &)));
    connect(m_pBeginEdit, &SeDateTimeEdit::DateEditClicked, this, &RangeDateTimeEdit::LineContentClicked);
    connect(m_pEndEdit, &SeDateTimeEdit::DateEditClicked, this, &RangeDateTimeEdit::LineContentClicked);
}

RangeDateTimeEdit::~RangeDateTimeEdit()
{
    detail::RangeEditorSupport::disconnectEditors(this, m_pBeginEdit, m_pEndEdit);
}

SeDateTimeEdit *RangeDateTimeEdit::makeEditor(const QString &placeholder)
{
    auto *editor = new SeDateTimeEdit(this);
    editor->setDateTime(m_beginDateTime);
    return detail::RangeEditorSupport::setUpEditor(this, editor, placeholder);
}

void RangeDateTimeEdit::InitWidget()
{
    DateFieldSupport::makeButtons(this, m_pIconButton, m_pClearButton);

    m_pBeginEdit = makeEditor(defaultBeginPlaceholderText());
    m_pEndEdit = makeEditor(defaultEndPlaceholderText());
    m_pConnectLabel = detail::RangeEditorSupport::makeConnectLabel(this);

    auto *spacer = new QSpacerItem(4, 20, QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pLayout = DateFieldSupport::layOut(this, {m_pBeginEdit, m_pConnectLabel, m_pEndEdit}, spacer, m_pIconButton, m_pClearButton);

    QLineEdit::setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
}

SeDateTimeEdit *RangeDateTimeEdit::BeginDateTimeEdit() const
{
    return m_pBeginEdit;
}

SeDateTimeEdit *RangeDateTimeEdit::EndDateTimeEdit() const
{
    return m_pEndEdit;
}

CIconPushButton *RangeDateTimeEdit::IconPushButton() const
{
    return m_pIconButton;
}

QDateTime RangeDateTimeEdit::GetBeginDateTime() const
{
    return m_pBeginEdit ? m_pBeginEdit->dateTime() : QDateTime::currentDateTime();
}

QDateTime RangeDateTimeEdit::GetEndDateTime() const
{
    return m_pEndEdit ? m_pEndEdit->dateTime() : QDateTime::currentDateTime();
}

void RangeDateTimeEdit::SetBeginDateTime(QDateTime dateTime)
{
    if (m_pBeginEdit)
        m_pBeginEdit->setDateTime(dateTime);
}

void RangeDateTimeEdit::SetEndDateTime(QDateTime dateTime)
{
    if (m_pEndEdit)
        m_pEndEdit->setDateTime(dateTime);
}

bool RangeDateTimeEdit::IsBeginDateTimeEditEmpty() const
{
    return m_pBeginEdit && m_pBeginEdit->isEmpty();
}

bool RangeDateTimeEdit::IsEndDateTimeEditEmpty() const
{
    return m_pEndEdit && m_pEndEdit->isEmpty();
}

void RangeDateTimeEdit::SetConnectLabelShow(bool show)
{
    if (m_pConnectLabel)
        m_pConnectLabel->setText(show ? QStringLiteral("-") : QString());
}

void RangeDateTimeEdit::SetDateReadOnly(bool readOnly)
{
    QLineEdit::setReadOnly(readOnly);
    detail::RangeEditorSupport::setReadOnly(m_pBeginEdit, m_pEndEdit, readOnly);
}

void RangeDateTimeEdit::BeginDateTimeChanged(const QDateTime &dateTime)
{
    emit DateTimeChanged(dateTime, GetEndDateTime());
    if (dateTime < m_endDateTime)
        m_beginDateTime = dateTime;
}

void RangeDateTimeEdit::EndDateTimeChanged(const QDateTime &dateTime)
{
    emit DateTimeChanged(GetBeginDateTime(), dateTime);
    if (m_beginDateTime < dateTime)
        m_endDateTime = dateTime;
}

bool RangeDateTimeEdit::CheckInputDate()
{
    if (!m_pBeginEdit || !m_pEndEdit)
        return true;
    if (!(GetEndDateTime() < GetBeginDateTime()))
        return true;
    emit DateTimeChanged(m_beginDateTime, m_endDateTime);
    return false;
}

void RangeDateTimeEdit::ClearContent()
{
    detail::RangeEditorSupport::clearContent(this, m_pBeginEdit, m_pEndEdit, m_pConnectLabel);
}

void RangeDateTimeEdit::ClearAllFocus()
{
    clearFocus();
    detail::RangeEditorSupport::releaseFocus(m_pBeginEdit, m_pEndEdit, true);
    update();
}

void RangeDateTimeEdit::resetAllFocus()
{
    detail::RangeEditorSupport::releaseFocus(m_pBeginEdit, m_pEndEdit, false);
    update();
}

void RangeDateTimeEdit::deleteClearBtn()
{
    DateFieldSupport::removeButton(m_pLayout, m_pIconButton);
    DateFieldSupport::removeButton(m_pLayout, m_pClearButton);
}

QString RangeDateTimeEdit::defaultBeginPlaceholderText()
{
    return DefaultText(kContext, kBeginPlaceholder, m_beginPlaceholder);
}

QString RangeDateTimeEdit::defaultEndPlaceholderText()
{
    return DefaultText(kContext, kEndPlaceholder, m_endPlaceholder);
}

void RangeDateTimeEdit::setDefaultPlaceholderText(const QString &begin, const QString &end)
{
    m_beginPlaceholder = begin;
    m_endPlaceholder = end;
}

bool RangeDateTimeEdit::eventFilter(QObject *watched, QEvent *event)
{
    detail::RangeEditorSupport::filter(this, watched, event, m_pBeginEdit, m_pEndEdit, m_pIconButton, m_pClearButton);
    return QObject::eventFilter(watched, event);
}

void RangeDateTimeEdit::resizeEvent(QResizeEvent *event)
{
    CLineEdit::resizeEvent(event);
    DateFieldSupport::fitHeights(event->size(), {m_pBeginEdit, m_pEndEdit, m_pConnectLabel});
}

void RangeDateTimeEdit::changeEvent(QEvent *event)
{
    CCustomBoderEdit::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_pBeginEdit->setPlaceholderText(defaultBeginPlaceholderText());
        m_pEndEdit->setPlaceholderText(defaultEndPlaceholderText());
    }
}

} // namespace Tovalin
