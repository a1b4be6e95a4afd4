#include "dialogs/SnapShotDialog.h"

#include "Button/CommandButton.h"
#include "Label/PaintableLabel.h"
#include "dialogs/SnapshotDialogUi.h"
#include "fields/PathComboBox.h"
#include "foundation/DefaultText_p.h"
#include "foundation/FileDialogs.h"
#include "foundation/FileDragFilter.h"
#include "widgets/Widget.h"

#include <QtCore/QDebug>
#include <QtCore/QEvent>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtGui/QImage>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QMessageBox>

namespace Tovalin {

namespace {

bool isPointerInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

CSnapShotDialog::CSnapShotDialog(QWidget *parent)
    : CBaseDialog(parent)
    , m_ui(new SnapshotDialogUi)
{
    setFixedSize(800, 600);
    SetCloseBtnVisible(true);

    QWidget *content = GetSetUpUiWidget();
    m_ui->setupUi(content);
    QMetaObject::connectSlotsByName(content);

    m_ui->m_pPathComboBox->SetFileMode(QFileDialog::ExistingFile);
    retranslate();
    // Queued: the preview is sized after the layout has settled. The text is
    // taken when the index changes, not when the call is delivered.
    connect(m_ui->m_pPathComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        QMetaObject::invokeMethod(this, "OnComboBoxChanged", Qt::QueuedConnection,
                                  Q_ARG(QString, m_ui->m_pPathComboBox->itemText(index)));
    });

    m_ui->m_pImageLabel->installEventFilter(this);
    connect(m_ui->pSaveAsBtn, &QPushButton::clicked, this, &CSnapShotDialog::OnSaveAsBtnClicked);
    connect(this, SIGNAL(SignalPreviewChanged(QString)), m_ui->m_pImageLabel, SLOT(OnPreviewChanged()));

    auto *dragFilter = new CFileDragFilter(this);
    m_ui->m_pImageLabel->installEventFilter(dragFilter);
    connect(dragFilter, &CFileDragFilter::SignalDragFileList, this, &CSnapShotDialog::OnDragFile);
}

CSnapShotDialog::~CSnapShotDialog()
{
    delete m_ui;
}

void CSnapShotDialog::SetSnapFile(const QString &path)
{
    m_ui->m_pImageLabel->clear();
    m_ui->m_pPathComboBox->clear();
    m_ui->m_pPathComboBox->addItem(path);
}

void CSnapShotDialog::SetOpenEditMode(bool enable)
{
    m_openEditMode = enable;
}

void CSnapShotDialog::clearPreview()
{
    m_ui->m_pImageLabel->clear();
}

void CSnapShotDialog::OnComboBoxChanged(const QString &path)
{
    if (path.isEmpty()) {
        clearPreview();
        return;
    }
    const QImage image(path);
    if (image.isNull()) {
        clearPreview();
        return;
    }
    m_ui->gridLayout->activate();
    const QSize size = m_ui->pSnapShotWidgetContainer->size();
    m_ui->m_pImageLabel->hide();
    m_ui->m_pImageLabel->setFixedSize(size);
    m_ui->m_pImageLabel->show();
    const QImage scaled = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        return;
    m_ui->m_pImageLabel->setPixmap(QPixmap::fromImage(scaled));
    emit SignalPreviewChanged(path);
}

void CSnapShotDialog::OnDragFile(QStringList strFileList)
{
    for (const QString &path : qAsConst(strFileList)) {
        m_ui->m_pPathComboBox->clear();
        m_ui->m_pPathComboBox->addItem(path);
    }
}

bool CSnapShotDialog::SaveSnapTo(const QString &path)
{
#if QT_VERSION >= QT_VERSION_CHECK(5, 15, 0)
    const QPixmap pixmap = m_ui->m_pImageLabel->pixmap(Qt::ReturnByValue);
#else
    const QPixmap pixmap = m_ui->m_pImageLabel->pixmap() ? *m_ui->m_pImageLabel->pixmap() : QPixmap();
#endif
    if (pixmap.isNull() || pixmap.rect().isEmpty()) {
        qWarning() << "CSnapShotDialog::SaveSnapTo: no picture to save";
        return false;
    }
    // The label's own rendering carries the user's strokes.
    const QPixmap shown = m_ui->m_pImageLabel->grab(pixmap.rect());
    // Written beside the target and moved over it only when complete, so a
    // failed save leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !shown.save(&file, "jpg") || !file.commit()) {
        qWarning() << "CSnapShotDialog::SaveSnapTo: cannot write" << path;
        return false;
    }
    return true;
}

bool CSnapShotDialog::confirmOverwrite(const QString &path)
{
    if (!QFileInfo::exists(path))
        return true;
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr("Save as"), tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
}

void CSnapShotDialog::OnSaveAsBtnClicked()
{
    FileDialogRequest request;
    request.kind = FileDialogRequest::SaveFile;
    request.parent = this;
    request.caption = tr("Save as");
    request.directory = QStringLiteral(".");
    request.filter = tr("Image Files") + QStringLiteral(" (*.jpg)");
    request.confirmOverwrite = false; // confirmOverwrite() below asks
    const QStringList answer = RunFileDialog(request);
    const QString path = answer.value(0);
    if (path.isEmpty())
        return;
    if (!confirmOverwrite(path))
        return;
    emit SignalSaveFinished(path, SaveSnapTo(path));
}

bool CSnapShotDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Without edit mode the picture still paints but takes no drawing or drops.
    if (watched == m_ui->m_pImageLabel && !m_openEditMode && isPointerInput(event->type()))
        return true;
    return CBaseDialog::eventFilter(watched, event);
}

void CSnapShotDialog::retranslate()
{
    RenewDefaultTitle(staticMetaObject, QT_TR_NOOP("Snapshot"));
    m_ui->m_pPathComboBox->SetTitle(tr("Select File"));
    m_ui->m_pPathComboBox->SetFilter(tr("Image Files(*.png *.jpg *jpeg *.bmp)"));
    m_ui->retranslateUi(nullptr);
}

void CSnapShotDialog::changeEvent(QEvent *event)
{
    CBaseDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
