#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.hpp"
#include "platform/services.hpp"

namespace zanbarud {

// One text of a printed page, at its place in centimetres from its sheet's top left corner.
struct PrintedText {
    double xCm = 0;
    double yCm = 0;
    double size = 0;  // points
    std::string text;
    int sheet = 0;  // the first sheet is 0
    friend bool operator==(const PrintedText&, const PrintedText&) = default;
};

// A page as the windows print it, A4 portrait: one face, weight and colour for every text, and the texts in
// the order they are printed, each at its own size, sheet by sheet (a long table goes on over further
// sheets). Anything that shows the page (a preview, a PDF file) draws these very texts.
struct PrintedPage {
    PrintFont font;  // face, weight and colour; the size is each text's own
    std::vector<PrintedText> texts;
    std::string_view subject;  // what the page holds, one of print_texts' subjects
};

// The page of a rank's step ladder: the title with the scale and rank names, the three column headings,
// and one line per row of the three ladder columns with their texts as the columns show them.
PrintedPage BuildLadderPage(std::string_view scaleName, std::string_view rankName, const ListBox& steps,
                            const ListBox& basics, const ListBox& nets);

// A page of a window's table holding `subject`: the title, the column headings and every row as the columns
// show them, the columns right to left across the page in the widths they have on screen, rows close enough
// for 41 of them on one A4 sheet. Rows beyond those go on further sheets of 41, each under the headings
// again.
PrintedPage BuildTablePage(std::string_view subject, std::string_view title,
                           const std::vector<Label*>& headings, const std::vector<ListBox*>& columns);

// Prints the page: its subject, its size, the font at the first text's size, every text (the size set again
// only where it changes, a new sheet begun where the text's sheet is a later one), then the end of the
// document.
void PrintPage(const PrintedPage& page, Printer& printer);

}  // namespace zanbarud
