/*
 * Runs a modal message box with an icon, a heading and a text, whose kind decides the icon, the
 * captions and which buttons show. The static helpers all lead to ShowModalTipDialog, which
 * creates the dialog, sets size, kind and text, runs it and returns the result of exec. Layout is
 * settled in resizeEvent: it adapts the height to the wrapped texts, and moves a text that is too
 * tall into a scroll area, widening the smallest dialog first. Captions come from a list shared by
 * all the dialogs and are renewed when the language changes.
 */
#include "dialogs/ModalTipDialog.h"

#include "foundation/DefaultText_p.h"
#include "foundation/StyleProperty.h"
#include "foundation/SvgUtils.h"
#include "Label/Label.h"
#include "widgets/Frame.h"
#include "widgets/ScrollArea.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace Tovalin {

namespace {

// Indexed by the dialog's model, as is kHeadings further down, so both must keep the order and
// number of the enumerators from Success to Information.
const char *const kIcons[] = {
    ":/GuiPublic/Common/common_feedback_success_lg.svg", ":/GuiPublic/Common/common_feedback_error_lg.svg",
    ":/GuiPublic/Common/common_feedback_warning_lg.svg", ":/GuiPublic/Common/common_feedback_question_lg.svg",
    ":/GuiPublic/Common/common_feedback_info_lg.svg"};

// Pixels, indexed by the dialog size from Small to Large.
const int kWidths[] = {360, 480, 560};

// Caption indexes.
enum { ConfirmCaption, TipCancelCaption, CloseCaption, SuccessCaption, ErrorCaption, WarningCaption, InfoCaption };

// Icon margins, icon and spacing beside the text column.
const int kTextColumnInset = 40 + 40 + 16 + 24;
const int kTallHeadingHeight = 236;

} // namespace

namespace {
// Has to equal the context written in the QT_TRANSLATE_NOOP entries, which mark the texts for
// extraction and leave the plain literals in the array. The entries follow the order of the
// caption indexes above.
const char kContext[] = "Tovalin::CModalTipDialog";
const char *const kCaptions[] = {QT_TRANSLATE_NOOP("Tovalin::CModalTipDialog", "确定"),
    QT_TRANSLATE_NOOP("Tovalin::CModalTipDialog", "取消"), QT_TRANSLATE_NOOP("Tovalin::CModalTipDialog", "关闭"),
    QT_TRANSLATE_NOOP("Tovalin::CModalTipDialog", "成功"), QT_TRANSLATE_NOOP("Tovalin::CModalTipDialog", "错误"),
    QT_TRANSLATE_NOOP("Tovalin::CModalTipDialog", "警告"), QT_TRANSLATE_NOOP("Tovalin::CModalTipDialog", "信息")};
} // namespace

// Starts with the source texts and is shared by all the dialogs; setConstStrings replaces it as a
// whole.
QList<QString> CModalTipDialog::m_constStrings = SourceTexts(kCaptions);

