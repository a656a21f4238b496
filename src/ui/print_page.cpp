#include "ui/print_page.hpp"

#include <algorithm>

#include "ui/form1_texts.hpp"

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

    std::string title(kPrintTitle);
    title.append(scaleName).append(" (").append(rankName).append(")");
    page.texts.push_back({kStepX, kTitleY, kTitleSize, std::move(title)});
    page.texts.push_back({kStepX, kHeadingY, kBodySize, std::string(kPrintStep)});
    page.texts.push_back({kBasicX, kHeadingY, kBodySize, std::string(kPrintBasic)});
    page.texts.push_back({kNetX, kHeadingY, kBodySize, std::string(kPrintNet)});

    // The columns always hold the same number of rows; a shorter one would print empty texts, never read
    // past its end.
    const int rows = std::max({steps.ListCount(), basics.ListCount(), nets.ListCount()});
    page.texts.reserve(page.texts.size() + static_cast<std::size_t>(rows) * 3);
    for (int i = 0; i < rows; ++i) {
        const double y = kFirstRowY + i;
        page.texts.push_back({kStepX, y, kBodySize, steps.List(i)});
        page.texts.push_back({kBasicX, y, kBodySize, basics.List(i)});
        page.texts.push_back({kNetX, y, kBodySize, nets.List(i)});
    }
    return page;
}

void PrintPage(const PrintedPage& page, Printer& printer) {
    printer.SetPage(PaperSize::A4, PaperOrientation::Portrait);
    PrintFont font = page.font;
    if (!page.texts.empty()) font.size = page.texts.front().size;
    printer.SetFont(font);
    double size = font.size;
    for (const PrintedText& text : page.texts) {
        if (text.size != size) {
            size = text.size;
            printer.SetFontSize(size);
        }
        printer.PrintText(text.xCm, text.yCm, text.text);
    }
    printer.EndDocument();
}

}  // namespace zanbarud
