// Every text with letters beyond ASCII in the library's sources is a default
// a user reads, so it must reach the host's translator: this lists the string
// literals holding such letters that stand outside a translation call
// (tr, QCoreApplication::translate, QT_TRANSLATE_NOOP, ...). Comments and
// diagnostics (qWarning, qDebug, ...) are no user's texts and pass.
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QTextStream>
#include <QtTest/QtTest>

namespace {

// Finds string literals by reading C++ source one character at a time, without a compiler. The
// scanner keeps a stack of the names called at each open parenthesis and a flag for diagnostic
// statements, and consults both when a literal ends. Table rows of small snippets pin down its
// rules first, and a separate test checks its line count. The last test then feeds it the files of
// the library folders and fails with a list of path, line and text for whatever it reports.
struct Literal
{
    // Counted from 1, and the line of the opening quote even when a raw string runs over several
    // lines.
    int line;
    QString text;
};

// Both conditions are needed: "×" and "°" lie beyond ASCII but are no letters, and "a" is a letter
// within ASCII, so neither makes a text reportable.
bool hasNonAsciiLetter(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() > 127 && c.isLetter())
            return true;
    }
    return false;
}

// Digits count at the start too, so a number is read as a word like any other and simply becomes
// the last name seen.
bool isIdentifierChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// The literals of code with non-ASCII letters outside translation calls and
// diagnostics. A small lexer: comments, character literals and raw strings
// are skipped; each parenthesis remembers the name called before it, and a
// statement remembers having named a diagnostic (for "qWarning() << ...").
QList<Literal> plainLiterals(const QString &code)
{
    static const QSet<QString> translating{"tr", "translate", "trUtf8", "qtTrId", "QT_TR_NOOP", "QT_TR_N_NOOP",
                                           "QT_TRANSLATE_NOOP", "QT_TRANSLATE_NOOP3", "QT_TRANSLATE_N_NOOP",
                                           "QT_TRID_NOOP"};
    static const QSet<QString> diagnostic{"qDebug", "qInfo", "qWarning", "qCritical", "qFatal",
                                          "qCDebug", "qCInfo", "qCWarning", "qCCritical"};
    QList<Literal> found;
    // One entry for each parenthesis still open, innermost last; a parenthesis with no name before
    // it adds an empty entry, so that opening and closing stay paired.
    QStringList calls;
    QString lastName;
    // Needed besides the stack because in qWarning() << "..." the parentheses are closed again
    // before the text comes.
    bool diagnosticStatement = false;
    bool atLineStart = true;
    int line = 1;
    const int size = code.size();
    auto excepted = [&]() {
        if (diagnosticStatement)
            return true;
        // Any enclosing call counts, not just the innermost, so a QString(...) inside tr(...) is
        // excepted. In f(tr("a"), QString("今天")) the tr entry is gone by the second text, which
        // leaves f and QString, and the text is reported.
        for (const QString &call : qAsConst(calls)) {
            if (translating.contains(call) || diagnostic.contains(call))
                return true;
        }
        return false;
    };
    // Each branch leaves i on the last character it consumed, because the loop's own increment
    // then moves to the next one.
    for (int i = 0; i < size; ++i) {
        const QChar c = code.at(i);
        const QChar next = i + 1 < size ? code.at(i + 1) : QChar();
        if (c == QLatin1Char('\n')) {
            ++line;
            atLineStart = true;
            continue;
        }
        // Kept before the flag is cleared, since the "#" itself ends the line start. Spaces do not
        // clear it, so an indented directive is still recognised.
        const bool lineStart = atLineStart;
        if (!c.isSpace())
            atLineStart = false;
        if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            while (i < size && code.at(i) != QLatin1Char('\n'))
                ++i;
            // Steps back so that the next round meets the newline and counts it.
            --i;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const int end = code.indexOf(QLatin1String("*/"), i + 2);
            const int stop = end < 0 ? size : end + 2;
            // The jump passes over these newlines, so they are added here; an unclosed comment
            // runs to the end of the code.
            line += code.midRef(i, stop - i).count(QLatin1Char('\n'));
            i = stop - 1;
        } else if (c == QLatin1Char('#') && lineStart) {
            // A preprocessor line, continuations included.
            while (i < size && !(code.at(i) == QLatin1Char('\n') && code.at(i - 1) != QLatin1Char('\\'))) {
                // Only newlines after a backslash get here; the one that ends the directive stops
                // the loop and is left for the main loop to count.
                if (code.at(i) == QLatin1Char('\n'))
                    ++line;
                ++i;
            }
            --i;
        } else if (c == QLatin1Char('\'')) {
            int j = i + 1;
            // A backslash takes the next character with it, so '\'' does not end early. Skipping
            // the whole literal keeps the quote in '"' from opening a string.
            while (j < size && code.at(j) != QLatin1Char('\'') && code.at(j) != QLatin1Char('\n'))
                j += code.at(j) == QLatin1Char('\\') ? 2 : 1;
            i = j;
        } else if (c == QLatin1Char('"')) {
            const int startLine = line;
            QString text;
            // The R must touch the quote and end the word before it, which also covers prefixed
            // forms such as u8R.
            const bool raw = lastName.endsWith(QLatin1Char('R')) && i > 0 && code.at(i - 1) == QLatin1Char('R');
            if (raw) {
                const int open = code.indexOf(QLatin1Char('('), i);
                // The closing mark repeats the delimiter between quote and parenthesis: R"x(...)x"
                // ends at )x", and R"(...)" at )". Quotes inside the text therefore do not end it.
                const QString close = QLatin1Char(')') + code.mid(i + 1, open - i - 1) + QLatin1Char('"');
                const int end = code.indexOf(close, open);
                const int stop = end < 0 ? size : end + close.size();
                text = code.mid(open + 1, end - open - 1);
                line += code.midRef(i, stop - i).count(QLatin1Char('\n'));
                i = stop - 1;
            } else {
                int j = i + 1;
                while (j < size && code.at(j) != QLatin1Char('"') && code.at(j) != QLatin1Char('\n')) {
                    // An escape is left out of the text together with its backslash, so an escaped
                    // quote neither ends the literal nor shows up in the report: 全\"部 gives 全部.
                    if (code.at(j) == QLatin1Char('\\'))
                        ++j;
                    else
                        text += code.at(j);
                    ++j;
                }
                i = j;
            }
            if (hasNonAsciiLetter(text) && !excepted())
                found.append({startLine, text});
            // Forgets the name, so a parenthesis after the literal is not taken for a call of an
            // earlier word.
            lastName.clear();
        } else if (isIdentifierChar(c)) {
            int j = i;
            while (j < size && isIdentifierChar(code.at(j)))
                ++j;
            lastName = code.mid(i, j - i);
            // Stays set until the next semicolon or brace. In "if (!p) qWarning() << ...;" the
            // semicolon clears it, and a plain text in the following statement is reported again.
            if (diagnostic.contains(lastName))
                diagnosticStatement = true;
            i = j - 1;
        } else if (c == QLatin1Char('(')) {
            // Spaces do not clear the name, so "tr (" still counts as a call of tr.
            calls.append(lastName);
            lastName.clear();
        } else if (c == QLatin1Char(')')) {
            if (!calls.isEmpty())
                calls.removeLast();
            lastName.clear();
        } else if (c == QLatin1Char(';') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            diagnosticStatement = false;
            lastName.clear();
        } else if (c == QLatin1Char(':') && next == QLatin1Char(':')) {
            ++i; // keeps the name after "::" as the one called
        } else if (!c.isSpace()) {
            // An operator or comma between a word and a parenthesis breaks the link, as in "tr +
            // (", where an empty name is pushed.
            lastName.clear();
        }
    }
    return found;
}

