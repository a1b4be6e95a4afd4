#pragma once

#include "calendar/SeEditPrivate.h"

#include <QtGui/QCursor>
#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QShowEvent>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QLineEdit>

namespace Tovalin {

// What the nullable date, date-time and time editors have in common, over
// the Qt editor they extend: the empty state kept blank through focus
// changes, Tab leaving an empty editor, Return confirming typed text, and
// Qt's own validation switched off while nullable (the typed-text check
// decides instead).
template<class Base>
class SeNullableEdit : public Base
{
public:
    ~SeNullableEdit() override { delete m_d; }

    void setNullable(bool nullable)
    {
        m_d->nullable = nullable;
        this->update();
    }
    bool isNullable() const { return m_d->nullable; }
    // Whether the text is blank.
    bool isEmpty() const { return m_d->isTextEmpty(); }
    // Whether the editor holds no value (its readers give null).
    bool isNull() const { return m_d->isNull(); }
    int CursorPosition() { return m_d->readCursor(m_cursorPosition); }
    void SetCursorPosition(int position) { m_d->setCursor(position); }
    void setEditCursor(const QCursor &cursor)
    {
        if (m_d->lineEdit)
            m_d->lineEdit->setCursor(cursor);
    }

    // Whether a last accepted value is stored.
    virtual bool isValid() const = 0;
    // No value; the stored value goes too.
    virtual void clearValue() = 0;
    virtual void CheckInputText(bool restore) = 0;

protected:
    SeNullableEdit(QWidget *parent, SeEditPrivate::Kind kind)
        : Base(parent)
        , m_d(new SeEditPrivate(this, kind))
    {
    }

    // Called by the derived constructor, once the stored value is set.
    void init(const QString &format)
    {
        m_d->watchText(this, [this] { CheckInputText(false); });
        if (!format.isEmpty())
            this->setDisplayFormat(format);
        m_d->applyAlignment(m_d->kind == SeEditPrivate::DateTimeKind);
    }

    // Whether the editor is to show value: false, and the editor empties,
    // when value is invalid while the editor is nullable.
    template <typename Value>
    bool takeValue(const Value &value)
    {
        if (m_d->nullable && !value.isValid()) {
            m_d->becomeEmpty();
            return false;
        }
        m_d->empty = false;
        return true;
    }

    virtual void emitTextClicked() = 0;
    virtual void emitFocusIn() = 0;
    virtual void emitFocusOut() = 0;

    bool event(QEvent *event) override
    {
        m_d->beforeEvent(event);
        return Base::event(event);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_d->isTextPress(watched, event))
            emitTextClicked();
        return Base::eventFilter(watched, event);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (SeEditPrivate::isConfirmKey(event)) {
            CheckInputText(true);
            return;
        }
        Base::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent *event) override
    {
        Base::focusInEvent(event);
        m_d->clearTextIfEmpty();
        emitFocusIn();
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        QAbstractSpinBox::focusOutEvent(event);
        m_d->clearTextIfEmpty();
        emitFocusOut();
    }
    void showEvent(QShowEvent *event) override
    {
        QAbstractSpinBox::showEvent(event);
        // Showing re-renders the value: an editor emptied before it was
        // shown stays blank.
        if (!isValid())
            clearValue();
        else
            m_d->clearTextIfEmpty();
    }
    bool focusNextPrevChild(bool next) override
    {
        if (m_d->isNull())
            return QWidget::focusNextPrevChild(next);
        return Base::focusNextPrevChild(next);
    }
    QValidator::State validate(QString &input, int &pos) const override
    {
        if (m_d->nullable)
            return QValidator::Intermediate;
        return Base::validate(input, pos);
    }

    SeEditPrivate *m_d;

private:
    int m_cursorPosition = 0;
};

} // namespace Tovalin
