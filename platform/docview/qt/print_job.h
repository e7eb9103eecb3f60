#pragma once
// The print jobs of views, for the document/view layer's own use: the Print dialog on the
// application's printer, and the pages drawn by the view onto a painter on a printer.
#include <memory>

#include <QString>

#include "platform/docview/print_info.h"
#include "platform/docview/qt/printing_backend.h"

class CView;
class QPainter;

namespace printing {
// The application's printer, held by its document manager. The printing module makes it, so it
// is null when that module could not be loaded.
struct SharedPrinter {
    SharedPrinter();
    std::unique_ptr<Printer> printer;
};

// The printer every job starts from: the one that Print Setup set up; null when printing is not
// available.
Printer* ApplicationPrinter();
// The same printer; null after the user was told that printing is not available.
Printer* UsablePrinter();

// Whether a job may print to the file the user named in a print dialog: only where a document
// could be saved. When it may not, the user is told why.
bool MayPrintTo(const QString& outputFile);

// Shows the Print dialog for a job that is neither direct nor for the preview; FALSE when the
// user cancels it, or when printing is not available, which the user is told.
bool PreparePrinter(CView& view, CPrintInfo& info);

// Prints the job's pages on the application's printer. A PDF file is written whole or not at
// all: when the job fails on the way, the user is told why and a file that was there stays.
void PrintPages(CView& view, CPrintInfo& info);

// Draws the job's pages onto painter, which paints on printer: what the printer and the
// preview both do.
void DrawPages(CView& view, CPrintInfo& info, Printer& printer, QPainter& painter);
}  // namespace printing
