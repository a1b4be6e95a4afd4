/*
 * Shows notification and message dialogs in two ways: embedded in the page as still previews, and
 * opened as real pop-ups from a grid of buttons. The same note-building helper fills the embedded
 * notification dialog and those opened by a click. Each button's action builds what it needs when
 * clicked, so opening the page does not write the sample picture. The buttons also register their
 * pop-ups with the gallery under the same text.
 */
#include "GalleryPage.h"
#include "PopupOpeners.h"

#include "Button/PushButton.h"
#include "dialogs/FancyDialog.h"
#include "dialogs/InfoDlg.h"
#include "dialogs/NotificationDlg.h"

#include <QtCore/QDir>
#include <QtCore/QStandardPaths>
#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

using Gallery::addText;

// The labels belong to the frame, but the frame itself is returned without a parent, so the
// receiver has to take it over. Here fillNotes passes it straight to the dialog.
QFrame *noteFrame(const QString &title, const QString &text)
{
    auto *note = new QFrame;
    auto *layout = new QVBoxLayout(note);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *heading = new QLabel(title, note);
    heading->setObjectName(QStringLiteral("GalleryTitle"));
    auto *body = new QLabel(text, note);
    body->setObjectName(QStringLiteral("GalleryText"));
    body->setWordWrap(true);
    layout->addWidget(heading);
    layout->addWidget(body);
    // Takes up spare height below the text, so heading and body stay together at the top of a
    // taller note.
    layout->addStretch();
    return note;
}

// Creates new frames on each call because a widget can sit in only one parent: the embedded
// preview and each opened dialog need their own set.
void fillNotes(CNotificationDlg *dialog)
{
    dialog->addNoteWidget(noteFrame(QObject::tr("Motion detected"), QObject::tr("Camera 4, loading bay, 10:42.")));
    dialog->addNoteWidget(noteFrame(QObject::tr("Disk almost full"), QObject::tr("Recorder 2 has 3% left.")));
    dialog->addNoteWidget(noteFrame(QObject::tr("Camera offline"), QObject::tr("North gate since 10:51.")));
}

