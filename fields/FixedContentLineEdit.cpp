/*
 * Lays two labels over the ends of a line edit, held apart by a stretch, and reserves room for
 * them so that typed text does not run beneath. SetLabelText and SetLabelVisible keep the reserved
 * sizes in step with the labels. Each text change passes through onTextChanged, which cuts the
 * visible labels' texts off the content and writes the rest back.
 */
#include "fields/FixedContentLineEdit.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace Tovalin {

namespace {

constexpr int kLabelSpare = 4;

} // namespace

CFixedContentLineEdit::CFixedContentLineEdit(QWidget *parent)
    : CFancyLineEdit(parent)
{
    m_leftLabel = new QLabel(this);
    m_leftLabel->hide();
    m_rightLabel = new QLabel(this);
    m_rightLabel->hide();
    m_labelLayout = new QHBoxLayout(this);
    m_labelLayout->addWidget(m_leftLabel, 0, Qt::AlignVCenter);
    m_labelLayout->addStretch();
    m_labelLayout->addWidget(m_rightLabel, 0, Qt::AlignVCenter);
    m_labelLayout->setSpacing(0);
    connect(this, &QLineEdit::textChanged, this, &CFixedContentLineEdit::onTextChanged);
}

CFixedContentLineEdit::~CFixedContentLineEdit() = default;

QLabel *CFixedContentLineEdit::label(CFancyLineEdit::Side side) const
{
    return side == Left ? m_leftLabel : m_rightLabel;
}

// Also shows the label, even after SetLabelVisible has hidden it.
void CFixedContentLineEdit::SetLabelText(CFancyLineEdit::Side side, QString text)
{
    QLabel *own = label(side);
    own->show();
    own->setText(text);
    own->setCursor(Qt::ArrowCursor);
    // The layout has not run yet, so without this the width read below would be that of the old
    // text. A label 20 pixels wide reserves 20 + 4 = 24.
    own->adjustSize();
    m_labelLayout->setContentsMargins(m_leftMargin, 0, m_rightMargin, 0);
    const Side otherSide = side == Left ? Right : Left;
    QLabel *other = label(otherSide);
    // isVisibleTo also holds before the edit is first shown, when isVisible would be false and the
    // other side would get no room.
    if (other->isVisibleTo(this))
        SetLabelSize(otherSide, other->width() + kLabelSpare);
    SetLabelSize(side, own->width() + kLabelSpare);
    UpdateMargins();
    update();
}

void CFixedContentLineEdit::SetLabelVisible(CFancyLineEdit::Side side, bool visible)
{
    QLabel *own = label(side);
    if (own->text().isEmpty())
        return;
    own->setVisible(visible);
    // A hidden label gives its room back to the text.
    SetLabelSize(side, visible ? own->width() + kLabelSpare : 0);
    update();
}

bool CFixedContentLineEdit::IsLabelVisible(CFancyLineEdit::Side side) const
{
    return label(side)->isVisible();
}

void CFixedContentLineEdit::SetLabelMargin(CFancyLineEdit::Side side, int margin)
{
    if (side == Left)
        m_leftMargin = margin;
    else
        m_rightMargin = margin;
}

void CFixedContentLineEdit::onTextChanged(QString text)
{
    // The write-back below re-enters this slot; only that one call is skipped.
    if (m_stripping)
        return;
    // Visible to the edit: a label counts while the edit itself is not shown yet.
    const QString prefix = m_leftLabel->text();
    // With the prefix "+1" a pasted "+1555" becomes "555". The suffix is then looked for in what
    // is left, so the two cuts cannot overlap.
    if (m_leftLabel->isVisibleTo(this) && !prefix.isEmpty() && text.startsWith(prefix))
        text.remove(0, prefix.size());
    const QString suffix = m_rightLabel->text();
    if (m_rightLabel->isVisibleTo(this) && !suffix.isEmpty() && text.endsWith(suffix))
        text.chop(suffix.size());
    // Writing back only on a difference matters, because setText moves the cursor to the end and
    // clears the undo history.
    if (text == this->text())
        return;
    m_stripping = true;
    setText(text);
    m_stripping = false;
}

} // namespace Tovalin
