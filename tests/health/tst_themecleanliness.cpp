// The sample theme must apply without a single Qt complaint: every gallery
// page is shown in both reading directions under the full style sheet, every
// image the sheet names must exist in the bundle, and every class a rule
// selects must exist: a library class with a meta-object, or a Qt class the
// gallery builds (a rule for a class nobody makes is a typo or a leftover).
// On every page, in both directions, nothing a layout places is cut off by
// its holder or lies over its neighbour.
#include "GalleryWindow.h"
#include "common/TestSupport.h"

#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLayout>

class TestThemeCleanliness : public QObject
{
    Q_OBJECT
private slots:
    void everyPageShowsWithoutWarnings_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left-to-right") << false;
        QTest::newRow("right-to-left") << true;
    }
    void everyPageShowsWithoutWarnings()
    {
        QFETCH(bool, rightToLeft);
        Tovalin::Test::WarningCollector warnings;
        Gallery::GalleryWindow window(Tovalin::Test::sampleBundlePath());
        window.setRightToLeft(rightToLeft);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.pageCount() > 0);
        for (int i = 0; i < window.pageCount(); ++i) {
            window.showPage(i);
            QApplication::processEvents();
            QVERIFY(!window.grab().isNull());
        }
        QCOMPARE(QApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        QVERIFY(window.pageListShowsEveryTitle());
        QVERIFY2(warnings.messages().isEmpty(), qPrintable(warnings.messages().join(QLatin1Char('\n'))));
    }

    void nothingOnAPageIsCutOffOrOverlaps_data() { everyPageShowsWithoutWarnings_data(); }
    void nothingOnAPageIsCutOffOrOverlaps()
    {
        QFETCH(bool, rightToLeft);
        Gallery::GalleryWindow window(Tovalin::Test::sampleBundlePath());
        window.setRightToLeft(rightToLeft);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList findings;
        for (int i = 0; i < window.pageCount(); ++i) {
            window.showPage(i);
            QTest::qWait(20);
            // A slow run (sanitizers) may still hold layout requests, and a
            // scroll bar that comes late narrows the page once more: deliver
            // them and look again for a while, so only a page that stays cut
            // off counts, never one still settling.
            QStringList pageFindings;
            for (int attempt = 0; attempt < 20; ++attempt) {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                pageFindings.clear();
                for (QLayout *layout : window.page(i)->findChildren<QLayout *>())
                    pageFindings << layoutFindings(window.pageTitle(i), layout);
                if (pageFindings.isEmpty())
                    break;
                QTest::qWait(50);
            }
            findings << pageFindings;
        }
        for (const QString &finding : qAsConst(findings))
            qInfo("%s", qPrintable(finding));
        QVERIFY2(findings.isEmpty(), qPrintable(QStringLiteral("%1 findings").arg(findings.size())));
    }

    void everyImageOfTheStyleSheetExists()
    {
        Gallery::GalleryWindow window(Tovalin::Test::sampleBundlePath());
        const QString sheet = qApp->styleSheet();
        QVERIFY(!sheet.isEmpty());
        QStringList missing;
        const QRegularExpression url(QStringLiteral("url\\(\\s*[\"']?([^\"')]+)[\"']?\\s*\\)"));
        auto it = url.globalMatch(sheet);
        while (it.hasNext()) {
            const QString path = it.next().captured(1).trimmed();
            if (!QFile::exists(path))
                missing << path;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }

    void everyTypeSelectorNamesAClass()
    {
        Gallery::GalleryWindow window(Tovalin::Test::sampleBundlePath());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSet<QString> classes;
        for (int i = 0; i < window.pageCount(); ++i) {
            window.showPage(i);
            collectClasses(window.page(i), classes);
        }
        collectClasses(&window, classes);
        classes.unite(libraryClassesWithMetaObject());
        // Top-level windows the pages made (pop-ups, tips, menus) count too.
        for (QWidget *topLevel : QApplication::topLevelWidgets())
            collectClasses(topLevel, classes);
        classes.unite(qtClassesSelectedWithoutInstances());

        QStringList unknown;
        for (const QString &name : typeSelectors(qApp->styleSheet())) {
            if (!classes.contains(name))
                unknown << name;
        }
        unknown.removeDuplicates();
        unknown.sort();
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QLatin1Char('\n'))));
    }

