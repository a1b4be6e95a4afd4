/*
 * Builds, fills and runs modal message boxes. The static functions describe a box in a BoxSpec,
 * some of them through RunDefaulted, which puts in a default title and icon, and all end in
 * RunBox, which creates the dialog, runs exec and deletes it. The dialog gets its size when it is
 * shown: showEvent calls UpdateSize, which measures the text as it is at that moment. The labels
 * and the check box live in the form object m_ui, which the constructor fills before it touches
 * any of them.
 */
#include "dialogs/WarningDlg.h"

#include "dialogs/WarnDlgClass.h"
#include "Button/CheckBox.h"

#include <QtCore/QPointer>
#include <QtGui/QPixmap>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

namespace Tovalin {

// What one static box shows. Empty strings leave the box's own choice.
struct CWarningDlg::BoxSpec
{
    // RunBox tests for CloseOnly alone, which hides the confirm button and renames cancel to
    // Close. The other two values both leave the buttons as the constructor made them.
    enum Buttons { CloseOnly, ConfirmAndCancel, AsBuilt };

    QString title;
    QString text;
    QString iconPath;
    // Handed to the constructor, which hides the bottom row when this is false.
    bool withBottom = true;
    // Whether the title also becomes the window's title; SetTitle receives it in either case.
    bool windowTitle = true;
    Buttons buttons = CloseOnly;
    // pos counts only while this is set, so the point (0, 0) remains a usable position.
    bool moveTo = false;
    QPoint pos;
};

CWarningDlg::CWarningDlg(QWidget *parent, bool withBottom)
    : CBaseDialogWithBottom(parent)
{
    m_ui = new CWarnDlgClass;
    m_ui->setupUi(GetSetUpUiWidget());
    // Hidden until SetShowCheckBoxAddName shows it; none of the static boxes does that.
    m_ui->ptr_check_box_->hide();
    if (!withBottom)
        HideBottom();
    SetIcon(QStringLiteral(":/VornDesk/Dialog/Images/Public/Control/Dialog/Info.png"));
    m_ui->m_pInfoLabel->setStyleSheet(QStringLiteral("color:#000000;"));
}

CWarningDlg::~CWarningDlg()
{
    // Frees the form object alone. The widgets it points at are children of the content widget and
    // are deleted with their parent.
    delete m_ui;
}

void CWarningDlg::SetText(const QString &text)
{
    m_ui->m_pInfoLabel->setText(text);
}

void CWarningDlg::SetIcon(const QString &path)
{
    m_ui->m_pIconLabel->setPixmap(QPixmap(path));
}

void CWarningDlg::SetShowCheckBoxAddName(bool show, const QString &text)
{
    m_ui->ptr_check_box_->setText(text);
    m_ui->ptr_check_box_->setVisible(show);
}

CCheckBox *CWarningDlg::GetCheckBox() const
{
    return m_ui->ptr_check_box_;
}

QString CWarningDlg::GetDefaultNoticeIcon()
{
    return QStringLiteral(":/GuiPublic/Common/common_feedback_info_lg.svg");
}

QString CWarningDlg::GetDefaultErrorIcon()
{
    return QStringLiteral(":/GuiPublic/Common/common_feedback_error_lg.svg");
}

QString CWarningDlg::GetDefaultWarningIcon()
{
    return QStringLiteral(":/GuiPublic/Common/common_feedback_warning_lg.svg");
}

QString CWarningDlg::GetDefaultCheckIcon()
{
    return QStringLiteral(":/GuiPublic/Common/common_feedback_question_lg.svg");
}

void CWarningDlg::UpdateSize()
{
    // Qt marks a widget visible before it sends the show event, so the call from showEvent passes
    // this test. Called on a hidden box, the method changes nothing and the next show does the
    // measuring.
    if (!isVisible())
        return;
    const QMargins margins = GetBaseGridLayout()->contentsMargins();
    // Without wrapping, the label's minimum width is that of its longest line, which is what the
    // width below has to hold.
    m_ui->m_pInfoLabel->setWordWrap(false);
    // The layout the text sits in now: a host may have replaced the form's.
    QLayout *grid = m_ui->m_pInfoLabel->parentWidget()->layout();
    if (!grid)
        return;
    grid->activate();
    // With margins of 10 on either side and a grid 200 wide this gives 10 + 50 + 200 + 10 = 270,
    // which the lower bound at the end raises to 350; a grid 400 wide gives 470 and stays so.
    const int width = margins.left() + 50 + grid->totalMinimumSize().width() + margins.right();
    int height = margins.top() + margins.bottom()
        + (grid->hasHeightForWidth() ? grid->totalHeightForWidth(width) : grid->totalMinimumSize().height());
    // A text of many lines would be cut off by the title bar and the
    // bottom row the sum above leaves out.
    if (QLayout *outer = layout())
        height = qMax(height, outer->totalMinimumSize().height());
    setFixedSize(qMax(width, 350), qMax(height, 210));
}

void CWarningDlg::showEvent(QShowEvent *event)
{
    // Runs at each show, so a text set while the box was hidden is measured when it opens again.
    UpdateSize();
    QDialog::showEvent(event);
}

int CWarningDlg::RunBox(const BoxSpec &spec, QWidget *parent)
{
    // On the heap and guarded: a parent that dies during exec takes the box with it.
    QPointer<CWarningDlg> box = new CWarningDlg(parent, spec.withBottom);
    if (spec.moveTo)
        box->move(spec.pos);
    box->SetCloseBtnVisible(true);
    box->SetTitle(spec.title);
    if (spec.windowTitle)
        box->setWindowTitle(spec.title);
    box->SetText(spec.text);
    // With an empty path the icon set by the constructor stays.
    if (!spec.iconPath.isEmpty())
        box->SetIcon(spec.iconPath);
    if (spec.buttons == BoxSpec::CloseOnly) {
        box->SetConfirmBtnVisible(false);
        box->SetCancelBtnText(tr("Close"));
    }
    const int result = box->exec();
    // If the parent took the box with it during exec, the guarded pointer is null by now and the
    // delete does nothing. The result was stored first, so it does not depend on the box.
    delete box.data();
    return result;
}

// An empty title or icon path asks for the default, each on its own: ShowErrorInfo with a title
// but no path shows that title with the error icon.
int CWarningDlg::RunDefaulted(const QString &text, QWidget *parent, const QString &title, const QString &iconPath,
                              const QString &defaultTitle, const QString &defaultIcon, bool confirm, const QPoint *pos)
{
    BoxSpec spec;
    spec.text = text;
    spec.title = title.isEmpty() ? defaultTitle : title;
    spec.iconPath = iconPath.isEmpty() ? defaultIcon : iconPath;
    if (confirm) {
        spec.windowTitle = false;
        spec.buttons = BoxSpec::ConfirmAndCancel;
    }
    // The point is copied into the spec, so the pointer has to stay valid only during this call.
    // Null means that RunBox does not move the box.
    if (pos) {
        spec.moveTo = true;
        spec.pos = *pos;
    }
    return RunBox(spec, parent);
}

// Takes title and text as they are: an empty title stays empty, and the icon is the constructor's.
int CWarningDlg::ShowMessageInfo(const QString &title, const QString &text, QWidget *parent)
{
    BoxSpec spec;
    spec.title = title;
    spec.text = text;
    return RunBox(spec, parent);
}

int CWarningDlg::ShowMessageInfo(const QString &title, const QStringList &lines, QWidget *parent)
{
    // One entry becomes one line of the label; an empty list gives an empty text.
    return ShowMessageInfo(title, lines.join(QLatin1Char('\n')), parent);
}

int CWarningDlg::ShowMessageInfo(const QString &text, QWidget *parent, const QString &title, const QString &iconPath)
{
    return RunDefaulted(text, parent, title, iconPath, tr("Information"), GetDefaultNoticeIcon());
}

int CWarningDlg::ShowMessageInfo(const QStringList &lines, QWidget *parent, const QString &title,
                                 const QString &iconPath)
{
    return ShowMessageInfo(lines.join(QLatin1Char('\n')), parent, title, iconPath);
}

int CWarningDlg::ShowErrorInfo(const QString &text, QWidget *parent, const QString &title, const QString &iconPath)
{
    return RunDefaulted(text, parent, title, iconPath, tr("Error"), GetDefaultErrorIcon());
}

int CWarningDlg::ShowWarningInfo(const QString &text, QWidget *parent, const QString &title, const QString &iconPath)
{
    return RunDefaulted(text, parent, title, iconPath, tr("Warning"), GetDefaultWarningIcon());
}

int CWarningDlg::ShowMessageInfoWithoutBottom(const QString &title, const QString &text, QWidget *parent)
{
    BoxSpec spec;
    spec.title = title;
    spec.text = text;
    spec.withBottom = false;
    return RunBox(spec, parent);
}

int CWarningDlg::ShowMessageInfoWithoutBottom(const QString &text, QWidget *parent, const QString &title,
                                              const QString &iconPath)
{
    BoxSpec spec;
    spec.text = text;
    spec.title = title.isEmpty() ? tr("Information") : title;
    spec.iconPath = iconPath.isEmpty() ? GetDefaultNoticeIcon() : iconPath;
    spec.withBottom = false;
    // Skips the button changes that the overload taking the title first gets from the CloseOnly
    // default.
    spec.buttons = BoxSpec::AsBuilt;
    return RunBox(spec, parent);
}

int CWarningDlg::CheckMessageInfo(const QString &title, const QString &text, QWidget *parent)
{
    BoxSpec spec;
    spec.title = title;
    spec.text = text;
    spec.windowTitle = false;
    spec.buttons = BoxSpec::ConfirmAndCancel;
    return RunBox(spec, parent);
}

int CWarningDlg::CheckMessageInfo(const QString &text, QWidget *parent, const QString &title, const QString &iconPath)
{
    return RunDefaulted(text, parent, title, iconPath, tr("Confirm"), GetDefaultCheckIcon(), true);
}

int CWarningDlg::CheckMessageInfo(const QPoint &pos, const QString &text, QWidget *parent, const QString &title,
                                  const QString &iconPath)
{
    return RunDefaulted(text, parent, title, iconPath, tr("Confirm"), GetDefaultCheckIcon(), true, &pos);
}

} // namespace Tovalin
