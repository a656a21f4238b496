#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zanbarud {

// How a page sent to the printer went, as the binding tells it.
enum class PrintOutcome : std::uint8_t {
    Printed,        // on paper, as far as the printer tells
    NotPrinted,     // the preview closed without its print button
    NoPrinter,      // no printer installed to print on
    Failed,         // the printer would not take the page (the job refused, the printer gone)
    NoPrintModule,  // the program's printing support could not be loaded
};

// Where the page went from: straight to the default printer (the printer icon, a window's print button), or
// into a preview, which prints from its own button.
enum class PrintRoute : std::uint8_t { Printer, Preview };

// What the user meets next: a warning box when `warning` is not empty, then, when `offerPdf`, the page
// offered as a PDF file the user names.
struct PrintFollowUp {
    std::string_view warning;
    bool offerPdf = false;
};

// A page that did not reach paper is saved as a file instead, after a word on why where the user would not
// know it; a preview that cannot open says so and leaves the file to the PDF command beside it.
PrintFollowUp FollowUpOf(PrintRoute route, PrintOutcome outcome);

// The title of the file dialog that saves a page holding `subject` (a PrintedPage's) into a PDF file.
std::string PdfDialogTitle(std::string_view subject);

}  // namespace zanbarud
