// Internal header: not installed, not part of the library's interface.
#pragma once

#include "navigation/FancyStepBar.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

class QLabel;

namespace Tovalin {

// One step of CFancyStepBar: a circle, dot or host icon, a title and a
// message. It reads its colours from the bar, its parent.
class CFancyStep : public QWidget
{
    Q_OBJECT
public:
    explicit CFancyStep(CFancyStepBar *bar);

    void setIndex(int index);
    int index() const { return m_index; }
    void setContent(const QString &title, const QString &message);
    void setTitle(const QString &title);
    void setMessage(const QString &message);
    void setMessageEnable(bool enable);
    void setSelectEnable(bool enable) { m_selectEnabled = enable; }
    void setDirection(StepDirection direction);
    void setOrderMode(StepOrderMode mode);
    void setIconStep(bool iconStep, StepOrderMode mode);
    void setIconSize(int size);
    void setIcons(const QString &normal, const QString &succeeded, const QString &wrong, const QString &selected);
    void setStatus(int status);
    StepStatus status() const { return m_status; }
    // Marks the step selected and lets it report so, as a click would.
    void select();
    void deselect();
    bool isSelected() const { return m_selected; }
    // Shows the icon, title and number for the current state again.
    void refreshLook();

    QLabel *iconLabel() const { return m_iconLabel; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *messageLabel() const { return m_messageLabel; }

signals:
    void selectStep(int nIndex);
    void hoverStep();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applySizes();
    void applyLayout();
    void applyTextAlignment();
    void setIconContent(const QString &key, const QPixmap &pixmap, const QString &text);
    QPixmap bundlePixmap(const char *name) const;
    CFancyStepBar *bar() const;

    QLabel *m_iconLabel;
    QLabel *m_titleLabel;
    QLabel *m_messageLabel;
    int m_index = -1;
    bool m_messageEnabled = true;
    bool m_selectEnabled = false;
    StepDirection m_direction = StepHorizontal;
    StepOrderMode m_orderMode = StepOrdered;
    StepStatus m_status = StepNotStart;
    bool m_selected = false;
    bool m_armed = false;
    bool m_hover = false;
    bool m_ring = false;
    bool m_iconStep = false;
    int m_iconSize = 28;
    QPixmap m_normalPixmap;
    QPixmap m_succPixmap;
    QPixmap m_wrongPixmap;
    QPixmap m_selectedPixmap;
    // What the icon label shows now, so a restyle that changes nothing is skipped.
    QString m_iconKey;
};

} // namespace Tovalin
