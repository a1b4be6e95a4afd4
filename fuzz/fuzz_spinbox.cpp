// Arbitrary text typed into the spin boxes and confirmed with Enter: no
// crash or hang, and the value always ends inside the range.
#include "charts/DefaltSpinBox.h"
#include "charts/DoubleSpinBox.h"
#include "charts/SpinBox.h"
#include "fuzz/FuzzSupport.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <cstdint>

using namespace Tovalin;

namespace {

constexpr int kMaxText = 256;

template<typename Box>
void typeAndConfirm(Box &box, const QString &text)
{
    QLineEdit *edit = box.template findChild<QLineEdit *>();
    // As typed, through the validator, and as a host sets it.
    edit->clear();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&box, &enter);
    Fuzz::check(box.value() >= box.minimum() && box.value() <= box.maximum(), "typed value out of range");
    edit->setText(text);
    QApplication::sendEvent(&box, &enter);
    Fuzz::check(box.value() >= box.minimum() && box.value() <= box.maximum(), "set value out of range");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives for the whole run; the spin boxes need it.
    new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    text.truncate(kMaxText);
    CSpinBox spin;
    spin.setRange(-50, 50);
    typeAndConfirm(spin, text);
    CDefaltSpinBox decimal;
    decimal.setRange(1, 100000);
    typeAndConfirm(decimal, text);
    CDoubleSpinBox real;
    real.setRange(1.0, 9.0);
    typeAndConfirm(real, text);
    return 0;
}
