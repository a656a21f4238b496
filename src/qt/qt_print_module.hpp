#pragma once

#include <QString>
#include <functional>

#include "ui/print_follow_up.hpp"

class QPainter;
class QPrinter;
class QWidget;

namespace zanbarud {

// Draws a document on a painter begun on its first page (a printer, a preview), beginning the others itself.
using PagePainter = std::function<void(QPainter&)>;

// What needs Qt Print Support: the system's printers and the print preview. It lives in a module of its own
// (print/print_module.cpp), loaded when first asked for, so that the program's start does not load that
// library and the print plugins behind it; a PDF file is written with Qt GUI alone and stays in the program.
// Both the program and the module are built from the same sources with the same compiler, so the table
// passes C++ types.
struct PrintModule {
    // Paints the page on the system's default printer as the windows' sheet (A4 portrait, the whole of it,
    // no margins). Nothing is painted when no printer is installed.
    PrintOutcome (*printOnDefaultPrinter)(const PagePainter& paint);
    // Paints the page on this printer as on the default one (a PDF printer for the tests); never NoPrinter.
    PrintOutcome (*printOn)(QPrinter& printer, const PagePainter& paint);
    // A modal print preview of the page over `parent`, titled `title`, printed from there on the printer the
    // user chooses: how that print went, or NotPrinted when the preview closed without printing.
    PrintOutcome (*previewPage)(QWidget* parent, const QString& title, const PagePainter& paint);
    // The preview on this printer as its first choice (a PDF printer for the tests); never NoPrinter.
    PrintOutcome (*previewOn)(QPrinter& printer, QWidget* parent, const QString& title,
                              const PagePainter& paint);
};

// The module's file name, and where it lies relative to the installed program's folder.
inline constexpr const char* kPrintModuleFile = "zanbarud_print.so";

// The module, loaded on the first call; null when it cannot be loaded (said once on standard error).
// Looked for at its installed place relative to the program's folder, then in the folders of the program's
// library search path: the build tree's programs carry the folder it is built in as their run path, which
// installing removes.
const PrintModule* LoadPrintModule();

// Paints the page on the default printer through the print module `printing` (loaded on the first print);
// NoPrintModule without it.
PrintOutcome PrintOnDefaultPrinter(const PagePainter& paint, const PrintModule* printing = LoadPrintModule());

// The installed place of the module for a program in `programDir`.
QString InstalledPrintModulePath(const QString& programDir);

}  // namespace zanbarud

// The module's one entry point.
extern "C" const zanbarud::PrintModule* zanbarud_print_module();
