#include "app/cli_script_runner.hpp"

#include <istream>
#include <iterator>
#include <limits>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/cli_options.hpp"
#include "model/numbers.hpp"
#include "platform/controls.hpp"
#include "platform/utf8.hpp"
#include "platform/window.hpp"
#include "ui/keyboard_shortcuts.hpp"
#include "ui/run_shortcut.hpp"

namespace zanbarud {

// What a script names: a window alone, or one of its controls, and optionally a property after a dot.
struct ScriptRunner::Target {
    Window* window = nullptr;
    Control* control = nullptr;  // null: the window itself
    std::string property;        // empty: what it shows
};

namespace {

// Why a line cannot run; RunLine turns it into the error line. The reason is kept whole: it may quote the
// script's own text, NUL bytes included, which a what() string would cut short.
class ScriptError : public std::exception {
  public:
    explicit ScriptError(std::string why) : why_(std::move(why)) {}
    const char* what() const noexcept override { return why_.c_str(); }
    const std::string& Why() const { return why_; }

  private:
    std::string why_;
};

// A bare control name is the main window's.
constexpr std::string_view kMainWindowName = "Form1";

// A bound on `tick` counts, so that a typing slip cannot keep the script running for hours; a day of the
// one-second clock is 86400 ticks.
constexpr long long kMaxTicks = 1'000'000;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimLeft(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && IsBlank(s[i])) ++i;
    return s.substr(i);
}

struct Split {
    std::string_view word;
    std::string_view rest;
};

// The first word and what follows it, blanks between them skipped.
Split NextWord(std::string_view s) {
    s = TrimLeft(s);
    std::size_t end = 0;
    while (end < s.size() && !IsBlank(s[end])) ++end;
    return {s.substr(0, end), TrimLeft(s.substr(end))};
}

// The first word and the rest of the line after exactly one blank, kept verbatim (a TEXT may begin with
// blanks of its own).
Split WordThenText(std::string_view s) {
    s = TrimLeft(s);
    std::size_t end = 0;
    while (end < s.size() && !IsBlank(s[end])) ++end;
    return {s.substr(0, end), end < s.size() ? s.substr(end + 1) : std::string_view{}};
}

// "Form" and digits: a window of the program, open or not.
bool LooksLikeWindowName(std::string_view name) {
    constexpr std::string_view kPrefix = "Form";
    if (name.size() <= kPrefix.size() || name.substr(0, kPrefix.size()) != kPrefix) return false;
    for (char c : name.substr(kPrefix.size())) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// The error line escapes the whole message.
std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

void RequireNoMore(std::string_view rest) {
    if (!rest.empty()) throw ScriptError("unexpected " + Quoted(rest));
}

std::string TrueFalse(bool value) { return value ? "True" : "False"; }

std::string ColourText(Rgb colour) {
    return std::to_string(colour.r) + "," + std::to_string(colour.g) + "," + std::to_string(colour.b);
}

// The escapes shared by TEXT and keys: the character an escape letter stands for, or −1.
int EscapedCharacter(char letter, bool keys) {
    switch (letter) {
        case '\\':
            return '\\';
        case 'r':
            return '\r';
        case 'n':
            return '\n';
        case 't':
            return '\t';
        case 'b':
            return keys ? kKeyBackspace : -1;
        default:
            return -1;
    }
}

// Walks a TEXT, calling `take` with each character (code point) and with each escape's code.
template <class Take>
bool WalkText(std::string_view text, bool keys, std::string& why, Take take) {
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '\\') {
            if (at + 1 == text.size()) {
                why = "a lone \\ at the end of the text (write \\\\ for a backslash)";
                return false;
            }
            const int code = EscapedCharacter(text[at + 1], keys);
            if (code < 0) {
                std::size_t next = at + 1;
                const bool printable = DecodeUtf8(text, next) >= 0x20;
                why = "unknown escape \\";
                why += printable ? text.substr(at + 1, next - at - 1) : std::string_view("?");
                if (text[at + 1] == 'b') why += " (Backspace is for type only)";
                return false;
            }
            take(code, text.substr(at, 2), true);
            at += 2;
            continue;
        }
        const std::size_t start = at;
        const int code = DecodeUtf8(text, at);
        if (code < 0) {
            why = "the text is not UTF-8";
            return false;
        }
        take(code, text.substr(start, at - start), false);
    }
    return true;
}

}  // namespace

bool TakesTheMouse(const Control& control) {
    const ControlKind kind = control.Kind();
    return kind != ControlKind::Shape && kind != ControlKind::Line && kind != ControlKind::Timer;
}

