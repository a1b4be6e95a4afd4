// Layout descriptions from outside: as a file read after a valid one, as a
// text for a custom split type and for a single description, and as the
// layout editor's file, loaded, edited by mouse and saved. No crash, hang
// or runaway allocation; malformed XML changes nothing already held; what
// parses keeps its window counts and stretches through a save and a load.
#include "FuzzSupport.h"

#include "videolayout/ConfigurableLayoutWidget.h"
#include "videolayout/GenericDS.h"
#include "videolayout/LayoutElementConfig.h"
#include "videolayout/LayoutElementConfigTable.h"
#include "videolayout/WidgetLayoutMgr.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <cstdint>

using namespace Tovalin;
using Fuzz::check;
using SplitType = struSplitTypeData::SplitType;

namespace {

// The input bytes are written beside a fixed valid file and pass through three stages:
// checkManager loads both files and also takes the bytes as text, checkRoundTrip saves and reloads
// the file, and checkEditor edits it with mouse events. Separate CGenericDS probes parse the same
// data first and decide which outcome each check expects. The editor, windows and temporary
// directory live in one fixture shared by all inputs. checkEditor comes last because it saves,
// while the earlier stages need the file as written.
constexpr size_t kMaxInput = 16 * 1024;

// One layout of type 2 with four cells in a 2 by 2 grid. checkManager relies on that type and
// count, so change them together. The content is plain ASCII, which reads the same under the
// declared encoding.
const QByteArray kValid = "<?xml version=\"1.0\" encoding=\"GB2312\"?><Layouts>"
    "<ElementConfig><Name>four</Name><Type>2</Type><WndSize>4</WndSize><RowStretch>1,1</RowStretch>"
    "<ColumnStretch>1,1</ColumnStretch><ElementItems>"
    "<I type=\"QWidget\" id=\"0\" row=\"0\" column=\"0\" rowSpan=\"1\" columnSpan=\"1\"/>"
    "<I type=\"QWidget\" id=\"1\" row=\"0\" column=\"1\" rowSpan=\"1\" columnSpan=\"1\"/>"
    "<I type=\"QWidget\" id=\"2\" row=\"1\" column=\"0\" rowSpan=\"1\" columnSpan=\"1\"/>"
    "<I type=\"QWidget\" id=\"3\" row=\"1\" column=\"1\" rowSpan=\"1\" columnSpan=\"1\"/>"
    "</ElementItems></ElementConfig></Layouts>";

// Costly objects built once and reused. The container owns the sixteen windows as their parent;
// the list only refers to them.
struct Fixture
{
    Fixture()
    {
        container.resize(320, 240);
        for (int i = 0; i < 16; ++i)
            windows << new QWidget(&container);
        // checkEditor takes its mouse positions modulo 242 and 182, so this size keeps them inside
        // the widget.
        editor.resize(242, 182);
    }
    QTemporaryDir dir;
    QWidget container;
    QList<QWidget *> windows;
    CConfigurableLayoutWidget editor;
};

Fixture &fixture()
{
    // Built on the first call, when LLVMFuzzerInitialize has already made the QApplication that
    // widgets need; a global object would be constructed too early.
    static Fixture *f = new Fixture;
    return *f;
}

// Truncate drops the tail of a longer earlier input. A partial write counts as failure, and the
// file closes on return, so the readers see all the bytes.
bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Turns a stretch list into numbers so that only values are compared: "1,01" equals "1,1". A part
// that is no number becomes 0, and an empty text gives a single 0.
QVector<int> stretches(const QString &text)
{
    QVector<int> values;
    for (const QString &part : text.split(QLatin1Char(',')))
        values << part.toInt();
    return values;
}

// Every description of the file, parsed, written and read again, keeps its
// window count and stretches.
void checkRoundTrip(const QString &path, const QString &copy)
{
    CGenericDS document;
    if (!document.LoadXML(path) || document.IsNull())
        return;
    CLayoutElementConfigTable before;
    before.ReadAll(document);
    // A document no reader would take back is refused, nothing written.
    if (!document.SaveXML(copy))
        return;
    CGenericDS again;
    check(again.LoadXML(copy) && !again.IsNull(), "a saved document parses");
    CLayoutElementConfigTable after;
    after.ReadAll(again);
    // Must precede the loop, which uses the result of Find without a null test and so needs each
    // type to be present after the reload.
    check(before.SplitTypes() == after.SplitTypes(), "the same split types after a save");
    for (const CLayoutElementConfig *config : before.Configs()) {
        const CLayoutElementConfig *other = after.Find(config->GetLayoutSplitType());
        check(other->GetLayoutWndCount() == config->GetLayoutWndCount(), "window count kept");
        check(stretches(other->GetLayoutRowstretch()) == stretches(config->GetLayoutRowstretch()), "row stretch kept");
        check(stretches(other->GetLayoutColumnstretch()) == stretches(config->GetLayoutColumnstretch()),
              "column stretch kept");
        check(other->Size() == config->Size(), "cells kept");
    }
}

void checkManager(Fixture &f, const QString &valid, const QString &outside, const QString &text)
{
    CGenericDS probe;
    // Parsed independently of the manager, to know whether the outside file may replace the valid
    // descriptions.
    const bool fileParses = probe.LoadXML(outside) && !probe.IsNull();
    CLayoutElementConfigTable fromOutside;
    fromOutside.ReadAll(probe);

    CWidgetLayoutMgr mgr;
    // Expected to succeed even when the outside file is malformed, since the valid one comes
    // first.
    check(mgr.Init(QStringList{valid, outside}, &f.container, f.windows, SplitType(2)),
          "a readable file after a valid one loads");
    // A file that parses may describe type 2 itself, so these expectations hold only when it does
    // not.
    if (!fileParses) {
        check(mgr.GetWndCountByType(SplitType(2)) == 4, "the valid descriptions stay");
        check(mgr.GetSplitType() == SplitType(2), "the valid layout shows");
    }
    // Every description of the outside file laid out, hostile cells and all.
    int shown = 0;
    // At most six types are laid out, which bounds the time spent on a file with very many
    // descriptions.
    for (SplitType type : fromOutside.SplitTypes()) {
        if (shown++ == 6)
            break;
        mgr.ReDisplay(type);
        QWidget *first = mgr.GetWidget(0);
        for (int direction = 0; direction < 4; ++direction)
            mgr.GetWidget(first, CWidgetLayoutMgr::Direction(direction));
        mgr.GetVirtualWndCountByType(type);
    }

    // As a custom layout's text.
    const SplitType before = mgr.GetSplitType();
    // Taken after the loop above, whose ReDisplay calls change the layout that a refused text must
    // leave in place.
    const QString xmlBefore = mgr.GetXml();
    CGenericDS textProbe;
    const bool textParses = textProbe.PhaseXml(text);
    const bool shownCustom = mgr.ReDisplay(SplitType(203), text);
    // An empty text does not parse either, but no claim is made about how ReDisplay answers it.
    if (!textParses && !text.isEmpty()) {
        check(!shownCustom, "a text that does not parse is refused");
        check(mgr.GetSplitType() == before && mgr.GetXml() == xmlBefore, "a refused text changes nothing");
    }
    mgr.ShowMaximized(0);
    mgr.ShowNormal();

    CLayoutElementConfig single;
    const bool read = mgr.GetSingleLayoutElementByXml(single, text);
    // Here an empty text is included: a failed read must leave the new config without cells.
    if (!textParses)
        check(!read && single.Size() == 0, "nothing read from a text that does not parse");
}

void checkEditor(Fixture &f, const QString &path, const uint8_t *data, size_t size)
{
    CConfigurableLayoutWidget &editor = f.editor;
    if (!editor.Init(path))
        return;
    QVector<LayoutConfigStruct> configs;
    editor.GetLayoutConfigs(configs);
    // Wraps around the input, so short data still yields all parameters: with three bytes, byte(4)
    // reads data[1]. Empty input gives 0 and avoids a division by zero.
    const auto byte = [&](size_t i) { return size ? int(data[i % size]) : 0; };
    for (int i = 0; i < configs.size() && i < 3; ++i) {
        editor.LoadLayoutElementConfig(configs.at(i).splitType);
        // An odd byte resizes the grid, with both arguments between 1 and 9.
        if (byte(i) & 1)
            editor.SetParam(1 + byte(i + 1) % 9, 1 + byte(i + 2) % 9);
        const QPoint from(byte(i + 3) % 242, byte(i + 4) % 182);
        const QPoint to(byte(i + 5) % 242, byte(i + 6) % 182);
        QMouseEvent press(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent move(QEvent::MouseMove, to, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // The release names the left button but reports no button as still held, as Qt does for a
        // real one.
        QMouseEvent release(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&editor, &press);
        QApplication::sendEvent(&editor, &move);
        QApplication::sendEvent(&editor, &release);
        if (byte(i + 7) & 1)
            editor.MoveBack();
        // Renders the widget into a pixmap, so the painting code runs on the edited layout too.
        editor.grab();
        editor.Save();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives for the whole run; the widgets need it.
    new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Larger inputs are skipped rather than cut, so the file always holds exactly the bytes given.
    if (size > kMaxInput)
        return 0;
    Fixture &f = fixture();
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const QString valid = f.dir.filePath(QStringLiteral("valid.xml"));
    const QString outside = f.dir.filePath(QStringLiteral("outside.xml"));
    const QString copy = f.dir.filePath(QStringLiteral("copy.xml"));
    check(write(valid, kValid) && write(outside, bytes), "the inputs are written");

    checkManager(f, valid, outside, QString::fromUtf8(bytes));
    checkRoundTrip(outside, copy);
    checkEditor(f, outside, data, size);
    return 0;
}
