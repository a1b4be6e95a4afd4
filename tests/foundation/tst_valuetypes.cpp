#include "foundation/DataObjectMapper.h"
#include "foundation/Dir.h"
#include "foundation/DragFiles.h"
#include "foundation/Event.h"
#include "foundation/File.h"
#include "foundation/FileDragFilter.h"
#include "foundation/MultiPairData.h"
#include "foundation/Point.h"

#include <QtCore/QMimeData>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QDropEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>

#include <sys/stat.h>

using namespace Tovalin;

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Switches the current directory for one test.
class CurrentDirScope
{
public:
    explicit CurrentDirScope(const QString &path)
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(path);
    }
    ~CurrentDirScope() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};

class UmaskScope
{
public:
    explicit UmaskScope(mode_t mask)
        : m_previous(::umask(mask))
    {
    }
    ~UmaskScope() { ::umask(m_previous); }

private:
    mode_t m_previous;
};

} // namespace

class TestValueTypes : public QObject
{
    Q_OBJECT
private slots:
    void pairData();
    void insertReplacesAndRemoves();
    void keysCompareAsVariants();
    void multiPairDataTravelsInAVariant();

    void mapperPushesValues();
    void mapperDropsDestroyedObjects();
    void mapperRemovalAndMove();

    void pointSigns_data();
    void pointSigns();
    void userEvent();

    void readAllTakesBytesAsLatin1();
    void readAllOfSeveralFiles();
    void readAllReportsMissingFile();
    void mkDirIsNeverWorldWritable_data();
    void mkDirIsNeverWorldWritable();
    void mkDirAndMkPathOfExistingFolder();

    void dragFiles();
    void dropFilter();
};

void TestValueTypes::pairData()
{
    CPairData empty;
    QVERIFY(!empty.GetFirst().isValid());
    QVERIFY(!empty.GetSecond().isValid());

    CPairData pair(1, QString("a"));
    CPairData same(1, QString("a"));
    QVERIFY(pair == same);
    same.SetSecond(QString("b"));
    QVERIFY(pair != same);
    same.SetFirst(2);
    QCOMPARE(same.GetFirst(), QVariant(2));
    QCOMPARE(same.GetSecond(), QVariant(QString("b")));
}

void TestValueTypes::insertReplacesAndRemoves()
{
    CMultiPairData data;
    data.InsertPairData(1, QString("a"));
    data.InsertPairData(1, QString("b"));
    QCOMPARE(data.GetPairDataList().size(), 1);
    QCOMPARE(data.GetPairData(1), QVariant(QString("b")));

    data.InsertPairData(1, QVariant());
    QVERIFY(data.GetPairDataList().isEmpty());
    QVERIFY(!data.GetPairData(1).isValid());

    data.InsertPairData(2, QVariant());
    QCOMPARE(data.GetPairDataList().size(), 1);
    QVERIFY(!data.GetPairData(2).isValid());

    data.InsertPairData(3, 30);
    data.RemovePairData(2);
    data.RemovePairData(99);
    QCOMPARE(data.GetPairDataList(), QVector<CPairData>({CPairData(3, 30)}));

    CMultiPairData copy = data;
    copy.InsertPairData(3, 31);
    QCOMPARE(data.GetPairData(3), QVariant(30));
    QCOMPARE(copy.GetPairData(3), QVariant(31));
}

void TestValueTypes::keysCompareAsVariants()
{
    CMultiPairData data;
    data.InsertPairData(1, QString("one"));
    QCOMPARE(data.GetPairData(QString("1")), QVariant(QString("one")));
    data.InsertPairData(QString("1"), QString("uno"));
    QCOMPARE(data.GetPairDataList().size(), 1);
    QCOMPARE(data.GetPairData(1), QVariant(QString("uno")));
}

void TestValueTypes::multiPairDataTravelsInAVariant()
{
    CMultiPairData choice;
    choice.InsertPairData(0, QString("text"));
    choice.InsertPairData(368, 42);
    const QVariant stored = QVariant::fromValue(QList<CMultiPairData>() << choice);
    const auto list = stored.value<QList<CMultiPairData>>();
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().GetPairData(368), QVariant(42));
}

