#include "calendar/TimeLineEdit.h"

#include "Button/IconPushButton.h"
#include "calendar/DateFieldSupport.h"
#include "calendar/SeTimeEdit.h"

#include <QtCore/QEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>

namespace Tovalin {

QString CTimeLineEdit::m_placeholderText = QStringLiteral("请选择时间");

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
    m_pIconButton = DateFieldSupport::makeButton(this, "iconButton");
    m_pIconButton->setStyleSheet(QStringLiteral("background-color:transparent;"));
    connect(m_pIconButton, &QPushButton::clicked, this, &CTimeLineEdit::LineContentClicked);
    m_pClearButton = DateFieldSupport::makeButton(this, "clearButton");
    m_pClearButton->hide();
    connect(m_pClearButton, &QPushButton::clicked, this, &CTimeLineEdit::ClearContent);

    m_pTimeEdit = new SeTimeEdit(this);
    m_pTimeEdit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pTimeEdit->setPlaceholderText(m_placeholderText);
    m_pTimeEdit->setFixedWidth(80);
    m_pTimeEdit->setAttribute(Qt::WA_MouseTracking);
    m_pTimeEdit->setNullable(true);
    m_pTimeEdit->repaint();
    m_pTimeEdit->installEventFilter(this);
    const int width = this->width() - 16 - m_pIconButton->width();
    if (width >= 0)
        m_pTimeEdit->setFixedWidth(width);

    m_pLayout = new QHBoxLayout;
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(8, 0, 4, 0);
    m_pSpacer = new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pLayout->addWidget(m_pTimeEdit);
    m_pLayout->addItem(m_pSpacer);
    m_pLayout->addWidget(m_pIconButton);
    m_pLayout->addWidget(m_pClearButton);
    m_pLayout->setGeometry(QRect(0, 0, this->width(), height()));
    setLayout(m_pLayout);

    DateFieldSupport::linkEditorFocusBorder(this, m_pTimeEdit);
    installEventFilter(this);
    // Enter and leave reach the filter as hover events.
    setAttribute(Qt::WA_Hover);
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
    return m_placeholderText;
}

void CTimeLineEdit::setDefaultPlaceholderText(const QString &text)
{
    m_placeholderText = text;
}

bool CTimeLineEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this) {
        if (event->type() == QEvent::MouseButtonPress)
            emit LineContentClicked();
        DateFieldSupport::swapOnHover(event, m_pTimeEdit && !m_pTimeEdit->isEmpty(), m_pIconButton, m_pClearButton);
    }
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

} // namespace Tovalin