std::string ScriptName(const Control& control) {
    const std::string& window = control.OwnerWindow().Name();
    return window == kMainWindowName ? control.Name() : window + "." + control.Name();
}

namespace {

std::string Escape(std::string_view text, bool controlBytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default: {
                const auto byte = static_cast<unsigned char>(c);
                if (controlBytes && (byte < 0x20 || byte == 0x7F)) {
                    out += "\\x";
                    out += kHex[byte >> 4];
                    out += kHex[byte & 0xF];
                } else {
                    out += c;
                }
            }
        }
    }
    return out;
}

}  // namespace

std::string EscapeScriptText(std::string_view text) { return Escape(text, false); }

std::string EscapeEchoedText(std::string_view text) { return Escape(text, true); }

std::optional<std::string> UnescapeScriptText(std::string_view text, std::string& why) {
    std::string out;
    out.reserve(text.size());
    const bool ok = WalkText(text, false, why, [&](int code, std::string_view raw, bool escaped) {
        if (escaped) {
            out += static_cast<char>(code);
        } else {
            out += raw;
        }
    });
    if (!ok) return std::nullopt;
    return out;
}

std::optional<std::vector<int>> ScriptKeys(std::string_view text, std::string& why) {
    std::vector<int> keys;
    const bool ok =
        WalkText(text, true, why, [&](int code, std::string_view, bool) { keys.push_back(code); });
    if (!ok) return std::nullopt;
    return keys;
}

ScriptRunner::ScriptRunner(Application& app, FakeServices& fakes, std::ostream& out, std::ostream& err)
    : app_(app), fakes_(fakes), out_(out), err_(err) {
    Attach();
}

ScriptRunner::~ScriptRunner() { Detach(); }

void ScriptRunner::Emit(std::string_view line) {
    out_.write(line.data(), static_cast<std::streamsize>(line.size()));
    out_.put('\n');
}

void ScriptRunner::Attach() {
    fakes_.messages.OnShow = [this](const FakeMessageBox::Record& record) {
        Emit("message\t" + EscapeScriptText(record.request.title) + "\t" +
             EscapeScriptText(record.request.text));
        if (record.request.buttons == MessageButtons::YesNo) {
            Emit(record.answer == MessageAnswer::Yes ? "answer\tyes" : "answer\tno");
        }
    };
    fakes_.clipboard.OnSetText = [this](std::string_view text) {
        Emit("clipboard\t" + EscapeScriptText(text));
    };
    fakes_.printer.OnCall = [this](const FakePrinter::Call& call) {
        // The page and font settings are not side effects a user sees; the texts and the page are.
        if (call.kind == FakePrinter::CallKind::PrintText) {
            Emit("print-text\t" + FormatNumber(call.xCm) + "\t" + FormatNumber(call.yCm) + "\t" +
                 FormatNumber(call.font.size) + "\t" + EscapeScriptText(call.text));
        } else if (call.kind == FakePrinter::CallKind::NewPage) {
            Emit("print-new-page");
        } else if (call.kind == FakePrinter::CallKind::EndDocument) {
            Emit("print-end");
        }
    };
    fakes_.shell.OnOpen = [this](std::string_view address) { Emit("open\t" + EscapeScriptText(address)); };
    fakes_.shell.OnCalculator = [this] { Emit("calculator"); };
    fakes_.beeper.OnBeep = [this] { Emit("beep"); };
    app_.OnQuit = [this] {
        Emit("exit");
        stopped_ = true;
    };
}

void ScriptRunner::Detach() {
    fakes_.messages.OnShow = nullptr;
    fakes_.clipboard.OnSetText = nullptr;
    fakes_.printer.OnCall = nullptr;
    fakes_.shell.OnOpen = nullptr;
    fakes_.shell.OnCalculator = nullptr;
    fakes_.beeper.OnBeep = nullptr;
    app_.OnQuit = nullptr;
}

