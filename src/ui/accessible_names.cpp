#include "ui/accessible_names.hpp"

#include <array>
#include <string_view>

#include "platform/window.hpp"

namespace zanbarud {
namespace {

// A name made of up to three parts, said in order. A part is the name of a control of the same window,
// whose text (a picture's tooltip) is read as it shows; any other part is said as it stands.
struct Entry {
    std::string_view window;
    std::string_view control;
    std::array<std::string_view, 3> parts;
};

// The amount beside a percentage field, which has no heading of its own.
constexpr std::string_view kPercentAmount = "قيمة النسبة";

constexpr Entry kEntries[] = {
    // Main window: the selection lists and the ladder.
    {"Form1", "Combo3", {"القطاع"}},
    {"Form1", "Combo1", {"السلم"}},
    {"Form1", "Combo2", {"المرتبة"}},
    {"Form1", "List3(0)", {"Label1(19)"}},
    {"Form1", "List3(1)", {"Label1(17)"}},
    {"Form1", "List3(2)", {"Label1(18)"}},
    {"Form1", "Command4", {"تبديل عرض النافذة"}},
    // The cost-of-living switch shows only its percentage.
    {"Form1", "Check1", {"إضافة غلاء المعيشة", "Check1"}},
    {"Form1", "Combo12", {"Label53"}},
    {"Form1", "Text1", {"البدلات والمكافآت"}},
    {"Form1", "Image2(0)", {"إغلاق البدلات والمكافآت"}},
    // The step details, each value beside its heading; the allowance pair under the caption of Frame12.
    {"Form1", "Label2(0)", {"Label2(11)"}},
    {"Form1", "Label2(1)", {"Label2(10)"}},
    {"Form1", "Label2(2)", {"Label2(15)"}},
    {"Form1", "Label2(3)", {"Label2(9)"}},
    {"Form1", "Label2(4)", {"Label2(16)"}},
    {"Form1", "Label2(5)", {"Label2(13)"}},
    {"Form1", "Label2(8)", {"Label2(17)"}},
    {"Form1", "Label2(7)", {"Label2(14)"}},
    {"Form1", "Label2(19)", {"Frame12"}},
    {"Form1", "Label2(18)", {"Label2(14)", "Frame12"}},
    // The hidden rank parameters.
    {"Form1", "Label1(1)", {"Label1(9)"}},
    {"Form1", "Label1(2)", {"Label1(10)"}},
    {"Form1", "Label1(4)", {"Label1(12)"}},
    {"Form1", "Label1(5)", {"Label1(13)"}},
    {"Form1", "Label1(6)", {"Label1(14)"}},
    // Mandate: the row heading, then the column heading.
    {"Form1", "Combo4", {"Label4"}},
    {"Form1", "Label3(0)", {"Label3(9)", "Label3(7)"}},
    {"Form1", "Label3(1)", {"Label3(9)", "Label3(6)"}},
    {"Form1", "Label3(2)", {"Label3(8)", "Label3(7)"}},
    {"Form1", "Label3(3)", {"Label3(8)", "Label3(6)"}},
    {"Form1", "Label3(4)", {"Label3(10)", "Label3(7)"}},
    {"Form1", "Label3(5)", {"Label3(10)", "Label3(6)"}},
    // Settlement and pension.
    {"Form1", "Combo5", {"Label6(1)"}},
    {"Form1", "Combo9", {"Label6(2)"}},
    {"Form1", "Label5", {"Label6(0)"}},
    {"Form1", "Combo6", {"Label6(4)"}},
    {"Form1", "Combo10", {"Label6(5)"}},
    {"Form1", "Label7", {"Label6(3)"}},
    // Addition or deduction: the panel, which has no caption, by the button that shows it; a percentage and,
    // beside it, its amount under "قيمة النسبة".
    {"Form1", "Frame16", {"Option1(3)"}},
    {"Form1", "Text8", {"Label6(35)"}},
    {"Form1", "Text7", {"Label6(35)", "Label6(34)"}},
    {"Form1", "Text9", {"Label6(37)"}},
    {"Form1", "Text15", {"Label6(37)", "Label6(34)"}},
    {"Form1", "Text11", {"Label6(39)"}},
    {"Form1", "Combo11", {"Label6(40)"}},
    {"Form1", "Text12", {"Label6(41)"}},
    {"Form1", "Text16", {"Label45"}},
    // Gratuity: the fixed award, the worker's entitlement (years and months under the service heading),
    // the teachers' award.
    {"Form1", "Text4", {"Label6(6)"}},
    {"Form1", "Label27", {"Label6(7)"}},
    {"Form1", "Label28", {"Label6(8)"}},
    {"Form1", "Label24", {"Label6(9)"}},
    {"Form1", "Text05", {"Label6(10)", "Label6(11)"}},
    {"Form1", "Text04", {"Label6(10)", "Label6(12)"}},
    {"Form1", "Label027", {"Label6(13)"}},
    {"Form1", "Text10", {"Label6(14)"}},
    {"Form1", "Label43", {"Label6(15)"}},
    {"Form1", "Label028", {"Label6(16)"}},
    {"Form1", "Combo7", {"Label6(17)"}},
    {"Form1", "Label8", {"Label6(18)"}},
    // Overtime: ordinary days on the first row, the row under Label6(26) for Thursdays, Fridays and
    // holidays; the summary under its headings.
    {"Form1", "Combo8(0)", {"Label6(19)"}},
    {"Form1", "Text2(0)", {"Label6(20)", "Label6(21)"}},
    {"Form1", "Text2(1)", {"Label6(20)", "Label6(22)"}},
    {"Form1", "Label34", {"Label6(23)"}},
    {"Form1", "Combo8(1)", {"Label6(19)", "Label6(26)"}},
    {"Form1", "Text2(2)", {"Label6(20)", "Label6(21)", "Label6(26)"}},
    {"Form1", "Text2(3)", {"Label6(20)", "Label6(22)", "Label6(26)"}},
    {"Form1", "Label35", {"Label6(23)", "Label6(26)"}},
    {"Form1", "Label3(19)", {"Label3(17)"}},
    {"Form1", "Label3(21)", {"Label3(20)"}},
    {"Form1", "Label3(16)", {"Label3(15)"}},
    // Percentages: the additions and deductions under their frames' captions.
    {"Form1", "TextHsab(0)", {"Label6(27)"}},
    {"Form1", "Label2(20)", {"Label6(25)"}},
    {"Form1", "TextHsab(11)", {"Label6(24)"}},
    {"Form1", "TextHsab(1)", {"Frame15", "Label6(28)"}},
    {"Form1", "TextHsab(8)", {"Frame15", "Label6(28)", kPercentAmount}},
    {"Form1", "TextHsab(2)", {"Frame15", "Label6(29)"}},
    {"Form1", "TextHsab(7)", {"Frame15", "Label6(29)", kPercentAmount}},
    {"Form1", "TextHsab(5)", {"Label6(30)"}},
    {"Form1", "TextHsab(3)", {"Frame17", "Label6(31)"}},
    {"Form1", "TextHsab(9)", {"Frame17", "Label6(31)", kPercentAmount}},
    {"Form1", "TextHsab(4)", {"Frame17", "Label6(32)"}},
    {"Form1", "TextHsab(10)", {"Frame17", "Label6(32)", kPercentAmount}},
    {"Form1", "TextHsab(6)", {"Label6(33)"}},
    // Leave compensation.
    {"Form1", "Text6", {"Label6(43)"}},
    {"Form1", "Text5", {"Label6(44)"}},
    {"Form1", "Label36", {"Label6(45)"}},

    // About window: the logo opens the forum, as its button does.
    {"Form2", "Image1", {"Image2"}},

    // Miscellaneous scales: the four lists, the details beside their headings, the percentage panel.
    {"Form3", "listR1", {"الجهة"}},
    {"Form3", "listR2", {"الفئة"}},
    {"Form3", "listR3", {"المرتبة"}},
    {"Form3", "listR4", {"الدرجة"}},
    {"Form3", "Label2(0)", {"Label1(0)"}},
    {"Form3", "Label2(1)", {"Label1(1)"}},
    {"Form3", "Label2(2)", {"Label1(2)"}},
    {"Form3", "Label2(15)", {"Label1(15)"}},
    {"Form3", "Label2(3)", {"Label1(3)"}},
    {"Form3", "Label2(4)", {"Label1(3)", "Label1(4)"}},
    {"Form3", "Label2(7)", {"Label1(7)"}},
    {"Form3", "Label2(14)", {"Label1(7)", "Label1(14)"}},
    {"Form3", "TextHsab(0)", {"Label6(0)"}},
    {"Form3", "Label2(20)", {"Label6(20)"}},
    {"Form3", "TextHsab(11)", {"Label6(11)"}},
    {"Form3", "TextHsab(1)", {"Frame15", "Label6(1)"}},
    {"Form3", "TextHsab(8)", {"Frame15", "Label6(1)", kPercentAmount}},
    {"Form3", "TextHsab(2)", {"Frame15", "Label6(2)"}},
    {"Form3", "TextHsab(7)", {"Frame15", "Label6(2)", kPercentAmount}},
    {"Form3", "TextHsab(5)", {"Label6(5)"}},
    {"Form3", "TextHsab(3)", {"Frame17", "Label6(3)"}},
    {"Form3", "TextHsab(9)", {"Frame17", "Label6(3)", kPercentAmount}},
    {"Form3", "TextHsab(4)", {"Frame17", "Label6(4)"}},
    {"Form3", "TextHsab(10)", {"Frame17", "Label6(4)", kPercentAmount}},
    {"Form3", "TextHsab(6)", {"Label6(6)"}},

    // Incentives: each tab picture and each page by the caption on its tab.
    {"Form4", "tab_Image1(0)", {"tab_Label1(0)"}},
    {"Form4", "tab_Image1(1)", {"tab_Label1(1)"}},
    {"Form4", "Picture1(0)", {"tab_Label1(0)"}},
    {"Form4", "Picture1(1)", {"tab_Label1(1)"}},

    // Career and search: the inputs by their headings, each column of the two tables by its own.
    {"Form6", "Label1", {"Frame1"}},
    {"Form6", "Combo1", {"Label2(0)"}},
    {"Form6", "Combo2", {"Label2(1)"}},
    {"Form6", "Combo3", {"Label2(2)"}},
    {"Form6", "Combo4", {"Label2(3)"}},
    {"Form6", "Combo5", {"Label2(3)", "Label2(4)"}},
    {"Form6", "List1", {"Label2(5)"}},
    {"Form6", "List2(0)", {"Label3(0)"}},
    {"Form6", "List2(1)", {"Label3(1)"}},
    {"Form6", "List2(2)", {"Label3(2)"}},
    {"Form6", "List2(3)", {"Label3(3)"}},
    {"Form6", "List2(4)", {"Label3(4)"}},
    {"Form6", "List2(5)", {"Label3(5)"}},
    {"Form6", "Label5", {"Label4"}},
    {"Form6", "Text1", {"Label7(0)"}},
    {"Form6", "Text2", {"Label7(1)"}},
    {"Form6", "List3(0)", {"Label9(0)"}},
    {"Form6", "List3(1)", {"Label9(1)"}},
    {"Form6", "List3(2)", {"Label9(2)"}},
    {"Form6", "List3(3)", {"Label9(3)"}},
};

struct Table {
    std::string_view window;
    std::array<std::string_view, 3> columns;
};

constexpr Table kTables[] = {
    {"Form1", {"List3(0)", "List3(1)", "List3(2)"}},
};

const Entry* FindEntry(const Control& control) {
    const std::string& window = control.OwnerWindow().Name();
    const std::string& name = control.Name();
    for (const Entry& entry : kEntries) {
        if (entry.control == name && entry.window == window) return &entry;
    }
    return nullptr;
}

// Appends the words of `text`, a space before each: blanks and line breaks count as one space and none is
// kept at either end (headings carry trailing and doubled spaces, the clock two lines).
void AppendWords(std::string& out, std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto blank = [&](std::size_t k) {
            return text[k] == ' ' || text[k] == '\t' || text[k] == '\r' || text[k] == '\n';
        };
        while (i < text.size() && blank(i)) ++i;
        const std::size_t start = i;
        while (i < text.size() && !blank(i)) ++i;
        if (i == start) break;
        if (!out.empty() && out.back() != ' ') out += ' ';
        out.append(text.substr(start, i - start));
    }
}

// The text a control shows for its own name: a caption, or a picture's tooltip.
std::string_view OwnText(const Control& control) {
    switch (control.Kind()) {
        case ControlKind::Label:
        case ControlKind::Frame:
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
        case ControlKind::CommandButton:
            if (!control.DisplayText().empty()) return control.DisplayText();
            break;
        default:
            break;
    }
    // A text box's or a list's own text is its content, never its name.
    return control.ToolTip();
}

}  // namespace

