#pragma once
// The print jobs of views, for the document/view layer's own use: the Print dialog on the
// application's printer, and the pages drawn by the view onto a painter on a printer.
#include <QPrinter>

#include "platform/docview/print_info.h"

class CView;
class QPainter;

namespace printing {
// The application's printer, held by its document manager.
struct SharedPrinter {
    QPrinter printer{QPrinter::HighResolution};
};

// The printer every job starts from: the one that Print Setup set up.
QPrinter& ApplicationPrinter();

// Shows the Print dialog for a job that is neither direct nor for the preview; FALSE when the
// user cancels it.
bool PreparePrinter(CView& view, CPrintInfo& info);

// Prints the job's pages on the application's printer.
void PrintPages(CView& view, CPrintInfo& info);

// Draws the job's pages onto painter, which paints on printer: what the printer and the
// preview both do.
void DrawPages(CView& view, CPrintInfo& info, QPrinter& printer, QPainter& painter);
}  // namespace printing
