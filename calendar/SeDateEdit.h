#pragma once

#include "calendar/SeNullableDateEdit.h"
#include "foundation/Global.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtWidgets/QDateEdit>

namespace Tovalin {

// A date editor in the GUI locale's date format that may hold no value.
// Typed text becomes the value only once it fits the format and makes a
// date within the editor's limits; a refused value brings back the last
// accepted one.
class TOVALIN_EXPORT SeDateEdit : public SeNullableDateEdit<QDateEdit, SeDateEdit>
{
    Q_OBJECT
public:
    explicit SeDateEdit(QWidget *parent = nullptr);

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
    void reshowStored();

    QDate m_date;
};

} // namespace Tovalin
