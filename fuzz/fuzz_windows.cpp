// The windows take whatever a user does, in any order: clicks on any list entry, keys and pastes into any
// field, the windows' shortcuts (which open the career window) and the tables' context menus, timers ticking
// in between, question boxes answered either way, windows closed. Each input here is
// such a session on a freshly started program, decoded from the bytes; after every action the main window
// must still be consistent: the selected step lies within the ladder, the step details are those of that
// step, and every figure cell shows a number (or the error text), never "inf" or "nan".
//
// With ZANBARUD_FUZZ_TRACE set in the environment every action is written to stderr as a `zanbarud script`
// line as it runs, so that a crashing input can be replayed and read as a session.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/cli_script_runner.hpp"
#include "model/numbers.hpp"
#include "number_text.hpp"
#include "platform/application.hpp"
#include "platform/controls.hpp"
#include "platform/fakes.hpp"
#include "platform/utf8.hpp"
#include "platform/window.hpp"
#include "ui/form1.hpp"
#include "ui/form1_figure_cells.hpp"
#include "ui/keyboard_shortcuts.hpp"
#include "ui/print_page.hpp"
#include "ui/program.hpp"
#include "ui/run_shortcut.hpp"
#include "ui/table_menu.hpp"

namespace zanbarud {
namespace {

// A fixed day, so that an input means the same session on every run.
constexpr DateTime kFuzzDay{2024, 3, 1, 10, 0, 0, 0};

// Texts worth pasting: the empty field, plain and odd figures, overflowing ones, what is not a number.
const std::string kHugeDigits(400, '9');
const std::string kHugePower = "1" + std::string(320, '0');
const std::string kLongFraction = "0." + std::string(300, '0') + "1";
const std::string_view kPastes[] = {
    "",
    "0",
    "5",
    "30",
    "-5",
    "12.5",
    "0.005",
    "2.675",
    "1e308",
    "99999999999999999999",
    kHugeDigits,
    kHugePower,
    kLongFraction,
    "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766878171"
    "540458953514382464234321326889464182768467546703537516986049910576551282076245490090389328944075868508"
    "455133942304583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858"
    "368",
    "nan",
    "inf",
    "-inf",
    " 7",
    "٥",
    "١٢٣",
    "abc",
    "5.5.5",
    ".",
    "-",
    "\r\n",
    "0.000000000000001",
    "-0",
    "999999999999999.99",
    "خطأ",
};

// Keys worth typing: digits and the point, Backspace and Enter, signs and letters, Arabic-Indic digits, an
// Arabic letter, characters of two, three and four bytes, control codes, a lone surrogate half.
constexpr int kKeys[] = {
    '0', '1',   '2',   '5',   '9',  '.',    kKeyBackspace, kKeyEnter, '-',  ' ',  '+',    'e',
    'a', 0x660, 0x663, 0x627, 0xE9, 0x20AC, 0x1F600,       0x7F,      0x01, '\t', 0xD800, 0x10FFFF,
};

// The bytes of one input, read as they are needed; past the end everything reads 0.
class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Done() const { return at_ >= size_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    unsigned Word() {
        const unsigned high = Byte();
        return (high << 8) | Byte();
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

[[noreturn]] void Broken(const std::vector<std::string>& trace, const std::string& what) {
    std::fprintf(stderr, "fuzz_windows: %s\nafter this session (as a zanbarud script):\n", what.c_str());
    for (const std::string& line : trace) std::fprintf(stderr, "%s\n", line.c_str());
    std::abort();
}

// A paste built of pieces: digits, points, signs, blanks, Arabic digits and letters, long runs of nines.
std::string BuiltText(Bytes& in) {
    static constexpr std::string_view kPieces[] = {
        "0", "1", "5", "9", ".", "-", "+", " ", "٣", "ب", "e", "999999999999999", "\r\n", "x",
    };
    const int count = in.Byte() % 24;
    std::string text;
    for (int i = 0; i < count; ++i) text += kPieces[in.Byte() % std::size(kPieces)];
    return text;
}

class Session {
  public:
    Session() : trace_(std::getenv("ZANBARUD_FUZZ_TRACE") != nullptr) {
        program_.Start();
        Form1& form = program_.MainWindow();
        list1_ = Require<ListBox>(form, "List1");
        list2_ = Require<ListBox>(form, "List2");
        for (int c = 0; c < 3; ++c)
            list3_[static_cast<std::size_t>(c)] = Require<ListBox>(form, IndexedName("List3", c));
        stepCell_ = Require<Label>(form, "Label2(0)");
        basicCell_ = Require<Label>(form, "Label2(1)");
        for (std::string_view name : kForm1FigureCells) figures_.push_back(Require<Control>(form, name));
        Check();
    }

