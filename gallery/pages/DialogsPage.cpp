/*
 * Shows the dialog classes in two ways: three previews embedded in the page as plain child
 * widgets, and below them a grid of buttons that open real dialogs. Every button goes through
 * addButton, which connects its click handler and also registers the dialog as a pop-up of the
 * page opened by that same click, so both ways in run the same code. The handlers either run a
 * stack dialog with exec(), show a heap dialog that deletes itself, or call a static helper of a
 * dialog class. createDialogsPage puts it all together and is handed to the page macro at the end.
 */
#include "GalleryPage.h"
#include "PopupOpeners.h"

#include "Button/PushButton.h"

#include "dialogs/BaseDialog.h"
#include "dialogs/BaseDialogWithBottom.h"
#include "dialogs/CancelDialog.h"
#include "dialogs/ChaseDialog.h"
#include "dialogs/DialogWithBottom.h"
#include "dialogs/ModalTipDialog.h"
#include "dialogs/SpecialDialogWithBottom.h"
#include "dialogs/WaitWatcher.h"
#include "dialogs/WarningDlg.h"
#include "foundation/ScreenUtils.h"
#include "widgets/Dialog.h"

#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

using Gallery::addText;

const QString kWaitingGif = QStringLiteral(":/GuiPublic/Gif/Waiting.gif");

// A button that opens a dialog, and the dialog as one of the page's pop-ups.
// A dialog that closes itself is left to do so.
CPushButton *addButton(const QString &text, QWidget *page, QGridLayout *grid, int row, int column,
                       const std::function<void()> &action, bool closesItself = false)
{
    // The text serves both as the button's caption and as the name the pop-up is registered under,
    // so captions should stay distinct within the page.
    auto *button = new CPushButton(text, page);
    // The page is the context object: when it is destroyed the connection goes too, so an action
    // never runs with a dangling page pointer.
    QObject::connect(button, &QPushButton::clicked, page, action);
    grid->addWidget(button, row, column);
    // The empty callback takes the place of the default way of closing the pop-up, so nothing
    // tries to close a dialog that ends by itself.
    if (closesItself)
        Gallery::addPopup(page, text, Gallery::clickOpener(button), [](QWidget *) {});
    else
        Gallery::addPopup(page, text, Gallery::clickOpener(button));
    return button;
}

// A dialog shown inside the page, to see its look without opening it.
template <typename Dialog>
Dialog *inlinePreview(QWidget *page, const QSize &size)
{
    // Works for dialog classes that can be built from a parent alone.
    auto *dialog = new Dialog(page);
    dialog->removeShadow();
    // A QDialog is a window of its own even when it has a parent, and layouts skip windows. Plain
    // widget flags turn it into an ordinary child that the row can place.
    dialog->setWindowFlags(Qt::Widget);
    dialog->setFixedSize(size);
    return dialog;
}

QWidget *createPreviews(QWidget *page)
{
    auto *row = new QWidget(page);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);

    auto *dialog = inlinePreview<CBaseDialogWithBottom>(row, QSize(420, 200));
    dialog->SetTitle(QObject::tr("Export recordings"));
    dialog->SetCloseBtnVisible(true);
    dialog->SetMinBtnVisible(true);
    dialog->SetThirdBtnVisible(true);
    dialog->SetThirdBtnText(QObject::tr("Later"));
    // Created without a parent; it is placed by handing it to SetContentWnd below.
    auto *content = new QLabel(QObject::tr("Export the recordings of camera 3 from the last hour?"));
    content->setWordWrap(true);
    content->setMargin(24);
    content->setObjectName(QStringLiteral("GalleryText"));
    dialog->SetContentWnd(content);
    layout->addWidget(dialog, 0, Qt::AlignTop);

    auto *box = inlinePreview<CWarningDlg>(row, QSize(350, 210));
    box->SetTitle(QObject::tr("Warning"));
    box->SetCloseBtnVisible(true);
    box->SetText(QObject::tr("The disk is almost full."));
    box->SetShowCheckBoxAddName(true, QObject::tr("Do not warn again"));
    // With the confirm button hidden, the cancel button is the one left to dismiss the box, hence
    // its caption Close.
    box->SetConfirmBtnVisible(false);
    box->SetCancelBtnText(QObject::tr("Close"));
    layout->addWidget(box, 0, Qt::AlignTop);

    // Built by hand because inlinePreview passes nothing but the parent, while this constructor
    // also takes the animation and the text. It gets the same window flags but no fixed size.
    auto *chase = new CChaseDialog(row, kWaitingGif, QObject::tr("Processing..."));
    chase->removeShadow();
    chase->setWindowFlags(Qt::Widget);
    chase->setWindowOpacity(1.0);
    layout->addWidget(chase, 0, Qt::AlignTop);
    // The stretch takes up the spare width, so the previews stay together at the leading edge.
    layout->addStretch();
    return row;
}

