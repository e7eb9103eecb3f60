#pragma once
// What the document/view layer asks of Qt's printing: the printer, the Print and Print Setup
// dialogs and the preview's pages. Qt's print support is built into a module of its own, loaded
// when the user first prints, so that the programs do not load it at start-up; this interface is
// all the two sides share. It names only Qt Core, Gui and Widgets types and the standard
// library, so the module needs nothing of the class library. For the document/view layer's own
// use.
#include <QRect>
#include <QString>
#include <functional>
#include <memory>

class QPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

namespace printing {
// Raised whenever a class below changes, so that a module of another build is refused.
inline constexpr int kBackendVersion = 3;

// One printer, and the job being set up on it.
class Printer {
public:
    virtual ~Printer() = default;

    // What a painter paints the pages on.
    virtual QPaintDevice* device() = 0;
    virtual QString docName() const = 0;
    virtual void setDocName(const QString& name) = 0;
    virtual void setFromTo(int fromPage, int toPage) = 0;
    // The PDF file the job prints to; empty when it goes to a printer.
    virtual QString outputFileName() const = 0;
    virtual void setOutputFileName(const QString& name) = 0;
    // The system printer the job is set to print on when the print system no longer has it (its
    // queue was removed since Print Setup chose it); empty while it is there, and when the job
    // prints to a file.
    virtual QString missingPrinter() const = 0;
    // The printable area of the page, in device pixels.
    virtual QRect pageRect() const = 0;
    virtual bool newPage() = 0;
    // Qt's own printer, for tests that set it up as a user would; the class library never calls
    // it, since that would need Qt's print support.
    virtual QPrinter& qt() = 0;
};

// The preview's pages, in a widget that its parent owns.
class Preview {
public:
    // The widget to put in the pane.
    virtual QWidget* widget() = 0;
    // Draws the pages again.
    virtual void update() = 0;
    virtual int currentPage() const = 0;
    virtual int pageCount() const = 0;
    virtual void setCurrentPage(int page) = 0;
    virtual bool twoPages() const = 0;
    virtual void setTwoPages(bool two) = 0;
    virtual void zoomIn() = 0;
    virtual void zoomOut() = 0;

protected:
    ~Preview() = default;
};

// Called with the printer and a painter on it whenever the preview needs its pages drawn.
using PaintPages = std::function<void(Printer& printer, QPainter& painter)>;
// Whether a job may print to the file the user named in the Print or Print Setup dialog; when it
// may not, the caller has told the user why and the dialog stays up.
using AcceptOutputFile = std::function<bool(const QString& outputFile)>;

// The module's entry: everything above made from Qt's print support.
class Backend {
public:
    virtual std::unique_ptr<Printer> makePrinter() = 0;
    // The Print dialog over owner for the pages minPage to maxPage; true when the user prints.
    virtual bool runPrintDialog(Printer& printer, QWidget* owner, int minPage, int maxPage,
                                const AcceptOutputFile& acceptOutputFile) = 0;
    // Print Setup over owner; printer takes what the user chose with OK (true) and stays as it
    // was on Cancel (false).
    virtual bool runPrintSetup(Printer& printer, QWidget* owner,
                               const AcceptOutputFile& acceptOutputFile) = 0;
    // The preview of printer's pages as a child of parent; changed is called when its page or
    // page count changes.
    virtual Preview& makePreview(Printer& printer, QWidget* parent, PaintPages paint,
                                 std::function<void()> changed) = 0;

protected:
    ~Backend() = default;
};

// The module's one exported function, by this name: its backend when it was built with
// version, or null.
inline constexpr char kBackendEntry[] = "docview_printing_backend";
using BackendEntry = Backend* (*)(int version);
}  // namespace printing
