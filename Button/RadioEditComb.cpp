/*
 * Keeps one text in three child widgets and shows the one picked by SetShowOption. Text from the
 * host and from the line edit goes through OnSetText, which copies it to all three. A click on the
 * radio button or focus in the line edit only emits SignalSelected with the id; m_selected changes
 * when the host calls SetSelected. Each constructor runs setUp first, because the other methods
 * use the children without a null test.
 */
#include "Button/RadioEditComb.h"

#include "Button/RadioButton.h"
#include "Label/Label.h"
#include "widgets/ToolTip.h"
#include "widgets/ValidateLineEdit.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStyle>

namespace Tovalin {

CRadioEditComb::CRadioEditComb(QWidget *parent)
    : CFrame(parent)
{
    setUp();
}

CRadioEditComb::CRadioEditComb(const QString &text, QWidget *parent)
    : CFrame(parent)
{
    setUp();
    SetText(text);
}

CRadioEditComb::CRadioEditComb(const QString &text, QWidget *parent, int leftMargin, int rightMargin)
    : CFrame(parent)
    , m_leftMargin(leftMargin)
    , m_rightMargin(rightMargin)
{
    // The margins must be set by now, since setUp builds the spacers from them.
    setUp();
    SetText(text);
}

CRadioEditComb::~CRadioEditComb()
{
    // The children outlive this part of the object: a line edit losing its
    // focus while it goes must not reach a combination that is already gone.
    m_lineEdit->removeEventFilter(this);
    disconnect(m_lineEdit, nullptr, this, nullptr);
    disconnect(m_radioButton, nullptr, this, nullptr);
}

void CRadioEditComb::setUp()
{
    auto *leftSpacer = new QSpacerItem(m_leftMargin, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);

    m_radioButton = new CRadioButton(this);
    m_radioButton->setMinimumWidth(90);
    // The host decides the selection, so the radio must also be uncheckable.
    m_radioButton->setAutoExclusive(false);
    connect(m_radioButton, &QAbstractButton::clicked, this, &CRadioEditComb::OnSetSelected);

    m_lineEdit = new CValidateLineEdit(this);
    m_lineEdit->setMinimumWidth(90);
    m_lineEdit->installEventFilter(this);
    connect(m_lineEdit, &CLineEdit::SignalFocusIn, this, &CRadioEditComb::OnSetSelected);
    connect(m_lineEdit, &CValidateLineEdit::SignalTextChanged, this, &CRadioEditComb::OnSetText);
    connect(m_lineEdit, &QLineEdit::editingFinished, this, &CRadioEditComb::SignalEditingFinished);

    m_label = new CLabel(this);
    m_label->setMinimumWidth(90);

    auto *rightSpacer = new QSpacerItem(m_rightMargin, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addItem(leftSpacer);
    layout->addWidget(m_radioButton);
    layout->addWidget(m_lineEdit);
    layout->addWidget(m_label);
    layout->addItem(rightSpacer);
}

QWidget *CRadioEditComb::shownPart() const
{
    switch (m_showOption) {
    case ShowRadio:
        return m_radioButton;
    case ShowEdit:
        return m_lineEdit;
    case ShowLabel:
        return m_label;
    default:
        return nullptr;
    }
}

void CRadioEditComb::applyShownMinimumWidth()
{
    // In a frame 200 wide with margins of 5 and 5, the shown part gets a minimum of 190. With
    // ShowNone there is no such part and nothing changes.
    if (QWidget *part = shownPart())
        part->setMinimumWidth(width() - m_leftMargin - m_rightMargin);
}

void CRadioEditComb::SetShowOption(CRadioEditComb::ShowOption option)
{
    // ShowNone is only the starting state: once a part is chosen, there is no way back to showing
    // all three.
    if (option == ShowNone || option == m_showOption)
        return;
    // A value cast from outside the enum would hide all three parts.
    if (option != ShowRadio && option != ShowEdit && option != ShowLabel)
        return;
    m_showOption = option;
    m_radioButton->setVisible(option == ShowRadio);
    m_lineEdit->setVisible(option == ShowEdit);
    m_label->setVisible(option == ShowLabel);
    applyShownMinimumWidth();
}

CRadioEditComb::ShowOption CRadioEditComb::GetShowOption() const
{
    return m_showOption;
}

void CRadioEditComb::SetLRMargins(int left, int right)
{
    if (left == m_leftMargin && right == m_rightMargin)
        return;
    m_leftMargin = left;
    m_rightMargin = right;
    applyShownMinimumWidth();
}

void CRadioEditComb::SetSubWidgetFixedSize(const QSize &size)
{
    setFixedSize(size);
    const int partWidth = size.width() - m_rightMargin - m_leftMargin;
    // Hidden parts are sized too, so a later SetShowOption finds them ready. A size of 200 x 30
    // with margins of 5 and 5 gives parts of 190 x 30.
    for (QWidget *part : {static_cast<QWidget *>(m_radioButton), static_cast<QWidget *>(m_lineEdit),
                          static_cast<QWidget *>(m_label)}) {
        part->setFixedHeight(size.height());
        part->setFixedWidth(partWidth);
    }
}

void CRadioEditComb::SetText(const QString &text)
{
    OnSetText(text);
}

void CRadioEditComb::OnSetText(QString strText)
{
    // Ends the recursion: m_text is stored before the line edit is filled, so a SignalTextChanged
    // caused by setText comes back here with an equal text and stops.
    if (strText == m_text)
        return;
    m_text = strText;
    m_lineEdit->setText(strText);
    m_label->setText(strText);
    m_radioButton->setText(strText);
}

QString CRadioEditComb::GetText() const
{
    return m_text;
}

void CRadioEditComb::SetSelected(bool selected, bool restyle)
{
    m_selected = selected;
    // setChecked does not emit clicked, so this cannot call OnSetSelected and ask the host again.
    m_radioButton->setChecked(selected);
    if (!restyle)
        return;
    setObjectName(selected ? QStringLiteral("SelectRadioEditComb") : QStringLiteral("RadioEditComb"));
    // Qt does not match style sheet rules again when an object name changes; polishing anew does
    // it.
    style()->unpolish(this);
    style()->polish(this);
}

bool CRadioEditComb::IsSelected() const
{
    return m_selected;
}

void CRadioEditComb::SetId(int id)
{
    m_id = id;
}

int CRadioEditComb::GetId() const
{
    return m_id;
}

void CRadioEditComb::SetFocus()
{
    if (QWidget *part = shownPart())
        part->setFocus(Qt::OtherFocusReason);
}

void CRadioEditComb::SetMaxLength(int length)
{
    m_lineEdit->setMaxLength(length);
}

const QValidator *CRadioEditComb::Validator() const
{
    return m_lineEdit->validator();
}

void CRadioEditComb::ShowTooltip(const QString &text)
{
    CToolTip::showText(text, m_lineEdit, CToolTip::AboveLeft, 0);
}

void CRadioEditComb::OnSetSelected()
{
    // Without auto-exclusion, clicking a checked radio button unchecks it. The check is put back
    // here, and only SetSelected(false) takes it away.
    if (sender() == m_radioButton)
        m_radioButton->setChecked(true);
    emit SignalSelected(m_id);
}

bool CRadioEditComb::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees the key before the line edit does, so GetText already returns the typed text
    // when editingFinished follows.
    if (watched == m_lineEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select)
            OnSetText(m_lineEdit->text());
    }
    return CFrame::eventFilter(watched, event);
}

void CRadioEditComb::mousePressEvent(QMouseEvent *event)
{
    if (m_showOption == ShowLabel)
        emit SignalMousePressLabel();
    CFrame::mousePressEvent(event);
}

} // namespace Tovalin