private:
    // Widgets a layout places side by side must neither overlap nor stick
    // out of the widget that holds them.
    static QStringList layoutFindings(const QString &page, QLayout *layout)
    {
        constexpr int kSlack = 3;
        QStringList findings;
        QWidget *holder = layout->parentWidget();
        if (!holder || !holder->isVisible())
            return findings;
        QList<QWidget *> placed;
        for (int i = 0; i < layout->count(); ++i) {
            QWidget *widget = layout->itemAt(i)->widget();
            if (widget && widget->isVisible() && !widget->isWindow() && !widget->geometry().isEmpty())
                placed << widget;
        }
        auto name = [](const QWidget *w) {
            return QStringLiteral("%1(%2)").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
        };
        // Fixed designs meet at their borders (a chip's close button, a spin
        // box's two arrows, a pop-up's table in its frame): a few pixels are
        // no finding, a widget cut off or lying over another by more is.
        for (int i = 0; i < placed.size(); ++i) {
            const QRect rect = placed.at(i)->geometry();
            const QRect inside = rect & holder->rect();
            if (rect.width() - inside.width() > kSlack || rect.height() - inside.height() > kSlack)
                findings << QStringLiteral("%1: %2 %3 outside %4 %5").arg(page, name(placed.at(i)), rectText(rect),
                                                                         name(holder), rectText(holder->rect()));
            for (int j = i + 1; j < placed.size(); ++j) {
                const QRect both = rect & placed.at(j)->geometry();
                if (both.width() > kSlack && both.height() > kSlack)
                    findings << QStringLiteral("%1: %2 %3 overlaps %4 %5").arg(page, name(placed.at(i)), rectText(rect),
                                                                              name(placed.at(j)), rectText(placed.at(j)->geometry()));
            }
        }
        return findings;
    }
    static QString rectText(const QRect &r)
    {
        return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

    // Class names as a style sheet writes them: "Tovalin--CLabel", "QLabel".
    static void collectClasses(QObject *root, QSet<QString> &classes)
    {
        QList<QObject *> objects = root->findChildren<QObject *>();
        objects.prepend(root);
        for (QObject *object : objects) {
            for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass())
                classes.insert(QString::fromLatin1(meta->className()).replace(QLatin1String("::"), QLatin1String("--")));
        }
    }

    // The library's classes that a type selector can reach: declared in a
    // library header whose declaration carries Q_OBJECT.
    static QSet<QString> libraryClassesWithMetaObject()
    {
        QSet<QString> names;
        const QString root = QStringLiteral(TOVALIN_SOURCE_DIR);
        const QSet<QString> notLibrary = {QStringLiteral("tests"), QStringLiteral("gallery"), QStringLiteral("bench"),
                                          QStringLiteral("fuzz"), QStringLiteral("designer"), QStringLiteral("resources"),
                                          QStringLiteral("scripts"), QStringLiteral("cmake")};
        const QRegularExpression declaration(QStringLiteral("\\bclass\\s+(?:TOVALIN_EXPORT\\s+)?(C[A-Za-z0-9_]+)\\s*(?::[^{;]*)?\\{([^}]*)"));
        for (const QString &folder : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (notLibrary.contains(folder) || folder.startsWith(QLatin1String("build")))
                continue;
            QDirIterator it(root + QLatin1Char('/') + folder, {QStringLiteral("*.h")}, QDir::Files);
            while (it.hasNext()) {
                QFile header(it.next());
                if (!header.open(QIODevice::ReadOnly))
                    continue;
                auto match = declaration.globalMatch(QString::fromUtf8(header.readAll()));
                while (match.hasNext()) {
                    const QRegularExpressionMatch m = match.next();
                    if (m.captured(2).contains(QLatin1String("Q_OBJECT")))
                        names.insert(QStringLiteral("Tovalin--") + m.captured(1));
                }
            }
        }
        return names;
    }

    // Qt classes a sheet may style before any instance exists.
    static QSet<QString> qtClassesSelectedWithoutInstances()
    {
        return {QStringLiteral("QToolTip"), QStringLiteral("QMenu"), QStringLiteral("QDialog"),
                QStringLiteral("QMessageBox"), QStringLiteral("QAbstractItemView")};
    }

    static QStringList typeSelectors(QString sheet)
    {
        sheet.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
        sheet.remove(QRegularExpression(QStringLiteral("\\{[^}]*\\}")));
        QStringList names;
        // A type selector starts a compound selector: at the start, after a
        // comma, a blank or a child combinator.
        const QRegularExpression type(QStringLiteral("(?:^|[\\s,>])((?:Tovalin--)?[QC][A-Za-z0-9_]+)"));
        auto it = type.globalMatch(sheet);
        while (it.hasNext())
            names << it.next().captured(1);
        return names;
    }
};

QTEST_MAIN(TestThemeCleanliness)
#include "tst_themecleanliness.moc"
