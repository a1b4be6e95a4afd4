#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtMessageHandler>

namespace Tovalin {
namespace Test {

// Path of the sample theme bundle built with the tests.
QString sampleBundlePath();
#ifdef TOVALIN_TEST_DATA_DIR
// Path of a file below the calling test's source folder.
inline QString dataPath(const QString &relative)
{
    return QStringLiteral(TOVALIN_TEST_DATA_DIR "/") + relative;
}
#endif

// Collects every qWarning/qCritical while alive, so a test can assert on
// diagnostics (or on their absence) without printing them.
class WarningCollector
{
public:
    WarningCollector();
    ~WarningCollector();
    WarningCollector(const WarningCollector &) = delete;
    WarningCollector &operator=(const WarningCollector &) = delete;

    QStringList messages() const;
    bool contains(const QString &fragment) const;
    void clear();

private:
    QtMessageHandler m_previous;
};

} // namespace Test
} // namespace Tovalin
