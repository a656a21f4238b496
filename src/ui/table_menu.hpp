#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/control.hpp"
#include "ui/print_page.hpp"

namespace zanbarud {

// The context menu of the windows' tables. On the ladder's columns List3(0), List3(1) and List3(2) of the
// main window: "معاينة قبل الطباعة" previews the page the printer icon prints, "حفظ كملف PDF" writes that
// page into a PDF file the user names, "نسخ السلم" puts the whole ladder with its headings on the clipboard
// as a table, and after a separator "المسار الوظيفي والبحث بالراتب" opens the career window. The career
// window's tables (the projection's columns List2(…) and the search's List3(…)) take the same menu for its
// page in view, without the career command, and copy their table with "نسخ الجدول".
enum class TableCommand : std::uint8_t { Preview, SavePdf, Copy, OpenCareer };
struct TableMenuItem {
    TableCommand command;
    std::string_view text;
    bool separatorBefore = false;
};

// The commands of the control's menu in order; empty for a control that takes none.
std::span<const TableMenuItem> TableMenu(const Control& control);

// The page the table's window prints, drawn as the printer draws it: what Preview shows and SavePdf writes.
PrintedPage TableMenuPage(const Control& control);

// What the window does for Copy and OpenCareer; the preview and the PDF file are the binding's own dialogs,
// on TableMenuPage.
void RunTableCommand(Control& control, TableCommand command);

}  // namespace zanbarud
