// Internal header: not installed, not part of the library's interface.
#pragma once

// Defines, in a source file, the plain getter and setter of a member that a
// class declares for a property, so a class with many style values does not
// spell each pair out. The optional last argument is a statement the setter
// runs after storing the value (it may use `value`).
#define TOVALIN_MEMBER_ACCESSORS(Class, Type, getter, setter, member, ...)                                   \
    Type Class::getter() const { return member; }                                                          \
    void Class::setter(const Type &value)                                                                  \
    {                                                                                                      \
        member = value;                                                                                    \
        __VA_ARGS__;                                                                                       \
    }