void TestValueTypes::mapperPushesValues()
{
    CDataObjectMapper mapper;
    QLabel first;
    mapper.AddMapping(5, "text", &first);
    QCOMPARE(first.text(), QString());
    QVERIFY(!mapper.GetMappedValue(5).isValid());

    QVERIFY(mapper.SetMappedValue(5, QString("x")));
    QCOMPARE(first.text(), QString("x"));
    QCOMPARE(mapper.GetMappedValue(5), QVariant(QString("x")));

    QLabel later;
    mapper.AddMapping(5, "toolTip", &later); // the mapping keeps its own name
    QCOMPARE(later.text(), QString("x"));
    QVERIFY(later.toolTip().isEmpty());
    mapper.AddMapping(5, "text", &later);
    QCOMPARE(mapper.GetMappedObjects(5).size(), 2);
    mapper.AddMapping(5, "text", nullptr);
    QCOMPARE(mapper.GetMappedObjects(5).size(), 2);

    QVERIFY(!mapper.SetMappedValue(6, QString("y")));
    QVERIFY(!mapper.GetMappedValue(6).isValid());
}

void TestValueTypes::mapperDropsDestroyedObjects()
{
    CDataObjectMapper mapper;
    auto *first = new QLabel;
    QLabel second;
    mapper.AddMapping(5, "text", first);
    mapper.AddMapping(5, "text", &second);
    delete first;
    QCOMPARE(mapper.GetMappedObjects(5).size(), 2);
    QVERIFY(mapper.GetMappedObjects(5).first().isNull());

    QVERIFY(mapper.SetMappedValue(5, QString("z")));
    QCOMPARE(mapper.GetMappedObjects(5).size(), 1);
    QCOMPARE(second.text(), QString("z"));
}

void TestValueTypes::mapperRemovalAndMove()
{
    CDataObjectMapper mapper;
    QObject a;
    QObject b;
    mapper.AddMapping(1, "value", &a);
    mapper.AddMapping(1, "value", &b);
    mapper.AddMapping(2, "value", &a);

    mapper.RemoveMapping(&a);
    QCOMPARE(mapper.GetMappedObjects(1).size(), 1);
    QCOMPARE(mapper.GetMappedObjects(2).size(), 0);
    mapper.RemoveMapping(1, &b);
    QCOMPARE(mapper.GetMappedObjects(1).size(), 0);
    mapper.RemoveMapping(1, nullptr);
    mapper.RemoveMapping(static_cast<QObject *>(nullptr));

    QVERIFY(mapper.SetMappedValue(2, 7));
    mapper.AddMapping(2, "value", &b);
    QCOMPARE(b.property("value"), QVariant(7));
    mapper.ClearAllMappingObjects();
    QVERIFY(mapper.GetMappedObjects(2).isEmpty());
    QCOMPARE(mapper.GetMappedValue(2), QVariant(7));

    CDataObjectMapper moved(std::move(mapper));
    QCOMPARE(moved.GetMappedValue(2), QVariant(7));
    QVERIFY(!mapper.SetMappedValue(2, 8));
    CDataObjectMapper copy = moved;
    moved.RemoveMapping(2u);
    QVERIFY(!moved.SetMappedValue(2, 8));
    QVERIFY(copy.SetMappedValue(2, 8));
    copy.ClearAllMapping();
    QVERIFY(!copy.SetMappedValue(1, 8));
}

void TestValueTypes::pointSigns_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("minus");
    QTest::addColumn<bool>("plus");

    QTest::newRow("origin") << 0 << 0 << false << false;
    QTest::newRow("zero x") << 0 << 5 << false << false;
    QTest::newRow("both negative") << -1 << -1 << true << false;
    QTest::newRow("one negative") << -1 << 3 << false << false;
    QTest::newRow("both positive") << 1 << 1 << false << true;
}

void TestValueTypes::pointSigns()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, minus);
    QFETCH(bool, plus);
    CPoint point;
    point = QPoint(x, y);
    QCOMPARE(point.x, x);
    QCOMPARE(point.y, y);
    QCOMPARE(point.IsMinusPoint(), minus);
    QCOMPARE(point.IsPlusPoint(), plus);
    QCOMPARE(CPoint(x, y).IsPlusPoint(), plus);
}

void TestValueTypes::userEvent()
{
    CEvent event;
    QCOMPARE(event.type(), QEvent::User);
    CEvent copy(event);
    QCOMPARE(copy.type(), QEvent::Type(1000));
}

