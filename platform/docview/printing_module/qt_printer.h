#pragma once
// The printer of the printing module: one QPrinter at the printer's full resolution.
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/docview/qt/printing_backend.h"

namespace printing_module {
class QtPrinter : public printing::Printer {
public:
    QPaintDevice* device() override { return &m_printer; }
    QString docName() const override { return m_printer.docName(); }
    void setDocName(const QString& name) override { m_printer.setDocName(name); }
    void setFromTo(int fromPage, int toPage) override { m_printer.setFromTo(fromPage, toPage); }
    QString outputFileName() const override { return m_printer.outputFileName(); }
    void setOutputFileName(const QString& name) override { m_printer.setOutputFileName(name); }
    QString missingPrinter() const override
    {
        const QString name = m_printer.printerName();
        if (m_printer.outputFormat() != QPrinter::NativeFormat || name.isEmpty()) return QString();
        // Asked of the print system each time: queues come and go while the program runs.
        return QPrinterInfo::availablePrinterNames().contains(name) ? QString() : name;
    }
    QRect pageRect() const override
    {
        return m_printer.pageLayout().paintRectPixels(m_printer.resolution());
    }
    bool newPage() override { return m_printer.newPage(); }
    QPrinter& qt() override { return m_printer; }

private:
    QPrinter m_printer{QPrinter::HighResolution};
};
}  // namespace printing_module