// A file that cannot be opened gives a null string, which the scanner treats like an empty file.
QString readUtf8(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

class TestPlainLiterals : public QObject
{
    Q_OBJECT

private slots:
    void scanner_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("reported");
        QTest::newRow("plain") << QString("label->setText(QStringLiteral(\"全部\"));") << QStringList{"全部"};
        QTest::newRow("static default") << QString("QString CX::m_a = QStringLiteral(\"开始\");\nint b;")
                                        << QStringList{"开始"};
        QTest::newRow("list") << QString("QList<QString> l{QStringLiteral(\"确定\"), QStringLiteral(\"OK\")};")
                              << QStringList{"确定"};
        QTest::newRow("tr") << QString("setText(tr(\"全部\"));") << QStringList();
        QTest::newRow("translate") << QString("b->setText(QCoreApplication::translate(\"Ui\", \"确定\"));")
                                   << QStringList();
        QTest::newRow("noop") << QString("const char k[] = QT_TRANSLATE_NOOP(\"C\", \"今天\");") << QStringList();
        QTest::newRow("after a translation") << QString("f(tr(\"a\"), QString(\"今天\"));") << QStringList{"今天"};
        QTest::newRow("line comment") << QString("x = 1; // shows \"确定\"\n") << QStringList();
        QTest::newRow("block comment") << QString("/* \"确定\" */ int x;") << QStringList();
        QTest::newRow("stream diagnostic") << QString("qWarning() << \"CX::F: 无效\" << v;") << QStringList();
        QTest::newRow("guarded diagnostic") << QString("if (!p) qWarning() << \"空\";\ns = tr(\"a\") + QString(\"空\");")
                                            << QStringList{"空"};
        QTest::newRow("call diagnostic") << QString("qDebug(\"坏 %d\", n);") << QStringList();
        QTest::newRow("symbols only") << QString("s = QStringLiteral(\"×—°\");") << QStringList();
        QTest::newRow("escaped quote") << QString("s = \"a\\\"b\"; t = QStringLiteral(\"全\\\"部\");")
                                       << QStringList{"全部"};
        QTest::newRow("character literal") << QString("c = '\"'; s = QString(\"日期\");") << QStringList{"日期"};
        QTest::newRow("raw string") << QString("s = R\"(a \"日期\" b)\";") << QStringList{"a \"日期\" b"};
        // Neither text of the continued directive is reported, while the "#" inside the later
        // string is consumed with that string and starts no directive.
        QTest::newRow("preprocessor") << QString("#define X \"日\" \\\n  \"月\"\nint y; s = \"#年\";")
                                      << QStringList{"#年"};
    }
    void scanner()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, reported);
        QStringList texts;
        for (const Literal &literal : plainLiterals(code))
            texts << literal.text;
        QCOMPARE(texts, reported);
    }

    void scannerCountsLines()
    {
        const QList<Literal> found = plainLiterals("/* a\n b */\nint x;\n// c\nf(\"日\");\n");
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().line, 5);
    }

    void librarySourcesHaveNone()
    {
        const QDir root(QStringLiteral(TOVALIN_SOURCE_DIR));
        QStringList offenders;
        int files = 0;
        for (const QString &folder : QStringLiteral(TOVALIN_LIBRARY_FOLDERS).split(QLatin1Char(','))) {
            // Without the Subdirectories flag only files directly in the folder are visited, so a
            // nested folder needs its own entry in the list.
            QDirIterator it(root.filePath(folder), {"*.cpp", "*.h"}, QDir::Files);
            while (it.hasNext()) {
                const QString path = it.next();
                ++files;
                // The literal is filled in last, so a marker such as %1 within it is not replaced
                // by a later argument.
                for (const Literal &literal : plainLiterals(readUtf8(path)))
                    offenders << QStringLiteral("%1:%2: \"%3\"").arg(root.relativeFilePath(path)).arg(literal.line).arg(literal.text);
            }
        }
        // Wrong folder names would give no files and hence no offenders; this keeps such a run
        // from passing.
        QVERIFY(files > 100);
        offenders.sort();
        QVERIFY2(offenders.isEmpty(),
                 qPrintable(QStringLiteral("texts a translator never sees:\n") + offenders.join(QLatin1Char('\n'))));
    }
};

// The scan needs only QtCore, so no GUI application is created.
QTEST_GUILESS_MAIN(TestPlainLiterals)
#include "tst_plainliterals.moc"
