#include "foundation/CustomBorder.h"

#include "foundation/QtPrivateBridge_p.h"

#include <QtWidgets/QWidget>

namespace Tovalin {

CCustomBorder::CCustomBorder(QObject *parent)
    : QObject(parent)
{
}

CCustomBorder::~CCustomBorder() = default;

void CCustomBorder::setDrawBorderWidget(QWidget *widget)
{
    if (m_pDrawBorderWidget || !widget)
        return;
    m_pDrawBorderWidget = widget;
    // Forget the widget when it goes first, so a late paintBorder cannot touch it.
    connect(widget, &QObject::destroyed, this, [this] { m_pDrawBorderWidget = nullptr; });
    // Watches the widget; every event passes through.
    widget->installEventFilter(this);
}

void CCustomBorder::paintBorder(QPainter *painter, const st_boder_style &style, const QRect &)
{
    if (!m_pDrawBorderWidget || !painter)
        return;
    QtPrivateBridge::PaintCssBorder(painter, m_pDrawBorderWidget->rect(), style.width, style.radius,
                                    style.color, QtPrivateBridge::CssBorderSolid);
}

} // namespace Tovalin
