// The printing module's one entry: the backend of the class library's printing, made from Qt's
// print support.
#include "platform/docview/printing_module/page_preview.h"
#include "platform/docview/printing_module/print_dialogs.h"
#include "platform/docview/printing_module/qt_printer.h"
#include "platform/docview/qt/printing_backend.h"

namespace {
// Holds no state of its own: each call is passed on to the module's classes and functions, with
// the QPrinter taken out of the printer where a dialog needs it.
class QtBackend final : public printing::Backend {
public:
    std::unique_ptr<printing::Printer> makePrinter() override
    {
        return std::make_unique<printing_module::QtPrinter>();
    }
    bool runPrintDialog(printing::Printer& printer, QWidget* owner, int minPage, int maxPage,
                        const printing::AcceptOutputFile& acceptOutputFile) override
    {
        return printing_module::RunPrintDialog(printer.qt(), owner, minPage, maxPage,
                                               acceptOutputFile);
    }
    bool runPrintSetup(printing::Printer& printer, QWidget* owner,
                       const printing::AcceptOutputFile& acceptOutputFile) override
    {
        return printing_module::RunPrintSetup(printer.qt(), owner, acceptOutputFile);
    }
    // The caller gets a reference and must not delete it; the preview lives as long as parent
    // does.
    printing::Preview& makePreview(printing::Printer& printer, QWidget* parent,
                                   printing::PaintPages paint,
                                   std::function<void()> changed) override
    {
        // Owned by parent, as every child widget.
        return *new printing_module::PagePreview(printer, parent, std::move(paint),
                                                 std::move(changed));
    }
};
}  // namespace

// C linkage keeps the name unmangled, so that dlsym can find it by its plain text, and default
// visibility exports it even from a library built with hidden symbols.
extern "C" __attribute__((visibility("default"))) printing::Backend* docview_printing_backend(
    int version)
{
    static QtBackend backend;
    // A caller built for another version gets null instead of an object whose virtual functions
    // may be laid out differently; LoadBackend turns that null into its failure text.
    return version == printing::kBackendVersion ? &backend : nullptr;
}
