/*
 * Keeps a line edit on top of a combo box in step with the current row. Index changes, picks in
 * the list, resizing and the closing of the list all write the text through the same eliding rule,
 * which applies only while the edit is read-only. Focus given to the combo box moves on to the
 * edit, mouse presses on the edit are played back to the combo box, and keys that reach the open
 * list are also given to the edit.
 */
#include "fields/EditComboBox.h"

#include "Button/IconPushButton.h"
#include "itemviews/DropListView.h"
#include "widgets/LineEdit.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>

namespace Tovalin {

CEditComboBox::CEditComboBox(QWidget *parent)
    : CBaseComboBox(parent)
{
    initSubControl();
}

CEditComboBox::~CEditComboBox() = default;

void CEditComboBox::initSubControl()
{
    m_lineEdit = new CLineEdit(this);
    m_lineEdit->setObjectName(QStringLiteral("lineEdit"));
    m_lineEdit->setReadOnly(true);
    m_lineEdit->installEventFilter(this);
    m_lineEdit->setStyleSheet(QStringLiteral(" "));
    // The line edit was created after the base class's buttons and covers the whole field, so it
    // would hide them and take their clicks if they were not raised.
    if (arrowButton() && clearButton()) {
        arrowButton()->raise();
        clearButton()->raise();
    }
    if (dropListView())
        dropListView()->installEventFilter(this);
    // QComboBox emits editTextChanged only for a line edit of its own, which is not used here.
    // textEdited reports typing but not setText(), so the texts written by this class do not raise
    // the signal.
    connect(m_lineEdit, &QLineEdit::textEdited, this, &QComboBox::editTextChanged);
}

void CEditComboBox::setPlaceholder(const QString &text)
{
    if (m_lineEdit)
        m_lineEdit->setPlaceholder(text);
}

QString CEditComboBox::placeholder() const
{
    return m_lineEdit ? m_lineEdit->placeholder() : QString();
}

void CEditComboBox::setEditable(bool editable)
{
    if (!m_lineEdit)
        return;
    m_lineEdit->setReadOnly(!editable);
    // The two modes show the same row differently, elided or in full, so the text is written
    // again. Without a current row the edit keeps what it holds.
    if (currentIndex() >= 0)
        m_lineEdit->setText(shownText(currentText()));
}

bool CEditComboBox::listCheckable() const
{
    return dropListView() && dropListView()->isCheckable();
}

QString CEditComboBox::elideText(const QString &text)
{
    if (!m_lineEdit)
        return text;
    // A field 200 wide with an arrow button of 24 leaves 200 - 8 - 24 = 168 pixels; a text of 180
    // is elided and its full form goes to the tooltip.
    int room = width() - 8;
    if (arrowButton())
        room -= arrowButton()->width();
    const QFontMetrics metrics(m_lineEdit->font());
    if (metrics.horizontalAdvance(text) > room) {
        m_lineEdit->setToolTip(text);
        return metrics.elidedText(text, Qt::ElideRight, room);
    }
    // A tooltip left from a longer text would repeat what is shown.
    m_lineEdit->setToolTip(QString());
    return text;
}

QString CEditComboBox::shownText(const QString &text)
{
    return m_lineEdit && m_lineEdit->isReadOnly() ? elideText(text) : text;
}

void CEditComboBox::onIndexChanged(int index)
{
    if (m_resetFirstIndex) {
        // QComboBox makes the first row current when rows first arrive.
        m_resetFirstIndex = false;
        setCurrentIndex(-1);
        return;
    }
    if (m_lineEdit && model() && dropListView() && !listCheckable()) {
        const QString text = index >= 0 ? model()->index(index, 0).data(Qt::DisplayRole).toString() : QString();
        m_lineEdit->setText(shownText(text));
    }
    if (dropListView() && !listCheckable())
        dropListView()->setCurrentSelection(index);
}

void CEditComboBox::onItemSelect(const QModelIndex &index)
{
    // Picking the row that is already current changes no index, so the text is written here as
    // well; otherwise a typed text would stay in place of the picked one. In a checkable list a
    // pick leaves the text alone.
    if ((index.flags() & Qt::ItemIsEnabled) && index.isValid() && m_lineEdit && dropListView() && !listCheckable())
        m_lineEdit->setText(shownText(index.data(Qt::DisplayRole).toString()));
    CBaseComboBox::onItemSelect(index);
}

void CEditComboBox::showListView()
{
    CBaseComboBox::showListView();
    // Goes through focusInEvent() to the line edit, after the base class has opened the list.
    setFocus(Qt::OtherFocusReason);
}

void CEditComboBox::hideListView()
{
    CBaseComboBox::hideListView();
    // Unless typed text may stay, closing the list brings back the current row: "ab" typed over
    // "Alpha" becomes "Alpha" again, and with no current row the edit is emptied.
    if (m_contentUnique || !m_lineEdit)
        return;
    // Compared as shown: a read-only text is the elided one.
    const QString current = shownText(currentText());
    if (m_lineEdit->text() != current)
        m_lineEdit->setText(current);
}

void CEditComboBox::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
    if (m_lineEdit)
        m_lineEdit->setFocus(Qt::OtherFocusReason);
}

void CEditComboBox::resizeEvent(QResizeEvent *event)
{
    CBaseComboBox::resizeEvent(event);
    if (!m_lineEdit)
        return;
    m_lineEdit->setFixedSize(size());
    m_lineEdit->setPHTextMarginLeft(m_lineEdit->getPHTextMarginLeft());
    // Elided for the old width until now.
    if (m_lineEdit->isReadOnly() && currentIndex() >= 0)
        m_lineEdit->setText(elideText(currentText()));
}

void CEditComboBox::followLayoutDirection()
{
    if (!m_lineEdit)
        return;
    m_lineEdit->setAlignment(layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    m_lineEdit->setPHTextMarginLeft(m_lineEdit->getPHTextMarginLeft());
}

bool CEditComboBox::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::HoverMove: {
        if (isEnabled() && clearEnable() && m_lineEdit && !m_lineEdit->text().isEmpty() && arrowButton()
            && clearButton()) {
            const QPoint at = event->type() == QEvent::HoverMove ? static_cast<QHoverEvent *>(event)->pos()
                                                                 : static_cast<QMouseEvent *>(event)->pos();
            // A hidden widget keeps its geometry, so the arrow's place can still be tested while
            // the clear button stands in for it, and moving off it brings the arrow back.
            const bool overArrow = arrowButton()->geometry().contains(at);
            arrowButton()->setVisible(!overArrow);
            clearButton()->setVisible(overArrow);
        }
        break;
    }
    case QEvent::Leave:
        if (arrowButton() && clearButton()) {
            arrowButton()->show();
            clearButton()->hide();
        }
        followLayoutDirection();
        break;
    case QEvent::LayoutDirectionChange:
        followLayoutDirection();
        break;
    default:
        break;
    }
    return CBaseComboBox::event(event);
}

bool CEditComboBox::eventFilter(QObject *watched, QEvent *event)
{
    // The edit lies at the combo box's origin with the same size, so the event's position is valid
    // for both.
    if (watched == m_lineEdit && m_lineEdit
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease))
        this->event(event);
    else if (watched == dropListView() && event->type() == QEvent::KeyPress && m_lineEdit)
        static_cast<QObject *>(m_lineEdit)->event(event);
    return CBaseComboBox::eventFilter(watched, event);
}

} // namespace Tovalin