int ScriptRunner::Run(std::istream& in) {
    // Room for the longest line a script may hold, one byte more to see that a line is longer, and the
    // terminating NUL getline writes; allocated once, so that memory stays bounded whatever the input.
    const auto room = static_cast<std::streamsize>(kMaxScriptLineBytes + 2);
    const std::unique_ptr<char[]> buffer(new char[static_cast<std::size_t>(room)]);
    std::int64_t number = 0;
    while (!stopped_) {
        in.getline(buffer.get(), room);
        const std::streamsize got = in.gcount();
        // A line that a read error cut short is not run: its end is not known.
        if (in.bad() || (got == 0 && in.eof())) break;
        ++number;
        // Stopped before its LF with the buffer full: the line goes on.
        const bool cut = in.fail() && !in.eof();
        const bool ended = !in.fail() && !in.eof();  // its LF was read too, and counted
        const auto length = static_cast<std::size_t>(ended ? got - 1 : got);
        if (cut || length > kMaxScriptLineBytes) {
            ReportError(number, "the line is longer than " + std::to_string(kMaxScriptLineBytes) +
                                    " bytes (1 MiB) and is not run");
            if (cut) {
                in.clear();
                in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            }
            continue;
        }
        RunLine(std::string_view(buffer.get(), length), number);
    }
    return failed_ ? 1 : 0;
}

bool ScriptRunner::RunLine(std::string_view line, std::int64_t lineNumber) {
    if (stopped_) return true;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string_view trimmed = TrimLeft(line);
    if (trimmed.empty() || trimmed.front() == '#') return true;
    const Split split = NextWord(trimmed);
    std::string why;
    try {
        Dispatch(split.word, split.rest);
        return true;
    } catch (const ScriptError& e) {
        why = e.Why();
    } catch (const std::exception& e) {
        // A fault of the windows themselves; the script goes on like after any bad line.
        why = std::string("internal error: ") + e.what();
    }
    ReportError(lineNumber, why);
    return false;
}

void ScriptRunner::ReportError(std::int64_t lineNumber, std::string_view why) {
    err_ << "error\t" << lineNumber << '\t' << EscapeEchoedText(why) << '\n';
    failed_ = true;
}

void ScriptRunner::Dispatch(std::string_view action, std::string_view rest) {
    if (action == "select") {
        Select(rest);
    } else if (action == "click") {
        ClickControl(rest, false);
    } else if (action == "dblclick") {
        ClickControl(rest, true);
    } else if (action == "type") {
        Type(rest);
    } else if (action == "set") {
        SetText(rest, false);
    } else if (action == "clear") {
        SetText(rest, true);
    } else if (action == "hover") {
        Hover(rest);
    } else if (action == "tick") {
        Tick(rest);
    } else if (action == "answer") {
        Answer(rest);
    } else if (action == "close") {
        Close(rest);
    } else if (action == "key") {
        Key(rest);
    } else if (action == "print") {
        Print(rest);
    } else {
        throw ScriptError("unknown action " + Quoted(action));
    }
}

Window* ScriptRunner::FindWindow(std::string_view name) const {
    for (Window* window : app_.Windows()) {
        if (window->Name() == name) return window;
    }
    return nullptr;
}

ScriptRunner::Target ScriptRunner::Resolve(std::string_view reference, bool allowProperty) const {
    if (reference.empty()) throw ScriptError("a control name is missing");
    Target target;
    std::string_view rest = reference;
    const std::size_t dot = reference.find('.');
    const std::string_view head = reference.substr(0, dot);
    const bool qualified = FindWindow(head) != nullptr;
    if (qualified) {
        target.window = FindWindow(head);
        if (dot == std::string_view::npos) return target;
        rest = reference.substr(dot + 1);
    } else {
        target.window = FindWindow(kMainWindowName);
        const bool namesControl = target.window != nullptr && target.window->Find(head) != nullptr;
        if (!namesControl && LooksLikeWindowName(head)) throw ScriptError(std::string(head) + " is not open");
        if (target.window == nullptr) throw ScriptError("there is no window " + std::string(kMainWindowName));
    }
    const std::size_t propertyDot = rest.find('.');
    const std::string_view name = rest.substr(0, propertyDot);
    if (propertyDot != std::string_view::npos) {
        target.property = rest.substr(propertyDot + 1);
        if (target.property.empty()) throw ScriptError("nothing after the dot in " + Quoted(reference));
        if (!allowProperty) throw ScriptError("only print takes a property: " + Quoted(reference));
    }
    if (name.empty()) throw ScriptError("a control name is missing in " + Quoted(reference));
    target.control = target.window->Find(name);
    if (target.control == nullptr) {
        // "Form3.Visible": a property of the window itself, when no control is named so.
        if (qualified && allowProperty && target.property.empty()) {
            target.property = name;
            return target;
        }
        throw ScriptError("no control " + Quoted(name) + " in " + target.window->Name());
    }
    return target;
}