    void Run(Bytes& in) {
        while (!in.Done() && !app_.QuitRequested()) {
            Act(in);
            Check();
        }
    }

  private:
    template <class T>
    T* Require(const Window& window, std::string_view name) {
        T* control = window.FindAs<T>(name);
        if (control == nullptr) Broken(lines_, window.Name() + " has no control " + std::string(name));
        return control;
    }

    void Log(std::string line) {
        if (trace_) std::fprintf(stderr, "%s\n", line.c_str());
        lines_.push_back(std::move(line));
    }

    std::vector<Window*> LoadedWindows() const {
        std::vector<Window*> windows;
        for (Window* window : app_.Windows()) {
            if (window->Loaded()) windows.push_back(window);
        }
        return windows;
    }

    // Whether a control is of the class T, told by its kind: cheaper than a dynamic_cast of every control
    // of every window on every action.
    template <class T>
    static bool IsA(const Control& control) {
        const ControlKind kind = control.Kind();
        if constexpr (std::is_same_v<T, ListControl>) {
            return kind == ControlKind::ListBox || kind == ControlKind::ComboBox;
        } else if constexpr (std::is_same_v<T, TextBox>) {
            return kind == ControlKind::TextBox;
        } else if constexpr (std::is_same_v<T, Timer>) {
            return kind == ControlKind::Timer;
        } else {
            static_assert(std::is_same_v<T, Control>);
            return true;
        }
    }

    // The controls of every loaded window that `keep` accepts, picked by the next two bytes; null when
    // there is none.
    template <class T, class Keep>
    T* Pick(Bytes& in, Keep keep) const {
        std::vector<T*> found;
        for (Window* window : LoadedWindows()) {
            for (Control* control : window->Controls()) {
                if (!IsA<T>(*control)) continue;
                auto* typed = static_cast<T*>(control);
                if (keep(*typed)) found.push_back(typed);
            }
        }
        const unsigned word = in.Word();
        return found.empty() ? nullptr : found[word % found.size()];
    }

    // Mostly selections, clicks and keys; closing a window, which can end the session, now and then.
    void Act(Bytes& in) {
        const std::uint8_t action = in.Byte();
        if (action < 60) {
            Select(in);
        } else if (action < 100) {
            ClickOn(in, false);
        } else if (action < 115) {
            ClickOn(in, true);
        } else if (action < 165) {
            Type(in);
        } else if (action < 200) {
            Paste(in);
        } else if (action < 225) {
            Tick(in);
        } else if (action < 235) {
            const bool yes = in.Byte() % 2 != 0;
            Log(yes ? "answer yes" : "answer no");
            fakes_.messages.QueueAnswer(yes);
        } else if (action < 245) {
            Hover(in);
        } else if (action < 248) {
            Shortcut(in);
        } else if (action < 252) {
            TableCommand(in);
        } else {
            Close(in);
        }
    }

    void Select(Bytes& in) {
        ListControl* list = Pick<ListControl>(in, [](const ListControl&) { return true; });
        const std::uint8_t b = in.Byte();
        if (list == nullptr) return;
        // Positions past either end too, which the list must ignore. A user's click always lands on an
        // entry, so −1 (no entry) is not a click.
        int position = b % (list->ListCount() + 2);
        if (b == 0xFF) position = -2;
        if (b == 0xFE) position = 1 << 30;
        if (!app_.AcceptsInput(*list)) return;
        const bool inRange = position >= 0 && position < list->ListCount();
        Log((inRange ? "select " : "# out of range: select ") + ScriptName(*list) + " " +
            std::to_string(position));
        const int before = list->ListIndex();
        list->ClickItem(position);
        if (!inRange && Alive(list) && list->ListIndex() != before) {
            Broken(lines_, "a click outside " + list->Name() + " changed its selection");
        }
    }

    // Whether the control is still one of a window's (a closed secondary window is replaced by a new one
    // at its next opening, and its controls go with it).
    bool Alive(const Control* control) const {
        for (Window* window : app_.Windows()) {
            const std::vector<Control*>& controls = window->Controls();
            if (std::find(controls.begin(), controls.end(), control) != controls.end()) return true;
        }
        return false;
    }