// A picture the tips can show, written once into the temporary folder.
QString samplePicture()
{
    // The name is fixed, so a later run finds the picture again instead of adding another.
    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                             .filePath(QStringLiteral("tovalin-gallery-capture.jpg"));
    // An existing file is used as it is. After changing the drawing below, the old file has to be
    // removed before the new picture shows.
    if (!QFile::exists(path)) {
        QImage image(320, 240, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so the background has to cover the whole image
        // before the rectangle is drawn.
        image.fill(QColor(40, 60, 80));
        QPainter painter(&image);
        painter.fillRect(QRect(100, 80, 120, 90), QColor(200, 170, 60));
        // Finishes painting before save reads the image.
        painter.end();
        image.save(path);
    }
    return path;
}

QWidget *createNoticesPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    addText(QObject::tr("Information pop-ups and notifications"), "GalleryTitle", page, layout);
    addText(QObject::tr("Tips pop up beside the window and page through what arrived while they were open; "
                        "notes stack in a window with a pager; the fading panel goes away by itself."),
            "GalleryText", page, layout);

    auto *previews = new QHBoxLayout;
    previews->setSpacing(24);
    auto *notes = new CNotificationDlg(page);
    notes->removeShadow();
    // Qt::Widget replaces the window flags, so the dialog is laid out as an ordinary child of the
    // page. With dialog flags it would be a separate window.
    notes->setWindowFlags(Qt::Widget);
    notes->setFixedSize(320, 160);
    fillNotes(notes);
    previews->addWidget(notes, 0, Qt::AlignTop);

    auto *fancy = new CFancyDialog(page);
    fancy->setWindowFlags(Qt::Widget);
    fancy->GetIconLabel()->setPixmap(QPixmap(QStringLiteral(":/GuiPublic/Common/common_feedback_inf_md.svg"))
                                         .scaled(48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // The text label is reached by object name, so this depends on the dialog keeping a QLabel
    // child with exactly that name.
    fancy->findChild<QLabel *>(QStringLiteral("ptr_info_label"))
        ->setText(QObject::tr("The layout of the video wall was saved."));
    previews->addWidget(fancy, 0, Qt::AlignTop);
    previews->addStretch();
    layout->addLayout(previews);

    auto *grid = new QGridLayout;
    grid->setSpacing(8);
    // Despite its name this is the page, not the top-level window. Actions that need the latter
    // call window->window().
    QWidget *window = page;
    // Connects a button to its action and places it in the grid. The page is the connection's
    // context, and the action is copied into the connection, so it outlives this local lambda.
    auto addButton = [page, grid](const QString &text, int row, int column, const std::function<void()> &action) {
        auto *button = new CPushButton(text, page);
        QObject::connect(button, &QPushButton::clicked, page, action);
        grid->addWidget(button, row, column);
        // Each button's pop-up, in the order of the buttons.
        Gallery::addPopup(page, text, Gallery::clickOpener(button));
    };
    // The text tips leave nTipsType at its default, while the picture tip sets 1 and the PDF tip
    // 5. What strTipsInfo holds changes along with it: rich text here, a file path in those two.
    addButton(QObject::tr("Tip: text"), 0, 0, [window]() {
        struInfoTipsData tip;
        tip.strTipsInfo = QObject::tr("The channel <b>North gate</b> was added to the group.");
        tip.pFollowWidget = window;
        CInfoDlg::ShowInformationAtScreenRightBottom_V3(tip);
    });
    addButton(QObject::tr("Tip: picture"), 0, 1, [window]() {
        struInfoTipsData tip;
        // Called on the click, so the picture is drawn the first time this tip is opened.
        tip.strTipsInfo = samplePicture();
        tip.nTipsType = 1;
        tip.pFollowWidget = window;
        CInfoDlg::ShowInformationAtScreenRightBottom_V3(tip);
    });
    addButton(QObject::tr("Tip: PDF report"), 0, 2, [window]() {
        struInfoTipsData tip;
        // Only the path is put together here; the action does not create the file.
        tip.strTipsInfo = QDir::temp().filePath(QStringLiteral("daily-report.pdf"));
        tip.nTipsType = 5;
        tip.pFollowWidget = window;
        CInfoDlg::ShowInformationAtScreenRightBottom_V3(tip);
    });
    addButton(QObject::tr("Tip until closed"), 0, 3, [window]() {
        struInfoTipsData tip;
        tip.strTipsInfo = QObject::tr("Stays until its close button is pressed.");
        // This tip follows the top-level window, where the three tips above follow the page.
        tip.pFollowWidget = window->window();
        CInfoDlg::ShowInformationOnce(tip, true);
    });
    addButton(QObject::tr("Notifications"), 1, 0, [window]() {
        auto *dialog = new CNotificationDlg(window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setFixedSize(320, 160);
        dialog->setAutoDisapear(true);
        dialog->setTimeOut(6000);
        fillNotes(dialog);
        // WA_DeleteOnClose covers an ordinary close, and this connection covers the dialog's own
        // closing signal. If both happen, the deferred deletions still end in a single delete.
        QObject::connect(dialog, &CNotificationDlg::notificationDlgClose, dialog, &QObject::deleteLater);
        const QRect area = window->window()->geometry();
        // Keeps a margin of 24 pixels inside the window's bottom right corner. With a right edge
        // at 1299 and a width of 320, x is 1299 - 320 - 24 = 955. The fixed size set earlier makes
        // width() and height() correct before the dialog is shown.
        dialog->move(area.right() - dialog->width() - 24, area.bottom() - dialog->height() - 24);
        dialog->show();
    });
    addButton(QObject::tr("Fading message"), 1, 1, [window]() {
        CFancyDialog::ShowEffect(QObject::tr("The layout of the video wall was saved."), window,
                                 QStringLiteral(":/GuiPublic/Common/common_feedback_succ_md.svg"),
                                 CFancyDialog::ReplaceMode);
    });
    layout->addLayout(grid);
    layout->addStretch();
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(91, "Pop-ups and notifications", createNoticesPage);
