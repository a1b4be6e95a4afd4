#include "GalleryPage.h"

#include "widgets/FieldTextEdit.h"
#include "widgets/TextBrowser.h"
#include "widgets/TextEdit.h"
#include "widgets/ValidateTextEdit.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

QWidget *createTextEditPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    auto *title = new QLabel(QObject::tr("Text edits"), page);
    title->setObjectName(QStringLiteral("GalleryTitle"));
    layout->addWidget(title);

    auto *form = new QFormLayout;
    form->setVerticalSpacing(10);
    auto *limited = new CTextEdit(page);
    limited->SetMaxTextLength(40);
    auto *bytes = new QLabel(page);
    bytes->setObjectName(QStringLiteral("GalleryCaption"));
    QObject::connect(limited, &CTextEdit::SignalTextChanged, bytes,
                     [bytes](const QString &text) { bytes->setText(QObject::tr("%1 characters").arg(text.size())); });
    limited->setPlainText(QObject::tr("At most 40 bytes of the GUI codec; more is cut where it was typed."));
    form->addRow(QObject::tr("Byte limit"), limited);
    form->addRow(QString(), bytes);

    auto *validate = new CValidateTextEdit(page);
    validate->setPlainText(QObject::tr("Notes for a file name: type a slash and it is refused"));
    form->addRow(QObject::tr("File-name text"), validate);

    auto *counting = new CFieldTextEdit(page);
    counting->setTextEditType(CFieldTextEdit::CountingField);
    counting->setMaxNum(60);
    counting->setPlainText(QObject::tr("The counter shows how many characters are left."));
    form->addRow(QObject::tr("Counting field"), counting);

    auto *resizable = new CFieldTextEdit(page);
    resizable->setTextEditType(CFieldTextEdit::ResizableField);
    resizable->setFixedSize(280, 92);
    resizable->setMaxSize(QSize(480, 240));
    resizable->setMinSize(QSize(120, 48));
    resizable->setPlainText(QObject::tr("Drag the grip in the corner to resize this field."));
    form->addRow(QObject::tr("Resizable field"), resizable);

    auto *browser = new CTextBrowser(page);
    browser->setFixedHeight(92);
    browser->setHtml(QObject::tr("<p><b>Text browser</b> with overlay scroll bars.</p>"
                                 "<p>Recording schedule: every day, 00:00 to 24:00.</p>"
                                 "<p>Motion detection: on.</p><p>Storage: 4 TB, 61% used.</p>"
                                 "<p>Firmware: up to date.</p>"));
    form->addRow(QObject::tr("Browser"), browser);

    auto *disabled = new CTextEdit(QObject::tr("Disabled text edit"), page);
    disabled->setEnabled(false);
    form->addRow(QObject::tr("Disabled"), disabled);
    layout->addLayout(form);
    layout->addStretch();
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(61, "Text edits", createTextEditPage);
