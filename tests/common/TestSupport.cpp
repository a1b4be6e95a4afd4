/*
 * Routes Qt's messages into one shared list while a WarningCollector lives, then puts the previous
 * handler back.
 */
#include "common/TestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QMutex>

namespace Tovalin {
namespace Test {

namespace {
// Qt calls the message handler on whichever thread logs, so every access to s_messages takes this
// lock.
QMutex s_mutex;
QStringList s_messages;

// What the offscreen platform plugin says about itself, not about our code.
bool isPlatformNoise(const QMessageLogContext &context, const QString &message)
{
    // Comparing six characters matches subcategories such as qt.qpa.window as well.
    if (context.category && qstrncmp(context.category, "qt.qpa", 6) == 0)
        return true;
    return message.contains(QLatin1String("This plugin does not support"));
}

void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg || isPlatformNoise(context, message))
        return;
    QMutexLocker locker(&s_mutex);
    s_messages.append(message);
}
} // namespace

QString sampleBundlePath()
{
    return QStringLiteral(TOVALIN_SAMPLE_BUNDLE);
}

WarningCollector::WarningCollector()
    : m_previous(qInstallMessageHandler(collect))
{
    // The list outlives each collector, so a new one starts by emptying it.
    clear();
}

WarningCollector::~WarningCollector()
{
    qInstallMessageHandler(m_previous);
}

QStringList WarningCollector::messages() const
{
    QMutexLocker locker(&s_mutex);
    return s_messages;
}

bool WarningCollector::contains(const QString &fragment) const
{
    // Searching a copy means the lock is not held during the loop.
    const QStringList all = messages();
    for (const QString &message : all) {
        if (message.contains(fragment))
            return true;
    }
    return false;
}

void WarningCollector::clear()
{
    QMutexLocker locker(&s_mutex);
    s_messages.clear();
}

} // namespace Test
} // namespace Tovalin
