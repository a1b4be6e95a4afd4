// The gallery is where a host developer meets the library first: every
// exported widget, item delegate and graphics item class of the library must
// appear on some page, as an object a page (or a pop-up it opens) creates.
// The classes come from the headers: the library's own, and Qt's installed
// ones for the Qt classes they derive from, so a new exported class joins the
// list without anyone adding it here.
#include "GalleryPage.h"
#include "GalleryWindow.h"
#include "PopupWriter.h"
#include "common/TestSupport.h"

#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QLibraryInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsItem>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QGraphicsView>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {

// Classes that exist only to be derived from: no host shows one alone.
const QHash<QString, QString> &exemptions()
{
    static const QHash<QString, QString> reasons{
        {QStringLiteral("CAbstractLineEdit"), QStringLiteral("the base of the search and drop-down lines")},
        {QStringLiteral("CAbstractNestView"), QStringLiteral("the base of the nested (frozen) views")},
        {QStringLiteral("CChartView"), QStringLiteral("abstract: the single and multi-channel charts fill its style")},
        {QStringLiteral("CFancyContainerWidget"), QStringLiteral("the base of the fading message")},
        {QStringLiteral("CFancyTitle"), QStringLiteral("the base of the title bar")},
        {QStringLiteral("CPicBaseLabel"), QStringLiteral("the base of the picture labels")},
        // Not a base, but the desktop itself: no page can hold it.
        {QStringLiteral("CDesktopWidget"), QStringLiteral("a stand-in for the desktop")},
    };
    return reasons;
}

// The class of an object as C++ knows it, without the namespace: classes
// without a meta-object of their own show their real name here too.
QString dynamicClass(const std::type_info &type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                 std::free);
    QString text = QString::fromLatin1(status == 0 ? name.get() : type.name());
    text.remove(QStringLiteral("Tovalin::"));
    return text;
}

// Every class declared in the headers under root, with its direct bases.
void readDeclarations(const QString &root, const QRegularExpression &declaration, QDirIterator::IteratorFlags flags,
                      QHash<QString, QStringList> &bases, QSet<QString> *exported)
{
    QDirIterator it(root, {QStringLiteral("*.h")}, QDir::Files, flags);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(QLatin1String("/build")) || path.contains(QLatin1String("/tests/")))
            continue;
        QFile header(path);
        if (header.size() > 2000000 || !header.open(QIODevice::ReadOnly))
            continue;
        auto match = declaration.globalMatch(QString::fromUtf8(header.readAll()));
        while (match.hasNext()) {
            const QRegularExpressionMatch m = match.next();
            const QString name = m.captured(2);
            QStringList parents;
            for (QString base : m.captured(3).split(QLatin1Char(','))) {
                base.remove(QRegularExpression(QStringLiteral("\\b(public|protected|private|virtual)\\b")));
                base.remove(QRegularExpression(QStringLiteral("<.*")));
                base = base.trimmed().remove(QStringLiteral("Tovalin::"));
                if (!base.isEmpty())
                    parents << base;
            }
            bases[name] << parents;
            if (exported && !m.captured(1).isEmpty())
                exported->insert(name);
        }
    }
}

bool derivesFrom(const QString &name, const QSet<QString> &roots, const QHash<QString, QStringList> &bases,
                 int depth = 0)
{
    if (roots.contains(name))
        return true;
    if (depth > 32)
        return false;
    for (const QString &base : bases.value(name)) {
        if (derivesFrom(base, roots, bases, depth + 1))
            return true;
    }
    return false;
}

} // namespace

