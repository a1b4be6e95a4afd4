#include "calendar/RangeDateTimeEdit.h"

#include "Button/IconPushButton.h"
#include "Label/Label.h"
#include "calendar/DateFieldSupport.h"
#include "calendar/SeDateTimeEdit.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>

namespace Tovalin {

QString RangeDateTimeEdit::m_beginPlaceholder = QStringLiteral("开始时间");
QString RangeDateTimeEdit::m_endPlaceholder = QStringLiteral("结束时间");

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
    // The editors lose the focus while the frame dies: its border is gone.
    for (SeDateTimeEdit *editor : {m_pBeginEdit, m_pEndEdit}) {
        if (editor)
            editor->disconnect(this);
    }
}

SeDateTimeEdit *RangeDateTimeEdit::makeEditor(const QString &placeholder)
{
    auto *editor = new SeDateTimeEdit(this);
    editor->setButtonSymbols(QAbstractSpinBox::NoButtons);
    editor->setAlignment(Qt::AlignCenter);
    editor->setDateTime(m_beginDateTime);
    editor->setNullable(true);
    editor->setPlaceholderText(placeholder);
    editor->installEventFilter(this);
    DateFieldSupport::linkEditorFocusBorder(this, editor);
    return editor;
}

void RangeDateTimeEdit::InitWidget()
{
    m_pIconButton = DateFieldSupport::makeButton(this, "iconButton");
    connect(m_pIconButton, &QPushButton::clicked, this, &RangeDateTimeEdit::LineContentClicked);
    m_pClearButton = DateFieldSupport::makeButton(this, "clearButton");
    m_pClearButton->hide();
    connect(m_pClearButton, &QPushButton::clicked, this, &RangeDateTimeEdit::ClearContent);

    m_pBeginEdit = makeEditor(m_beginPlaceholder);
    m_pEndEdit = makeEditor(m_endPlaceholder);
    m_pConnectLabel = new CLabel(this);
    m_pConnectLabel->setText(QStringLiteral("-"));
    m_pConnectLabel->setFixedWidth(7);
    m_pConnectLabel->setAlignment(Qt::AlignCenter);
    m_pConnectLabel->setObjectName(QStringLiteral("connectLabel"));
    m_pConnectLabel->installEventFilter(this);
    installEventFilter(this);
    setAttribute(Qt::WA_Hover);

    m_pLayout = new QHBoxLayout;
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(8, 0, 4, 0);
    m_pLayout->addWidget(m_pBeginEdit);
    m_pLayout->addWidget(m_pConnectLabel);
    m_pLayout->addWidget(m_pEndEdit);
    m_pLayout->addItem(new QSpacerItem(4, 20, QSizePolicy::Fixed, QSizePolicy::Fixed));
    m_pLayout->addWidget(m_pIconButton);
    m_pLayout->addWidget(m_pClearButton);
    m_pLayout->setGeometry(QRect(0, 0, width(), height()));
    setLayout(m_pLayout);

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
    for (SeDateTimeEdit *editor : {m_pBeginEdit, m_pEndEdit}) {
        if (editor)
            editor->setReadOnly(readOnly);
    }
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
    if (!m_pBeginEdit || !m_pEndEdit || !m_pConnectLabel)
        return;
    m_pBeginEdit->clearValue();
    m_pEndEdit->clearValue();
    ClearAllFocus();
    resetAllFocus();
    emit LineContentsClear();
}

void RangeDateTimeEdit::ClearAllFocus()
{
    clearFocus();
    if (m_pBeginEdit && m_pEndEdit) {
        for (SeDateTimeEdit *editor : {m_pBeginEdit, m_pEndEdit}) {
            editor->clearFocus();
            editor->setReadOnly(true);
        }
    }
    update();
}

void RangeDateTimeEdit::resetAllFocus()
{
    if (m_pBeginEdit && m_pEndEdit) {
        for (SeDateTimeEdit *editor : {m_pBeginEdit, m_pEndEdit}) {
            editor->clearFocus();
            editor->setReadOnly(false);
        }
    }
    update();
}

void RangeDateTimeEdit::deleteClearBtn()
{
    DateFieldSupport::removeButton(m_pLayout, m_pIconButton);
    DateFieldSupport::removeButton(m_pLayout, m_pClearButton);
}

QString RangeDateTimeEdit::defaultBeginPlaceholderText()
{
    return m_beginPlaceholder;
}

QString RangeDateTimeEdit::defaultEndPlaceholderText()
{
    return m_endPlaceholder;
}

void RangeDateTimeEdit::setDefaultPlaceholderText(const QString &begin, const QString &end)
{
    m_beginPlaceholder = begin;
    m_endPlaceholder = end;
}

void RangeDateTimeEdit::hopTo(SeDateTimeEdit *editor, bool atEnd)
{
    editor->setReadOnly(false);
    editor->setFocus(Qt::OtherFocusReason);
    editor->SetCursorPosition(atEnd ? editor->text().size() : 0);
}

bool RangeDateTimeEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this) {
        if (event->type() == QEvent::MouseButtonPress)
            emit LineContentClicked();
        const bool filled = m_pBeginEdit && m_pEndEdit && !m_pBeginEdit->isEmpty() && !m_pEndEdit->isEmpty();
        DateFieldSupport::swapOnHover(event, filled, m_pIconButton, m_pClearButton);
    } else if (event->type() == QEvent::KeyPress && m_pBeginEdit && m_pEndEdit) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Left && watched == m_pEndEdit && m_pEndEdit->CursorPosition() == 0)
            hopTo(m_pBeginEdit, true);
        else if (key == Qt::Key_Right && watched == m_pBeginEdit
                 && m_pBeginEdit->CursorPosition() == m_pBeginEdit->text().size())
            hopTo(m_pEndEdit, false);
    }
    return QObject::eventFilter(watched, event);
}

void RangeDateTimeEdit::resizeEvent(QResizeEvent *event)
{
    CLineEdit::resizeEvent(event);
    const QSize size = event->size();
    if (!size.isValid() || size.width() <= size.height() || size.height() <= 2)
        return;
    for (QWidget *part : {static_cast<QWidget *>(m_pBeginEdit), static_cast<QWidget *>(m_pEndEdit),
                          static_cast<QWidget *>(m_pConnectLabel)}) {
        if (part)
            part->setFixedHeight(size.height() - 2);
    }
}

} // namespace Tovalin