Control& ScriptRunner::RequireControl(const Target& target, std::string_view reference) const {
    if (target.control == nullptr) throw ScriptError(Quoted(reference) + " is a window, not a control");
    return *target.control;
}

void ScriptRunner::RequireInput(const Window& window) const {
    if (!window.Visible()) throw ScriptError(window.Name() + " is not shown");
    if (!app_.AcceptsInput(window)) {
        const Window* modal = app_.ModalWindow();
        throw ScriptError(window.Name() + " is beneath the modal window " +
                          (modal ? modal->Name() : std::string("?")));
    }
}

void ScriptRunner::RequireInput(const Control& control) const {
    for (const Control* c = &control; c != nullptr; c = c->Container()) {
        const std::string where = c == &control ? std::string() : " (inside " + c->Name() + ")";
        if (!c->Visible()) throw ScriptError(control.Name() + " is not visible" + where);
        if (!c->Enabled()) throw ScriptError(control.Name() + " is disabled" + where);
    }
    RequireInput(control.OwnerWindow());
    // The application is the judge; the checks above only say why.
    if (!app_.AcceptsInput(control)) throw ScriptError(control.Name() + " takes no input");
}

void ScriptRunner::Select(std::string_view rest) {
    const Split control = NextWord(rest);
    const Split position = NextWord(control.rest);
    RequireNoMore(position.rest);
    const Target target = Resolve(control.word, false);
    Control& named = RequireControl(target, control.word);
    auto* list = dynamic_cast<ListControl*>(&named);
    if (list == nullptr) throw ScriptError(named.Name() + " is not a list");
    if (position.word.empty()) throw ScriptError("select needs a position after " + list->Name());
    const std::optional<long long> index = ParseWholeNumber(position.word);
    if (!index) throw ScriptError("the position must be a whole number, not " + Quoted(position.word));
    RequireInput(*list);
    if (*index < 0 || *index >= list->ListCount()) {
        throw ScriptError(list->Name() + " has no entry " + std::string(position.word) + " (it has " +
                          std::to_string(list->ListCount()) + ")");
    }
    list->ClickItem(static_cast<int>(*index));
}

void ScriptRunner::ClickControl(std::string_view rest, bool doubleClick) {
    const Split control = NextWord(rest);
    RequireNoMore(control.rest);
    const Target target = Resolve(control.word, false);
    Control& clicked = RequireControl(target, control.word);
    if (!TakesTheMouse(clicked)) throw ScriptError(clicked.Name() + " cannot be clicked");
    RequireInput(clicked);
    const std::string windowName = target.window->Name();
    const std::string name = clicked.Name();
    clicked.Click();
    if (!doubleClick || stopped_) return;
    // The first click may have closed the window (and so destroyed the control): look it up again.
    Window* window = FindWindow(windowName);
    Control* again = window ? window->Find(name) : nullptr;
    if (again != nullptr) again->DblClick();
}

void ScriptRunner::Type(std::string_view rest) {
    const Split split = WordThenText(rest);
    const Target target = Resolve(split.word, false);
    auto* box = dynamic_cast<TextBox*>(&RequireControl(target, split.word));
    if (box == nullptr) throw ScriptError(target.control->Name() + " is not a text box");
    std::string why;
    const std::optional<std::vector<int>> keys = ScriptKeys(split.rest, why);
    if (!keys) throw ScriptError(why);
    RequireInput(*box);
    const std::string windowName = target.window->Name();
    const std::string name = box->Name();
    for (std::size_t i = 0; i < keys->size() && !stopped_; ++i) {
        // A key's handlers may change what the next key can reach.
        Window* window = FindWindow(windowName);
        TextBox* current = window ? window->FindAs<TextBox>(name) : nullptr;
        if (current == nullptr) throw ScriptError(name + " went away while typing");
        if (i > 0) RequireInput(*current);
        current->TypeKey((*keys)[i]);
    }
}

void ScriptRunner::SetText(std::string_view rest, bool clear) {
    Split split = clear ? NextWord(rest) : WordThenText(rest);
    if (clear) RequireNoMore(split.rest);
    const Target target = Resolve(split.word, false);
    Control& control = RequireControl(target, split.word);
    std::string text;
    if (!clear) {
        std::string why;
        std::optional<std::string> unescaped = UnescapeScriptText(split.rest, why);
        if (!unescaped) throw ScriptError(why);
        text = std::move(*unescaped);
    }
    if (auto* box = dynamic_cast<TextBox*>(&control)) {
        RequireInput(*box);
        box->UserSetText(text);
        return;
    }
    if (auto* combo = dynamic_cast<ComboBox*>(&control);
        combo && combo->Style() == ComboStyle::DropDownCombo) {
        RequireInput(*combo);
        combo->SetText(text);
        return;
    }
    throw ScriptError(control.Name() + " has no text to edit");
}

