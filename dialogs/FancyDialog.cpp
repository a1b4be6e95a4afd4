/*
 * Shows messages in one shared panel that fades out. ShowEffect creates the panel when there is
 * none, hands its shader the reference window, updates icon and text, places the panel and
 * restarts the fade, in that order. The shared pointer turns null when the panel is destroyed, and
 * the next call then makes a new one.
 */
#include "dialogs/FancyDialog.h"

#include "dialogs/AutoShader.h"
#include "dialogs/FancyDialogUI.h"
#include "foundation/ScreenUtils.h"

#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>

namespace Tovalin {

namespace {

// Returned by reference, so that ShowEffect can store a new panel in it.
QPointer<CFancyDialog> &effectDialog()
{
    static QPointer<CFancyDialog> dialog;
    return dialog;
}

} // namespace

CFancyDialog::CFancyDialog(QWidget *parent)
    : CFancyContainerWidget(parent, nullptr)
    , m_ui(new FancyDialogUI)
{
    setFixedSize(312, 112);
    m_ui->setupUi(GetUiWidget());
    SetAutoShader(new CAutoShader(this));
    m_iconLabel = m_ui->ptr_icon_label;
    m_infoLabel = m_ui->ptr_info_label;
}

CFancyDialog::~CFancyDialog()
{
    delete m_ui;
}

CFancyDialog *CFancyDialog::EffectDialog()
{
    return effectDialog().data();
}

QString CFancyDialog::GetText() const
{
    return m_infoLabel->text();
}

void CFancyDialog::placeOverReference()
{
    QRect area;
    if (QWidget *reference = GetAutoShader()->GetReferenceWidget())
        area = reference->geometry();
    else if (const QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // Subtracting the panel's own centre turns the target centre into a top-left corner. For 312
    // by 112 pixels that centre is (155, 55), so an area centred on (500, 400) gives (345, 345).
    // Without a valid area the panel stays where it is.
    if (area.isValid())
        move(area.center() - rect().center());
}

void CFancyDialog::ShowEffect(const QString &text, QWidget *parent, const QString &iconPath, const DisPlayMode &mode)
{
    QPointer<CFancyDialog> &instance = effectDialog();
    // The parent becomes the panel's parent only on creation; for an existing panel it just serves
    // to find the reference.
    if (!instance)
        instance = new CFancyDialog(parent);
    CFancyDialog *dialog = instance;

    QWidget *reference = nullptr;
    if (parent)
        reference = parent->windowModality() != Qt::NonModal ? parent : GetIndependentWindow(parent);
    CAutoShader *shader = dialog->GetAutoShader();
    shader->SetShadeWidgetPos(QPoint(0, 0), reference);

    dialog->hide();
    // A change of mode drops the old text, so the first append after a replace starts from
    // nothing. Within AppendMode, "a" followed by "b" reads "ab".
    if (mode != dialog->m_mode)
        dialog->m_infoLabel->clear();
    dialog->m_mode = mode;

    const QPixmap icon(iconPath);
    // An empty or unreadable path gives a null pixmap, and the icon label is then hidden.
    if (!icon.isNull()) {
        dialog->m_iconLabel->setPixmap(icon.scaled(48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        dialog->m_iconLabel->show();
    } else {
        dialog->m_iconLabel->setPixmap(icon);
        dialog->m_iconLabel->hide();
    }

    if (mode == ReplaceMode)
        dialog->m_infoLabel->setText(text);
    else if (mode == AppendMode)
        dialog->m_infoLabel->setText(dialog->m_infoLabel->text() + text);

    dialog->placeOverReference();
    dialog->show();
    // A new message starts its fade from full opacity, even over a running one.
    shader->StopAutoShade();
    shader->StartAutoShade();
}

} // namespace Tovalin
