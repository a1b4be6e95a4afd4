#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFrame>

namespace Tovalin {

class CLineEdit;
class CPushButton;

// A path edit with an 80-pixel button beside it that opens the file dialog
// of the file mode; the chosen path fills the edit.
class TOVALIN_EXPORT CPathFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CPathFrame(QWidget *parent = nullptr);
    ~CPathFrame() override;

    void SetTitle(const QString &title);
    void SetFilter(const QString &filter);
    void SetOpenPath(const QString &path);
    // Also shows the folder in the edit.
    void SetDirectory(const QString &directory);
    QString GetDirectory() const;
    void SetFileMode(QFileDialog::FileMode mode);
    // Whether a chosen folder ends with "/"; a root folder always keeps it.
    void IsDirectPathEndWithBacklash(bool endWithSlash);

    QString GetTitle() const { return m_title; }
    QFileDialog::FileMode GetFileMode() const { return m_fileMode; }
    CLineEdit *GetPathSelEdit() const { return m_pathEdit; }
    CPushButton *GetPathSelBtn() const { return m_pathButton; }

signals:
    void SignalTextChanged(QString text);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void showPopup();

private:
    void fitChildren(const QSize &size);
    QString folderPath(const QString &chosen) const;

    // Before SetFileMode the frame picks an existing file, the common use.
    QFileDialog::FileMode m_fileMode = QFileDialog::ExistingFile;
    QString m_title;
    QString m_filter;
    QString m_openPath;
    CLineEdit *m_pathEdit = nullptr;
    CPushButton *m_pathButton = nullptr;
    bool m_endWithSlash = true;
};

} // namespace Tovalin
