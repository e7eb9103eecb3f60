#include "platform/docview/printing_module/print_dialogs.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace {
// Qt's print dialog opens the output file it is given to see whether it can be written before
// it closes, and so waits for ever on a pipe. The name is looked at first: the accepting button
// runs Qt's own check only when the name is one to print to. Where the dialog is not built as
// this expects, it is left as it is.
void CheckOutputFileBeforeQt(QPrintDialog& dialog,
                             const printing::AcceptOutputFile& acceptOutputFile)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    auto* outputFile = dialog.findChild<QLineEdit*>("filename");
    if (!buttons || !outputFile) return;
    if (!QObject::disconnect(buttons, SIGNAL(accepted()), &dialog, SLOT(_q_checkFields()))) return;
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog,
                     [&dialog, outputFile, &acceptOutputFile] {
                         if (outputFile->isEnabled() && !acceptOutputFile(outputFile->text()))
                             return;
                         QMetaObject::invokeMethod(&dialog, "_q_checkFields");
                     });
}

// Print to File proposes the job's name with ".pdf" in place of its extension ("notes.txt" gives
// "notes.pdf"), in the folder that Qt proposes. Qt does so itself on X11 alone; a name the user
// chose for an earlier job stays.
void ProposeOutputFileAfterTheJob(QPrintDialog& dialog, const QPrinter& printer)
{
    auto* outputFile = dialog.findChild<QLineEdit*>("filename");
    if (!outputFile || !printer.outputFileName().isEmpty() || printer.docName().isEmpty()) return;
    const QString proposed = outputFile->text();
    const QString folder =
        proposed.isEmpty() || proposed.endsWith('/') ? proposed : QFileInfo(proposed).path() + '/';
    const QString name = printer.docName();
    const qsizetype period = name.lastIndexOf('.');
    outputFile->setText(folder + (period > 0 ? name.left(period) : name) + ".pdf");
}
}  // namespace

bool printing_module::RunPrintDialog(QPrinter& printer, QWidget* owner, int minPage, int maxPage,
                                     const printing::AcceptOutputFile& acceptOutputFile)
{
    QPrintDialog dialog(&printer, owner);
    dialog.setMinMax(minPage, maxPage);
    CheckOutputFileBeforeQt(dialog, acceptOutputFile);
    ProposeOutputFileAfterTheJob(dialog, printer);
    return dialog.exec() == QDialog::Accepted;
}

bool printing_module::RunPrintSetup(QPrinter& printer, QWidget* owner,
                                    const printing::AcceptOutputFile& acceptOutputFile)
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
    CheckOutputFileBeforeQt(dialog, acceptOutputFile);
    return dialog.exec() == QDialog::Accepted;
}