CModalTipDialog::CModalTipDialog(QWidget *parent)
    : CBaseDialogWithBottom(parent)
{
    HideTitle();
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);

    SetDefaultText(GetConfirmBtn(), "text", caption(ConfirmCaption));
    SetConfirmBtnVisible(false);
    SetDefaultText(GetCancelBtn(), "text", caption(CloseCaption));
    SetCancelBtnVisible(true);

    m_contentFrame = new CFrame(GetSetUpUiWidget());
    m_contentFrame->setObjectName(QStringLiteral("m_modalTipDialogContentFrame"));
    m_contentFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_iconLabel = new CLabel(m_contentFrame);
    m_iconLabel->setFixedSize(40, 40);
    m_titleLabel = new CLabel(m_contentFrame);
    m_titleLabel->setObjectName(QStringLiteral("m_modalTipDialogContentTitle"));
    m_titleLabel->setWordWrap(true);
    m_textLabel = new CLabel(m_contentFrame);
    m_textLabel->setObjectName(QStringLiteral("m_modalTipDialogContentText"));
    m_textLabel->setWordWrap(true);
    m_scrollArea = new CScrollArea(m_contentFrame);
    m_scrollArea->setFixedHeight(120);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    // Created without a parent because setWidget hands it over to the scroll area.
    m_scrollText = new CLabel;
    m_scrollText->setObjectName(QStringLiteral("m_modalTipDialogscrollAreaText"));
    m_scrollText->setWordWrap(true);
    m_scrollArea->setWidget(m_scrollText);
    m_scrollArea->hide();

    auto *textColumn = new QVBoxLayout;
    textColumn->setContentsMargins(0, 0, 0, 0);
    textColumn->setSpacing(4);
    textColumn->addWidget(m_titleLabel);
    textColumn->addWidget(m_textLabel);
    textColumn->addWidget(m_scrollArea);
    // The stretch takes up spare height, so the texts stay at the top; the icon column does the
    // same.
    textColumn->addStretch();
    auto *iconColumn = new QVBoxLayout;
    iconColumn->setContentsMargins(0, 4, 0, 0);
    iconColumn->addWidget(m_iconLabel);
    iconColumn->addStretch();
    auto *row = new QHBoxLayout(m_contentFrame);
    row->setContentsMargins(40, 36, 24, 0);
    row->setSpacing(16);
    row->addLayout(iconColumn);
    row->addLayout(textColumn);
    SetContentWnd(m_contentFrame);

    ApplyDropShadow();

    // Applies the initial kind through the normal setter. It has to come after the labels are
    // created, since the setter writes to them.
    setDialogModel(ModalTipDialogModel(m_model));
    applyWidth();
    applyDirection();
}

CModalTipDialog::~CModalTipDialog() = default;

int CModalTipDialog::ShowModalTipDialog(const QString &text, ModalTipDialogModel model, ModalTipDialogSize size,
                                        QWidget *parent)
{
    // On the heap and guarded: a parent that dies during exec takes the dialog with it.
    QPointer<CModalTipDialog> dialog = new CModalTipDialog(parent);
    dialog->setDialogSize(size);
    dialog->setDialogModel(model);
    dialog->setContentText(text);
    const int result = dialog->exec();
    // data() is null when the parent has already destroyed the dialog, and deleting null does
    // nothing.
    delete dialog.data();
    return result;
}

int CModalTipDialog::ShowMessageSuccess(const QString &text, ModalTipDialogSize size, QWidget *parent)
{
    return ShowModalTipDialog(text, Success, size, parent);
}

int CModalTipDialog::ShowMessageError(const QString &text, ModalTipDialogSize size, QWidget *parent)
{
    return ShowModalTipDialog(text, Error, size, parent);
}

int CModalTipDialog::ShowMessageWarn(const QString &text, ModalTipDialogSize size, QWidget *parent)
{
    return ShowModalTipDialog(text, Warning, size, parent);
}

// Of the five helpers, this is the one whose dialog offers a confirm button beside cancel, and the
// text takes the place of the heading.
int CModalTipDialog::ShowMessageTip(const QString &text, ModalTipDialogSize size, QWidget *parent)
{
    return ShowModalTipDialog(text, Tip, size, parent);
}

int CModalTipDialog::ShowMessageInfo(const QString &text, ModalTipDialogSize size, QWidget *parent)
{
    return ShowModalTipDialog(text, Information, size, parent);
}

namespace {
// The third and fourth kinds share the warning caption. For Tip it appears just as the window
// title, because the heading label then carries the message itself.
const int kHeadings[] = {SuccessCaption, ErrorCaption,
                         WarningCaption, WarningCaption,
                         InfoCaption};
} // namespace

