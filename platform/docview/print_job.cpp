#include "platform/docview/print_job.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <cerrno>

#include "platform/core/exception.h"
#include "platform/core/file_kind.h"
#include "platform/docview/document_manager.h"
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

// Qt's Print dialog opens the output file it is given to see whether it can be written before
// it closes, and so waits for ever on a pipe. The name is looked at first: the accepting button
// runs Qt's own check only when the name is one to print to. Where the dialog is not built as
// this expects, it is left as it is.
void CheckOutputFileBeforeQt(QPrintDialog& dialog)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    auto* outputFile = dialog.findChild<QLineEdit*>("filename");
    if (!buttons || !outputFile) return;
    if (!QObject::disconnect(buttons, SIGNAL(accepted()), &dialog, SLOT(_q_checkFields()))) return;
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, outputFile] {
        if (outputFile->isEnabled()) {
            const CString refused = RefusedOutputFile(outputFile->text());
            if (!refused.IsEmpty()) {
                AppMessageBox(refused, MB_OK | MB_ICONWARNING);
                return;
            }
        }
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

QPrinter& printing::ApplicationPrinter()
{
    static QPrinter fallback(QPrinter::HighResolution);
    CWinApp* app = CurrentApp();
    return app ? DocumentManager::Of(*app).Printer().printer : fallback;
}

bool printing::PreparePrinter(CView& view, CPrintInfo& info)
{
    QPrinter& printer = ApplicationPrinter();
    // The job is named after the document: the print queue shows it, Print to File proposes
    // it with ".pdf" and a PDF carries it as its title.
    const CDocument* document = view.GetDocument();
    printer.setDocName(document ? qt_bridge::ToQt(document->GetTitle()) : QString());
    printer.setFromTo(static_cast<int>(info.GetMinPage()), static_cast<int>(info.GetMaxPage()));
    if (info.m_bDirect || info.m_bPreview) return true;
    const ModalOwner owner(qt_bridge::WidgetOf(view.m_hWnd));
    QPrintDialog dialog(&printer, owner.widget() ? owner.widget()->window() : nullptr);
    dialog.setMinMax(static_cast<int>(info.GetMinPage()), static_cast<int>(info.GetMaxPage()));
    CheckOutputFileBeforeQt(dialog);
    ProposeOutputFileAfterTheJob(dialog, printer);
    return dialog.exec() == QDialog::Accepted;
}

void printing::DrawPages(CView& view, CPrintInfo& info, QPrinter& printer, QPainter& painter)
{
    PrinterDC dc(painter);
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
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
    QPrinter& printer = ApplicationPrinter();
    if (const CString refused = RefusedOutputFile(printer.outputFileName()); !refused.IsEmpty()) {
        AppMessageBox(refused, MB_OK | MB_ICONWARNING);
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        AppMessageBox("The document could not be printed: the printer is not ready.",
                      MB_OK | MB_ICONWARNING);
        return;
    }
    DrawPages(view, info, printer, painter);
    painter.end();
}
