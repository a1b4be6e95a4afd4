#pragma once

#include "foundation/Global.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

class QPrinter;
class QTextEdit;

namespace Tovalin {

// Runs the print dialog or the print preview for a text editor's document on
// one printer, which keeps the user's settings from one print to the next.
class TOVALIN_EXPORT CPrintManager : public QObject
{
    Q_OBJECT
public:
    explicit CPrintManager(QObject *parent = nullptr);
    ~CPrintManager() override;

    // Prints only when the print dialog is accepted; true then.
    bool Print(QTextEdit *edit);
    void PrintPreview(QTextEdit *edit);
    // The printer of every later print (made on first use).
    QPrinter *GetPrinter();

private slots:
    void OnPrintPreview(QPrinter *pPrint);

private:
    void InitPrinter();

    QPrinter *m_printer = nullptr;
    QPointer<QTextEdit> m_previewEdit;
};

} // namespace Tovalin
