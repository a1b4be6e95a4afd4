// Arbitrary text typed, pasted and written into the go-to fields of the two
// pagers, then sent with Return or the go button. Invariants: the page
// always lies from 1 to the page count, and moves only to the number the
// field held (or, in the go-to paging control, to the last page for a
// number above the count); typed or pasted text never leaves a "+" in the
// go-to paging control's field.
#include "fuzz/FuzzSupport.h"
#include "navigation/GoPagingCtrl.h"
#include "navigation/PagerCtrl.h"
#include "widgets/LineEdit.h"

#include <QtGui/QClipboard>
#include <QtGui/QKeyEvent>
#include <QtGui/QValidator>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <cstdint>

using namespace Tovalin;

namespace {

constexpr int kMaxSteps = 48;

struct Key
{
    int key;
    Qt::KeyboardModifiers modifiers;
    const char *text;
};

const Key kKeys[] = {
    {Qt::Key_0, Qt::NoModifier, "0"},      {Qt::Key_1, Qt::NoModifier, "1"},
    {Qt::Key_2, Qt::NoModifier, "2"},      {Qt::Key_3, Qt::NoModifier, "3"},
    {Qt::Key_5, Qt::NoModifier, "5"},      {Qt::Key_7, Qt::NoModifier, "7"},
    {Qt::Key_9, Qt::NoModifier, "9"},      {Qt::Key_Plus, Qt::NoModifier, "+"},
    {Qt::Key_Minus, Qt::NoModifier, "-"},  {Qt::Key_Space, Qt::NoModifier, " "},
    {Qt::Key_A, Qt::NoModifier, "a"},      {Qt::Key_Backspace, Qt::NoModifier, ""},
    {Qt::Key_Home, Qt::NoModifier, ""},    {Qt::Key_End, Qt::NoModifier, ""},
    {Qt::Key_A, Qt::ControlModifier, ""},  {Qt::Key_V, Qt::ControlModifier, ""},
    {Qt::Key_Return, Qt::NoModifier, "\r"}, {Qt::Key_Enter, Qt::NoModifier, "\r"},
};
constexpr int kKeyCount = int(sizeof(kKeys) / sizeof(kKeys[0]));

bool isGoKey(const Key &key)
{
    return key.key == Qt::Key_Return || key.key == Qt::Key_Enter;
}

// The page a go-to with this field text may land on: the number, or 0 when
// the text is no number (the go-to paging control takes digits only).
unsigned int fieldNumber(const QString &text, bool digitsOnly)
{
    if (digitsOnly) {
        for (const QChar c : text) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return 0;
        }
    }
    bool ok = false;
    const unsigned int number = text.trimmed().toUInt(&ok, 10);
    return ok ? number : 0;
}

struct Pagers
{
    explicit Pagers(unsigned int count)
        : count(count)
    {
        pager = new CPagerCtrl(&window);
        goPager = new CGoPagingCtrl(&window);
        pager->SetPageCount(count);
        pager->ShowSelectedPage(1, true);
        goPager->setPageCount(int(count));
        pagerField = pager->findChild<CLineEdit *>(QStringLiteral("m_pEditPage"));
        goField = goPager->findChild<CLineEdit *>();
        window.show();
        QApplication::setActiveWindow(&window);
    }

    void checkPager(unsigned int before, const QString &text) const
    {
        const unsigned int page = pager->GetCurrentPage();
        Fuzz::check(page >= 1 && page <= count, "pager page out of range");
        Fuzz::check(page == before || page == fieldNumber(text, false), "pager went to a page it was not given");
    }

    void checkGoPager(int before, const QString &text) const
    {
        const int page = goPager->currentPage();
        Fuzz::check(page >= 0 && page < int(count), "go-to page out of range");
        const unsigned int number = fieldNumber(text, true);
        const int expected = number > count ? int(count) - 1 : int(number) - 1;
        Fuzz::check(page == before || page == expected, "go-to went to a page it was not given");
    }

    QWidget window;
    unsigned int count;
    CPagerCtrl *pager;
    CGoPagingCtrl *goPager;
    CLineEdit *pagerField;
    CLineEdit *goField;
};

QString chunk(const uint8_t *data, size_t size, size_t &at)
{
    size_t end = at;
    while (end < size && data[end] != 0 && end - at < 24)
        ++end;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + at), int(end - at));
    at = end + 1;
    return text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives for the whole run; the pagers need it.
    new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    Pagers pagers(1 + data[0] % 40);
    size_t at = 1;
    for (int step = 0; step < kMaxSteps && at < size; ++step) {
        const uint8_t op = data[at++];
        const bool onGoPager = op & 1;
        CLineEdit *field = onGoPager ? pagers.goField : pagers.pagerField;
        const unsigned int pagerBefore = pagers.pager->GetCurrentPage();
        const int goBefore = pagers.goPager->currentPage();
        const QString textBefore = field->text();
        if (op < 200) {
            const Key &key = kKeys[(op >> 1) % kKeyCount];
            if (key.key == Qt::Key_V && at < size)
                QGuiApplication::clipboard()->setText(chunk(data, size, at));
            QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, QString::fromLatin1(key.text));
            QApplication::sendEvent(field, &press);
            // Typing and pasting may not add a "+" to a field the validator
            // holds (a host may have written text it refuses).
            QString check = textBefore;
            int pos = check.size();
            const bool held = field->validator() && field->validator()->validate(check, pos) != QValidator::Invalid;
            if (onGoPager && held)
                Fuzz::check(!field->text().contains(QLatin1Char('+')), "a typed or pasted + in the go-to field");
            if (isGoKey(key)) {
                if (onGoPager)
                    pagers.checkGoPager(goBefore, textBefore);
                else
                    pagers.checkPager(pagerBefore, textBefore);
            }
            continue;
        }
        // A host's own write, then the go button.
        const QString text = chunk(data, size, at);
        field->setText(text);
        const QString written = field->text();
        if (onGoPager) {
            const QList<QPushButton *> buttons =
                pagers.goPager->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
            if (!buttons.isEmpty())
                buttons.last()->click();
            pagers.checkGoPager(goBefore, written);
        } else {
            pagers.pager->findChild<QPushButton *>(QStringLiteral("m_pBtnGotoPage"))->click();
            pagers.checkPager(pagerBefore, written);
        }
    }
    return 0;
}
