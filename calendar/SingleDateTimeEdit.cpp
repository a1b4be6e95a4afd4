/*
 * Puts an SeDateTimeEdit and two buttons into a read-only line edit and serves as their single
 * outward face. Changes and text clicks in the inner editor go out as this class's signals, while
 * the getters and setters pass straight through to it. Construction must build the widgets before
 * it connects them, and the destructor cuts those connections before the base class goes down.
 */
#include "calendar/SingleDateTimeEdit.h"

#include "Button/IconPushButton.h"
#include "calendar/DateFieldSupport.h"
#include "calendar/SeDateTimeEdit.h"
#include "foundation/DefaultText_p.h"
#include "foundation/LayoutFunction.h"

#include <QtCore/QEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>

namespace Tovalin {

namespace {
const char kContext[] = "Tovalin::SingleDateTimeEdit";
const char kPlaceholder[] = QT_TRANSLATE_NOOP("Tovalin::SingleDateTimeEdit", "请选择日期时间");
} // namespace

// One text shared by all fields of this class, not one per field.
QString SingleDateTimeEdit::m_placeholderText = QString::fromUtf8(kPlaceholder);

SingleDateTimeEdit::SingleDateTimeEdit(QWidget *parent)
    : CCustomBoderEdit(parent)
{
    InitWidget();
    // Follows Qt's own value, which blanking leaves as it was, so listeners learn of a cleared
    // field from LineContentsClear instead.
    connect(m_pDateTimeEdit, &QDateTimeEdit::dateTimeChanged, this, &SingleDateTimeEdit::SingleDateTimeChange);
    connect(m_pDateTimeEdit, &SeDateTimeEdit::DateEditClicked, this, &SingleDateTimeEdit::LineContentClicked);
}

SingleDateTimeEdit::~SingleDateTimeEdit()
{
    // The editor loses the focus while the frame dies: its border is gone.
    if (m_pDateTimeEdit)
        m_pDateTimeEdit->disconnect(this);
}

void SingleDateTimeEdit::InitWidget()
{
    DateFieldSupport::makeButtons(this, m_pIconButton, m_pClearButton);

    m_pDateTimeEdit = new SeDateTimeEdit(this);
    DateFieldSupport::setUpSingleEditor(this, m_pDateTimeEdit, defaultPlaceholderText(), m_pIconButton);

    m_pSpacer = new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pLayout = DateFieldSupport::layOut(this, {m_pDateTimeEdit}, m_pSpacer, m_pIconButton, m_pClearButton);
    // Affects the frame's own line edit; the inner editor stays open to typing.
    QLineEdit::setReadOnly(true);
}

SeDateTimeEdit *SingleDateTimeEdit::DateTimeEdit() const
{
    return m_pDateTimeEdit;
}

CIconPushButton *SingleDateTimeEdit::IconPushButton() const
{
    return m_pIconButton;
}

QDateTime SingleDateTimeEdit::GetDateTime() const
{
    // The current moment stands in only when there is no inner editor; a nullable editor that is
    // empty gives a null date-time.
    return m_pDateTimeEdit ? m_pDateTimeEdit->dateTime() : QDateTime::currentDateTime();
}

QDate SingleDateTimeEdit::GetDate() const
{
    return m_pDateTimeEdit ? m_pDateTimeEdit->date() : QDate::currentDate();
}

void SingleDateTimeEdit::SetDateTime(QDateTime dateTime)
{
    if (m_pDateTimeEdit)
        m_pDateTimeEdit->setDateTime(dateTime);
}

// Changes the date and keeps the time of day Qt holds. An invalid date blanks the editor if it is
// nullable.
void SingleDateTimeEdit::SetDate(QDate date)
{
    if (m_pDateTimeEdit)
        m_pDateTimeEdit->setDate(date);
}

void SingleDateTimeEdit::SetTime(const QTime &time)
{
    if (m_pDateTimeEdit)
        m_pDateTimeEdit->setTime(time);
}

bool SingleDateTimeEdit::CurTimeIsEmpty()
{
    // Tests the text, so it is also true after the user has deleted everything by hand.
    return m_pDateTimeEdit && m_pDateTimeEdit->isEmpty();
}

void SingleDateTimeEdit::ClearContent()
{
    if (!m_pDateTimeEdit)
        return;
    m_pDateTimeEdit->clearValue();
    emit LineContentsClear();
    // The pair takes the focus away and then lifts the read-only state again, so the cleared field
    // can be typed into at once. Listeners of LineContentsClear run before this, with the value
    // already gone.
    ClearAllFocus();
    resetAllFocus();
}

void SingleDateTimeEdit::ClearAllFocus()
{
    clearFocus();
    if (m_pDateTimeEdit) {
        // Losing the focus runs the editor's focusOutEvent, which blanks an empty editor again and
        // emits SignalFocusOut.
        m_pDateTimeEdit->clearFocus();
        m_pDateTimeEdit->setReadOnly(true);
    }
    update();
}

void SingleDateTimeEdit::resetAllFocus()
{
    if (m_pDateTimeEdit)
        m_pDateTimeEdit->setReadOnly(false);
    update();
}

void SingleDateTimeEdit::deleteClearBtn()
{
    DateFieldSupport::removeButton(m_pLayout, m_pIconButton);
    DateFieldSupport::removeButton(m_pLayout, m_pClearButton);
}

QString SingleDateTimeEdit::defaultPlaceholderText()
{
    return DefaultText(kContext, kPlaceholder, m_placeholderText);
}

void SingleDateTimeEdit::setDefaultPlaceholderText(QString text)
{
    m_placeholderText = text;
}

bool SingleDateTimeEdit::eventFilter(QObject *watched, QEvent *event)
{
    DateFieldSupport::filterFrame(this, watched, event, m_pDateTimeEdit && !m_pDateTimeEdit->isEmpty(), m_pIconButton,
                                  m_pClearButton);
    // The result is QObject's false, so filtering here does not keep the event from the watched
    // object.
    return QObject::eventFilter(watched, event);
}

void SingleDateTimeEdit::resizeEvent(QResizeEvent *event)
{
    CLineEdit::resizeEvent(event);
    if (!m_pDateTimeEdit)
        return;
    int width = this->width() - 16;
    // The button's width counts only while it is in the layout: a 300 wide frame with a 24 wide
    // button leaves 300 - 16 - 24 = 260, and 284 once deleteClearBtn has taken the button out.
    if (m_pIconButton && IsWidgetInLayout(m_pIconButton, m_pLayout))
        width -= m_pIconButton->width();
    // A negative remainder is not applied, and the editor stays as wide as it was.
    if (width >= 0)
        m_pDateTimeEdit->setFixedWidth(width);
}

void SingleDateTimeEdit::changeEvent(QEvent *event)
{
    CCustomBoderEdit::changeEvent(event);
    // The placeholder was fetched once during construction, so a change of language has to fetch
    // it again.
    if (event->type() == QEvent::LanguageChange)
        m_pDateTimeEdit->setPlaceholderText(defaultPlaceholderText());
}

} // namespace Tovalin
