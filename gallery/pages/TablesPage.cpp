#include "GalleryPage.h"

#include "itemviews/ItemDataRole.h"
#include "itemviews/NewTableWidget.h"
#include "itemviews/TableView.h"
#include "itemviews/TableWidget.h"

#include <QtCore/QDateTime>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

QPixmap dot(const QColor &color)
{
    QPixmap pixmap(12, 12);
    pixmap.fill(color);
    return pixmap;
}

QStandardItem *cell(const QString &text = QString())
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

CTableView *channelsTable(QWidget *parent)
{
    auto *table = new CTableView(parent);
    auto *model = new QStandardItemModel(0, 2, table);
    model->setHorizontalHeaderLabels({QObject::tr("Channel"), QObject::tr("Stream")});
    const QStringList channels{QObject::tr("Channel 1"), QObject::tr("Channel 2"), QObject::tr("Channel 3")};
    for (const QString &channel : channels)
        model->appendRow({cell(channel), cell(QObject::tr("Main stream"))});
    table->setModel(model);
    table->setColumnWidth(0, 200);
    table->setFixedHeight(130);
    return table;
}

CTableView *devicesTable(QWidget *parent)
{
    auto *table = new CTableView(parent);
    auto *model = new QStandardItemModel(0, 4, table);
    model->setHorizontalHeaderLabels(
        {QObject::tr("Device"), QObject::tr("Address"), QObject::tr("State"), QObject::tr("Streams")});
    const QStringList devices{QObject::tr("Front gate"), QObject::tr("Lobby recorder"), QObject::tr("Parking"),
                              QObject::tr("Loading bay")};
    for (int row = 0; row < devices.size(); ++row) {
        const bool offline = row == 2;
        auto *streams = cell();
        streams->setData(dot(offline ? QColor(0xeb, 0x57, 0x57) : QColor(0x27, 0xae, 0x60)), RightPixmapRole);
        streams->setData(offline ? QObject::tr("No answer since 08:12") : QObject::tr("Main stream recording"),
                         RightPixmapToolTipRole);
        streams->setData(dot(QColor(0x2f, 0x80, 0xed)), SecondRightPixmapRole);
        streams->setData(QObject::tr("Sub stream"), SecondRightPixmapToolTipRole);
        model->appendRow({cell(devices.at(row)), cell(QStringLiteral("192.168.1.%1").arg(20 + row)),
                          cell(offline ? QObject::tr("Offline") : QObject::tr("Online")), streams});
    }
    table->setModel(model);
    table->setColumnWidth(0, 200);
    table->setColumnWidth(1, 180);
    QModelIndex recorder = model->index(1, 0);
    table->InsertChildTabWidget(recorder, channelsTable(table));
    table->expand(recorder);
    table->setMinimumHeight(320);
    return table;
}

CTableWidget *eventsWidget(QWidget *parent)
{
    auto *table = new CTableWidget(parent);
    table->SetHeaderLabels({QObject::tr("Event"), QObject::tr("Camera"), QObject::tr("Note")});
    const QStringList events{QObject::tr("Motion"), QObject::tr("Line crossing"), QObject::tr("Tampering")};
    for (int i = 0; i < events.size(); ++i) {
        const int row = table->AddBottomLevelItem();
        table->SetText(row, 0, events.at(i));
        table->SetCheckState(row, 0, i != 1);
        table->SetText(row, 1, QObject::tr("Camera %1").arg(i + 1));
        table->SetText(row, 2, QObject::tr("Press to edit"));
        table->SetFlags(row, 2, Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    }
    table->setEditTriggers(QAbstractItemView::DoubleClicked);
    table->setColumnWidth(0, 200);
    table->setColumnWidth(1, 180);
    table->setMinimumHeight(200);
    return table;
}

// Cells edited with a choice list, a date field, a date-time field and a line edit.
CTableView *scheduleTable(QWidget *parent)
{
    auto *table = new CTableView(parent);
    auto *model = new QStandardItemModel(0, 4, table);
    model->setHorizontalHeaderLabels(
        {QObject::tr("Mode"), QObject::tr("Date"), QObject::tr("Start"), QObject::tr("Name")});
    const QStringList modes{QObject::tr("Continuous"), QObject::tr("Motion"), QObject::tr("Alarm")};
    for (int row = 0; row < 3; ++row) {
        auto *mode = new QStandardItem(modes.at(row));
        mode->setData(modes, EditorChoicesRole);
        const QDate date(2019, 3, 15 + row);
        auto *day = new QStandardItem(date.toString(QStringLiteral("yyyy/MM/dd")));
        day->setData(date, EditorDateRole);
        const QDateTime start(date, QTime(8 + row, 0));
        auto *begin = new QStandardItem(start.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
        begin->setData(start, EditorDateTimeRole);
        auto *name = new QStandardItem(QObject::tr("Plan %1").arg(row + 1));
        name->setData(16, EditorMaxLengthRole);
        model->appendRow({mode, day, begin, name});
    }
    table->setModel(model);
    table->setEditTriggers(QAbstractItemView::DoubleClicked);
    table->setColumnWidth(0, 160);
    table->setColumnWidth(1, 180);
    table->setColumnWidth(2, 240);
    table->setMinimumHeight(170);
    return table;
}

QWidget *createTablesPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    Gallery::addText(QObject::tr("Tables"), "GalleryTitle", page, layout);
    Gallery::addText(QObject::tr("A table whose stream cells carry two right pixmaps with tooltips. Click the lobby "
                                 "recorder to open its channel table, click it again to close it."),
                     "GalleryText", page, layout);
    layout->addWidget(devicesTable(page));
    Gallery::addText(QObject::tr("A table widget filled by row and column; one press edits a note."), "GalleryText",
                     page, layout);
    layout->addWidget(eventsWidget(page));
    Gallery::addText(QObject::tr("A schedule table: a double click edits a cell with a choice list, a date field, a "
                                 "date-time field or a line edit of at most 16 bytes."),
                     "GalleryText", page, layout);
    layout->addWidget(scheduleTable(page));
    Gallery::addText(QObject::tr("A plain table widget under the library's name, as the pickers use it."),
                     "GalleryText", page, layout);
    auto *picker = new CNewTableWidget(page);
    picker->setColumnCount(3);
    picker->setRowCount(2);
    picker->setHorizontalHeaderLabels({QObject::tr("Camera"), QObject::tr("Site"), QObject::tr("State")});
    const QStringList cells{QObject::tr("North gate"), QObject::tr("Main building"), QObject::tr("Online"),
                            QObject::tr("Loading bay"), QObject::tr("Warehouse"), QObject::tr("Offline")};
    for (int i = 0; i < cells.size(); ++i)
        picker->setItem(i / 3, i % 3, new QTableWidgetItem(cells.at(i)));
    picker->setFixedHeight(110);
    layout->addWidget(picker);
    layout->addStretch();
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(115, "Tables", createTablesPage);
