#include "calendar/SingleTimePopup.h"

#include "calendar/TimeListViewPopup.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QVBoxLayout>

namespace Tovalin {

CSingleTimePopup::CSingleTimePopup(QWidget *parent)
    : QWidget(parent, Qt::Popup)
{
    setAttribute(Qt::WA_WindowPropagation);
    m_list = new CTimeListViewPopup(this, CTimeListViewPopup::ScrollToTop);
    connect(m_list, &CTimeListViewPopup::SignalTimeChanged, this, &CSingleTimePopup::SignalTimeChanged);
    SetTimeListView(m_list);
    m_frame.Init(this, Qt::Tool);
}

CSingleTimePopup::~CSingleTimePopup() = default;

void CSingleTimePopup::SetTimeListView(CTimeListViewPopup *list)
{
    if (!list) {
        qWarning("CSingleTimePopup::SetTimeListView: null list");
        return;
    }
    m_list = list;
    auto *box = qobject_cast<QVBoxLayout *>(layout());
    if (!box) {
        box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
    }
    setFixedSize(256, 192);
    box->addWidget(list);
    resize(list->width(), list->height());
    list->setFocus(Qt::OtherFocusReason);
}

void CSingleTimePopup::SetTime(const QTime &time)
{
    if (m_list && time.isValid())
        m_list->SetCurrentText(time);
}

void CSingleTimePopup::SetTimeAlwaysChange(const QTime &time)
{
    if (m_list && time.isValid())
        m_list->SetCurrentTextAlwaysChange(time);
}

void CSingleTimePopup::ClearTimeSelect()
{
    if (m_list)
        m_list->ClearTimeSelect();
}

int CSingleTimePopup::shadowIsShow() const
{
    return m_frame.ShadowIsShow();
}

void CSingleTimePopup::setShadowIsShow(int show)
{
    m_frame.SetShadowIsShow(show);
}

CShadowWidget *CSingleTimePopup::shadowWidget() const
{
    return m_frame.shadow();
}

void CSingleTimePopup::mousePressEvent(QMouseEvent *event)
{
    if (m_frame.MarkPressOutside(event))
        return;
    QWidget::mousePressEvent(event);
}

void CSingleTimePopup::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_frame.ApplyMask();
}

void CSingleTimePopup::showEvent(QShowEvent *event)
{
    setAttribute(Qt::WA_Mapped);
    QWidget::showEvent(event);
}

} // namespace Tovalin
