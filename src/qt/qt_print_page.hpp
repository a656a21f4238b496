#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services.hpp"
#include "ui/print_page.hpp"

class QPainter;

namespace zanbarud {

// One text of a page as the windows' printer calls place it: the font in effect, the position of the top
// left corner of its line in centimetres from its sheet's top left corner, the text, and the sheet (the
// first is 0).
struct PageText {
    PrintFont font;
    double xCm = 0;
    double yCm = 0;
    std::string text;
    int sheet = 0;
};

// Keeps the texts the windows' printer calls place, in order, each with the font in effect.
class PageRecorder : public Printer {
  public:
    PageRecorder() = default;
    explicit PageRecorder(PrintFont font) : font_(std::move(font)) {}

    void SetPage(PaperSize, PaperOrientation) override {}
    void SetFont(const PrintFont& font) override { font_ = font; }
    void SetFontSize(double points) override { font_.size = points; }
    void PrintText(double xCm, double yCm, std::string_view text) override {
        texts_.push_back(PageText{font_, xCm, yCm, std::string(text), sheet_});
    }
    void NewPage() override { ++sheet_; }
    void EndDocument() override {}

    // The texts placed so far; the next document starts empty on its first sheet, in the font in effect.
    std::vector<PageText> TakeTexts() {
        sheet_ = 0;
        return std::exchange(texts_, {});
    }

  private:
    PrintFont font_;
    int sheet_ = 0;
    std::vector<PageText> texts_;
};

// The texts of a page, through the very printer calls that print it (PrintPage), so that what is previewed
// or saved is what the printer icon prints.
std::vector<PageText> PageTexts(const PrintedPage& page);

// Draws the texts on a painter begun on a page (a printer, a PDF file, a preview page), right to left, each
// placed with the left end of its line at its position, in the page device's own dots. A text of a later
// sheet begins a new page of the device; a device without pages takes every sheet on its one surface.
void PaintPageTexts(QPainter& painter, const std::vector<PageText>& texts);

}  // namespace zanbarud