// The model is stored before the range check, so dialogModel() returns an unknown value too, while
// icon, captions and buttons stay as they were. The check also protects the array lookups below.
void CModalTipDialog::setDialogModel(ModalTipDialogModel model)
{
    m_model = model;
    if (model < Success || model > Information)
        return;
    const qreal ratio = devicePixelRatioF();
    m_iconLabel->setPixmap(GetSvgImageByDPR(QString::fromLatin1(kIcons[model]), QSize(40, 40), ratio));
    const bool tip = model == Tip;
    // For Tip the message is copied into the heading label and the text label is hidden but keeps
    // its text, so a later change to another kind can show it again.
    if (tip)
        m_titleLabel->setText(m_textLabel->text());
    else
        SetDefaultText(m_titleLabel, "text", caption(kHeadings[model]));
    m_textLabel->setVisible(!tip);
    SetDefaultText(this, "windowTitle", caption(kHeadings[model]));
    SetDefaultText(GetCancelBtn(), "text", caption(tip ? TipCancelCaption : CloseCaption));
    SetConfirmBtnVisible(tip);
}

int CModalTipDialog::dialogModel() const
{
    return m_model;
}

void CModalTipDialog::setDialogSize(ModalTipDialogSize size)
{
    m_size = size;
    applyWidth();
}

int CModalTipDialog::dialogSize() const
{
    return m_size;
}

void CModalTipDialog::setContentTitle(const QString &title)
{
    m_titleLabel->setText(title);
}

// The text label is filled even for Tip, where it is hidden, because setDialogModel reads the
// message from there.
void CModalTipDialog::setContentText(const QString &text)
{
    m_textLabel->setText(text);
    if (m_model == Tip)
        m_titleLabel->setText(text);
}

void CModalTipDialog::setTextAlignment(Qt::Alignment alignment)
{
    for (CLabel *label : {m_titleLabel, m_textLabel, m_scrollText})
        label->setAlignment(alignment);
}

// Takes effect the next time a text is moved into the scroll area; one already there is not
// wrapped again.
void CModalTipDialog::setScrollAreaPaddingRight(int padding)
{
    m_scrollAreaPaddingRight = padding;
}

void CModalTipDialog::setConstStrings(const QList<QString> &strings)
{
    // A list that is too short is ignored as a whole, since captions are looked up by index.
    // Longer lists are accepted. Dialogs that are already open keep their captions until something
    // sets or renews them.
    if (strings.size() < m_constStrings.size() || strings == m_constStrings)
        return;
    m_constStrings = strings;
}

QList<QString> CModalTipDialog::constStrings()
{
    return DefaultTexts(kContext, kCaptions, m_constStrings);
}

QString CModalTipDialog::caption(int index)
{
    return constStrings().value(index);
}

void CModalTipDialog::changeEvent(QEvent *event)
{
    CBaseDialogWithBottom::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// The captions of the current kind again, but those the host has replaced.
void CModalTipDialog::retranslate()
{
    const auto renew = [](QObject *target, const char *property, int index) {
        RenewDefaultText(target, property, QString::fromUtf8(kCaptions[index]), caption(index));
    };
    const bool known = m_model >= Success && m_model <= Information;
    const bool tip = m_model == Tip;
    renew(GetConfirmBtn(), "text", ConfirmCaption);
    renew(GetCancelBtn(), "text", tip ? TipCancelCaption : CloseCaption);
    // An unknown model would index past kHeadings, so just the buttons are renewed then. For Tip
    // the heading label holds the caller's message, which a caption must not overwrite.
    if (known) {
        renew(this, "windowTitle", kHeadings[m_model]);
        if (!tip)
            renew(m_titleLabel, "text", kHeadings[m_model]);
    }
}

bool CModalTipDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::LayoutDirectionChange)
        applyDirection();
    return CBaseDialogWithBottom::eventFilter(watched, event);
}