void TestValueTypes::readAllTakesBytesAsLatin1()
{
    QTemporaryDir dir;
    const QByteArray chinese = QByteArray("\xE4\xB8\xAD");
    writeFile(dir.filePath("utf8.txt"), chinese);
    QCOMPARE(CFile::ReadAll(dir.filePath("utf8.txt")), QString::fromLatin1(chinese));
    QCOMPARE(CFile::ReadAll(dir.filePath("utf8.txt")).size(), 3);

    writeFile(dir.filePath("zero.txt"), QByteArray("ab\0cd", 5));
    QCOMPARE(CFile::ReadAll(dir.filePath("zero.txt")), QString("ab"));
}

void TestValueTypes::readAllOfSeveralFiles()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("qss"));
    writeFile(dir.filePath("qss/a"), "A{}");
    writeFile(dir.filePath("qss/b"), "B{}");
    CurrentDirScope scope(dir.path());
    QCOMPARE(CFile::ReadAll({"a", "b"}, "qss"), QString("A{}B{}"));
    QCOMPARE(CFile::ReadAll({"b", "a"}, "qss/"), QString("B{}A{}"));
    QCOMPARE(CFile::ReadAll({"qss/a"}, ""), QString("A{}"));
}

void TestValueTypes::readAllReportsMissingFile()
{
    QTemporaryDir dir;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Unable to open .*missing\\.txt: .+"));
    QCOMPARE(CFile::ReadAll(dir.filePath("missing.txt")), QString());
}

void TestValueTypes::mkDirIsNeverWorldWritable_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("expected");

    const int owner = int(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser
                          | QFile::WriteUser | QFile::ExeUser);
    const int groupRead = int(QFile::ReadGroup | QFile::ExeGroup);
    const int otherRead = int(QFile::ReadOther | QFile::ExeOther);
    QTest::newRow("umask 022") << 022 << (owner | groupRead | otherRead);
    QTest::newRow("umask 077") << 077 << owner;
    QTest::newRow("umask 000") << 0 << (owner | groupRead | int(QFile::WriteGroup) | otherRead);
}

void TestValueTypes::mkDirIsNeverWorldWritable()
{
    QFETCH(int, mask);
    QFETCH(int, expected);
    QTemporaryDir dir;
    CurrentDirScope scope(dir.path());
    UmaskScope umaskScope(mode_t(mask & 0777));
    QVERIFY(CDir::MkDir("made"));
    QCOMPARE(int(QFile::permissions(dir.filePath("made"))), expected);
}

void TestValueTypes::mkDirAndMkPathOfExistingFolder()
{
    QTemporaryDir dir;
    CurrentDirScope scope(dir.path());
    QVERIFY(CDir::MkDir("a"));
    QVERIFY(!CDir::MkDir("a"));
    QVERIFY(CDir::MkPath("a"));
    QVERIFY(!CDir::MkDir("x/y"));
    QVERIFY(CDir::MkPath("x/y"));
    QVERIFY(QFileInfo(dir.filePath("x/y")).isDir());
}

void TestValueTypes::dragFiles()
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/tmp/a.png"), QUrl("https://example.org/b.png"),
                  QUrl::fromLocalFile("/tmp/c d.png")});
    QCOMPARE(GetDragFiles(&data), QStringList({"/tmp/a.png", "/tmp/c d.png"}));
    QVERIFY(GetDragFiles(nullptr).isEmpty());
}

void TestValueTypes::dropFilter()
{
    QWidget target;
    target.setAcceptDrops(true);
    CFileDragFilter filter;
    target.installEventFilter(&filter);
    QSignalSpy dropped(&filter, &CFileDragFilter::SignalDragFileList);

    QMimeData link;
    link.setUrls({QUrl("https://example.org/page")});
    QDragEnterEvent refused(QPoint(1, 1), Qt::CopyAction, &link, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &refused);
    QVERIFY(!refused.isAccepted());

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/tmp/a.png"), QUrl::fromLocalFile("/tmp/b.png")});
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &enter);
    QVERIFY(enter.isAccepted());
    QCOMPARE(enter.dropAction(), Qt::CopyAction);

    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped.first().first().toStringList(), QStringList({"/tmp/a.png", "/tmp/b.png"}));
}

QTEST_MAIN(TestValueTypes)
#include "tst_valuetypes.moc"
