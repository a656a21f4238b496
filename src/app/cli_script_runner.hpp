#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/application.hpp"
#include "platform/fakes.hpp"

namespace zanbarud {

class Control;
class Window;

// The texts of a script and of its output: "\" is written "\\", CR "\r", LF "\n" and tab "\t"; every other
// byte is itself (raw UTF-8).
std::string EscapeScriptText(std::string_view text);

// The same for what an error line echoes on the terminal: every other control byte (below 0x20, and 0x7F)
// as "\xNN", so that a script's ESC sequences are shown, not obeyed.
std::string EscapeEchoedText(std::string_view text);

// The longest script line that is run (its LF not counted); a longer one is reported and skipped.
inline constexpr std::size_t kMaxScriptLineBytes = std::size_t{1} << 20;

// A script's TEXT read back: the four escapes above, and with `keys` also "\b" for Backspace. Nothing when
// the text holds another escape, a lone "\" at its end or bytes that are not UTF-8; `why` then says which.
std::optional<std::string> UnescapeScriptText(std::string_view text, std::string& why);

// The key codes a `type` line presses: one per character (code point), "\b" giving Backspace (8).
std::optional<std::vector<int>> ScriptKeys(std::string_view text, std::string& why);

// Whether a user's mouse can land on the control: shapes and lines are drawn over the window without taking
// it, and a timer is not on screen at all.
bool TakesTheMouse(const Control& control);

// The name a script gives a control: bare on the main window, "Window.Control" on any other.
std::string ScriptName(const Control& control);

// Replays user actions, one script line at a time, on the windows of an application whose services are the
// fakes: it acts only where a user could (an enabled, visible control of a shown window not covered by a
// modal one), prints what it is asked to print and every side effect the windows cause, as it happens, on
// `out`, and reports a line it cannot run as "error<TAB>LINE<TAB>WHY" on `err`.
//
// While it lives the runner owns the listeners of the fakes and the application's quit handler.
class ScriptRunner {
  public:
    ScriptRunner(Application& app, FakeServices& fakes, std::ostream& out, std::ostream& err);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // One line of a script, without its line break (a trailing CR is dropped here too). `lineNumber` is
    // what an error line names. Returns false when the line could not be run.
    bool RunLine(std::string_view line, std::int64_t lineNumber);

    // Every line of `in`, until its end, a read error or until the program quits; returns the exit status:
    // 0, or 1 when some line could not be run or was too long.
    int Run(std::istream& in);

    // The exit icon was used: nothing more runs.
    bool Stopped() const { return stopped_; }
    bool Failed() const { return failed_; }

  private:
    struct Target;  // a window, a control of one, and a property named after it

    void Dispatch(std::string_view action, std::string_view rest);
    Target Resolve(std::string_view reference, bool allowProperty) const;
    Window* FindWindow(std::string_view name) const;
    Control& RequireControl(const Target& target, std::string_view reference) const;
    void RequireInput(const Control& control) const;
    void RequireInput(const Window& window) const;

    void Select(std::string_view rest);
    void ClickControl(std::string_view rest, bool doubleClick);
    void Type(std::string_view rest);
    void SetText(std::string_view rest, bool clear);
    void Hover(std::string_view rest);
    void Tick(std::string_view rest);
    void Answer(std::string_view rest);
    void Close(std::string_view rest);
    void Key(std::string_view rest);
    void Print(std::string_view rest);
    void PrintEverything();
    std::vector<std::string> TargetLines(const Target& target, std::string_view reference) const;

    void Emit(std::string_view line);
    void ReportError(std::int64_t lineNumber, std::string_view why);
    void Attach();
    void Detach();

    Application& app_;
    FakeServices& fakes_;
    std::ostream& out_;
    std::ostream& err_;
    bool stopped_ = false;
    bool failed_ = false;
};

}  // namespace zanbarud
