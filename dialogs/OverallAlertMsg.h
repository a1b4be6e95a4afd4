#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QLabel>

namespace Tovalin {

// A full-width alert banner filled in the theme's colour of its message
// level: a short message centred on one line (32 pixels), a long one aligned
// to the reading side on two (52 pixels).
class TOVALIN_EXPORT COverallAlertMsg : public QLabel
{
    Q_OBJECT
public:
    // Fixed underlying type: any int may be passed, and values past Info are kept.
    enum AlertState : int { Success = 0, Error = 1, Warning = 2, Info = 3 };
    Q_ENUM(AlertState)

    explicit COverallAlertMsg(QWidget *parent = nullptr);
    ~COverallAlertMsg() override;

    // Shown at the next repaint.
    void setState(AlertState state);
    int state() const { return m_state; }
    void setMsgText(const QString &text);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateHeightAndAlignment();

    int m_state = Success;
};

} // namespace Tovalin
