#pragma once

#include "calendar/TimeLineEdit.h"

namespace Tovalin {

class CSingleTimePopup;

// A time field whose click opens the hour, minute and second lists under it.
// Every pick becomes the field's time at once; the lists stay open until a
// press outside them and outside the field.
class TOVALIN_EXPORT CSingleTimeEdit : public CTimeLineEdit
{
    Q_OBJECT
public:
    CSingleTimeEdit(const QTime &time, QWidget *parent = nullptr);
    explicit CSingleTimeEdit(QWidget *parent = nullptr);
    ~CSingleTimeEdit() override;

    // Null until the first opening.
    CSingleTimePopup *popup() const { return m_popup; }

public slots:
    void signalTimechanged(QTime time);
    void SetSignalTime(QTime time);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void OnClickedTimeEdit();

private:
    void InitTimeEdit();
    void ShowPopUp();

    CSingleTimePopup *m_popup = nullptr;
};

} // namespace Tovalin
