// The Qt Designer plugin as Designer sees it: its metadata, the collection
// and its two entries, the widgets they create, and the real Designer
// loading it offscreen.
#include <QtCore/QJsonObject>
#include <QtCore/QPluginLoader>
#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>

namespace {

QDesignerCustomWidgetCollectionInterface *collection(QPluginLoader &loader)
{
    // instance() loads the library if that has not happened yet and gives null on failure. The
    // cast passes null on, so callers see a failed load as a null collection.
    return qobject_cast<QDesignerCustomWidgetCollectionInterface *>(loader.instance());
}

} // namespace

// Every test opens the plugin through its own loader, from the path in TOVALIN_DESIGNER_PLUGIN.
// The tests go from the metadata in the file to the live objects and end with a separate Designer
// process.
class TestDesignerPlugin : public QObject
{
    Q_OBJECT
private slots:
    void metadata()
    {
        QPluginLoader loader(QStringLiteral(TOVALIN_DESIGNER_PLUGIN));
        // The metadata is read from the file without running the plugin's code, so this test works
        // without calling load().
        const QJsonObject data = loader.metaData();
        QCOMPARE(data.value(QStringLiteral("IID")).toString(), QStringLiteral("QDesignerCustomWidgetCollectionInterface"));
        QCOMPARE(data.value(QStringLiteral("className")).toString(), QStringLiteral("TovalinPlugin"));
        // moc leaves an empty "MetaData" out: it reads as an empty object.
        QVERIFY(data.value(QStringLiteral("MetaData")).toObject().isEmpty());
        QCOMPARE(data.value(QStringLiteral("debug")).toBool(), false);
        // moc writes the major and minor version of the Qt it comes with.
        QCOMPARE(data.value(QStringLiteral("version")).toInt() & 0xffff00, QT_VERSION & 0xffff00);
    }

    void collectionCasts()
    {
        QPluginLoader loader(QStringLiteral(TOVALIN_DESIGNER_PLUGIN));
        // Loading explicitly first lets a failure print the loader's own error text.
        QVERIFY2(loader.load(), qPrintable(loader.errorString()));
        QObject *instance = loader.instance();
        QVERIFY(instance);
        QCOMPARE(instance->metaObject()->className(), "TovalinPlugin");
        QVERIFY(collection(loader));
        // qt_metacast answers to an interface's class name and to its identifier string as well as
        // to the plugin's own class.
        QVERIFY(instance->qt_metacast("QDesignerCustomWidgetCollectionInterface"));
        QVERIFY(instance->qt_metacast("org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface"));
        QVERIFY(instance->qt_metacast("TovalinPlugin"));
        // One instance per process, made again once deleted.
        QCOMPARE(loader.instance(), instance);
        // The QPointer turns null when the object is destroyed, which the raw pointer cannot show.
        QPointer<QObject> first = instance;
        delete instance;
        QVERIFY(!first);
        // Only existence is checked: the new object may lie at the old address, so comparing
        // pointers would prove nothing.
        QVERIFY(loader.instance());
    }

