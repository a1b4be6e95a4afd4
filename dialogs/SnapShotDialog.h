#pragma once

#include "dialogs/BaseDialog.h"

#include <QtCore/QStringList>

namespace Tovalin {

class SnapshotDialogUi;

// Previews one captured picture stretched over the preview area, lets the
// user draw on it and saves what is shown, drawing included, as a JPEG file.
// The picture comes from SetSnapFile, from the path field or from a file
// dropped onto it.
class TOVALIN_EXPORT CSnapShotDialog : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CSnapShotDialog(QWidget *parent = nullptr);
    ~CSnapShotDialog() override;

    void SetSnapFile(const QString &path);
    // Off: the picture stays visible but takes no drawing.
    void SetOpenEditMode(bool enable);
    bool IsOpenEditMode() const { return m_openEditMode; }

    // Writes what the preview shows; false (and nothing created or replaced)
    // when there is no picture or the file cannot be written.
    bool SaveSnapTo(const QString &path);

signals:
    void SignalPreviewChanged(const QString &path);
    // After every save the user asked for: the path and whether it was written.
    void SignalSaveFinished(const QString &path, bool saved);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void OnComboBoxChanged(const QString &path);
    void OnDragFile(QStringList strFileList);
    void OnSaveAsBtnClicked();

private:
    void retranslate();
    void clearPreview();
    bool confirmOverwrite(const QString &path);

    bool m_openEditMode = true;
    SnapshotDialogUi *m_ui = nullptr;
};

} // namespace Tovalin