class TestGalleryCompleteness : public QObject
{
    Q_OBJECT
private slots:
    void everyWidgetDelegateAndItemClassIsOnAPage()
    {
        const QStringList classes = libraryClasses();
        QVERIFY2(classes.size() > 100, qPrintable(QString::number(classes.size())));

        Gallery::GalleryWindow window(Tovalin::Test::sampleBundlePath());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSet<QString> used;
        for (int i = 0; i < window.pageCount(); ++i) {
            window.showPage(i);
            QApplication::processEvents();
            collect(window.page(i), used);
            for (const Gallery::PagePopup &popup : Gallery::pagePopups(window.page(i)))
                Gallery::shootPopup(popup, &window, [&used](QWidget *opened) { collect(opened, used); });
        }
        // And whatever else the pages made: windows kept for later, the
        // hidden widgets that carry a family's theme values.
        for (QWidget *widget : QApplication::allWidgets())
            used.insert(dynamicClass(typeid(*widget)));

        QStringList missing;
        for (const QString &name : classes) {
            if (!used.contains(name) && !exemptions().contains(name))
                missing << name;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no page uses:\n") + missing.join(QLatin1Char('\n'))));

        // An exemption that a page uses, or that is no longer a widget,
        // delegate or item class of the library, has to leave the list.
        QStringList stale;
        for (auto it = exemptions().cbegin(); it != exemptions().cend(); ++it) {
            if (used.contains(it.key()) || !classes.contains(it.key()))
                stale << it.key();
        }
        QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("exempt but used or gone:\n") + stale.join(QLatin1Char('\n'))));
    }

private:
    // The library's exported subclasses of QWidget, QAbstractItemDelegate and QGraphicsItem.
    static QStringList libraryClasses()
    {
        QHash<QString, QStringList> bases;
        QSet<QString> exported;
        const QRegularExpression library(
            QStringLiteral("\\bclass\\s+(TOVALIN_EXPORT\\s+)?([A-Za-z_][A-Za-z0-9_]*)\\s*(?:final\\s*)?:\\s*([^{;]*)\\{"));
        const QString root = QStringLiteral(TOVALIN_SOURCE_DIR);
        for (const QString &folder : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            static const QSet<QString> notLibrary{QStringLiteral("tests"), QStringLiteral("gallery"),
                                                  QStringLiteral("bench"), QStringLiteral("fuzz"),
                                                  QStringLiteral("designer"), QStringLiteral("resources"),
                                                  QStringLiteral("scripts"), QStringLiteral("cmake")};
            if (!notLibrary.contains(folder) && !folder.startsWith(QLatin1String("build")))
                readDeclarations(root + QLatin1Char('/') + folder, library, QDirIterator::Subdirectories, bases,
                                 &exported);
        }
        // Qt's own classes as its installed headers declare them.
        const QRegularExpression qt(
            QStringLiteral("\\bclass\\s+(Q_[A-Z]+_EXPORT\\s+)?(Q[A-Za-z0-9_]*)\\s*:\\s*([^{;]*)\\{"));
        const QString qtHeaders = QLibraryInfo::location(QLibraryInfo::HeadersPath);
        for (const char *module : {"QtWidgets", "QtSvg", "QtPrintSupport", "QtGui", "QtCore"})
            readDeclarations(qtHeaders + QLatin1Char('/') + QLatin1String(module), qt, QDirIterator::NoIteratorFlags,
                             bases, nullptr);

        const QSet<QString> roots{QStringLiteral("QWidget"), QStringLiteral("QAbstractItemDelegate"),
                                  QStringLiteral("QGraphicsItem")};
        QStringList classes;
        for (const QString &name : qAsConst(exported)) {
            if (derivesFrom(name, roots, bases))
                classes << name;
        }
        classes.sort();
        return classes;
    }

    // The classes of root, its children, the delegates of its views and the
    // items of its scenes.
    static void collect(QWidget *root, QSet<QString> &used)
    {
        QList<QObject *> objects = root->findChildren<QObject *>();
        objects.prepend(root);
        for (QObject *object : qAsConst(objects)) {
            used.insert(dynamicClass(typeid(*object)));
            if (auto *view = qobject_cast<QAbstractItemView *>(object)) {
                if (QAbstractItemDelegate *delegate = view->itemDelegate())
                    used.insert(dynamicClass(typeid(*delegate)));
                const int columns = view->model() ? view->model()->columnCount() : 0;
                for (int column = 0; column < columns; ++column) {
                    if (QAbstractItemDelegate *delegate = view->itemDelegateForColumn(column))
                        used.insert(dynamicClass(typeid(*delegate)));
                }
            }
            if (auto *view = qobject_cast<QGraphicsView *>(object)) {
                if (view->scene()) {
                    for (QGraphicsItem *item : view->scene()->items())
                        used.insert(dynamicClass(typeid(*item)));
                }
            }
        }
    }
};

QTEST_MAIN(TestGalleryCompleteness)
#include "tst_gallerycompleteness.moc"
