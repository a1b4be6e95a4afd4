/*
 * Frames an SeDateEdit and two buttons inside a line edit that is itself read-only, and passes the
 * editor's signals on as its own. Values are read from and written to the inner editor; the frame
 * stores none. ClearAllFocus and resetAllFocus work as a pair, the first making the inner editor
 * read-only and the second opening it to typing again.
 */
#include "calendar/SingleDateEdit.h"

#include "Button/IconPushButton.h"
#include "calendar/DateFieldSupport.h"
#include "calendar/SeDateEdit.h"
#include "foundation/DefaultText_p.h"
#include "foundation/LayoutFunction.h"

#include <QtCore/QEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStyle>

namespace Tovalin {

namespace {
const char kContext[] = "Tovalin::SingleDateEdit";
const char kPlaceholder[] = QT_TRANSLATE_NOOP("Tovalin::SingleDateEdit", "请选择日期");
} // namespace

QString SingleDateEdit::m_placeholderText = QString::fromUtf8(kPlaceholder);

SingleDateEdit::SingleDateEdit(QWidget *parent)
    : CCustomBoderEdit(parent)
{
    InitWidget();
    // Blanking the editor does not change Qt's value, so clearing raises no SingleDateChange;
    // ClearContent reports it through LineContentsClear.
    connect(m_pDateEdit, &QDateTimeEdit::dateChanged, this, &SingleDateEdit::SingleDateChange);
    connect(m_pDateEdit, &SeDateEdit::DateEditClicked, this, &SingleDateEdit::LineContentClicked);
}

SingleDateEdit::~SingleDateEdit()
{
    // The editor loses the focus while the frame dies: its border is gone.
    if (m_pDateEdit)
        m_pDateEdit->disconnect(this);
}

void SingleDateEdit::InitWidget()
{
    // The buttons come first because the set-up of the editor and the layout below take them as
    // arguments.
    DateFieldSupport::makeButtons(this, m_pIconButton, m_pClearButton);

    m_pDateEdit = new SeDateEdit(this);
    m_pDateEdit->setFixedWidth(80);
    DateFieldSupport::setUpSingleEditor(this, m_pDateEdit, defaultPlaceholderText(), m_pIconButton);

    m_pSpacer = new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pLayout = DateFieldSupport::layOut(this, {m_pDateEdit}, m_pSpacer, m_pIconButton, m_pClearButton);
    // Locks the frame's own text only; typing goes into m_pDateEdit.
    QLineEdit::setReadOnly(true);
}

SeDateEdit *SingleDateEdit::DateEdit() const
{
    return m_pDateEdit;
}

CIconPushButton *SingleDateEdit::IconPushButton() const
{
    return m_pIconButton;
}

QDate SingleDateEdit::GetDate() const
{
    return m_pDateEdit ? m_pDateEdit->date() : QDate::currentDate();
}

void SingleDateEdit::SetDate(QDate date)
{
    if (m_pDateEdit)
        m_pDateEdit->setDate(date);
}

void SingleDateEdit::SetDateTime(QDateTime dateTime)
{
    if (m_pDateEdit)
        m_pDateEdit->setDateTime(dateTime);
}

bool SingleDateEdit::IsDateEditEmpty() const
{
    return m_pDateEdit && m_pDateEdit->isEmpty();
}

void SingleDateEdit::ClearContent()
{
    if (!m_pDateEdit)
        return;
    m_pDateEdit->clearValue();
    emit LineContentsClear();
    ClearAllFocus();
    // Has to follow ClearAllFocus, which leaves the editor read-only; otherwise a cleared field
    // would take no typing.
    m_pDateEdit->setReadOnly(false);
    update();
}

void SingleDateEdit::ClearAllFocus()
{
    clearFocus();
    if (m_pDateEdit) {
        m_pDateEdit->clearFocus();
        m_pDateEdit->setReadOnly(true);
        m_pDateEdit->setObjectName(QStringLiteral("normalDateEdit"));
        // A changed object name does not restyle a widget by itself; polishing makes style rules
        // bound to the name apply.
        style()->polish(m_pDateEdit);
    }
    update();
}

void SingleDateEdit::resetAllFocus()
{
    if (m_pDateEdit)
        m_pDateEdit->setReadOnly(false);
    update();
}

void SingleDateEdit::deleteClearBtn()
{
    DateFieldSupport::removeButton(m_pLayout, m_pIconButton);
    DateFieldSupport::removeButton(m_pLayout, m_pClearButton);
}

QString SingleDateEdit::defaultPlaceholderText()
{
    return DefaultText(kContext, kPlaceholder, m_placeholderText);
}

void SingleDateEdit::setDefaultPlaceholderText(const QString &text)
{
    m_placeholderText = text;
}

bool SingleDateEdit::eventFilter(QObject *watched, QEvent *event)
{
    DateFieldSupport::filterFrame(this, watched, event, m_pDateEdit && !m_pDateEdit->isEmpty(), m_pIconButton,
                                  m_pClearButton);
    // Calls QObject's version, which returns false, so the watched object still receives the
    // event.
    return QObject::eventFilter(watched, event);
}

void SingleDateEdit::resizeEvent(QResizeEvent *event)
{
    CLineEdit::resizeEvent(event);
    if (!m_pDateEdit || !m_pIconButton)
        return;
    // The editor gets what the frame leaves over: at a width of 200 with a 20 wide button in the
    // layout, 200 - 16 - 20 = 164. Once the button is out of the layout, its share goes to the
    // editor.
    int width = this->width() - 16;
    if (IsWidgetInLayout(m_pIconButton, m_pLayout))
        width -= m_pIconButton->width();
    // In a frame too narrow for this sum the editor keeps its last width.
    if (width >= 0)
        m_pDateEdit->setFixedWidth(width);
}

void SingleDateEdit::changeEvent(QEvent *event)
{
    CCustomBoderEdit::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_pDateEdit->setPlaceholderText(defaultPlaceholderText());
}

} // namespace Tovalin
