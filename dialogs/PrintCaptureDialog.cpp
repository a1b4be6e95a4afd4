/*
 * Builds a report table in a rich text editor and leaves one of its cells open for typing. The
 * setters for name, time and picture path only store; LoadPrint clears the editor and builds five
 * rows from them, while the colour setters repaint the cells already there. Cursor and selection
 * changes run OnUpdateTextEdit, which locks the editor and unlocks it only inside the description
 * cell. The confirm button hands the editor to the print manager.
 */
#include "dialogs/PrintCaptureDialog.h"

#include "dialogs/PrintClassUi.h"
#include "dialogs/PrintManager.h"
#include "foundation/DefaultText_p.h"
#include "widgets/TextEdit.h"

#include <QtCore/QEvent>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextTable>
#include <QtWidgets/QPushButton>

namespace Tovalin {

namespace {

// LoadPrint fills the rows in this order: title 0, time 1, camera name 2, description 3, picture
// 4. The description must stay in the row named here, or typing opens in the wrong cell.
constexpr int kTitleRow = 0;
constexpr int kDescriptionRow = 3;
constexpr int kPointSize = 10;

QTextCharFormat cellTextFormat(const QColor &background)
{
    QTextCharFormat format;
    format.setBackground(QBrush(background, Qt::SolidPattern));
    format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    format.setFontPointSize(kPointSize);
    return format;
}

// The cell's own format and every character in it take the background.
void paintCell(const QTextTableCell &cell, const QColor &background)
{
    QTextCharFormat cellFormat = cell.format();
    cellFormat.setBackground(QBrush(background, Qt::SolidPattern));
    // setFormat isn't const, so a copy of the handle is used; it refers to the same cell of the
    // table.
    QTextTableCell(cell).setFormat(cellFormat);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    QTextCharFormat text;
    text.setBackground(QBrush(background, Qt::SolidPattern));
    // Merging changes the background alone, so the font size and a picture's path and size
    // survive.
    cursor.mergeCharFormat(text);
}

} // namespace

CPrintCaptureDialog::CPrintCaptureDialog(QWidget *parent)
    : CBaseDialogWithBottom(parent)
    , m_ui(new PrintClassUi)
    , m_printManager(new CPrintManager(this))
{
    QWidget *content = GetSetUpUiWidget();
    m_ui->setupUi(content);
    QMetaObject::connectSlotsByName(content);

    retranslate();
    SetCloseBtnVisible(true);
    setFixedSize(650, 580);

    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnPreview()));

    connect(m_ui->m_pTextEdit, &QTextEdit::cursorPositionChanged, this, &CPrintCaptureDialog::OnUpdateTextEdit);
    connect(m_ui->m_pTextEdit, &QTextEdit::selectionChanged, this, &CPrintCaptureDialog::OnUpdateTextEdit);
    // Pasted content arrives as plain text, so it can't bring its own tables or pictures into the
    // report.
    m_ui->m_pTextEdit->setAcceptRichText(false);
    m_ui->m_pTextEdit->setFixedSize(650, 490);
}

CPrintCaptureDialog::~CPrintCaptureDialog()
{
    delete m_ui;
}

CTextEdit *CPrintCaptureDialog::GetTextEdit() const
{
    return m_ui->m_pTextEdit;
}

void CPrintCaptureDialog::SetName(const QString &name)
{
    m_name = name;
}

void CPrintCaptureDialog::SetTime(const QString &time)
{
    m_time = time;
}

void CPrintCaptureDialog::SetPixmapPath(const QString &path)
{
    m_pixmapPath = path;
}

void CPrintCaptureDialog::LoadPrint()
{
    QTextEdit *edit = m_ui->m_pTextEdit;
    // Everything goes, the typed description included, and the table is rebuilt from empty.
    edit->clear();
    QTextCursor cursor = edit->textCursor();
    cursor.movePosition(QTextCursor::Start);

    QTextTableFormat tableFormat;
    tableFormat.setCellPadding(3);
    tableFormat.setCellSpacing(0);
    tableFormat.setBorder(1);
    tableFormat.setAlignment(Qt::AlignHCenter);
    tableFormat.setColumnWidthConstraints(
        {QTextLength(QTextLength::FixedLength, 100), QTextLength(QTextLength::VariableLength, 0)});

    QTextTable *table = cursor.insertTable(5, 2, tableFormat);
    edit->document()->setUndoRedoEnabled(true);
    // The title spans both columns, so cellAt(0, 1) now gives the cell at column 0, which recolour
    // has to allow for.
    table->mergeCells(kTitleRow, 0, 1, 2);

    QTextCharFormat format = cellTextFormat(m_colorBackgroundTitle);
    QTextTableCell title = table->cellAt(kTitleRow, 0);
    title.setFormat(format);
    title.firstCursorPosition().insertText(m_name + QLatin1Char(' ') + tr("Capture"), format);

    // Only the background changes, so the rows below keep the title's 10 point size and middle
    // alignment.
    format.setBackground(QBrush(m_colorBackgroundName, Qt::SolidPattern));
    const QString labels[] = {tr("Capture Time"), tr("Camera Name"), tr("Description Information"),
                              tr("Image Preview")};
    for (int row = 1; row <= 4; ++row) {
        QTextTableCell label = table->cellAt(row, 0);
        label.setFormat(format);
        label.firstCursorPosition().insertText(labels[row - 1], format);
        table->cellAt(row, 1).setFormat(format);
    }
    table->cellAt(1, 1).firstCursorPosition().insertText(m_time, format);
    table->cellAt(2, 1).firstCursorPosition().insertText(m_name, format);

    // Only the path goes in; the document loads the picture itself and shows it at 500 by 360
    // whatever its own shape.
    QTextImageFormat image;
    image.setName(m_pixmapPath);
    image.setWidth(500);
    image.setHeight(360);
    image.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    table->cellAt(4, 1).firstCursorPosition().insertImage(image);
}

