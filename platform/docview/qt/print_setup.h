#pragma once
// Print Setup: the printer that every later print job starts from, chosen among the system's
// printers and printing to a PDF file, with its paper, paper source and orientation. For the
// document/view layer's own use.
class QWidget;

namespace printing {
class Printer;

// Shows the Print Setup dialog over owner; printer takes what the user chose with OK (true) and
// stays as it was on Cancel (false).
bool SetUpPrinter(Printer& printer, QWidget* owner);
}  // namespace printing
