#include "widgets/ToolTip.h"

#include "widgets/ToolLabel.h"

#include <QtWidgets/QWidget>

namespace Tovalin {

namespace {

CToolLabel *visibleTip()
{
    CToolLabel *tip = CToolLabel::instance();
    return tip && tip->isVisible() ? tip : nullptr;
}

} // namespace

void CToolTip::showText(const QPoint &pos, const QString &text, QWidget *w, const QRect &rect)
{
    if (CToolLabel *tip = visibleTip()) {
        if (text.isEmpty()) {
            tip->hideTipImmediately();
            return;
        }
        const QPoint local = w ? w->mapFromGlobal(pos) : pos;
        if (tip->tipChanged(local, text, w)) {
            tip->reuseTip(text);
            tip->setTipRect(w, rect);
            tip->placeTip(pos, w);
            // A tip with a target is a bubble around it, also when it is
            // re-used for another target.
            tip->placeAroundWidget();
        }
        return;
    }
    if (text.isEmpty())
        return;
    auto *tip = CToolLabel::create(text, w);
    tip->setTipRect(w, rect);
    tip->placeTip(pos, w);
    tip->show();
}

void CToolTip::showText(const QPoint &pos, const QString &text, QWidget *w)
{
    showText(pos, text, w, QRect());
}

void CToolTip::showText(const QString &text, const QPoint &pos)
{
    showText(text, pos, QRect());
}

void CToolTip::showText(const QString &text, const QPoint &pos, const QRect &rect)
{
    if (CToolLabel *tip = visibleTip()) {
        if (text.isEmpty()) {
            tip->hideTipImmediately();
            return;
        }
        tip->setDirectionText(text, AboveCenter);
        // The arrow moves to the bottom edge: so does the room kept for it.
        tip->applyDirectionMargins(AboveCenter);
        tip->adjustSize();
        tip->setTipRect(nullptr, rect);
        tip->placeAtPoint(pos);
        return;
    }
    if (text.isEmpty())
        return;
    auto *tip = CToolLabel::create(text, nullptr);
    tip->setTipRect(nullptr, rect);
    tip->placeAtPoint(pos);
    tip->show();
}

void CToolTip::showText(const QString &text, const QRect &area, const QRect &rect)
{
    CToolLabel *tip = visibleTip();
    if (tip && text.isEmpty()) {
        tip->hideTipImmediately();
        return;
    }
    if (text.isEmpty())
        return;
    if (tip)
        tip->reuseTip(text);
    else
        tip = CToolLabel::create(text, nullptr);
    tip->placeAtArea(area, rect);
    tip->show();
}

void CToolTip::showText(const QString &text, QWidget *w, Direction d, const QRect &rect, int msec)
{
    if (CToolLabel *tip = visibleTip()) {
        if (text.isEmpty()) {
            // An empty bubble helps nobody: close, unless the caller meant
            // to leave a timed tip alone.
            if (msec == 0)
                tip->hideTipImmediately();
            return;
        }
        tip->setDirectionText(text, d);
        tip->setTipRect(w, rect);
        tip->placeAroundWidget();
        return;
    }
    if (text.isEmpty())
        return;
    auto *tip = CToolLabel::create(text, w);
    tip->setDirectionText(text, d);
    tip->setTipRect(w, rect);
    tip->setMsecDisplayTime(msec);
    tip->show();
}

void CToolTip::showText(const QString &text, QWidget *w, Direction d, int msec)
{
    showText(text, w, d, QRect(), msec);
}

void CToolTip::hideTipImmediately()
{
    if (CToolLabel *tip = visibleTip())
        tip->hide();
}

bool CToolTip::isVisible()
{
    return visibleTip() != nullptr;
}

QString CToolTip::text()
{
    CToolLabel *tip = CToolLabel::instance();
    return tip ? tip->text() : QString();
}

void CToolTip::setContentMargins(int left, int top, int right, int bottom)
{
    CToolLabel *tip = CToolLabel::instance();
    if (!tip)
        return;
    tip->setContentMargins(left, top, right, bottom);
    tip->applyDirectionMargins(tip->direction());
    if (tip->widget()) {
        tip->placeAroundWidget();
        return;
    }
    if (!tip->m_area.isNull()) {
        tip->placeAtArea(tip->m_area, tip->tipRect());
        return;
    }
    // A tip without a target keeps its arrow on its anchor point.
    tip->adjustSize();
    if (!tip->arrowPoint().isNull())
        tip->placeAtPoint(tip->arrowPoint());
}

} // namespace Tovalin