    void ClickOn(Bytes& in, bool doubleClick) {
        Control* control = Pick<Control>(in, [](const Control& c) { return TakesTheMouse(c); });
        if (control == nullptr || !app_.AcceptsInput(*control)) return;
        Log((doubleClick ? "dblclick " : "click ") + ScriptName(*control));
        control->Click();
        // The first click may have closed its window or covered it; the second lands only where the user
        // can still reach.
        if (doubleClick && !app_.QuitRequested() && Alive(control) && app_.AcceptsInput(*control)) {
            control->DblClick();
        }
    }

    void Type(Bytes& in) {
        TextBox* box = Pick<TextBox>(in, [](const TextBox&) { return true; });
        const std::uint8_t b = in.Byte();
        int key = kKeys[b % std::size(kKeys)];
        if (b >= 0xF0) key = static_cast<int>((in.Word() << 8 | in.Byte()) % 0x110000);
        if (box == nullptr || !app_.AcceptsInput(*box)) return;
        if (key >= 0xD800 && key <= 0xDFFF) {
            Log("# type " + ScriptName(*box) + " U+" + std::to_string(key) + " (a lone surrogate half)");
        } else {
            Log("type " + ScriptName(*box) + " " +
                (key == kKeyBackspace ? std::string("\\b") : EscapeScriptText(EncodeUtf8(key))));
        }
        box->TypeKey(key);
    }

    void Paste(Bytes& in) {
        Control* field = Pick<Control>(in, [](const Control& c) {
            if (c.Kind() == ControlKind::TextBox) return true;
            const auto* combo = dynamic_cast<const ComboBox*>(&c);
            return combo != nullptr && combo->Style() == ComboStyle::DropDownCombo;
        });
        const std::uint8_t b = in.Byte();
        const std::string text = b < 0x80 ? std::string(kPastes[b % std::size(kPastes)]) : BuiltText(in);
        if (field == nullptr || !app_.AcceptsInput(*field)) return;
        Log("set " + ScriptName(*field) + " " + EscapeScriptText(text));
        if (auto* box = dynamic_cast<TextBox*>(field)) {
            box->UserSetText(text);
        } else {
            static_cast<ComboBox*>(field)->SetText(text);
        }
    }

    void Tick(Bytes& in) {
        Timer* timer = Pick<Timer>(in, [](const Timer&) { return true; });
        const std::uint8_t b = in.Byte();
        // Mostly a few ticks; now and then enough for any slide to finish.
        const int ticks = b == 0xFF ? 100 : 1 + b % 48;
        if (timer == nullptr) return;
        Log("tick " + ScriptName(*timer) + " " + std::to_string(ticks));
        const Window& window = timer->OwnerWindow();
        for (int i = 0; i < ticks && !app_.QuitRequested(); ++i) {
            // A tick may close the timer's window; a stopped timer ignores the rest.
            if (!Alive(timer) || !window.Loaded() || !timer->Enabled() || timer->Interval() <= 0) break;
            fakes_.clock.Advance(timer->Interval());
            timer->Tick();
        }
    }

    void Hover(Bytes& in) {
        const std::vector<Window*> windows = LoadedWindows();
        const std::uint8_t b = in.Byte();
        if (b < 0x40) {
            if (windows.empty()) return;
            Window* window = windows[b % windows.size()];
            if (!app_.AcceptsInput(*window)) return;
            Log("hover " + window->Name());
            window->MouseMove();
            return;
        }
        Control* control = Pick<Control>(in, [](const Control& c) { return TakesTheMouse(c); });
        if (control == nullptr || !app_.AcceptsInput(*control)) return;
        Log("hover " + ScriptName(*control));
        control->MouseMove();
    }

    // A window's shortcut, as the script's key action runs it.
    void Shortcut(Bytes& in) {
        const std::vector<Window*> windows = LoadedWindows();
        const std::uint8_t b = in.Byte();
        const std::uint8_t k = in.Byte();
        if (windows.empty()) return;
        Window* window = windows[b % windows.size()];
        const std::vector<WindowShortcut> shortcuts = WindowShortcuts(*window);
        if (shortcuts.empty() || !app_.AcceptsInput(*window)) return;
        const WindowShortcut& shortcut = shortcuts[k % shortcuts.size()];
        Log("key " + window->Name() + " " + KeyCombinationText(shortcut.keys));
        RunShortcut(*window, shortcut);
    }

