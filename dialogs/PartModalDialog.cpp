/*
 * Lays an overlay over one widget, tracks that widget's moves and resizes through an event filter,
 * and blocks callers of Exec in local event loops. Both constructors end in init, which builds the
 * label even when there is nothing to cover. m_cover is a guarded pointer that turns null when the
 * cover dies, and m_loops lists the running loops, which live on the stacks of their Exec calls.
 */
#include "dialogs/PartModalDialog.h"

#include <QtCore/QDebug>
#include <QtCore/QEvent>
#include <QtCore/QEventLoop>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace Tovalin {

CPartModalDialog::CPartModalDialog(const QString &propertyName, QWidget *start)
    : QWidget(nullptr)
{
    init(FindCoverWidget(propertyName, start));
}

CPartModalDialog::CPartModalDialog(QWidget *cover)
    : QWidget(nullptr)
{
    init(cover);
}

CPartModalDialog::~CPartModalDialog()
{
    // Running loops must end here, since their Exec calls would otherwise wait for a Quit that can
    // no longer come.
    quitLoops();
    if (m_cover)
        m_cover->removeEventFilter(this);
}

QWidget *CPartModalDialog::FindCoverWidget(const QString &propertyName, QWidget *widget)
{
    const QByteArray name = propertyName.toUtf8();
    for (QWidget *candidate = widget; candidate; candidate = candidate->parentWidget()) {
        if (candidate->property(name.constData()).toBool())
            return candidate;
    }
    return nullptr;
}

void CPartModalDialog::init(QWidget *cover)
{
    if (!cover) {
        qWarning() << "CPartModalDialog::CPartModalDialog: no widget to cover";
    } else {
        m_cover = cover;
        // A window has no parent to share: cover it from the inside.
        setParent(cover->parentWidget() ? cover->parentWidget() : cover);
    }

    setAttribute(Qt::WA_StyledBackground);
    // Clicks stop here instead of reaching the window behind the region.
    setAttribute(Qt::WA_NoMousePropagation);
    m_label = new QLabel(this);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_label, 0, Qt::AlignCenter);

    if (!m_cover)
        return;
    followCover();
    m_cover->installEventFilter(this);
    // The cover may die while an Exec waits on it.
    connect(m_cover.data(), &QObject::destroyed, this, &CPartModalDialog::quitLoops);
}

QLabel *CPartModalDialog::GetLabel() const
{
    return m_label;
}

QWidget *CPartModalDialog::GetCoverWidget() const
{
    return m_cover.data();
}

void CPartModalDialog::Exec()
{
    if (!m_cover)
        return;
    show();
    raise();
    QEventLoop loop;
    connect(this, &CPartModalDialog::SignalQuitEventLoop, &loop, &QEventLoop::quit);
    m_loops.append(&loop);
    // The overlay may be deleted inside the loop. The guarded pointer is then null, and m_loops,
    // gone with the object, is left alone.
    QPointer<CPartModalDialog> self(this);
    loop.exec();
    if (self)
        m_loops.removeOne(&loop);
}

void CPartModalDialog::Quit()
{
    emit SignalQuitEventLoop();
}

bool CPartModalDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (m_cover && watched == m_cover) {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            followCover();
    }
    return false;
}

void CPartModalDialog::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    event->accept();
    emit SignalMousePressed();
}

void CPartModalDialog::followCover()
{
    setFixedSize(m_cover->size());
    // pos() is relative to the shared parent; a top-level cover is the parent itself, so its inner
    // origin is used.
    move(parentWidget() == m_cover ? QPoint(0, 0) : m_cover->pos());
}

void CPartModalDialog::quitLoops()
{
    // With two nested Execs both loops are told to quit; the inner one returns first, then the
    // outer.
    for (QEventLoop *loop : qAsConst(m_loops))
        loop->quit();
}

} // namespace Tovalin
