/*
 * Shows entry fields with preset sample values and, below them, the label chips in their variants.
 * The fields sit in a form; the chips come from makeChip and are laid out in rows, one per height,
 * followed by a row with an over-long and a disabled chip. Widgets get the page as parent when
 * created, while the row layouts are attached to the page's column once filled. No signals are
 * connected here, so whatever a field does on input comes from its own class.
 */
#include "GalleryPage.h"

#include "fields/FixedContentLineEdit.h"
#include "fields/IPLineEdit.h"
#include "fields/LabelWidget.h"
#include "fields/PathComboBox.h"
#include "fields/PathFrame.h"
#include "fields/SearchLineEdit.h"

#include "Button/PushButton.h"

#include <QtCore/QDir>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

// The caller has to put the returned chip into a layout; the parent alone does not place it. The
// title may be empty, as it is for the plain camera chips.
CLabelWidget *makeChip(QWidget *parent, const QString &title, const QString &content,
                       CLabelWidget::LabelWidgetCloseColorMode colour, CLabelWidget::LabelWidgetTypeMode type,
                       CLabelWidget::LabelWidgetHeightType height)
{
    auto *chip = new CLabelWidget(parent);
    chip->setTypeMode(type);
    chip->setHeightType(height);
    // The custom colour is the same for all chips on the page; what varies between them is the
    // colour mode set next.
    chip->setCustomColor(QColor(0x3d, 0x7e, 0xff));
    chip->setColorMode(colour);
    // Underlines just the chips that cannot be closed: "Site: North gate" gets a line, "Camera 1"
    // does not.
    chip->setUnderLine(type == CLabelWidget::LabelWidgetNoClose);
    chip->setLabelText(title, content);
    return chip;
}

QWidget *createFieldsPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    auto *title = new QLabel(QObject::tr("Entry fields"), page);
    title->setObjectName(QStringLiteral("GalleryTitle"));
    layout->addWidget(title);

    auto *form = new QFormLayout;
    auto *address = new CIPLineEdit(page);
    address->setText(QStringLiteral("192.168.1.20"));
    form->addRow(QObject::tr("IPv4 address"), address);
    // Left without text on purpose of the row: it shows the field's look before any input.
    auto *empty = new CIPLineEdit(page);
    form->addRow(QObject::tr("Empty address"), empty);
    auto *disabled = new CIPLineEdit(page);
    disabled->setText(QStringLiteral("10.0.0.1"));
    disabled->setEnabled(false);
    form->addRow(QObject::tr("Disabled"), disabled);
    auto *code = new CFixedContentLineEdit(page);
    // The prefix is a label of the field, not part of its text, which is why setText below gets 42
    // and not ID-42.
    code->SetLabelText(CFancyLineEdit::Left, QStringLiteral("ID-"));
    code->setText(QStringLiteral("42"));
    form->addRow(QObject::tr("Fixed prefix"), code);
    auto *weight = new CFixedContentLineEdit(page);
    weight->SetLabelText(CFancyLineEdit::Left, QStringLiteral("N:"));
    weight->SetLabelText(CFancyLineEdit::Right, QStringLiteral("kg"));
    weight->setText(QStringLiteral("55"));
    form->addRow(QObject::tr("Prefix and suffix"), weight);
    form->addRow(QObject::tr("Search"), new CSearchLineEdit(page));
    auto *pathBox = new CPathComboBox(page);
    // This box picks folders, while the path frame below picks a single existing file. Both start
    // in the user's home folder, so no path has to be fixed in the code.
    pathBox->SetFileMode(QFileDialog::Directory);
    pathBox->SetDirectory(QDir::homePath());
    form->addRow(QObject::tr("Folder box"), pathBox);
    auto *pathFrame = new CPathFrame(page);
    pathFrame->setFixedHeight(30);
    pathFrame->SetFileMode(QFileDialog::ExistingFile);
    pathFrame->SetOpenPath(QDir::homePath());
    // The frame hands out its button, so the caption can be set from outside.
    pathFrame->GetPathSelBtn()->setText(QObject::tr("Browse"));
    form->addRow(QObject::tr("File"), pathFrame);
    layout->addLayout(form);

    auto *chipsTitle = new QLabel(QObject::tr("Label chips"), page);
    chipsTitle->setObjectName(QStringLiteral("GalleryText"));
    layout->addWidget(chipsTitle);

    const CLabelWidget::LabelWidgetCloseColorMode colours[] = {
        CLabelWidget::LabelWidgetBlack, CLabelWidget::LabelWidgetBlue, CLabelWidget::LabelWidgetWhite};
    const CLabelWidget::LabelWidgetHeightType heights[] = {
        CLabelWidget::LabelWidgetSmall, CLabelWidget::LabelWidgetMedium, CLabelWidget::LabelWidgetLarge};
    // Three heights make three rows. In each, three colours times two types give six chips, 18 in
    // all.
    for (const auto height : heights) {
        auto *row = new QHBoxLayout;
        for (const auto colour : colours) {
            // Each colour appears as a pair, first closable without a title, then not closable
            // with one, so the two types can be compared side by side.
            row->addWidget(makeChip(page, QString(), QObject::tr("Camera 1"), colour,
                                    CLabelWidget::LabelWidgetClosable, height));
            row->addWidget(makeChip(page, QObject::tr("Site:"), QObject::tr("North gate"), colour,
                                    CLabelWidget::LabelWidgetNoClose, height));
        }
        // Keeps the chips together at the leading edge instead of spreading them over the row's
        // width.
        row->addStretch();
        layout->addLayout(row);
    }
    auto *longRow = new QHBoxLayout;
    // The text is longer than a chip has room for, to show how the chip shortens or fits it.
    longRow->addWidget(makeChip(page, QObject::tr("Channel:"),
                                QObject::tr("A very long camera name that does not fit into the chip"),
                                CLabelWidget::LabelWidgetBlack, CLabelWidget::LabelWidgetClosable,
                                CLabelWidget::LabelWidgetMedium));
    auto *disabledChip = makeChip(page, QString(), QObject::tr("Disabled"), CLabelWidget::LabelWidgetBlue,
                                  CLabelWidget::LabelWidgetClosable, CLabelWidget::LabelWidgetMedium);
    // Disabled after makeChip has set it up, so it differs from a closable blue chip of medium
    // height in nothing but its state.
    disabledChip->setEnabled(false);
    longRow->addWidget(disabledChip);
    longRow->addStretch();
    layout->addLayout(longRow);
    layout->addStretch();
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(140, "Entry fields", createFieldsPage);
