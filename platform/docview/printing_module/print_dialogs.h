#pragma once
// The Print dialog of a job and the Print Setup dialog, on Qt's own print dialog.
#include "platform/docview/qt/printing_backend.h"

namespace printing_module {
bool RunPrintDialog(QPrinter& printer, QWidget* owner, int minPage, int maxPage,
                    const printing::AcceptOutputFile& acceptOutputFile);
bool RunPrintSetup(QPrinter& printer, QWidget* owner,
                   const printing::AcceptOutputFile& acceptOutputFile);
}  // namespace printing_module
