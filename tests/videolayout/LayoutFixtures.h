/*
 * Builds layout XML as text and moves raw bytes to and from disk. A cell becomes an Item element,
 * a list of cells goes into one ElementConfig, and a list of those goes under a Layouts root
 * behind the XML declaration. Texts go in unescaped, so a name must hold no markup characters.
 */
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QStringList>

// Layout description texts for the tests, written by hand rather than by
// the library, so the readers meet the format as a host writes it.
namespace Fixture {

struct Cell
{
    QString type;
    int id;
    int row;
    int column;
    int rowSpan;
    int columnSpan;
};

inline QString cellXml(const Cell &cell)
{
    return QStringLiteral("<Item type=\"%1\" id=\"%2\" row=\"%3\" column=\"%4\" rowSpan=\"%5\" columnSpan=\"%6\"/>")
        .arg(cell.type)
        .arg(cell.id)
        .arg(cell.row)
        .arg(cell.column)
        .arg(cell.rowSpan)
        .arg(cell.columnSpan);
}

inline QString ones(int count)
{
    // A count of 3 gives "1,1,1"; a count of 0 gives an empty string.
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << QStringLiteral("1");
    return parts.join(QLatin1Char(','));
}

inline QString configXml(const QString &name, int type, int wndSize, const QString &rowStretch,
                         const QString &columnStretch, const QList<Cell> &cells)
{
    QString items;
    for (const Cell &cell : cells)
        items += cellXml(cell);
    return QStringLiteral("<ElementConfig><Name>%1</Name><Type>%2</Type><WndSize>%3</WndSize>"
                          "<RowStretch>%4</RowStretch><ColumnStretch>%5</ColumnStretch>"
                          "<ElementItems>%6</ElementItems></ElementConfig>")
        .arg(name)
        .arg(type)
        .arg(wndSize)
        .arg(rowStretch, columnStretch, items);
}

// rows x columns single windows, ids in reading order.
inline QString gridXml(int type, int rows, int columns, int wndSize = -1, const QString &name = QString())
{
    QList<Cell> cells;
    for (int r = 0; r < rows; ++r) {
        // With 3 columns, the cell at row 1, column 2 gets id 1 * 3 + 2 = 5.
        for (int c = 0; c < columns; ++c)
            cells.append({QStringLiteral("QWidget"), r * columns + c, r, c, 1, 1});
    }
    // A negative wndSize stands for the number of cells; 0 is written as it is.
    return configXml(name.isEmpty() ? QStringLiteral("Grid %1").arg(type) : name, type,
                     wndSize < 0 ? rows * columns : wndSize, ones(rows), ones(columns), cells);
}

inline QString documentXml(const QStringList &configs, const QString &encoding = QStringLiteral("UTF-8"))
{
    // The encoding is only named in the declaration; the caller turns the text into bytes.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n<Layouts>\n%2\n</Layouts>\n")
        .arg(encoding, configs.join(QLatin1Char('\n')));
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure too.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened and an empty one give the same result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace Fixture
