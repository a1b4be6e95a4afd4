#pragma once

#include "dialogs/BaseDialogWithBottom.h"

#include <QtGui/QColor>

class QTextTable;

namespace Tovalin {

class CPrintManager;
class CTextEdit;
class PrintClassUi;

// Prepares a capture report for printing: a two-column table with the
// capture's title, time, camera name, a description the user types and the
// picture. Only the description cell takes typing. "Print" opens the print
// dialog and keeps this dialog open.
class TOVALIN_EXPORT CPrintCaptureDialog : public CBaseDialogWithBottom
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorBackgroundTitle READ GetTitleBackgroundColor WRITE SetTitleBackgroundColor
                   DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_colorBackgroundName READ GetNameBackgroundColor WRITE SetNameBackgroundColor
                   DESIGNABLE true SCRIPTABLE true STORED true)
public:
    explicit CPrintCaptureDialog(QWidget *parent = nullptr);
    ~CPrintCaptureDialog() override;

    // Take effect at the next LoadPrint.
    void SetName(const QString &name);
    void SetTime(const QString &time);
    void SetPixmapPath(const QString &path);
    void LoadPrint();

    // Recolour the report in place: what the user typed stays.
    void SetTitleBackgroundColor(const QColor &color);
    void SetNameBackgroundColor(const QColor &color);
    QColor GetTitleBackgroundColor() const { return m_colorBackgroundTitle; }
    QColor GetNameBackgroundColor() const { return m_colorBackgroundName; }

    CTextEdit *GetTextEdit() const;
    // This dialog's own manager, alive as long as the dialog.
    CPrintManager *GetPrintManager() const { return m_printManager; }

private slots:
    void OnUpdateTextEdit();
    void OnPreview();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    QTextTable *reportTable() const;
    void recolour();

    PrintClassUi *m_ui = nullptr;
    CPrintManager *m_printManager = nullptr;
    QString m_name;
    QString m_time;
    QString m_pixmapPath;
    QColor m_colorBackgroundTitle = QColor(217, 217, 217);
    QColor m_colorBackgroundName = QColor(242, 242, 242);
    bool m_guarding = false;
};

} // namespace Tovalin
