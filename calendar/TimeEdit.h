#pragma once

#include "foundation/Global.h"

#include <QtCore/QTime>
#include <QtWidgets/QTimeEdit>

namespace Tovalin {

// A time edit in the GUI locale's time format that reports a click on its
// text and takes values picked from a time list.
class TOVALIN_EXPORT CTimeEdit : public QTimeEdit
{
    Q_OBJECT
public:
    CTimeEdit(const QTime &time, QWidget *parent = nullptr);
    explicit CTimeEdit(QWidget *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // A mouse release on the text.
    void SignalClicked();
    void SignalPopup(bool isPopup);

public slots:
    // Sets the hour, minute or second (the section under the cursor) to
    // iTime; a value the section cannot take changes nothing.
    void OnChangeTime(int iTime);
    void OnChange_Time(QTime dtTime);

private:
    void Init();
};

} // namespace Tovalin