void ScriptRunner::Hover(std::string_view rest) {
    const Split control = NextWord(rest);
    RequireNoMore(control.rest);
    const Target target = Resolve(control.word, false);
    if (target.control == nullptr) {
        RequireInput(*target.window);
        target.window->MouseMove();
        return;
    }
    if (!TakesTheMouse(*target.control))
        throw ScriptError(target.control->Name() + " does not take the mouse");
    RequireInput(*target.control);
    target.control->MouseMove();
}

void ScriptRunner::Tick(std::string_view rest) {
    const Split control = NextWord(rest);
    const Split count = NextWord(control.rest);
    RequireNoMore(count.rest);
    const Target target = Resolve(control.word, false);
    auto* timer = dynamic_cast<Timer*>(&RequireControl(target, control.word));
    if (timer == nullptr) throw ScriptError(target.control->Name() + " is not a timer");
    long long ticks = 1;
    if (!count.word.empty()) {
        const std::optional<long long> n = ParseWholeNumber(count.word);
        if (!n || *n < 1 || *n > kMaxTicks) {
            throw ScriptError("the tick count must be a whole number from 1 to " + std::to_string(kMaxTicks) +
                              ", not " + Quoted(count.word));
        }
        ticks = *n;
    }
    if (!target.window->Loaded()) throw ScriptError(target.window->Name() + " is not open");
    // Timers run whatever covers their window; they only need it loaded.
    const std::string windowName = target.window->Name();
    const std::string name = timer->Name();
    for (long long i = 0; i < ticks && !stopped_; ++i) {
        Window* window = FindWindow(windowName);
        Timer* current = window != nullptr && window->Loaded() ? window->FindAs<Timer>(name) : nullptr;
        // A stopped timer ignores the rest of the ticks, and the clock does not move for them.
        if (current == nullptr || !current->Enabled() || current->Interval() <= 0) break;
        fakes_.clock.Advance(current->Interval());
        current->Tick();
    }
}

void ScriptRunner::Answer(std::string_view rest) {
    const Split answer = NextWord(rest);
    RequireNoMore(answer.rest);
    if (answer.word == "yes") {
        fakes_.messages.QueueAnswer(true);
    } else if (answer.word == "no") {
        fakes_.messages.QueueAnswer(false);
    } else {
        throw ScriptError("answer takes yes or no, not " + Quoted(answer.word));
    }
}

void ScriptRunner::Key(std::string_view rest) {
    const Split name = NextWord(rest);
    const Split keys = NextWord(name.rest);
    RequireNoMore(keys.rest);
    const Target target = Resolve(name.word, false);
    if (target.control != nullptr) throw ScriptError("key takes a window, not " + Quoted(name.word));
    Window& window = *target.window;
    RequireInput(window);
    for (const WindowShortcut& shortcut : WindowShortcuts(window)) {
        if (KeyCombinationText(shortcut.keys) != keys.word) continue;
        RunShortcut(window, shortcut);
        return;
    }
    throw ScriptError(window.Name() + " has no shortcut " + Quoted(keys.word));
}

void ScriptRunner::Close(std::string_view rest) {
    const Split name = NextWord(rest);
    RequireNoMore(name.rest);
    const Target target = Resolve(name.word, false);
    if (target.control != nullptr) throw ScriptError("close takes a window, not " + Quoted(name.word));
    RequireInput(*target.window);
    if (!target.window->ControlBox()) throw ScriptError(target.window->Name() + " has no close box");
    target.window->RequestClose();
}

