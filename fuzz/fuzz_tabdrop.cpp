// Arbitrary drag data dropped on a tab bar, as another window or process may
// send it: any properties, any image data, any drop point. Invariants: no
// crash, a drop adds at most one tab, and the current index is a tab or -1.
#include "fuzz/FuzzSupport.h"
#include "navigation/TabScene.h"
#include "navigation/TabView.h"

#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>

#include <cstdint>

using namespace Tovalin;

namespace {

constexpr int kMaxDrops = 16;

struct Reader
{
    const uint8_t *data;
    size_t size;
    size_t at = 0;

    bool atEnd() const { return at >= size; }
    uint8_t byte() { return at < size ? data[at++] : 0; }
    int number()
    {
        int value = 0;
        for (int i = 0; i < 4; ++i)
            value = (value << 8) | byte();
        return value;
    }
    // Bytes up to a zero byte, at most 24.
    QString text()
    {
        const size_t start = at;
        while (at < size && data[at] != 0 && at - start < 24)
            ++at;
        const QString value = QString::fromUtf8(reinterpret_cast<const char *>(data + start), int(at - start));
        if (at < size)
            ++at;
        return value;
    }
    QVariant value()
    {
        switch (byte() % 5) {
        case 0:
            return QVariant();
        case 1:
            return number();
        case 2:
            return text();
        case 3:
            return QVariant::fromValue(QIcon(QPixmap(1 + byte() % 8, 1 + byte() % 8)));
        default:
            return QByteArray(text().toUtf8());
        }
    }
};

QMimeData *dragData(Reader &in)
{
    auto *data = new QMimeData;
    static const char *const kNames[] = {"TabItemText", "TabItemData", "TabItemIndex", "TabItemTips"};
    const uint8_t present = in.byte();
    for (int i = 0; i < 4; ++i) {
        if (present & (1 << i))
            data->setProperty(kNames[i], in.value());
    }
    if (present & 0x10)
        data->setImageData(in.value());
    if (present & 0x20)
        data->setText(in.text());
    return data;
}

void checkScene(const CTabScene &scene)
{
    Fuzz::check(scene.CurrentIndex() >= -1 && scene.CurrentIndex() < scene.Count(), "current index past the tabs");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives for the whole run; the bar needs it.
    new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    Reader in{bytes, size};
    CTabScene scene;
    CTabView view(&scene);
    for (int i = 0; i < 1 + in.byte() % 6; ++i)
        scene.InsertTab(i, QStringLiteral("Tab %1").arg(i));
    view.resize(200 + in.byte(), 41);
    view.show();
    QWidget *viewport = view.viewport();

    for (int drop = 0; drop < kMaxDrops && !in.atEnd(); ++drop) {
        QMimeData *data = dragData(in);
        const QPoint pos(in.byte() % (viewport->width() + 20) - 10, in.byte() % 60 - 10);
        const int before = scene.Count();
        // As a windowing system delivers a drag: enter, a move, then the drop
        // (or a leave) depending on what the bar accepted.
        QDragEnterEvent enter(pos, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(pos, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        if (enter.isAccepted() && move.isAccepted() && (in.byte() & 1)) {
            QDropEvent dropEvent(pos, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &dropEvent);
        } else {
            QDragLeaveEvent leave;
            QApplication::sendEvent(viewport, &leave);
        }
        Fuzz::check(scene.Count() <= before + 1, "one drop added several tabs");
        checkScene(scene);
        delete data;
        if (in.byte() % 4 == 0 && scene.Count() > 0)
            scene.SetCurrentIndex(in.byte() % scene.Count());
        QApplication::processEvents();
    }
    return 0;
}
