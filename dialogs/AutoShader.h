#pragma once

#include "foundation/Global.h"

#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class QTimeLine;

namespace Tovalin {

// Fades a window out by its opacity and hides it at the end. The fade
// pauses at full opacity while the mouse is over the window and starts again
// from the beginning when the mouse leaves.
class TOVALIN_EXPORT CAutoShader : public QObject
{
    Q_OBJECT
public:
    explicit CAutoShader(QObject *parent = nullptr);
    ~CAutoShader() override;

    // A null widget is ignored.
    void SetAutoShadeWidget(QWidget *widget);
    QWidget *GetAutoShadeWidget() const { return m_widget.data(); }
    // A non-positive duration gives 4000 ms.
    void SetShadeDuration(int ms);
    int GetShadeDuration() const { return m_duration; }
    // Where the host wants the faded widget, relative to reference.
    void SetShadeWidgetPos(const QPoint &pos, QWidget *reference);
    QPoint GetShadeWidgetPos() const { return m_pos; }
    QWidget *GetReferenceWidget() const { return m_reference.data(); }
    void StartAutoShade();
    void StopAutoShade();
    bool IsShading() const;

signals:
    void SignalShadeActionFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void OnValueChanged(double val);

private:
    QPoint m_pos;
    QTimeLine *m_timeLine = nullptr;
    int m_duration = 4000;
    QPointer<QWidget> m_widget;
    QPointer<QWidget> m_reference;
    QMetaObject::Connection m_hideConnection;
};

} // namespace Tovalin