std::string AccessibleName(const Control& control) {
    std::string name;
    const Entry* entry = FindEntry(control);
    if (entry == nullptr) {
        AppendWords(name, OwnText(control));
        return name;
    }
    for (const std::string_view part : entry->parts) {
        if (part.empty()) continue;
        const Control* source = control.OwnerWindow().Find(part);
        AppendWords(name, source != nullptr ? OwnText(*source) : part);
    }
    return name;
}

std::string AccessibleWords(std::string_view text) {
    std::string words;
    AppendWords(words, text);
    return words;
}

std::vector<const Control*> AccessibleNameSources(const Control& control) {
    std::vector<const Control*> sources;
    if (const Entry* entry = FindEntry(control)) {
        for (const std::string_view part : entry->parts) {
            if (part.empty()) continue;
            if (const Control* source = control.OwnerWindow().Find(part)) sources.push_back(source);
        }
    }
    return sources;
}

bool HasAccessibleHeading(const Control& control) { return FindEntry(control) != nullptr; }

std::vector<const ListBox*> AccessibleTableColumns(const Control& list) {
    std::vector<const ListBox*> columns;
    const Window& window = list.OwnerWindow();
    for (const Table& table : kTables) {
        if (table.window != window.Name()) continue;
        bool member = false;
        for (const std::string_view column : table.columns) member = member || column == list.Name();
        if (!member) continue;
        for (const std::string_view column : table.columns) {
            if (const auto* found = window.FindAs<ListBox>(column)) columns.push_back(found);
        }
        break;
    }
    return columns;
}

