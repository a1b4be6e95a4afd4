#include "dialogs/PrintManager.h"

#include <QtCore/QDebug>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrintPreviewDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QTextEdit>

namespace Tovalin {

CPrintManager::CPrintManager(QObject *parent)
    : QObject(parent)
{
}

CPrintManager::~CPrintManager()
{
    delete m_printer;
}

void CPrintManager::InitPrinter()
{
    if (m_printer)
        return;
    m_printer = new QPrinter(QPrinter::HighResolution);
    m_printer->setFullPage(false);
}

QPrinter *CPrintManager::GetPrinter()
{
    InitPrinter();
    return m_printer;
}

bool CPrintManager::Print(QTextEdit *edit)
{
    if (!edit) {
        qWarning() << "CPrintManager::Print: edit == NULL";
        return false;
    }
    InitPrinter();
    QPrintDialog dialog(m_printer, edit);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    edit->print(m_printer);
    return true;
}

void CPrintManager::PrintPreview(QTextEdit *edit)
{
    if (!edit) {
        qWarning() << "CPrintManager::PrintPreview: edit == NULL";
        return;
    }
    m_previewEdit = edit;
    InitPrinter();
    QPrintPreviewDialog preview(m_printer);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &CPrintManager::OnPrintPreview);
    preview.exec();
}

void CPrintManager::OnPrintPreview(QPrinter *pPrint)
{
    if (m_previewEdit && pPrint)
        m_previewEdit->print(pPrint);
}

} // namespace Tovalin
