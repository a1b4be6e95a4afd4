// Arbitrary keystrokes typed into the number edits of the slider line edit
// and the range slider: no crash or hang, and every value stays within its
// range whatever was typed, finished or left half-typed.
#include "charts/DoubleSlider.h"
#include "charts/Slider.h"
#include "charts/SliderLineEdit.h"
#include "fuzz/FuzzSupport.h"
#include "widgets/LineEdit.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>

#include <cstdint>
#include <cstdlib>

using Fuzz::check;
using namespace Tovalin;

namespace {

// The first two bytes set the range, the third chooses the widget and the edit, and the rest
// become keystrokes sent by type(). Values are checked after each key, so half-typed numbers count
// too. The range slider is checked once more after its finishing slot has run. Widgets are new for
// each input; only the QApplication is kept.
constexpr size_t kMaxKeys = 256;

// QApplication keeps referring to argc and argv for its whole life, so they are static here. The
// lambda runs on the first call only, and sets the platform before the constructor reads it.
QApplication *application()
{
    static int argc = 1;
    static char name[] = "fuzz_slideredits";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return app;
}

// One keystroke: a few bytes stand for editing keys, the others for their character.
void type(QWidget *edit, char32_t ch)
{
    int key = 0;
    QString text;
    switch (ch) {
    case 0x01: key = Qt::Key_Backspace; break;
    case 0x02: key = Qt::Key_Return; break;
    case 0x03: key = Qt::Key_Home; break;
    case 0x04: key = Qt::Key_Delete; break;
    case 0x05: key = Qt::Key_End; break;
    default:
        text = QString::fromUcs4(&ch, 1);
        // Qt's key codes for ASCII letters equal the upper-case character, so 'a' is sent as 65,
        // Qt::Key_A, with the text still "a".
        key = ch < 0x80 ? QChar(char(ch)).toUpper().unicode() : Qt::Key_unknown;
        break;
    }
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(edit, &release);
}

// Maps a byte to a multiple of 8: 0 gives -1024, 128 gives 0 and 255 gives 1016.
int rangeEnd(uint8_t byte)
{
    return (int(byte) - 128) * 8;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    application();
    int low = rangeEnd(data[0]);
    int high = rangeEnd(data[1]);
    // Puts the ends in order; equal ends stay, which tests a range of a single value.
    if (low > high)
        std::swap(low, high);
    const bool rangeSlider = data[2] & 1;
    // left() counts UTF-16 units, so a character outside the basic plane uses two of the 256.
    const QString keys = QString::fromUtf8(reinterpret_cast<const char *>(data + 3), int(size - 3)).left(kMaxKeys);

    if (!rangeSlider) {
        CSliderLineEdit frame;
        frame.SetRange(low, high);
        auto *edit = frame.findChild<CLineEdit *>(QStringLiteral("lineEdit"));
        check(edit != nullptr, "the line edit has its edit");
        for (char32_t ch : keys.toUcs4()) {
            type(edit, ch);
            const int value = frame.GetValue();
            check(value >= frame.Minimum() && value <= frame.Maximum(), "the slider's value stays in range");
            bool ok = false;
            const int typed = edit->text().toInt(&ok);
            // With a range of 104 to 200, "1" and "15" only need the value to stay in range, while
            // "150" must move it to 150.
            if (ok && typed >= frame.Minimum() && typed <= frame.Maximum())
                check(typed == value, "a whole number in range moves the slider to it");
        }
        return 0;
    }

    CDoubleSlider slider(nullptr);
    slider.resize(300, 30);
    slider.setRange(low, high);
    // Read back from the slider before any typing, so the checks compare with the limits it
    // actually holds.
    const int lowest = slider.minRange();
    const int highest = slider.maxRange();
    // Bit 1 picks the edit here and the finishing slot below; the two choices must agree.
    CLineEdit *edit = (data[2] & 2) ? slider.maxEdit() : slider.minEdit();
    for (char32_t ch : keys.toUcs4()) {
        type(edit, ch);
        check(slider.minValue() >= lowest && slider.minValue() <= highest, "the lower value stays in range");
        check(slider.maxValue() >= lowest && slider.maxValue() <= highest, "the upper value stays in range");
    }
    // Finishing the edit, whatever is left in it, keeps both values in range.
    QMetaObject::invokeMethod(&slider, (data[2] & 2) ? "onMaxEditFinshed" : "onMinEditFinshed");
    // invokeMethod finds the slot by its name string and, in the same thread, runs it before
    // returning. A renamed slot would still compile, so the string must follow it.
    check(slider.minValue() >= lowest && slider.minValue() <= highest, "the lower value stays in range");
    check(slider.maxValue() >= lowest && slider.maxValue() <= highest, "the upper value stays in range");
    return 0;
}
