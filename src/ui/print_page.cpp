/*
 * Builds printable pages as flat lists of positioned texts and sends such a list to a printer. The
 * two builders copy what the list controls show into a PrintedPage, and PrintPage walks it once in
 * order. Texts therefore have to be stored with sheet numbers that never decrease, as printing
 * only moves forward.
 */
#include "ui/print_page.hpp"

#include <algorithm>

#include "ui/form1_texts.hpp"
#include "ui/print_texts.hpp"

namespace zanbarud {
namespace {

using namespace form1_texts;

constexpr double kTitleSize = 16;
constexpr double kBodySize = 14;
// Column positions in centimetres from the left edge of the page, and the first row's line.
constexpr double kStepX = 2;
constexpr double kBasicX = 4;
constexpr double kNetX = 6;
constexpr double kTitleY = 1;
constexpr double kHeadingY = 2;
constexpr double kFirstRowY = 3;

}  // namespace

PrintedPage BuildLadderPage(std::string_view scaleName, std::string_view rankName, const ListBox& steps,
                            const ListBox& basics, const ListBox& nets) {
    PrintedPage page;
    page.font = PrintFont{"MS Sans Serif", kTitleSize, false, Rgb{0, 0, 0}};
    page.subject = print_texts::kLadderSubject;

    std::string title(kPrintTitle);
    title.append(scaleName).append(" (").append(rankName).append(")");
    page.texts.push_back({kStepX, kTitleY, kTitleSize, std::move(title)});
    page.texts.push_back({kStepX, kHeadingY, kBodySize, std::string(kPrintStep)});
    page.texts.push_back({kBasicX, kHeadingY, kBodySize, std::string(kPrintBasic)});
    page.texts.push_back({kNetX, kHeadingY, kBodySize, std::string(kPrintNet)});

    // The columns always hold the same number of rows; a shorter one would print empty texts, never read
    // past its end.
    const int rows = std::max({steps.ListCount(), basics.ListCount(), nets.ListCount()});
    // Four texts are already there, the title and three headings, so 11 rows reserve 4 + 33 = 37.
    page.texts.reserve(page.texts.size() + static_cast<std::size_t>(rows) * 3);
    for (int i = 0; i < rows; ++i) {
        // Rows are one centimetre apart: row 0 prints at 3 cm and row 4 at 7 cm.
        const double y = kFirstRowY + i;
        page.texts.push_back({kStepX, y, kBodySize, steps.List(i)});
        page.texts.push_back({kBasicX, y, kBodySize, basics.List(i)});
        page.texts.push_back({kNetX, y, kBodySize, nets.List(i)});
    }
    return page;
}

PrintedPage BuildTablePage(std::string_view subject, std::string_view title,
                           const std::vector<Label*>& headings, const std::vector<ListBox*>& columns) {
    constexpr double kTableTitleSize = 14;
    constexpr double kTableBodySize = 10;
    constexpr double kRightCm = 19;
    constexpr double kWidthCm = 17;
    constexpr double kRowCm = 0.6;
    constexpr double kTableFirstRowY = 2.6;
    constexpr int kRowsPerSheet = 41;  // the last one's line at 26.6 cm, clear of the sheet's foot
    PrintedPage page;
    page.font = PrintFont{"MS Sans Serif", kTableTitleSize, false, Rgb{0, 0, 0}};
    // The page keeps a view, not a copy, so the subject's characters must outlive the page. The
    // title is copied.
    page.subject = subject;
    page.texts.push_back({kRightCm - kWidthCm, kTitleY, kTableTitleSize, std::string(title)});

    double total = 0;
    for (const ListBox* column : columns) total += column->Width();
    std::vector<double> lefts;
    double right = kRightCm;
    for (const ListBox* column : columns) {
        // Columns are laid from the right edge leftwards. Screen widths of 1000 and 3000 become
        // 4.25 and 12.75 cm, with texts starting at 14.85 and 2.1 cm. A total of 0 skips the
        // division.
        right -= total > 0 ? column->Width() / total * kWidthCm : 0;
        lefts.push_back(right + 0.1);
    }
    const auto headingRow = [&](int sheet) {
        // The second bound matters when there are more headings than columns, as only columns have
        // a left position.
        for (std::size_t c = 0; c < headings.size() && c < lefts.size(); ++c)
            page.texts.push_back({lefts[c], kHeadingY, kTableBodySize, headings[c]->Caption(), sheet});
    };
    // The first sheet's headings are added outside the row loop, so a table without rows still
    // shows them.
    headingRow(0);
    int rows = 0;
    for (const ListBox* column : columns) rows = std::max(rows, column->ListCount());
    for (int i = 0; i < rows; ++i) {
        const int sheet = i / kRowsPerSheet;
        const int line = i % kRowsPerSheet;
        if (sheet > 0 && line == 0) headingRow(sheet);
        for (std::size_t c = 0; c < columns.size(); ++c)
            page.texts.push_back(
                {lefts[c], kTableFirstRowY + line * kRowCm, kTableBodySize, columns[c]->List(i), sheet});
    }
    return page;
}

void PrintPage(const PrintedPage& page, Printer& printer) {
    printer.SetSubject(page.subject);
    printer.SetPage(PaperSize::A4, PaperOrientation::Portrait);
    PrintFont font = page.font;
    // Starting at the first text's size spares a size change before it. A page without texts keeps
    // the size in its font.
    if (!page.texts.empty()) font.size = page.texts.front().size;
    printer.SetFont(font);
    double size = font.size;
    int sheet = 0;
    for (const PrintedText& text : page.texts) {
        // Going from sheet 0 to sheet 2 calls NewPage twice, leaving sheet 1 blank.
        for (; sheet < text.sheet; ++sheet) printer.NewPage();
        if (text.size != size) {
            size = text.size;
            printer.SetFontSize(size);
        }
        printer.PrintText(text.xCm, text.yCm, text.text);
    }
    printer.EndDocument();
}

}  // namespace zanbarud
