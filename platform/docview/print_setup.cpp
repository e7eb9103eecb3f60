#include "platform/docview/print_setup.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

bool printing::SetUpPrinter(QPrinter& printer, QWidget* owner)
{
    // The desktop's print dialog lists the system's printers and printing to a PDF file; its
    // Properties hold the paper, the orientation and, where the printer has several, the paper
    // source. Pages and copies are each job's own, so the dialog does not offer them here.
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle("Print Setup");
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText("OK");
    }
    return dialog.exec() == QDialog::Accepted;
}
