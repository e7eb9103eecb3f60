#include "platform/docview/qt/print_setup.h"

#include "platform/docview/qt/print_job.h"
#include "platform/docview/qt/printing_module_loader.h"

bool printing::SetUpPrinter(Printer& printer, QWidget* owner)
{
    // Every printer comes from the printing module, so it is loaded by now.
    return SuiteBackend().backend->runPrintSetup(printer, owner, MayPrintTo);
}
