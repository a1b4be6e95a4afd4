/*
 * Draws a clear icon inside a line edit and takes a press and release on it as clearing the text.
 * Painting and the press and release handlers get the icon's place from iconRect(), so the drawn
 * area and the clickable one stay the same. m_clearPressed carries the press over to the release
 * and picks the icon's pressed look.
 */
#include "fields/ComboBoxLine.h"

#include "foundation/DefaultText_p.h"

#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

namespace Tovalin {

namespace {

constexpr int kIconSize = 24;
constexpr int kIconInset = 27;

} // namespace

CComboBoxLine::CComboBoxLine(QWidget *parent)
    : QLineEdit(parent)
{
    setFixedHeight(30);
    setTextMargins(5, 0, kIconInset, 0);
    retranslate();
}

CComboBoxLine::~CComboBoxLine() = default;

QRect CComboBoxLine::iconRect() const
{
    // At the fixed height of 30 the icon starts at y = (30 - 24) / 2 = 3; the inset of 27 leaves 3
    // pixels free at its right.
    return QRect(width() - kIconInset, (height() - kIconSize) / 2, kIconSize, kIconSize);
}

void CComboBoxLine::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (text().isEmpty())
        return;
    const QPixmap icon(m_clearPressed ? QStringLiteral(":/GuiPublic/Common/common_close_f_3.svg")
                                      : QStringLiteral(":/GuiPublic/Common/common_close_f_5.svg"));
    if (icon.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(iconRect(), icon);
}

void CComboBoxLine::mousePressEvent(QMouseEvent *event)
{
    m_clearPressed = iconRect().contains(event->pos());
    QLineEdit::mousePressEvent(event);
}

void CComboBoxLine::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_clearPressed) {
        m_clearPressed = false;
        if (iconRect().contains(event->pos())) {
            setText(QString());
            // setText() emits textChanged but not textEdited, so listeners for typing are told
            // here.
            emit textEdited(QString());
        }
        update();
    }
    QLineEdit::mouseReleaseEvent(event);
}

void CComboBoxLine::mouseMoveEvent(QMouseEvent *event)
{
    QLineEdit::mouseMoveEvent(event);
}

void CComboBoxLine::retranslate()
{
    RenewDefaultText(this, "placeholderText", staticMetaObject, QT_TR_NOOP("Search"));
}

void CComboBoxLine::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