    void entries_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("include");
        QTest::addColumn<QString>("entryClass");
        // The index is the position in customWidgets(), so these rows fix the order of the entries
        // too; createdWidgets relies on the same order.
        QTest::newRow("push button first") << 0 << "Tovalin::CPushButton" << "Button/PushButton.h" << "CPushButtonPlugin";
        QTest::newRow("then the label") << 1 << "Tovalin::CLabel" << "Label/Label.h" << "CLabelPlugin";
    }

    void entries()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, include);
        QFETCH(QString, entryClass);
        QPluginLoader loader(QStringLiteral(TOVALIN_DESIGNER_PLUGIN));
        QDesignerCustomWidgetCollectionInterface *plugins = collection(loader);
        QVERIFY(plugins);
        const QList<QDesignerCustomWidgetInterface *> widgets = plugins->customWidgets();
        // The size is checked before at(index), which must not be called outside the list.
        QCOMPARE(widgets.size(), 2);
        QDesignerCustomWidgetInterface *entry = widgets.at(index);
        QCOMPARE(entry->name(), name);
        QCOMPARE(entry->group(), QStringLiteral("Gui Controls"));
        QCOMPARE(entry->includeFile(), include);
        QVERIFY(entry->toolTip().isEmpty() && entry->whatsThis().isEmpty() && entry->codeTemplate().isEmpty());
        QVERIFY(entry->icon().isNull());
        QVERIFY(!entry->isContainer());
        // Only the first letter changes, so Tovalin::CLabel gives the object name tovalin::CLabel,
        // with its namespace kept.
        QString objectName = name;
        objectName[0] = objectName.at(0).toLower();
        QCOMPARE(entry->domXml(), QStringLiteral("<ui language=\"c++\"><widget class=\"%1\" name=\"%2\"/></ui>")
                                      .arg(name, objectName));
        QVERIFY(!entry->isInitialized());
        // A second call must leave the entry initialized, and the null argument shows that it
        // needs no form editor for this.
        entry->initialize(nullptr);
        entry->initialize(nullptr);
        QVERIFY(entry->isInitialized());

        // The interface does not derive from QObject, so a dynamic_cast is needed to get across to
        // the entry's QObject side.
        auto *object = dynamic_cast<QObject *>(entry);
        QVERIFY(object);
        QCOMPARE(QString::fromLatin1(object->metaObject()->className()), entryClass);
        QVERIFY(object->qt_metacast("GuiPlugin"));
        // With the plugin object as their parent, the entries are deleted along with it; callers
        // must not delete them.
        QCOMPARE(object->parent(), loader.instance());
    }

    void createdWidgets()
    {
        QPluginLoader loader(QStringLiteral(TOVALIN_DESIGNER_PLUGIN));
        const QList<QDesignerCustomWidgetInterface *> widgets = collection(loader)->customWidgets();
        // A widget created without a parent belongs to the caller, so the scoped pointer deletes
        // it.
        QScopedPointer<QWidget> button(widgets.at(0)->createWidget(nullptr));
        QVERIFY(button && !button->parent());
        QCOMPARE(button->metaObject()->className(), "Tovalin::CPushButton");
        auto *clickable = qobject_cast<QAbstractButton *>(button.data());
        QVERIFY(clickable);
        QCOMPARE(clickable->text(), QStringLiteral("PushButton"));
        button->show();
        QVERIFY(QTest::qWaitForWindowExposed(button.data()));
        QSignalSpy clicked(clickable, &QAbstractButton::clicked);
        QTest::mouseClick(clickable, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);

        // This parent owns the label and deletes it on leaving the function, so the label needs no
        // cleanup of its own.
        QWidget parent;
        QWidget *label = widgets.at(1)->createWidget(&parent);
        QCOMPARE(label->parent(), &parent);
        QCOMPARE(label->metaObject()->className(), "Tovalin::CLabel");
        QCOMPARE(qobject_cast<QLabel *>(label)->text(), QStringLiteral("TextLabel"));
    }

    // The real Designer, offscreen, with our plugin on its plugin path.
    void designerLoadsThePlugin()
    {
        const QString designer = QStringLiteral(TOVALIN_DESIGNER_EXECUTABLE);
        // CMake stores a value ending in NOTFOUND when a search for a program fails, so that
        // counts as no Designer, just like an empty path.
        if (designer.isEmpty() || designer.endsWith(QLatin1String("NOTFOUND")))
            QSKIP("no Qt Designer to run (not installed, or a sanitizer build)");
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(TOVALIN_PLUGIN_ROOT));
        // This makes Qt log each plugin it looks at and loads. Without it, the text that the loop
        // below waits for would not appear.
        environment.insert(QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1"));
        process.setProcessEnvironment(environment);
        // Qt's debug output normally goes to standard error; merging the channels lets readAll
        // pick it up.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(designer, QStringList());
        QVERIFY2(process.waitForStarted(10000), qPrintable(process.errorString()));
        const QByteArray plugin = QByteArrayLiteral(TOVALIN_DESIGNER_PLUGIN);
        const QByteArray loaded = "loaded library \"" + plugin + '"';
        QByteArray log;
        QElapsedTimer timer;
        timer.start();
        // The loop ends on the wanted line, after 60 seconds, or when Designer exits. Each wait
        // lasts at most 500 ms, so all three conditions are looked at regularly.
        while (!log.contains(loaded) && timer.elapsed() < 60000 && process.state() == QProcess::Running) {
            process.waitForReadyRead(500);
            log += process.readAll();
        }
        // Designer would go on running with its window open, so it is killed. What it wrote up to
        // then is still read before the log is judged.
        process.kill();
        process.waitForFinished(10000);
        log += process.readAll();
        QVERIFY2(log.contains(loaded), log.right(4000).constData());
        // Only lines naming this plugin are judged, so trouble with other plugins does not fail
        // the test. The fragment "rror" matches both "Error" and "error".
        for (const QByteArray &line : log.split('\n')) {
            if (line.contains(plugin))
                QVERIFY2(!line.contains("fail") && !line.contains("rror"), line.constData());
        }
    }
};

QTEST_MAIN(TestDesignerPlugin)
#include "tst_plugin.moc"
