#pragma once

#include "calendar/SeNullableDateEdit.h"
#include "foundation/Global.h"

#include <QtCore/QDateTime>
#include <QtWidgets/QDateTimeEdit>

namespace Tovalin {

// A date-time editor in the GUI locale's date-time format that may hold no
// value. Typed text becomes the value only once it fits the format and makes
// a date-time within the editor's limits.
class TOVALIN_EXPORT SeDateTimeEdit : public SeNullableDateEdit<QDateTimeEdit, SeDateTimeEdit>
{
    Q_OBJECT
public:
    explicit SeDateTimeEdit(QWidget *parent = nullptr);

    void clearValue() override;
    bool isValid() const override;
    void CheckInputText(bool restore) override;

signals:
    void DateEditClicked();
    void DateEditCleared();
    void SignalFocusIn();
    void SignalFocusOut();

public slots:
    void setDateTime(const QDateTime &dateTime);
    void setDate(const QDate &date);
    void setTime(const QTime &time);
    void setPreviousDate();
    void setPlaceholderText(const QString &text);

private:
    QDateTime m_dateTime;
};

} // namespace Tovalin
