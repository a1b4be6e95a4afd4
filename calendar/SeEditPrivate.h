#pragma once

#include "foundation/Global.h"

#include <QtCore/QString>
#include <QtCore/Qt>

#include <functional>

class QDateTimeEdit;
class QEvent;
class QObject;
class QKeyEvent;
class QLineEdit;

namespace Tovalin {

// The state the nullable date, date-time and time editors share: whether
// they may be empty and are, their inner line edit, and the steps of their
// typed-text check that do not depend on the kind of value.
class TOVALIN_EXPORT SeEditPrivate
{
public:
    enum Kind { DateKind, DateTimeKind, TimeKind };

    // A typed text made ready to parse: the text and the format with their
    // separators unified (and a typed four-digit year given a four-letter
    // format), or matched false when the text does not fit the format yet.
    struct TypedText
    {
        bool matched = false;
        QString text;
        QString format;
    };

    SeEditPrivate(QDateTimeEdit *editor, Kind kind);

    bool isNull() const { return nullable && empty; }
    // No value: a blank text (set without a signal).
    void becomeEmpty();
    void clearTextIfEmpty();
    // Right-to-left layouts align right, others left; a centred editor
    // stays centred unless keepCentre is false.
    void applyAlignment(bool keepCentre);
    // Mouse presses and releases that reach the editor itself go on to the
    // inner line edit too.
    void forwardMouse(QEvent *event);
    // What the editors do before Qt sees an event: forward mouse presses
    // and releases, realign after a change of direction.
    void beforeEvent(QEvent *event);
    // Whether a press on the inner line edit.
    bool isTextPress(QObject *watched, QEvent *event) const;
    static bool isConfirmKey(const QKeyEvent *event);
    // Reads the line edit's cursor into position (kept when there is none).
    int readCursor(int &position) const;
    void setCursor(int position);
    void setPlaceholder(const QString &text);
    bool isTextEmpty() const;
    // Gives the line edit the focus and puts its cursor at position, or at
    // the end when position is negative or past the end.
    void focusText(int position);

    // Installs filter on the inner line edit and calls onChange at every
    // change of its text.
    void watchText(QObject *filter, const std::function<void()> &onChange);
    // The typed-text check: a text that fits is handed to apply, which
    // returns false to refuse it; a refused text (and with restore one that
    // does not fit, when reshowUnfit) makes reshow bring back the stored
    // value.
    void runCheck(bool restore, bool reshowUnfit, const std::function<bool(const TypedText &)> &apply,
                  const std::function<void()> &reshow);
    TypedText checkText(bool restore) const;
    static TypedText normaliseText(Kind kind, const QString &text, const QString &format, bool restore);

    QDateTimeEdit *q;
    Kind kind;
    bool empty = false;
    bool nullable = false;
    bool checking = false;
    QLineEdit *lineEdit = nullptr;
};

} // namespace Tovalin
