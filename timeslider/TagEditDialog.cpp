/*
 * Builds a two-row form, sizes it to its texts and checks the name before the dialog may close.
 * Both constructors end in setUpContent, which creates the widgets and then calls retranslate for
 * the texts. Each change of the labels, the time, the style or the font leads to fitTexts, which
 * measures again and resizes the rows and the dialog together. Closing passes through done, which
 * either refuses and returns, or emits its signals and hands over to the base class.
 */
#include "timeslider/TagEditDialog.h"

#include "foundation/DefaultText_p.h"
#include "widgets/LineEdit.h"
#include "widgets/ToolTip.h"

#include <QtCore/QEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFrame>

#include <algorithm>

namespace Tovalin {

CTagEditDialog::CTagEditDialog(QWidget *parent)
    : CTagEditDialog(false, parent)
{
}

CTagEditDialog::CTagEditDialog(bool editMode, QWidget *parent)
    : CBaseDialogWithBottom(parent)
    , m_bEditMode(editMode)
{
    setUpContent();
}

CTagEditDialog::~CTagEditDialog() = default;

namespace {

// These sizes are minimums: fitTexts starts from them and only grows beyond them, so a shorter
// text later brings the dialog back to them.
constexpr int kLabelWidth = 80;
constexpr int kFieldWidth = 160;
constexpr int kRowHeight = 28;
constexpr int kDialogWidth = 280;
constexpr int kDialogHeight = 210;

// The size a line edit needs to show text whole: the text, the room the
// style keeps around it, QLineEdit's own margins (2 across, 1 down) and the
// cursor.
QSize fieldSizeFor(const QLineEdit *edit, const QString &text)
{
    // Asks the style for the contents rectangle of a field of the default size; the difference
    // between the two rectangles is what the style keeps for itself. If 154 of 160 pixels are left
    // for contents, a text 100 pixels wide without text margins needs 100 + 6 + 4 + 1 = 111.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = QRect(QPoint(0, 0), QSize(kFieldWidth, kRowHeight));
    // A field without a frame must report a line width of 0, or the style would be asked to
    // reserve room for a border that is not drawn.
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    const QFontMetrics metrics = edit->fontMetrics();
    const int width = metrics.horizontalAdvance(text) + option.rect.width() - contents.width() + margins.left()
        + margins.right() + 2 * 2 + 1;
    const int height = metrics.height() + option.rect.height() - contents.height() + margins.top() + margins.bottom()
        + 2 * 1;
    return QSize(width, height);
}

} // namespace

void CTagEditDialog::setUpContent()
{
    SetCloseBtnVisible(true);
    setFixedSize(kDialogWidth, kDialogHeight);

    // The grid is installed on the content widget, and fitTexts later casts that widget's layout
    // back to QGridLayout, so another layout type here would break the cast. The labels and fields
    // are created without a parent and get one when they are added to the grid.
    auto *layout = new QGridLayout(GetSetUpUiWidget());
    layout->setHorizontalSpacing(6);
    layout->setVerticalSpacing(8);

    m_pTimeLabel = new QLabel;
    m_pTimeLabel->setFixedSize(kLabelWidth, kRowHeight);
    layout->addWidget(m_pTimeLabel, 0, 0);
    m_pTimeEdit = new CLineEdit;
    m_pTimeEdit->setFixedSize(kFieldWidth, kRowHeight);
    m_pTimeEdit->setReadOnly(true);
    layout->addWidget(m_pTimeEdit, 0, 1);

    m_pNameLabel = new QLabel;
    m_pNameLabel->setFixedSize(kLabelWidth, kRowHeight);
    layout->addWidget(m_pNameLabel, 1, 0);
    m_pNameEdit = new CLineEdit;
    m_pNameEdit->setFixedSize(kFieldWidth, kRowHeight);
    m_pNameEdit->setMaxLength(40);
    layout->addWidget(m_pNameEdit, 1, 1);
    // Must come after all four widgets exist, because it sets the label texts directly and then
    // measures the fields.
    retranslate();

    // The time is read-only, so the focus goes to the one field that takes input.
    m_pNameEdit->setFocus(Qt::OtherFocusReason);
}

// The labels, the fields and the dialog keep their sizes unless the theme's
// font needs more: a time or a label is never cut to fit a fixed width.
void CTagEditDialog::fitTexts()
{
    // A style or font change can arrive before both fields are built; there is nothing to measure
    // then.
    if (!m_pTimeEdit || !m_pNameEdit)
        return;
    // Polishing applies the style sheet and its font. Without it the size hints and font metrics
    // below could still describe the unstyled widgets.
    for (QWidget *widget : {static_cast<QWidget *>(m_pTimeLabel), static_cast<QWidget *>(m_pNameLabel),
                            static_cast<QWidget *>(m_pTimeEdit), static_cast<QWidget *>(m_pNameEdit)})
        widget->ensurePolished();
    const int labelWidth = std::max({kLabelWidth, m_pTimeLabel->sizeHint().width(), m_pNameLabel->sizeHint().width()});
    const int labelHeight = std::max({kRowHeight, m_pTimeLabel->sizeHint().height(), m_pNameLabel->sizeHint().height()});
    m_pTimeLabel->setFixedSize(labelWidth, labelHeight);
    m_pNameLabel->setFixedSize(labelWidth, labelHeight);
    // Only the time text is measured. The name field takes the same size to keep the column even,
    // and a longer name scrolls inside it.
    const QSize field = fieldSizeFor(m_pTimeEdit, m_pTimeEdit->text());
    const int fieldWidth = qMax(kFieldWidth, field.width());
    const int fieldHeight = qMax(kRowHeight, field.height());
    m_pTimeEdit->setFixedSize(fieldWidth, fieldHeight);
    m_pNameEdit->setFixedSize(fieldWidth, fieldHeight);

    // The dialog grows by what its two rows need beyond their own sizes; the
    // layouts around the content keep no margins of their own across.
    auto *grid = static_cast<QGridLayout *>(GetSetUpUiWidget()->layout());
    const QMargins margins = grid->contentsMargins();
    // With margins of 11, labels of 100 and fields of 180 the rows need 11 + 100 + 6 + 180 + 11 =
    // 308, so the dialog becomes wider than its usual 280.
    const int width = margins.left() + labelWidth + grid->horizontalSpacing() + fieldWidth + margins.right();
    // How much the taller of label and field exceeds the default row height. Both rows grow alike,
    // so the dialog gets it twice: a label 34 high gives 6, and a dialog height of 210 + 12 = 222.
    const int taller = qMax(labelHeight, fieldHeight) - kRowHeight;
    setFixedSize(qMax(kDialogWidth, width), kDialogHeight + 2 * taller);
}

void CTagEditDialog::SetTagTime(const QString &text)
{
    m_pTimeEdit->setText(text);
    fitTexts();
}

// Keeps the name as well as showing it, so that done can tell in edit mode whether it was changed.
void CTagEditDialog::SetInputText(const QString &text)
{
    m_strPreviousName = text;
    m_pNameEdit->setText(text);
}

CLineEdit *CTagEditDialog::GetTimeEdit() const
{
    return m_pTimeEdit;
}

CLineEdit *CTagEditDialog::GetNameEdit() const
{
    return m_pNameEdit;
}

// The ways of closing that go through QDialog's accept and reject end up here. A rejected dialog
// skips the check and the save but still emits SignalClosed.
void CTagEditDialog::done(int result)
{
    if (result == QDialog::Accepted) {
        const QString name = m_pNameEdit->text().trimmed();
        if (name.isEmpty()) {
            m_pNameEdit->setFocus(Qt::OtherFocusReason);
            CToolTip::showText(mapToGlobal(m_pNameEdit->pos()), tr("Tag name cannot be empty."), this);
            // Returning before the base call is what keeps the dialog open; no signal has been
            // emitted at this point.
            return;
        }
        // In edit mode an unchanged name closes the dialog without a save signal, while a new tag
        // is always reported. The save signal comes before SignalClosed, so a listener has the
        // name before it learns of the closing.
        if (!m_bEditMode || name != m_strPreviousName)
            emit SignalSaveInput(m_pTimeEdit->text(), name);
    }
    emit SignalClosed();
    CBaseDialogWithBottom::done(result);
}

void CTagEditDialog::retranslate()
{
    // QT_TR_NOOP only marks the title for translation and passes the source text on.
    RenewDefaultTitle(staticMetaObject, QT_TR_NOOP("Edit Tag"));
    m_pTimeLabel->setText(tr("Tag Time:"));
    m_pNameLabel->setText(tr("Tag Name:"));
    // Another language changes the label widths, so the rows are measured again.
    fitTexts();
}

void CTagEditDialog::changeEvent(QEvent *event)
{
    CBaseDialogWithBottom::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        fitTexts();
}

} // namespace Tovalin
