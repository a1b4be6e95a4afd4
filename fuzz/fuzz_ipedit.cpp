// Random keys and pastes driven into the IPv4 field. Invariants: every
// octet is empty or at most three digits worth at most 255, the address has
// three dots, and an accepted paste leaves no leading zeros. For four
// dot-separated digit runs without leading zeros a paste is taken exactly
// when QHostAddress takes the text, and then gives the same address.
#include "fields/IPLineEdit.h"
#include "fuzz/FuzzSupport.h"

#include <QtGui/QClipboard>
#include <QtGui/QKeyEvent>
#include <QtNetwork/QHostAddress>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <cstdint>

using namespace Tovalin;

namespace {

// Each input is a small program of up to 64 steps run against a fresh field in its own window. An
// opcode byte below 200 presses a key from kKeys, 200 to 249 pastes the bytes that follow, and 250
// or more writes them to a separate spare field. checkOctets runs after each key and paste;
// checkPaste then compares the field text from before and after a paste with QHostAddress. The
// clipboard belongs to the application, so Shift+Insert can meet text left by an earlier step or
// input.
constexpr int kMaxSteps = 64;

// One key press; text is what the key would type, empty for keys that only edit or move.
struct Key
{
    int key;
    Qt::KeyboardModifiers modifiers;
    const char *text;
};

// An opcode picks its entry modulo the table size. With 20 entries and 200 key opcodes each key
// has ten opcodes. Adding or reordering entries changes what a stored input replays.
const Key kKeys[] = {
    {Qt::Key_0, Qt::NoModifier, "0"}, {Qt::Key_1, Qt::NoModifier, "1"}, {Qt::Key_2, Qt::NoModifier, "2"},
    {Qt::Key_3, Qt::NoModifier, "3"}, {Qt::Key_5, Qt::NoModifier, "5"}, {Qt::Key_6, Qt::NoModifier, "6"},
    {Qt::Key_9, Qt::NoModifier, "9"}, {Qt::Key_Period, Qt::NoModifier, "."}, {Qt::Key_Space, Qt::NoModifier, " "},
    {Qt::Key_Return, Qt::NoModifier, "\r"}, {Qt::Key_Backspace, Qt::NoModifier, ""}, {Qt::Key_Left, Qt::NoModifier, ""},
    {Qt::Key_Right, Qt::NoModifier, ""}, {Qt::Key_Down, Qt::NoModifier, ""}, {Qt::Key_Home, Qt::NoModifier, ""},
    {Qt::Key_End, Qt::ShiftModifier, ""}, {Qt::Key_A, Qt::ControlModifier, ""}, {Qt::Key_A, Qt::NoModifier, "a"},
    {Qt::Key_Delete, Qt::NoModifier, ""}, {Qt::Key_Insert, Qt::ShiftModifier, ""},
};
constexpr int kKeyCount = int(sizeof(kKeys) / sizeof(kKeys[0]));

// Accepts "0" and "10", refuses "", "00" and "01". The range test admits ASCII digits only, while
// QChar::isDigit also takes digits of other scripts. Length is not limited, so "999" passes here
// and is left to QHostAddress to refuse.
bool isDigitRun(const QString &part)
{
    if (part.isEmpty() || (part.size() > 1 && part.at(0) == QLatin1Char('0')))
        return false;
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

void checkOctets(const QList<QLineEdit *> &octets, const CIPLineEdit &field)
{
    for (const QLineEdit *octet : octets) {
        const QString text = octet->text();
        bool ok = true;
        // ok stays true for an empty octet, which counts as 0 and is never parsed.
        const int value = text.isEmpty() ? 0 : text.toInt(&ok);
        Fuzz::check(text.size() <= 3, "octet longer than three characters");
        Fuzz::check(text.isEmpty() || (ok && value <= 255), "octet above 255");
        // toInt also accepts a sign, so "-5" would pass the 255 test; this loop is what refuses
        // it.
        for (const QChar c : text)
            Fuzz::check(c.isDigit(), "octet holds a non-digit");
    }
    Fuzz::check(field.text().count(QLatin1Char('.')) == 3, "address without three dots");
}

void checkPaste(const QString &pasted, const QList<QLineEdit *> &octets, const CIPLineEdit &field, const QString &before)
{
    const QString after = field.text();
    // An unchanged text may mean a refused paste, so octets typed earlier, zeros and all, are not
    // judged here.
    if (after != before) {
        for (const QLineEdit *octet : octets)
            Fuzz::check(octet->text() == QString::number(octet->text().toInt()), "pasted octet with a leading zero");
    }
    const QStringList parts = pasted.split(QLatin1Char('.'));
    // Any other shape, such as "1.2.3" or text with letters, gets only the leading-zero check
    // above.
    if (parts.size() != 4)
        return;
    for (const QString &part : parts) {
        if (!isDigitRun(part))
            return;
    }
    QHostAddress reference;
    const bool accepted = reference.setAddress(pasted) && reference.protocol() == QAbstractSocket::IPv4Protocol;
    if (accepted)
        Fuzz::check(after == reference.toString(), "taken paste differs from QHostAddress");
    else
        Fuzz::check(after == before, "paste QHostAddress refuses changed the field");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Must come before the QApplication, whose constructor picks the platform plugin; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives for the whole run; the field needs it.
    new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The window owns the field as its child, so both go at the end of the input and no field
    // state reaches the next one.
    QWidget window;
    auto *field = new CIPLineEdit(&window);
    window.show();
    // focusWidget() reports a widget only in the active window; without this the loop would fall
    // back to op % 4 each time.
    QApplication::setActiveWindow(&window);
    const QList<QLineEdit *> octets = field->findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    octets.first()->setFocus(Qt::OtherFocusReason);

    size_t at = 0;
    // Each step takes at least its opcode byte. After a paste at the end of the data, at can be
    // size + 1, which this test also stops.
    for (int step = 0; step < kMaxSteps && at < size; ++step) {
        const uint8_t op = data[at++];
        auto *target = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        // Focus may be nowhere or outside the octets; the opcode then picks one, for example 203 %
        // 4 gives the last.
        if (!octets.contains(target))
            target = octets.at(op % 4);
        if (op < 200) {
            const Key &key = kKeys[op % kKeyCount];
            QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, QString::fromLatin1(key.text));
            QApplication::sendEvent(target, &press);
            checkOctets(octets, *field);
            continue;
        }
        // A paste: the next bytes up to a zero byte are the clipboard text.
        size_t end = at;
        // A run is at most 32 bytes. The byte at end is skipped as the separator, also when the
        // limit ended the run.
        while (end < size && data[end] != 0 && end - at < 32)
            ++end;
        const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + at), int(end - at));
        at = end + 1;
        if (op >= 250) {
            // A host's own write: it only must not crash.
            CIPLineEdit spare;
            spare.setText(text);
            (void)spare.text();
            continue;
        }
        QGuiApplication::clipboard()->setText(text);
        // Taken just before the key event, so any difference checkPaste sees comes from this
        // paste.
        const QString before = field->text();
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(target, &paste);
        checkOctets(octets, *field);
        checkPaste(text, octets, *field, before);
    }
    return 0;
}
