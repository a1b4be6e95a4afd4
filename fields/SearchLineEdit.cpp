/*
 * Builds the fixed-height search field around one CFilterLineEdit and passes the public calls on
 * to it. The constructor lays the edit out, gives it its icon and placeholder and relays its
 * filter and return signals as the field's own. The edit alone holds the text; the methods reach
 * it through m_form and keep no copy. The placeholder is written by retranslate, once at
 * construction and again after a language change.
 */
#include "fields/SearchLineEdit.h"

#include "foundation/DefaultText_p.h"
#include "widgets/FilterLineEdit.h"

#include <QtCore/QEvent>
#include <QtCore/QMetaObject>
#include <QtWidgets/QGridLayout>

namespace Tovalin {

namespace {

constexpr int kHeight = 30;
const QString kSearchIcon = QStringLiteral(":/GuiPublic/Common/common_search.svg");

} // namespace

CSearchLineEdit::CSearchLineEdit(QWidget *parent)
    : CFancyLineEdit(parent)
    , m_form(new Form)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CSearchLineEditUi"));
    resize(224, kHeight);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    // setSizePolicy replaces the whole policy, so the height-for-width flag in force is carried
    // over.
    policy.setHeightForWidth(sizePolicy().hasHeightForWidth());
    setSizePolicy(policy);
    setMinimumSize(0, kHeight);
    // 16777215 is Qt's "no limit" for a widget's size: the width may grow, while equal minimum and
    // maximum heights pin the height.
    setMaximumSize(16777215, kHeight);
    setWindowTitle(QStringLiteral("Form"));

    m_form->gridLayout = new QGridLayout(this);
    m_form->gridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_form->gridLayout->setSpacing(0);
    m_form->gridLayout->setContentsMargins(0, 0, 0, 0);
    m_form->m_pFilterLineEdit = new CFilterLineEdit(this);
    m_form->m_pFilterLineEdit->setObjectName(QStringLiteral("m_pFilterLineEdit"));
    m_form->m_pFilterLineEdit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // The edit asks for more than the field's fixed height; it gets exactly that.
    m_form->m_pFilterLineEdit->setFixedHeight(kHeight);
    m_form->gridLayout->addWidget(m_form->m_pFilterLineEdit, 0, 0, 1, 1);
    QMetaObject::connectSlotsByName(this);

    CFilterLineEdit *edit = m_form->m_pFilterLineEdit;
    // Needs the edit to exist already, since it reads and writes its placeholder.
    retranslate();
    edit->SetButtonPixmap(Left, kSearchIcon, QSize(24, 24));
    edit->SetButtonVisible(Left, true);
    connect(edit, &CFilterLineEdit::SignalFilterChanged, this, &CSearchLineEdit::SignalFilterChanged);
    connect(edit, &QLineEdit::returnPressed, this, &CSearchLineEdit::SignalSearch);
}

// Frees only the Form struct; the layout and the edit are children of this widget and are deleted
// by Qt.
CSearchLineEdit::~CSearchLineEdit() = default;

void CSearchLineEdit::ClearFilterText()
{
    m_form->m_pFilterLineEdit->clear();
}

QString CSearchLineEdit::GetCurrentFilterText() const
{
    return m_form->m_pFilterLineEdit->text();
}

// Can be const because only the pointed-to edit changes, no member of this object.
void CSearchLineEdit::SetCurrentFilterText(const QString &text) const
{
    m_form->m_pFilterLineEdit->setText(text);
}

bool CSearchLineEdit::LineEditHasFocus()
{
    return m_form->m_pFilterLineEdit->hasFocus();
}

void CSearchLineEdit::SetFocusToLineEdit()
{
    m_form->m_pFilterLineEdit->setFocus(Qt::OtherFocusReason);
}

void CSearchLineEdit::SetMaxLineEditLength(int length)
{
    m_form->m_pFilterLineEdit->setMaxLineEditLength(length);
}

void CSearchLineEdit::SetPlaceholderText(const QString &text)
{
    m_form->m_pFilterLineEdit->setPlaceholder(text);
}

void CSearchLineEdit::SetSelectContent(int start, int length)
{
    m_form->m_pFilterLineEdit->setSelection(start, length);
}

void CSearchLineEdit::SetTooltipToLineEdit(const QString &text)
{
    m_form->m_pFilterLineEdit->setToolTip(text);
}

void CSearchLineEdit::SetFocusToButton()
{
}

// Recorded apart from the edit's own default, which this one covers.
void CSearchLineEdit::retranslate()
{
    CFilterLineEdit *edit = m_form->m_pFilterLineEdit;
    // QT_TR_NOOP only marks the literal for extraction and leaves it untranslated here; the lambda
    // lets the helper write a text back to the edit.
    RenewDefaultText(edit, "searchPlaceholder", edit->fullPlaceholder(), staticMetaObject, QT_TR_NOOP("Search"),
                     [edit](const QString &text) { edit->setPlaceholder(text); });
}

void CSearchLineEdit::changeEvent(QEvent *event)
{
    CFancyLineEdit::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