std::string AccessibleRowText(const Control& list, int row) {
    std::string text;
    for (const ListBox* column : AccessibleTableColumns(list)) {
        if (row < 0 || row >= column->ListCount()) continue;
        if (!text.empty()) text += "، ";
        AppendWords(text, AccessibleName(*column));
        AppendWords(text, column->List(row));
    }
    return text;
}

std::vector<std::string> AccessibleNameProblems(const Window& window) {
    std::vector<std::string> problems;
    // A part in plain ASCII is a control's name; the said words are Arabic.
    const auto isControlName = [](std::string_view part) {
        for (const char c : part) {
            if (static_cast<unsigned char>(c) >= 0x80) return false;
        }
        return true;
    };
    for (const Entry& entry : kEntries) {
        if (entry.window != window.Name()) continue;
        if (window.Find(entry.control) == nullptr) problems.push_back(std::string(entry.control));
        for (const std::string_view part : entry.parts) {
            if (!part.empty() && isControlName(part) && window.Find(part) == nullptr) {
                problems.push_back(std::string(entry.control) + ": " + std::string(part));
            }
        }
    }
    for (const Table& table : kTables) {
        if (table.window != window.Name()) continue;
        for (const std::string_view column : table.columns) {
            if (window.FindAs<ListBox>(column) == nullptr) problems.push_back(std::string(column));
        }
    }
    return problems;
}

}  // namespace zanbarud