QTextTable *CPrintCaptureDialog::reportTable() const
{
    const QList<QTextFrame *> frames = m_ui->m_pTextEdit->document()->rootFrame()->childFrames();
    for (QTextFrame *frame : frames) {
        if (auto *table = qobject_cast<QTextTable *>(frame))
            return table;
    }
    return nullptr;
}

void CPrintCaptureDialog::recolour()
{
    QTextTable *table = reportTable();
    // Before the first LoadPrint there is no table to repaint; the stored colours are used when it
    // runs.
    if (!table)
        return;
    for (int row = 0; row < table->rows(); ++row) {
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            if (cell.row() != row || cell.column() != column)
                continue; // covered by a merged cell
            paintCell(cell, row == kTitleRow ? m_colorBackgroundTitle : m_colorBackgroundName);
        }
    }
}

void CPrintCaptureDialog::SetTitleBackgroundColor(const QColor &color)
{
    if (color == m_colorBackgroundTitle)
        return;
    m_colorBackgroundTitle = color;
    recolour();
}

void CPrintCaptureDialog::SetNameBackgroundColor(const QColor &color)
{
    if (color == m_colorBackgroundName)
        return;
    m_colorBackgroundName = color;
    recolour();
}

void CPrintCaptureDialog::OnUpdateTextEdit()
{
    // Formatting the cell below moves no cursor, but keep a change from re-entering.
    if (m_guarding)
        return;
    // No path below returns early, so the flag is cleared each time; a return in between would
    // leave the lock frozen.
    m_guarding = true;
    QTextEdit *edit = m_ui->m_pTextEdit;
    edit->setReadOnly(true);
    const QTextCursor cursor = edit->textCursor();
    QTextTable *table = cursor.currentTable();
    bool inOneCell = table != nullptr;
    if (inOneCell && cursor.hasSelection()) {
        int firstRow = -1, rows = 0, firstColumn = -1, columns = 0;
        cursor.selectedTableCells(&firstRow, &rows, &firstColumn, &columns);
        // A selection inside one cell spans no block of cells, so the counts are below 2, but a
        // selection that runs out of the table can look the same. Comparing the cells at both ends
        // tells them apart.
        inOneCell = rows < 2 && columns < 2;
        if (inOneCell) {
            // A selection leaving the cell also leaves the table's cell grid.
            const QTextTableCell start = table->cellAt(cursor.selectionStart());
            const QTextTableCell end = table->cellAt(cursor.selectionEnd());
            inOneCell = start.isValid() && start == end;
        }
    }
    if (inOneCell) {
        QTextTableCell cell = table->cellAt(cursor);
        if (cell.row() == kDescriptionRow && cell.column() == 1) {
            // Starting from the cell's own format keeps its background, so a colour set through
            // recolour isn't undone.
            QTextCharFormat format = cell.format();
            format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
            format.setFontPointSize(kPointSize);
            cell.setFormat(format);
            edit->setReadOnly(false);
        }
    }
    m_guarding = false;
}

void CPrintCaptureDialog::OnPreview()
{
    m_printManager->Print(m_ui->m_pTextEdit);
}

// QT_TR_NOOP marks the text for the translation tools and hands it on untranslated. Labels already
// in the table keep their language until the next LoadPrint.
void CPrintCaptureDialog::retranslate()
{
    RenewDefaultTitle(staticMetaObject, QT_TR_NOOP("Print Capture"));
    RenewDefaultText(GetConfirmBtn(), "text", staticMetaObject, QT_TR_NOOP("Print"));
}

void CPrintCaptureDialog::changeEvent(QEvent *event)
{
    CBaseDialogWithBottom::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
