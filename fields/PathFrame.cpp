/*
 * Lets the user type a path or pick one in the file dialog that the button opens. Each click
 * builds a fresh request from the stored title, filter, start folder and file mode, so a changed
 * setting counts from the next click on. The path itself is kept only as the text of the edit:
 * GetDirectory reads it there, and the next dialog starts from it unless it is empty. A single
 * chosen path is also announced through SignalTextChanged. Edit and button get fixed sizes, worked
 * out again at every resize.
 */
#include "fields/PathFrame.h"

#include "Button/PushButton.h"
#include "foundation/FileDialogs.h"
#include "widgets/LineEdit.h"

#include <QtCore/QDir>
#include <QtCore/QHash>
#include <QtGui/QKeyEvent>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QHBoxLayout>

namespace Tovalin {

namespace {

constexpr int kButtonWidth = 80;

// True for "/" and for a drive root such as "C:/".
bool isRoot(const QString &path)
{
    // Expects forward slashes. "C:/" passes, while "C:" is too short and "C:/data/" too long.
    return path == QLatin1String("/") || (path.size() == 3 && path.at(1) == QLatin1Char(':') && path.endsWith(QLatin1Char('/')));
}

// The file dialogs write several files as Qt's own dialog shows them.
QString quotedList(const QStringList &paths)
{
    // The quotes keep names with spaces apart: a b.txt and c.txt become "a b.txt" "c.txt".
    QStringList quoted;
    for (const QString &path : paths)
        quoted.append(QLatin1Char('"') + path + QLatin1Char('"'));
    return quoted.join(QLatin1Char(' '));
}

} // namespace

CPathFrame::CPathFrame(QWidget *parent)
    : QFrame(parent)
{
    setContentsMargins(0, 0, 0, 0);
    m_pathEdit = new CLineEdit(this);
    m_pathButton = new CPushButton(this);
    m_pathButton->setObjectName(QStringLiteral("m_PathFrameButton"));
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setDirection(QBoxLayout::LeftToRight);
    layout->addWidget(m_pathEdit);
    layout->addWidget(m_pathButton);
    connect(m_pathButton, &QPushButton::clicked, this, &CPathFrame::showPopup);
    fitChildren(size());
}

CPathFrame::~CPathFrame() = default;

void CPathFrame::SetTitle(const QString &title)
{
    m_title = title;
}

void CPathFrame::SetFilter(const QString &filter)
{
    m_filter = filter;
}

void CPathFrame::SetOpenPath(const QString &path)
{
    m_openPath = path;
}

void CPathFrame::SetDirectory(const QString &directory)
{
    // Sets the start folder too, so the dialog still has one after the user empties the edit.
    m_openPath = directory;
    m_pathEdit->setText(directory);
}

QString CPathFrame::GetDirectory() const
{
    return m_pathEdit->text();
}

void CPathFrame::SetFileMode(QFileDialog::FileMode mode)
{
    m_fileMode = mode;
    setToolTip(m_pathEdit->text());
}

void CPathFrame::IsDirectPathEndWithBacklash(bool endWithSlash)
{
    m_endWithSlash = endWithSlash;
}

QString CPathFrame::folderPath(const QString &chosen) const
{
    // The separators are unified first, because the slash tests below know only "/". With the flag
    // off, "C:/data/" loses its slash but "C:/" keeps it, since "C:" alone means the current
    // folder of that drive.
    QString folder = QDir::fromNativeSeparators(chosen);
    const bool slash = folder.endsWith(QLatin1Char('/'));
    if (m_endWithSlash && !slash)
        folder += QLatin1Char('/');
    else if (!m_endWithSlash && slash && !isRoot(folder))
        folder.chop(1);
    return folder;
}

void CPathFrame::showPopup()
{
    static const QHash<int, FileDialogRequest::Kind> kinds = {
        {QFileDialog::AnyFile, FileDialogRequest::SaveFile},
        {QFileDialog::ExistingFile, FileDialogRequest::OpenFile},
        {QFileDialog::Directory, FileDialogRequest::ExistingDirectory},
        {QFileDialog::ExistingFiles, FileDialogRequest::OpenFiles},
    };
    // A file mode without an entry in the table opens no dialog.
    if (!kinds.contains(m_fileMode))
        return;
    const bool folder = m_fileMode == QFileDialog::Directory;
    if (folder && m_title.isEmpty())
        m_title = tr("Select Directory");

    FileDialogRequest request;
    request.kind = kinds.value(m_fileMode);
    request.parent = this;
    request.caption = m_title;
    request.directory = m_pathEdit->text().isEmpty() ? m_openPath : m_pathEdit->text();
    if (!folder)
        request.filter = m_filter;

    const QStringList chosen = RunFileDialog(request);
    // An empty answer leaves the edit, the tooltip and the listeners as they were.
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return;
    m_pathEdit->clear();
    if (m_fileMode == QFileDialog::ExistingFiles) {
        const QString shown = quotedList(chosen);
        m_pathEdit->setText(shown);
        setToolTip(shown);
        return;
    }
    const QString path = folder ? folderPath(chosen.first()) : chosen.first();
    m_pathEdit->setText(path);
    setToolTip(path);
    emit SignalTextChanged(path);
}

void CPathFrame::fitChildren(const QSize &size)
{
    const int line = lineWidth();
    // Sizes with no sensible room for the row keep the children as they are. With a line width of
    // 1, a 300 by 30 frame gives the button 80 by 28 and the edit 218 by 28.
    if (!size.isValid() || size.width() <= size.height() || size.height() <= 2 * line)
        return;
    const int inner = size.height() - 2 * line;
    m_pathButton->setFixedSize(kButtonWidth, inner);
    // A frame narrower than the button leaves the edit no room, not a negative one.
    m_pathEdit->setFixedSize(qMax(0, size.width() - (2 * line + kButtonWidth)), inner);
}

void CPathFrame::mousePressEvent(QMouseEvent *event)
{
    // Presses beside the edit and the button belong to nobody.
    Q_UNUSED(event)
}

void CPathFrame::keyPressEvent(QKeyEvent *event)
{
    // The event stays accepted, so the space does not travel on to the parent widget.
    if (event->key() == Qt::Key_Space)
        return;
    QFrame::keyPressEvent(event);
}

void CPathFrame::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    fitChildren(event->size());
}

} // namespace Tovalin
