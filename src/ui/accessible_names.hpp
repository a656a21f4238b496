#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.hpp"
#include "platform/window.hpp"

namespace zanbarud {

// What a screen reader calls the controls of the program's windows. A value cell, a field or a list is
// named by the headings it stands under or beside (Label2(1) of the main window is "الأساسي", the mandate
// cell Label3(0) is "بدل انتداب داخلي"), the selection lists by their roles ("القطاع", "السلم",
// "المرتبة"); a control with a caption of its own is named by it, a picture button by its tooltip. The
// headings are read as they show now, so a name follows its heading (the net column of the ladder takes
// the cost-of-living rate).
std::string AccessibleName(const Control& control);

// A text as a screen reader is given it: blanks and line breaks as one space, none at either end.
std::string AccessibleWords(std::string_view text);

// The controls whose texts make up the name of `control`, so that a binding renames it when one of them
// changes; empty for a control named by its own caption or tooltip.
std::vector<const Control*> AccessibleNameSources(const Control& control);

// Whether the name comes from the table of headings and roles rather than from the control's own text.
bool HasAccessibleHeading(const Control& control);

// The lists whose rows are read together as the rows of one table — the ladder's three columns — in
// column order; empty for any other control.
std::vector<const ListBox*> AccessibleTableColumns(const Control& list);

// One row of such a table as a screen reader says it: each column's name and its entry of the row, joined
// by an Arabic comma ("الدرجة 05، الأساسي 5450، الصافي 5559.50"); empty outside a table.
std::string AccessibleRowText(const Control& list, int row);

// The table's entries for this window that name a control or a heading the window does not have (a check
// for the tests: empty when every entry holds).
std::vector<std::string> AccessibleNameProblems(const Window& window);

}  // namespace zanbarud
