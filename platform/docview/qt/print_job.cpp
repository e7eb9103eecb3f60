#include "platform/docview/qt/print_job.h"

#include <QFile>
#include <QPainter>
#include <cerrno>

#include "platform/core/exception.h"
#include "platform/core/file_kind.h"
#include "platform/docview/document_manager.h"
#include "platform/docview/qt/printed_file.h"
#include "platform/docview/qt/printing_module_loader.h"
#include "platform/docview/view.h"
#include "platform/ui/message_box.h"
#include "platform/ui/qt/modal_owner.h"
#include "platform/ui/qt/paint_bridge.h"
#include "platform/ui/qt/qt_text.h"
#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/winapp.h"

namespace {
// The device context of a page being printed: the view draws on it as on its window, in the
// printer's device units.
class PrinterDC : public CDC {
public:
    explicit PrinterDC(QPainter& painter)
    {
        m_context = std::make_unique<DeviceContext>();
        m_context->painter = &painter;
        m_hDC = m_context.get();
    }
    ~PrinterDC() override { m_hDC = nullptr; }
};

// The file that a job prints to is taken only where a document could be saved: a pipe would
// hold the program until something reads it, a device would get the pages. Empty when it is.
CString RefusedOutputFile(const QString& name)
{
    if (name.isEmpty()) return CString();
    switch (KindOfFile(QFile::encodeName(name).toStdString())) {
        case FileKind::folder:
            return CFileException(CFileException::accessDenied, CFileException::creating,
                                  qt_bridge::FromQt(name), EISDIR)
                .GetErrorMessage();
        case FileKind::special:
            return CFileException(CFileException::notRegularFile, CFileException::creating,
                                  qt_bridge::FromQt(name))
                .GetErrorMessage();
        case FileKind::absent:
        case FileKind::regular:
            break;
    }
    return CString();
}

void Warn(const CString& message)
{
    AppMessageBox(message, MB_OK | MB_ICONWARNING);
}

// Prints the pages on the printer as it is set up; false when it could not be opened, which
// the user is told.
bool PrintOn(printing::Printer& printer, CView& view, CPrintInfo& info)
{
    QPainter painter;
    if (!painter.begin(printer.device())) {
        Warn("The document could not be printed: the printer is not ready.");
        return false;
    }
    printing::DrawPages(view, info, printer, painter);
    painter.end();
    return true;
}
}  // namespace

bool printing::MayPrintTo(const QString& outputFile)
{
    const CString refused = RefusedOutputFile(outputFile);
    if (refused.IsEmpty()) return true;
    Warn(refused);
    return false;
}

printing::Printer* printing::UsablePrinter()
{
    Printer* printer = ApplicationPrinter();
    if (!printer) ExplainUnavailable();
    return printer;
}

printing::SharedPrinter::SharedPrinter()
{
    if (Backend* backend = SuiteBackend().backend) printer = backend->makePrinter();
}

printing::Printer* printing::ApplicationPrinter()
{
    if (CWinApp* app = CurrentApp()) return DocumentManager::Of(*app).Printer().printer.get();
    static const SharedPrinter fallback;
    return fallback.printer.get();
}

bool printing::PreparePrinter(CView& view, CPrintInfo& info)
{
    Printer* printer = UsablePrinter();
    if (!printer) return false;
    // Qt's dialog would quietly offer another printer in place of one that is gone, and a job
    // without the dialog would go nowhere: the user is told first.
    if (const QString missing = printer->missingPrinter(); !missing.isEmpty() && !info.m_bPreview) {
        const CString name = qt_bridge::FromQt(missing);
        if (info.m_bDirect) {
            Warn("The document was not printed: the printer " + name +
                 " is not available any more. Choose another printer in Print Setup.");
            return false;
        }
        Warn("The printer " + name +
             " is not available any more. Choose the printer to print on in the Print dialog.");
    }
    // The job is named after the document: the print queue shows it, Print to File proposes
    // it with ".pdf" and a PDF carries it as its title.
    const CDocument* document = view.GetDocument();
    printer->setDocName(document ? qt_bridge::ToQt(document->GetTitle()) : QString());
    printer->setFromTo(static_cast<int>(info.GetMinPage()), static_cast<int>(info.GetMaxPage()));
    if (info.m_bDirect || info.m_bPreview) return true;
    const ModalOwner owner(qt_bridge::WidgetOf(view.m_hWnd));
    return SuiteBackend().backend->runPrintDialog(
        *printer, owner.widget() ? owner.widget()->window() : nullptr,
        static_cast<int>(info.GetMinPage()), static_cast<int>(info.GetMaxPage()), MayPrintTo);
}

void printing::DrawPages(CView& view, CPrintInfo& info, Printer& printer, QPainter& painter)
{
    PrinterDC dc(painter);
    const QRect page = printer.pageRect();
    info.m_rectDraw = CRect(0, 0, page.width(), page.height());
    view.OnBeginPrinting(&dc, &info);
    for (info.m_nCurPage = info.GetMinPage(); info.m_nCurPage <= info.GetMaxPage();
         ++info.m_nCurPage) {
        if (info.m_nCurPage != info.GetMinPage()) printer.newPage();
        painter.save();
        view.OnPrepareDC(&dc, &info);
        if (!info.m_bContinuePrinting) {
            painter.restore();
            break;
        }
        view.OnPrint(&dc, &info);
        painter.restore();
    }
    view.OnEndPrinting(&dc, &info);
}

void printing::PrintPages(CView& view, CPrintInfo& info)
{
    Printer* printer = UsablePrinter();
    if (!printer) return;
    const QString outputFile = printer->outputFileName();
    if (outputFile.isEmpty()) {
        PrintOn(*printer, view, info);
        return;
    }
    if (!MayPrintTo(outputFile)) return;
    PrintedFile file(outputFile);
    if (!file.Open()) {
        Warn(file.Failure());
        return;
    }
    printer->setOutputFileName(file.PrinterOutputName());
    const bool printed = PrintOn(*printer, view, info);
    printer->setOutputFileName(outputFile);
    if (!file.Finish(printed) && printed) Warn(file.Failure());
}
