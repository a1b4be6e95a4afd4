#pragma once

#include "calendar/SeNullableEdit.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QTime>

namespace Tovalin {

// The nullable editors that hold a date (with or without a time of day):
// their readers give null while the editor holds no value, and they report
// text clicks and focus changes through Derived's DateEditClicked,
// SignalFocusIn and SignalFocusOut.
template<class Base, class Derived>
class SeNullableDateEdit : public SeNullableEdit<Base>
{
public:
    // Null while nullable and empty.
    QDate date() const { return this->m_d->isNull() ? QDate() : Base::date(); }
    QDateTime dateTime() const { return this->m_d->isNull() ? QDateTime() : Base::dateTime(); }
    QTime time() const { return this->m_d->isNull() ? QTime() : Base::time(); }

protected:
    SeNullableDateEdit(QWidget *parent, SeEditPrivate::Kind kind)
        : SeNullableEdit<Base>(parent, kind)
    {
    }

    void emitTextClicked() override { emit static_cast<Derived *>(this)->DateEditClicked(); }
    void emitFocusIn() override { emit static_cast<Derived *>(this)->SignalFocusIn(); }
    void emitFocusOut() override { emit static_cast<Derived *>(this)->SignalFocusOut(); }
};

} // namespace Tovalin