// Each pass lifts the height limits, looks for a text that is too tall, then sets the height the
// layout asks for. That last resize can bring a further pass, which ends once the needed height
// equals the current one.
void CModalTipDialog::resizeEvent(QResizeEvent *event)
{
    if (!m_heightFixed) {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
    CBaseDialogWithBottom::resizeEvent(event);
    // A resize may arrive before the constructor has created the labels.
    if (!m_textLabel || !m_titleLabel || !m_scrollText)
        return;

    CLabel *tall = tallLabel();
    if (tall && m_size == Small) {
        // The narrowest dialog widens first. Its size changes at once, while
        // a hidden dialog would get the resize event only at its next show:
        // look again at the new width now.
        setDialogSize(Medium);
        tall = tallLabel();
    }
    if (tall == m_textLabel) {
        moveIntoScrollArea(m_textLabel->text());
        // Hiding the label takes it out of the layout and of tallLabel, so later passes do not
        // move it again.
        m_textLabel->hide();
        m_scrollArea->show();
        m_scrollText->setStyleSheet(QString());
    } else if (tall == m_titleLabel) {
        const CStyleProperty &property = CUiSingleton<CStyleProperty>::Instance();
        // Gives the scrolled heading the title's font size and colour. It must be set before
        // moveIntoScrollArea, which measures the text with the label's font. In Qt style sheets
        // "--" stands for the "::" of a namespace.
        m_scrollText->setStyleSheet(
            QStringLiteral("Tovalin--CModalTipDialog Tovalin--CLabel#m_modalTipDialogscrollAreaText{\n"
                           "                font-size: %1px;color: %2;background: transparent;}")
                .arg(property.m_ModalTipDialogTitleFontSize)
                .arg(property.m_ModalTipDialogTitleFontColor.name(QColor::HexArgb)));
        moveIntoScrollArea(m_titleLabel->text());
        m_titleLabel->hide();
        m_scrollArea->show();
        // Set before setFixedHeight, which may resize at once: a nested pass would otherwise lift
        // the height limits again.
        m_heightFixed = true;
        setFixedHeight(kTallHeadingHeight);
        return;
    }
    if (m_heightFixed || !layout())
        return;
    // The dialog takes the height its wrapped texts need at this width.
    QLayout *outer = layout();
    // Drops cached size hints, so the height is computed from the labels as they are now.
    outer->invalidate();
    const int needed = outer->hasHeightForWidth() ? outer->totalHeightForWidth(width())
                                                  : outer->totalMinimumSize().height();
    if (needed > 0 && needed != height())
        resize(width(), needed);
}

void CModalTipDialog::applyDirection()
{
    setTextAlignment(layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
}

// A size outside the table leaves the width unchanged, although m_size keeps the value.
void CModalTipDialog::applyWidth()
{
    if (m_size >= Small && m_size <= Large)
        setFixedWidth(kWidths[m_size]);
}

CLabel *CModalTipDialog::tallLabel() const
{
    // isHidden is used rather than !isVisible because before the dialog is shown its labels are
    // not visible, yet they must be measured. The text is checked first, so it goes into the
    // scroll area in preference to the heading.
    if (!m_textLabel->isHidden() && isTall(m_textLabel))
        return m_textLabel;
    if (!m_titleLabel->isHidden() && isTall(m_titleLabel))
        return m_titleLabel;
    return nullptr;
}

// Measured at the text column's width, so the answer does not depend on
// how tall the dialog happens to be at the moment.
bool CModalTipDialog::isTall(const CLabel *label) const
{
    // A width of 360 leaves a column of 360 - 120 = 240 pixels, and 480 leaves 360, so a text that
    // is tall in the small dialog may fit after widening. qMax keeps the width positive.
    const int columnWidth = qMax(1, width() - kTextColumnInset);
    return label->heightForWidth(columnWidth) > m_tallTextLimit;
}

void CModalTipDialog::moveIntoScrollArea(const QString &text)
{
    m_scrollText->setText(text);
    // Applies the style sheet now, so that font() returns the font the text will be drawn with.
    m_scrollText->ensurePolished();
    // At a width of 480 and a padding of 16 the text wraps at 480 - 16 - 120 = 344 pixels. The
    // height of 10240 leaves the measurement ample room, and the label gets the measured size,
    // which scrolls once it exceeds the fixed height of the scroll area.
    const int wrapWidth = qMax(1, width() - m_scrollAreaPaddingRight - 120);
    const QRect bounds = QFontMetrics(m_scrollText->font())
                             .boundingRect(QRect(0, 0, wrapWidth, 10240), Qt::TextWordWrap, text);
    m_scrollText->setFixedSize(bounds.size());
}

} // namespace Tovalin
