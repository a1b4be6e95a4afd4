#pragma once

#include "calendar/SeNullableEdit.h"
#include "foundation/Global.h"

#include <QtCore/QTime>
#include <QtWidgets/QTimeEdit>

namespace Tovalin {

// A time editor in the GUI locale's time format that may hold no value.
// Typed text becomes the value only once it fits the format and makes a
// time within the editor's limits.
class TOVALIN_EXPORT SeTimeEdit : public SeNullableEdit<QTimeEdit>
{
    Q_OBJECT
public:
    explicit SeTimeEdit(QWidget *parent = nullptr);

    void clearValue() override;
    // Midnight while nullable and blank: callers that must tell an empty
    // editor from midnight ask isEmpty.
    QTime time() const;
    bool isValid() const override;
    void CheckInputText(bool restore) override;

signals:
    void TimeEditClicked();
    void SignalFocusIn();
    void SignalFocusOut();
    void TimeEditCleared();

public slots:
    void setTime(const QTime &time);
    void setPreviousTime();
    void setPlaceholderText(const QString &text);

protected:
    void emitTextClicked() override { emit TimeEditClicked(); }
    void emitFocusIn() override { emit SignalFocusIn(); }
    void emitFocusOut() override { emit SignalFocusOut(); }

private:
    QTime m_time;
};

} // namespace Tovalin
