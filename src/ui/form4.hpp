#pragma once

#include <array>

#include "platform/application.hpp"
#include "platform/controls.hpp"
#include "platform/window.hpp"

namespace zanbarud {

// The incentives window: the table of the incentives of the civil service regulations on two pages,
// Picture1(0) and Picture1(1), at the same place; the tabs tab_Image1(k) with their captions tab_Label1(k)
// bring a page to the front. The stored tab pictures are Img_num(0) (active) and Img_num(1) (inactive).
// The back button Image3 (hover frame Shape6) and the close box unload the window; it is shown modally.
//
// Every cell of the table is a ruled label on its page, named after its row number n and, for the cells
// of one line of a split row, the line l counted from 0: RowNumber(n), RowName(n), SubRow{n}(l),
// Amount{n}(l), Beneficiaries{n}(l), Conditions{n}(l) (a conditions cell exists only on the line where it
// starts, and is as tall as the lines it covers), and the headings Heading{page}(column).
class Form4 : public Window {
  public:
    explicit Form4(Application& app);

    // The page in front, 0 or 1.
    int PageShown() const;

  private:
    void Form_Load();
    void ShowTab(int k);
    void BuildPage(int page);
    void ShowHoverFrame();

    std::array<Picture*, 2> pages_{};
    std::array<Picture*, 2> tabImages_{};
    std::array<Label*, 2> tabLabels_{};
    std::array<Picture*, 2> tabPictures_{};  // Img_num(0), Img_num(1)
    Picture image3_;
    Shape shape6_;
};

}  // namespace zanbarud