namespace {

std::string WindowPropertyText(const Window& window, std::string_view property) {
    if (property == "Caption") return EscapeScriptText(window.Caption());
    if (property == "Visible") return TrueFalse(window.Visible());
    if (property == "Left") return FormatNumber(window.Left());
    if (property == "Top") return FormatNumber(window.Top());
    if (property == "Width") return FormatNumber(window.Width());
    if (property == "Height") return FormatNumber(window.Height());
    if (property == "BackColor") return ColourText(window.BackColor());
    throw ScriptError("no property " + Quoted(property) + " of the window " + window.Name());
}

// "List(3)": the entry index, or −1.
int ListEntryIndex(std::string_view property) {
    constexpr std::string_view kPrefix = "List(";
    if (property.size() <= kPrefix.size() + 1 || property.substr(0, kPrefix.size()) != kPrefix ||
        property.back() != ')') {
        return -1;
    }
    const std::optional<long long> index =
        ParseWholeNumber(property.substr(kPrefix.size(), property.size() - kPrefix.size() - 1));
    if (!index || *index < 0 || *index > std::numeric_limits<int>::max()) return -1;
    return static_cast<int>(*index);
}

std::string ControlPropertyText(const Control& control, std::string_view property) {
    const auto* list = dynamic_cast<const ListControl*>(&control);
    auto requireList = [&] {
        if (list == nullptr) throw ScriptError(control.Name() + " is not a list");
        return list;
    };
    if (property == "Enabled") return TrueFalse(control.Enabled());
    if (property == "Visible") return TrueFalse(control.Visible());
    if (property == "Left") return FormatNumber(control.Left());
    if (property == "Top") return FormatNumber(control.Top());
    if (property == "Width") return FormatNumber(control.Width());
    if (property == "Height") return FormatNumber(control.Height());
    if (property == "Tag") return EscapeScriptText(control.Tag());
    if (property == "ToolTip") return EscapeScriptText(control.ToolTip());
    if (property == "ForeColor") return ColourText(control.ForeColor());
    if (property == "BackColor") return ColourText(control.BackColor());
    if (property == "FontUnderline") return control.GetFont().underline ? "1" : "0";
    if (property == "ListIndex") return std::to_string(requireList()->ListIndex());
    if (property == "ListCount") return std::to_string(requireList()->ListCount());
    if (property == "ItemData") {
        const ListControl* l = requireList();
        return std::to_string(l->ItemData(l->ListIndex()));
    }
    if (property == "Value") {
        if (const auto* check = dynamic_cast<const CheckBox*>(&control))
            return std::to_string(check->Value());
        if (const auto* option = dynamic_cast<const OptionButton*>(&control))
            return option->Value() ? "1" : "0";
        throw ScriptError(control.Name() + " has no Value");
    }
    if (const int index = ListEntryIndex(property); index >= 0) {
        const ListControl* l = requireList();
        if (index >= l->ListCount()) {
            throw ScriptError(control.Name() + " has no entry " + std::to_string(index) + " (it has " +
                              std::to_string(l->ListCount()) + ")");
        }
        return EscapeScriptText(l->List(index));
    }
    throw ScriptError("no property " + Quoted(property) + " of " + control.Name());
}

}  // namespace

std::vector<std::string> ScriptRunner::TargetLines(const Target& target, std::string_view reference) const {
    const std::string name(reference);
    if (target.control == nullptr) {
        return {name + "\t" +
                (target.property.empty() ? EscapeScriptText(target.window->Caption())
                                         : WindowPropertyText(*target.window, target.property))};
    }
    if (target.property.empty()) return {name + "\t" + EscapeScriptText(target.control->DisplayText())};
    if (target.property == "List") {
        const auto* list = dynamic_cast<const ListControl*>(target.control);
        if (list == nullptr) throw ScriptError(target.control->Name() + " is not a list");
        std::vector<std::string> lines;
        lines.reserve(static_cast<std::size_t>(list->ListCount()));
        for (int i = 0; i < list->ListCount(); ++i) {
            lines.push_back(name + "(" + std::to_string(i) + ")\t" + EscapeScriptText(list->List(i)));
        }
        return lines;
    }
    return {name + "\t" + ControlPropertyText(*target.control, target.property)};
}

void ScriptRunner::Print(std::string_view rest) {
    if (TrimLeft(rest).empty()) {
        PrintEverything();
        return;
    }
    // Every name is checked before anything is printed, so that a bad line prints nothing.
    std::vector<std::string> lines;
    for (Split split = NextWord(rest); !split.word.empty(); split = NextWord(split.rest)) {
        std::vector<std::string> more = TargetLines(Resolve(split.word, true), split.word);
        lines.insert(lines.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    for (const std::string& line : lines) Emit(line);
}

void ScriptRunner::PrintEverything() {
    for (const Window* window : app_.Windows()) {
        if (!window->Loaded()) continue;
        Emit(window->Name() + "\t" + EscapeScriptText(window->Caption()));
        for (const Control* control : window->Controls()) {
            Emit(window->Name() + "." + control->Name() + "\t" + EscapeScriptText(control->DisplayText()));
        }
    }
}

}  // namespace zanbarud
