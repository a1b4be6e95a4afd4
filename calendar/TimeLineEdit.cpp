#include "calendar/TimeLineEdit.h"

#include "Button/IconPushButton.h"
#include "calendar/DateFieldSupport.h"
#include "calendar/SeTimeEdit.h"
#include "foundation/DefaultText_p.h"

#include <QtCore/QEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>

namespace Tovalin {

namespace {
const char kContext[] = "Tovalin::CTimeLineEdit";
const char kPlaceholder[] = QT_TRANSLATE_NOOP("Tovalin::CTimeLineEdit", "请选择时间");
} // namespace

QString CTimeLineEdit::m_placeholderText = QString::fromUtf8(kPlaceholder);

CTimeLineEdit::CTimeLineEdit(QWidget *parent)
    : CCustomBoderEdit(parent)
{
    InitWidget();
    connect(m_pTimeEdit, &QDateTimeEdit::timeChanged, this, &CTimeLineEdit::SingleTimeChange);
    connect(m_pTimeEdit, &SeTimeEdit::TimeEditClicked, this, &CTimeLineEdit::LineContentClicked);
}

CTimeLineEdit::~CTimeLineEdit()
{
    // The editor loses the focus while the frame dies: its border is gone.
    if (m_pTimeEdit)
        m_pTimeEdit->disconnect(this);
}

void CTimeLineEdit::InitWidget()
{
    DateFieldSupport::makeButtons(this, m_pIconButton, m_pClearButton);
    m_pIconButton->setStyleSheet(QStringLiteral("background-color:transparent;"));

    m_pTimeEdit = new SeTimeEdit(this);
    m_pTimeEdit->setFixedWidth(80);
    DateFieldSupport::setUpSingleEditor(this, m_pTimeEdit, defaultPlaceholderText(), m_pIconButton);

    m_pSpacer = new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pLayout = DateFieldSupport::layOut(this, {m_pTimeEdit}, m_pSpacer, m_pIconButton, m_pClearButton);
    QLineEdit::setReadOnly(true);
}

SeTimeEdit *CTimeLineEdit::TimeEdit() const
{
    return m_pTimeEdit;
}

CIconPushButton *CTimeLineEdit::IconPushButton() const
{
    return m_pIconButton;
}

QTime CTimeLineEdit::GetTime() const
{
    return m_pTimeEdit ? m_pTimeEdit->time() : QTime::currentTime();
}

void CTimeLineEdit::SetTime(QTime time)
{
    if (m_pTimeEdit)
        m_pTimeEdit->setTime(time);
}

bool CTimeLineEdit::IsTimeLineEditIsEmpty()
{
    return m_pTimeEdit && m_pTimeEdit->isEmpty();
}

void CTimeLineEdit::ClearContent()
{
    if (!m_pTimeEdit)
        return;
    m_pTimeEdit->clearValue();
    ClearAllFocus();
    ResetAllFocus();
    emit LineContentsClear();
}

void CTimeLineEdit::ClearAllFocus()
{
    clearFocus();
    if (m_pTimeEdit) {
        m_pTimeEdit->clearFocus();
        m_pTimeEdit->setReadOnly(true);
    }
    repaint();
}

void CTimeLineEdit::ResetAllFocus()
{
    if (m_pTimeEdit)
        m_pTimeEdit->setReadOnly(false);
    repaint();
}

void CTimeLineEdit::deleteClearBtn()
{
    DateFieldSupport::removeButton(m_pLayout, m_pIconButton);
    DateFieldSupport::removeButton(m_pLayout, m_pClearButton);
}

QString CTimeLineEdit::defaultPlaceholderText()
{
    return DefaultText(kContext, kPlaceholder, m_placeholderText);
}

void CTimeLineEdit::setDefaultPlaceholderText(const QString &text)
{
    m_placeholderText = text;
}

bool CTimeLineEdit::eventFilter(QObject *watched, QEvent *event)
{
    DateFieldSupport::filterFrame(this, watched, event, m_pTimeEdit && !m_pTimeEdit->isEmpty(), m_pIconButton,
                                  m_pClearButton);
    return QObject::eventFilter(watched, event);
}

void CTimeLineEdit::resizeEvent(QResizeEvent *event)
{
    CLineEdit::resizeEvent(event);
    if (!m_pTimeEdit || !m_pIconButton)
        return;
    const int width = this->width() - 16 - m_pIconButton->width();
    if (width >= 0)
        m_pTimeEdit->setFixedWidth(width);
}

void CTimeLineEdit::changeEvent(QEvent *event)
{
    CCustomBoderEdit::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_pTimeEdit->setPlaceholderText(defaultPlaceholderText());
}

} // namespace Tovalin
