#pragma once

#include <QtCore/QByteArray>
#include <QtGui/QHoverEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <ctime>

namespace DateEditTest {

// The C locale for the process, so Qt's own AM/PM texts and month names do
// not follow the machine; must run before the application exists.
inline void pinProcessLocale()
{
    qputenv("LC_ALL", "C");
    qputenv("LANG", "C");
}

inline void pinTimeZone(const char *zone)
{
    qputenv("TZ", zone);
    tzset();
}

inline QLineEdit *innerEdit(QAbstractSpinBox *box)
{
    return box->findChild<QLineEdit *>(QStringLiteral("qt_spinbox_lineedit"));
}

// Replaces the text by typing it key by key, as a user does.
inline void typeInto(QAbstractSpinBox *box, const QString &text)
{
    QLineEdit *edit = innerEdit(box);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

inline void pressReturn(QAbstractSpinBox *box)
{
    QTest::keyClick(innerEdit(box), Qt::Key_Return);
}

// The hover event a field's frame gets when the pointer enters or leaves it.
inline void hover(QWidget *widget, QEvent::Type type)
{
    QHoverEvent event(type, QPointF(5, 5), QPointF(-1, -1));
    QApplication::sendEvent(widget, &event);
}

// A field, width by 32 at (10, 10), in a shown window 40 pixels wider.
template <class Field>
struct FieldForm
{
    QWidget window;
    Field *field = nullptr;
    explicit FieldForm(int width)
    {
        window.resize(width + 40, 60);
        field = new Field(&window);
        field->setGeometry(10, 10, width, 32);
        window.show();
    }
};

} // namespace DateEditTest

// QTEST_MAIN with the process locale pinned first.
#define DATE_EDIT_TEST_MAIN(TestObject)                                                                                \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        DateEditTest::pinProcessLocale();                                                                              \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
