#include "foundation/TemporaryDataManager.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtTest/QtTest>

#include <type_traits>

using namespace Tovalin;

namespace {

const QString kOrganization = QStringLiteral("_Vorn_TemporaryData_");
const char kChildArgument[] = "--set-value-and-exit";

QVariant storedValue(const QString &key)
{
    return QSettings(kOrganization, QString()).value(key);
}

} // namespace

static_assert(!std::is_copy_constructible<CTemporaryDataManager>::value, "the store must not be copied");
static_assert(!std::is_copy_assignable<CTemporaryDataManager>::value, "the store must not be copied");

class TestTemporaryStore : public QObject
{
    Q_OBJECT
private slots:
    void leftoversAreGoneAtFirstUse();
    void missingKeyGivesTheDefault_data();
    void missingKeyGivesTheDefault();
    void valuesComeBack_data();
    void valuesComeBack();
    void removeKey();
    void valuesAreGoneWhenTheProcessEnds();
};

// Runs first: nothing has touched the manager yet.
void TestTemporaryStore::leftoversAreGoneAtFirstUse()
{
    {
        QSettings settings(kOrganization, QString());
        settings.setValue("crashed/run", 17);
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
    }
    QCOMPARE(storedValue("crashed/run"), QVariant(17));

    CTemporaryDataManager &store = CTemporaryDataManager::Instance();
    QCOMPARE(&store, &CTemporaryDataManager::Instance());
    QVERIFY(!store.GetValue("crashed/run").isValid());
    QVERIFY(!storedValue("crashed/run").isValid());
}

void TestTemporaryStore::missingKeyGivesTheDefault_data()
{
    QTest::addColumn<QVariant>("defaultValue");
    QTest::newRow("invalid") << QVariant();
    QTest::newRow("number") << QVariant(5);
    QTest::newRow("text") << QVariant(QString("none"));
}

void TestTemporaryStore::missingKeyGivesTheDefault()
{
    QFETCH(QVariant, defaultValue);
    QCOMPARE(CTemporaryDataManager::Instance().GetValue("never/set", defaultValue), defaultValue);
}

void TestTemporaryStore::valuesComeBack_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("number") << "count" << QVariant(42);
    QTest::newRow("text in a group") << "window/title" << QVariant(QString("Camera 1"));
    QTest::newRow("list") << "ids" << QVariant(QStringList({"a", "b"}));
    QTest::newRow("rect") << "geometry" << QVariant(QRect(1, 2, 3, 4));
}

void TestTemporaryStore::valuesComeBack()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    CTemporaryDataManager &store = CTemporaryDataManager::Instance();
    store.SetValue(key, value);
    QCOMPARE(store.GetValue(key), value);
    QCOMPARE(storedValue(key), value);
}

void TestTemporaryStore::removeKey()
{
    CTemporaryDataManager &store = CTemporaryDataManager::Instance();
    store.SetValue("keep", 1);
    store.SetValue("group/a", 2);
    store.SetValue("group/b", 3);

    store.RemoveKey("missing");
    QCOMPARE(store.GetValue("keep"), QVariant(1));
    QCOMPARE(store.GetValue("group/a"), QVariant(2));

    store.RemoveKey("group/a");
    QVERIFY(!store.GetValue("group/a").isValid());
    QCOMPARE(store.GetValue("group/b"), QVariant(3));

    store.RemoveKey("group");
    QVERIFY(!store.GetValue("group/b").isValid());
    QCOMPARE(store.GetValue("keep"), QVariant(1));
}

// A second process shares the store; when it ends normally its manager wipes it.
void TestTemporaryStore::valuesAreGoneWhenTheProcessEnds()
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {kChildArgument});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QVERIFY(!storedValue("child/value").isValid());
    QVERIFY(!storedValue("keep").isValid());
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], kChildArgument) == 0) {
        CTemporaryDataManager::Instance().SetValue("child/value", 99);
        return storedValue("child/value") == QVariant(99) ? 0 : 1;
    }
    TestTemporaryStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_temporarystore.moc"
