/*
 * Masks the text and swallows the cut, copy and paste shortcuts and the middle-button release
 * before QLineEdit can act on them.
 */
#include "widgets/PasswordLineEdit.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QKeySequence>
#include <QtGui/QMouseEvent>

namespace Tovalin {

CPasswordLineEdit::CPasswordLineEdit(QWidget *parent)
    : CLineEdit(parent)
{
    setEchoMode(QLineEdit::Password);
    setAcceptDrops(false);
}

CPasswordLineEdit::~CPasswordLineEdit() = default;

void CPasswordLineEdit::keyPressEvent(QKeyEvent *event)
{
    // matches() follows the platform's bindings, so Shift+Insert is caught too where it means
    // paste.
    if (event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Copy)
        || event->matches(QKeySequence::Paste)) {
        // An ignored key would travel on to the parent widget.
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CPasswordLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection clipboard where there is one.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    CLineEdit::mouseReleaseEvent(event);
}

} // namespace Tovalin
