// The property-sheet reader on arbitrary text: no crash or hang, entries
// outside the class block never land, and sizes are never written.
#include "foundation/PropertyStyleSheet.h"
#include "foundation/ShadowProperty.h"
#include "foundation/TableProperty.h"

#include <QtCore/QMetaProperty>
#include <QtWidgets/QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace Tovalin;

namespace {

// Each input is applied three times to new CTableProperty and CShadowProperty objects: as it
// stands, then wrapped as the body of either class block, because random bytes seldom spell a
// block name. The results are read back from the objects, partly through Qt's property system, and
// a broken rule aborts the run.
void check(bool condition, const char *what)
{
    if (condition)
        return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

bool atStartingValues(const QObject &object)
{
    const QMetaObject *mo = object.metaObject();
    // Starting at propertyOffset skips inherited properties such as objectName.
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        const QVariant value = mo->property(i).read(&object);
        switch (value.userType()) {
        case QMetaType::QColor:
            if (value.value<QColor>().isValid())
                return false;
            break;
        case QMetaType::QString:
            if (!value.toString().isEmpty())
                return false;
            break;
        case QMetaType::QSize:
            // QSize(-1, -1) is what a default-constructed QSize holds.
            if (value.toSize() != QSize(-1, -1))
                return false;
            break;
        default:
            if (value.toInt() != 0)
                return false;
        }
    }
    return true;
}

void applyTo(const QString &text)
{
    CTableProperty table;
    ApplyPropertyStyleSheet(text, &table);
    // The name may stand anywhere in the text, even outside a proper block; the check is then
    // skipped, since a change may be legitimate.
    if (!text.contains(QLatin1String("Tovalin--CTableProperty")))
        check(atStartingValues(table), "a text without the class block changes nothing");

    // Checked for each text, including one wrapped in this class's own block.
    CShadowProperty shadow;
    ApplyPropertyStyleSheet(text, &shadow);
    check(shadow.m_shadow1TopOffset == QSize(-1, -1) && shadow.m_shadow2BottomOffset == QSize(-1, -1),
          "sizes are never written");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives for the whole run; the widgets above need it.
    new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    applyTo(text);
    // The same text as the body of each class block.
    applyTo(QStringLiteral("Tovalin--CTableProperty {") + text + QLatin1Char('}'));
    // A closing brace inside the text ends the block early, so what follows it is read as lying
    // outside.
    applyTo(QStringLiteral("Tovalin--CShadowProperty {") + text + QLatin1Char('}'));
    return 0;
}
