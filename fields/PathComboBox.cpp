/*
 * Acts as a combo box whose popup is a file dialog: opening it builds a request from the file
 * mode, caption, filter and starting place, and the chosen paths replace the items. The mouse
 * opens it only from the drop-down part. Painting is done here as well, so that the starting
 * directory can be shown without becoming an item.
 */
#include "fields/PathComboBox.h"

#include "foundation/FileDialogs.h"

#include <QtCore/QDir>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QStyleOptionComboBox>
#include <QtWidgets/QStylePainter>

namespace Tovalin {

namespace {
constexpr int kBoxHeight = 30;
// Used both in the style sheet and in mousePressEvent; the visible button and the area that reacts
// agree only while both use it.
constexpr int kDropDownWidth = 60;
constexpr int kArrowSize = 24;
} // namespace

CPathComboBox::CPathComboBox(QWidget *parent)
    : QComboBox(parent)
{
    // Each arg() call fills every place with the lowest remaining number, so the one arrow size
    // reaches all the %3 marks.
    setStyleSheet(QStringLiteral("QComboBox{height: %1px;}QComboBox::drop-down{width:%2px;}"
                                 "QComboBox::down-arrow{width: %3px; height:%3px;}"
                                 "QComboBox::down-arrow:hover{width: %3px; height:%3px;}"
                                 "QComboBox::down-arrow:disabled{width: %3px; height:%3px;}"
                                 "QComboBox::down-arrow:off{width: %3px; height:%3px;}")
                      .arg(kBoxHeight)
                      .arg(kDropDownWidth)
                      .arg(kArrowSize));
}

void CPathComboBox::SetTitle(const QString &title)
{
    m_title = title;
}

void CPathComboBox::SetFilter(const QString &filter)
{
    m_filter = filter;
}

void CPathComboBox::SetDirectory(const QString &directory)
{
    m_directory = directory;
    // The directory is painted while nothing is chosen, so the box has to be redrawn.
    update();
}

void CPathComboBox::SetFileMode(QFileDialog::FileMode mode)
{
    m_fileMode = mode;
    setToolTip(currentText());
}

// QComboBox's own popup is never called, so no item list opens even when several paths are held.
void CPathComboBox::showPopup()
{
    FileDialogRequest request;
    request.parent = this;
    // A path already chosen is where the next dialog starts; the set directory counts only while
    // the text is empty.
    request.directory = currentText().isEmpty() ? m_directory : currentText();
    request.filter = m_filter;
    switch (m_fileMode) {
    case QFileDialog::AnyFile:
        request.kind = FileDialogRequest::SaveFile;
        break;
    case QFileDialog::ExistingFile:
        request.kind = FileDialogRequest::OpenFile;
        break;
    case QFileDialog::Directory:
        if (m_title.isEmpty())
            m_title = tr("Select Directory");
        request.kind = FileDialogRequest::ExistingDirectory;
        // Cleared in the request alone: m_filter is kept for a later file mode.
        request.filter.clear();
        break;
    case QFileDialog::ExistingFiles:
        request.kind = FileDialogRequest::OpenFiles;
        break;
    default:
        // Any other mode opens nothing.
        return;
    }
    request.caption = m_title;

    QStringList paths = RunFileDialog(request);
    // Without a result the items stay as they were.
    if (paths.isEmpty() || paths.first().isEmpty())
        return;
    if (m_fileMode == QFileDialog::Directory) {
        QString folder = QDir::fromNativeSeparators(paths.first());
        // Folders are stored with a closing slash: "/data" becomes "/data/", while the root "/"
        // stays as it is.
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        paths = QStringList(folder);
    }
    takePaths(paths, m_fileMode != QFileDialog::ExistingFiles);
}

// The list must not be empty when single is set, as first() needs an element; showPopup has
// checked this.
void CPathComboBox::takePaths(const QStringList &paths, bool single)
{
    clear();
    if (single) {
        addItem(paths.first());
        setToolTip(paths.first());
        return;
    }
    addItems(paths);
}

void CPathComboBox::mousePressEvent(QMouseEvent *event)
{
    // Only the drop-down part opens the dialog; the text part stays inert.
    if (event->pos().x() >= width() - kDropDownWidth)
        QComboBox::mousePressEvent(event);
}

void CPathComboBox::keyPressEvent(QKeyEvent *event)
{
    // Without a line edit Space goes on to QComboBox, which opens the popup and so the dialog.
    if (event->key() == Qt::Key_Space && lineEdit())
        return;
    QComboBox::keyPressEvent(event);
}

// A path reads left to right in every direction, as an address does; until
// one is chosen the box shows, greyed, where the dialog starts. Qt's
// placeholder text would show that too, but would also keep the first path a
// host adds from becoming current.
void CPathComboBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // Only the style option is changed, here and with the mark below. currentText() stays empty,
    // so the directory is never mistaken for a chosen path.
    if (currentIndex() < 0 && !m_directory.isEmpty()) {
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
        option.currentText = QDir::toNativeSeparators(m_directory);
    }
    // A left-to-right mark first: the slashes keep their places in a
    // right-to-left box.
    if (!option.currentText.isEmpty())
        option.currentText.prepend(QChar(0x200E));
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

} // namespace Tovalin
