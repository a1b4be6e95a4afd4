#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>

namespace Tovalin {

// A combo box whose pop-up is a file dialog: the chosen path becomes its only
// row. Which dialog opens follows the file mode.
class TOVALIN_EXPORT CPathComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CPathComboBox(QWidget *parent = nullptr);

    void SetTitle(const QString &title);
    void SetFilter(const QString &filter);
    void SetDirectory(const QString &directory);
    void SetFileMode(QFileDialog::FileMode mode);

    QString GetTitle() const { return m_title; }
    QFileDialog::FileMode GetFileMode() const { return m_fileMode; }

    void showPopup() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void takePaths(const QStringList &paths, bool single);

    // Before SetFileMode the box picks an existing file, the common use.
    QFileDialog::FileMode m_fileMode = QFileDialog::ExistingFile;
    QString m_title;
    QString m_filter;
    QString m_directory;
};

} // namespace Tovalin