    // An entry of a table's context menu: the preview and the PDF file print the page they show.
    void TableCommand(Bytes& in) {
        Control* table = Pick<Control>(in, [](const Control& c) { return !TableMenu(c).empty(); });
        const std::uint8_t b = in.Byte();
        if (table == nullptr || !app_.AcceptsInput(*table)) return;
        const std::span<const TableMenuItem> menu = TableMenu(*table);
        const TableMenuItem& item = menu[b % menu.size()];
        // The script has no menu action: the entry is written as a comment.
        Log("# menu " + ScriptName(*table) + " " + std::string(item.text));
        if (item.command == zanbarud::TableCommand::Preview ||
            item.command == zanbarud::TableCommand::SavePdf) {
            PrintPage(TableMenuPage(*table), fakes_.printer);
        } else {
            RunTableCommand(*table, item.command);
        }
    }

    void Close(Bytes& in) {
        const std::vector<Window*> windows = LoadedWindows();
        const std::uint8_t b = in.Byte();
        if (windows.empty()) return;
        Window* window = windows[b % windows.size()];
        if (!app_.AcceptsInput(*window) || !window->ControlBox()) return;
        Log("close " + window->Name());
        window->RequestClose();
    }

    void Check() {
        const int k = list1_->ListIndex();
        const int count = list1_->ListCount();
        if (k < -1 || k >= count)
            Broken(lines_, "List1 selects " + std::to_string(k) + " of " + std::to_string(count));
        for (const ListBox* column : list3_) {
            if (column->ListCount() != count || column->ListIndex() != k) {
                Broken(lines_, column->Name() + " shows row " + std::to_string(column->ListIndex()) + " of " +
                                   std::to_string(column->ListCount()) + " while List1 selects " +
                                   std::to_string(k) + " of " + std::to_string(count));
            }
        }
        if (k >= 0) {
            if (stepCell_->Caption() != FormatNumber(k + 1)) {
                Broken(lines_,
                       "Label2(0) shows \"" + stepCell_->Caption() + "\" for step " + std::to_string(k + 1));
            }
            if (basicCell_->Caption() != list2_->List(k)) {
                Broken(lines_, "Label2(1) shows \"" + basicCell_->Caption() + "\" where List2 has \"" +
                                   list2_->List(k) + "\" for step " + std::to_string(k + 1));
            }
        } else if (!stepCell_->Caption().empty() || !basicCell_->Caption().empty()) {
            Broken(lines_, "no step is selected but Label2(0) shows \"" + stepCell_->Caption() +
                               "\" and Label2(1) \"" + basicCell_->Caption() + "\"");
        }
        for (Window* window : LoadedWindows()) {
            if (window->Name() == "Form6") CheckCareerWindow(*window);
        }
        for (const Control* cell : figures_) {
            const std::string_view text = cell->DisplayText();
            // A number text has no letters, so it can never read "inf" or "nan".
            if (!text.empty() && text != kNotANumberText && !IsNumberText(text)) {
                Broken(lines_, cell->Name() + " shows \"" + std::string(text) + "\", not a figure");
            }
        }
    }

    // The career window's tables read across: every column of a table holds as many rows, and the search's
    // count says how many matches it lists.
    void CheckCareerWindow(const Window& window) {
        for (const auto& [list, columns] : {std::pair{"List2", 6}, std::pair{"List3", 4}}) {
            const ListBox* first = Require<ListBox>(window, IndexedName(list, 0));
            for (int c = 1; c < columns; ++c) {
                const ListBox* column = Require<ListBox>(window, IndexedName(list, c));
                if (column->ListCount() != first->ListCount()) {
                    Broken(lines_, "Form6." + column->Name() + " has " + std::to_string(column->ListCount()) +
                                       " rows where " + first->Name() + " has " +
                                       std::to_string(first->ListCount()));
                }
            }
        }
        const TextBox* amount = Require<TextBox>(window, "Text1");
        const Label* count = Require<Label>(window, "Label8");
        const std::string expected =
            amount->Text().empty()
                ? std::string()
                : "عدد النتائج: " + std::to_string(Require<ListBox>(window, "List3(0)")->ListCount());
        if (count->Caption() != expected)
            Broken(lines_,
                   "Form6.Label8 shows \"" + count->Caption() + "\" where \"" + expected + "\" is due");
    }

    Application app_;
    FakeServices fakes_{kFuzzDay};
    Program program_{app_, fakes_.services};
    bool trace_;
    std::vector<std::string> lines_;
    ListBox* list1_ = nullptr;
    ListBox* list2_ = nullptr;
    std::array<ListBox*, 3> list3_{};
    Label* stepCell_ = nullptr;
    Label* basicCell_ = nullptr;
    std::vector<const Control*> figures_;
};

}  // namespace
}  // namespace zanbarud

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zanbarud::Bytes in(data, size);
    zanbarud::Session session;
    session.Run(in);
    return 0;
}