// Sleeps on the pool thread; the GUI keeps running behind the busy dialog.
struct DemoWork
{
    // Lasts 2.5 seconds. Since it runs off the GUI thread, it must not touch any widget.
    void run() { QThread::msleep(2500); }
};

// One paragraph as a dialog's content.
QLabel *paragraph(const QString &text)
{
    // The label has no parent yet, so the caller has to pass it on, as the callers here do with
    // SetContentWnd.
    auto *label = new QLabel(text);
    label->setMargin(24);
    label->setWordWrap(true);
    return label;
}

// A modal dialog of the given class with a title and one paragraph.
template <typename Dialog>
void execTitled(QWidget *window, const QSize &size, const QString &title, const QString &text)
{
    // The dialog lives on the stack: exec() blocks until it is closed, then it is destroyed on
    // return. Title and content must therefore be set before exec(), and its result is not used.
    Dialog dialog(window);
    dialog.setFixedSize(size);
    dialog.SetTitle(title);
    dialog.SetContentWnd(paragraph(text));
    dialog.exec();
}

// Row 0 of the grid holds the bottom-row dialog, the cancellable notice and the wait dialog, row 1
// the CWarningDlg boxes, row 2 the CModalTipDialog tips and row 3 the plainer dialog classes.
QWidget *createDialogsPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    addText(QObject::tr("Dialogs and message boxes"), "GalleryTitle", page, layout);
    addText(QObject::tr("Frameless dialogs with a title bar and a bottom row. Return clicks the confirm button "
                        "wherever the focus is; Escape never closes them."),
            "GalleryText", page, layout);
    layout->addWidget(createPreviews(page));

    // Has no parent until it is added to the page's layout at the end. The buttons do not depend
    // on that, as addButton gives them the page as parent.
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    // The parent for the dialogs. The handlers capture this pointer by value because they run long
    // after this function has returned.
    QWidget *window = page;

    addButton(QObject::tr("Dialog with a bottom row"), page, grid, 0, 0, [window]() {
        CDialogWithBottom dialog(window);
        dialog.setFixedSize(460, 220);
        dialog.SetTitle(QObject::tr("Rename the channel"));
        dialog.SetCloseBtnVisible(true);
        dialog.SetSizeBtnVisible(true);
        // No handler is connected to Apply here; it gives the focus a place other than the confirm
        // button, which the text below invites the user to try.
        QPushButton *apply = dialog.NewCustomBtn();
        apply->setText(QObject::tr("Apply"));
        dialog.SetContentWnd(paragraph(QObject::tr("Return confirms, even while Apply or Cancel has the focus.")));
        dialog.exec();
    });
    addButton(QObject::tr("Cancellable notice"), page, grid, 0, 1, [window]() {
        // On the heap because show() returns at once; a stack dialog would be destroyed as soon as
        // the handler ended.
        auto *dialog = new CCancelDialog(window, QObject::tr("Exporting the recordings..."),
                                         QObject::tr("Cancelling..."), kWaitingGif);
        // Nothing else keeps the pointer, so closing is what frees the dialog. Another click
        // creates a new one.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // After a cancel the dialog stays up for one more second, then closes. The dialog is also
        // the timer's context, so if it is deleted earlier the pending close is dropped.
        QObject::connect(dialog, &CCancelDialog::SignalCancel, dialog, [dialog]() {
            QTimer::singleShot(1000, dialog, &QWidget::close);
        });
        dialog->show();
    });
    // The final true marks the dialog as closing itself: it ends with the work, not by a user's
    // click.
    addButton(QObject::tr("Wait for work"), page, grid, 0, 2, [window]() {
        // Lives on this handler's stack and is passed by address, so the call below must not
        // return before run() has finished.
        DemoWork work;
        CWaitWatcher::Instance().RunWithWaitDialog(&work, &DemoWork::run, window, kWaitingGif,
                                                   QObject::tr("Processing..."));
    }, true);

    addButton(QObject::tr("Information"), page, grid, 1, 0, [window]() {
        CWarningDlg::ShowMessageInfo(QObject::tr("The schedule was saved."), window);
    });
    addButton(QObject::tr("Error"), page, grid, 1, 1, [window]() {
        CWarningDlg::ShowErrorInfo(QObject::tr("The device did not answer."), window);
    });
    addButton(QObject::tr("Warning"), page, grid, 1, 2, [window]() {
        CWarningDlg::ShowWarningInfo(QObject::tr("The disk is almost full."), window);
    });
    // The answer is not used, so neither choice deletes anything.
    addButton(QObject::tr("Question"), page, grid, 1, 3, [window]() {
        CWarningDlg::CheckMessageInfo(QObject::tr("Delete the selected recordings?"), window);
    });
    addButton(QObject::tr("Without bottom row"), page, grid, 1, 4, [window]() {
        CWarningDlg::ShowMessageInfoWithoutBottom(QObject::tr("Close it from its title bar."), window);
    });

    // The sentence ends in a space so that the six copies do not run together. Handlers that use
    // the text capture a copy, as this local is gone when they run.
    const QString longText = QObject::tr("Camera 12 stopped recording because its storage went offline. ")
                                 .repeated(6);
    addButton(QObject::tr("Tip: success"), page, grid, 2, 0, [window]() {
        CModalTipDialog::ShowMessageSuccess(QObject::tr("The plan was applied to 8 channels."),
                                            CModalTipDialog::Small, window);
    });
    addButton(QObject::tr("Tip: error"), page, grid, 2, 1, [window]() {
        CModalTipDialog::ShowMessageError(QObject::tr("The file could not be written."), CModalTipDialog::Small,
                                          window);
    });
    addButton(QObject::tr("Tip: warning"), page, grid, 2, 2, [window, longText]() {
        CModalTipDialog::ShowMessageWarn(longText, CModalTipDialog::Small, window);
    });
    addButton(QObject::tr("Tip: question"), page, grid, 2, 3, [window]() {
        CModalTipDialog::ShowMessageTip(QObject::tr("Stop the recording of every channel?"),
                                        CModalTipDialog::Medium, window);
    });
    // Repeats the sixfold text four times, so the tip has to cope with 24 sentences.
    addButton(QObject::tr("Tip: long information"), page, grid, 2, 4, [window, longText]() {
        CModalTipDialog::ShowMessageInfo(longText.repeated(4), CModalTipDialog::Small, window);
    });
    addButton(QObject::tr("Dialog with a title bar"), page, grid, 3, 0, [window]() {
        execTitled<CBaseDialog>(window, QSize(420, 200), QObject::tr("Channel details"),
                                QObject::tr("A title bar over any content, without a bottom row."));
    });
    addButton(QObject::tr("Dialog of its own look"), page, grid, 3, 1, [window]() {
        execTitled<CSpecialDialogWithBottom>(
            window, QSize(420, 220), QObject::tr("Export settings"),
            QObject::tr("The bottom-row dialog under a type name style sheets can address."));
    });
    // Nothing but the bare dialog is used here, so the handler supplies its own layout and a way
    // to close it.
    addButton(QObject::tr("Frameless dialog"), page, grid, 3, 2, [window]() {
        CDialog dialog(window);
        dialog.resize(360, 140);
        auto *column = new QVBoxLayout(&dialog);
        auto *text = new QLabel(QObject::tr("A frameless dialog: the base the others build on."), &dialog);
        text->setWordWrap(true);
        column->addWidget(text);
        auto *close = new CPushButton(QObject::tr("Close"), &dialog);
        // reject() ends exec(), after which the dialog is destroyed together with its child
        // widgets.
        QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
        column->addWidget(close, 0, Qt::AlignRight);
        dialog.exec();
    });
    layout->addLayout(grid);
    layout->addStretch();
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(80, "Dialogs", createDialogsPage);
