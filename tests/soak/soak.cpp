#include "soak.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli_options.hpp"
#include "app/cli_script.hpp"
#include "app/cli_script_runner.hpp"
#include "platform/application.hpp"
#include "platform/controls.hpp"
#include "platform/fakes.hpp"
#include "platform/window.hpp"
#include "ui/form1.hpp"
#include "ui/form1_figure_cells.hpp"
#include "ui/program.hpp"

extern char** environ;

namespace zanbarud::soak {
namespace {

// Figures that keep what happened before, not only the present inputs: the gratuity total that a panel
// button last wrote unrounded, the absence amount and the teachers' award of a list that may no longer be
// reachable. A replay of the final state cannot be asked to reproduce them.
constexpr std::string_view kHistoryFigures[] = {"Label24", "Text12", "Label8"};

// The selections that cascade, in the order they must be replayed: each refills or resets what follows
// it. The cost-of-living rate and switch rebuild the ladder, so they come before the step.
constexpr std::string_view kCascadeLists[] = {"Combo3", "Combo1", "Combo2", "Combo12"};
constexpr std::string_view kCostOfLivingSwitch = "Check1";
// The step is replayed as a click on the visible step column; List1, List2 and the other two columns
// follow it.
constexpr std::string_view kStepColumn = "List3(0)";
constexpr std::string_view kStepFollowers[] = {"List1", "List2", "List3(1)", "List3(2)"};

// The exit icon ends the script; the session must reach its end.
constexpr std::string_view kExitIcon = "Image3";

bool Contains(const auto& names, std::string_view name) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

class Random {
  public:
    explicit Random(unsigned long long seed) : engine_(seed) {}
    // 0 … n−1; n > 0.
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(engine_() % n); }
    bool OneIn(std::size_t n) { return Below(n) == 0; }
    template <class T>
    const T& Of(const std::vector<T>& items) {
        return items[Below(items.size())];
    }

  private:
    std::mt19937_64 engine_;
};

// The windows in this process, driven line by line through the runner the program's own `script` command
// uses, set up as that command sets them up; it tells the writer what a user can reach next, and what the
// program must print.
struct TwinOutput {
    std::ostringstream out;
    std::ostringstream err;
};

struct Twin : TwinOutput, ScriptSession {
    explicit Twin(const DateTime& start) : ScriptSession(start, out, err) {}
};

// A script being written, each line run on the twin as it is written, so that line numbers agree with the
// program's error lines.
class ScriptWriter {
  public:
    explicit ScriptWriter(Twin& twin) : twin_(twin) {}

    bool Write(std::string line) {
        lines_.push_back(std::move(line));
        return twin_.runner.RunLine(lines_.back(), static_cast<int>(lines_.size()));
    }

    std::string Text() const {
        std::string text;
        for (const std::string& line : lines_) text += line + "\n";
        return text;
    }

  private:
    Twin& twin_;
    std::vector<std::string> lines_;
};

bool Outside(double left, double top, double width, double height, double areaWidth, double areaHeight) {
    return left >= areaWidth || top >= areaHeight || left + std::max(width, 1.0) <= 0 ||
           top + std::max(height, 1.0) <= 0;
}

// Whether some of the control lies inside its containers and its window: a panel waiting out of view at
// Left = −width, or a cell beyond the narrow layout's edge, is out of the user's reach even though the
// windows would take a gesture on it.
bool OnScreen(const Control& control) {
    double left = control.Left();
    double top = control.Top();
    for (const Control* container = control.Container(); container != nullptr;
         container = container->Container()) {
        if (Outside(left, top, control.Width(), control.Height(), container->Width(), container->Height()))
            return false;
        left += container->Left();
        top += container->Top();
    }
    const Window& window = control.OwnerWindow();
    return !Outside(left, top, control.Width(), control.Height(), window.Width(), window.Height());
}

// Plausible figures, absurd ones, and text that is not a figure at all.
std::string RandomText(Random& random) {
    static const std::vector<std::string> kJunk = {
        "abc",   "خطأ", " 12", "-5",    "1.2.3", ".",     "-",  "+7",  "١٢٣",    "5 5",
        "12abc", "nan", "inf", "1e308", "0.005", "2.675", "-0", "\t3", "4\r\n5",
    };
    switch (random.Below(20)) {
        case 0:
            return "";
        case 1:
            return std::string(1 + random.Below(400), '9');
        case 2:
            return "1" + std::string(random.Below(330), '0');
        case 3:
            return "0." + std::string(random.Below(40), '0') + "1";
        case 4:
        case 5:
        case 6:
            return random.Of(kJunk);
        case 7:
        case 8:
            return std::to_string(random.Below(10));
        case 9:
        case 10:
            return std::to_string(random.Below(100));
        case 11:
        case 12:
        case 13:
            return std::to_string(random.Below(100000));
        case 14:
        case 15:
            return std::to_string(random.Below(100000)) + "." + std::to_string(random.Below(100));
        default:
            return std::to_string(random.Below(1000)) + "." + std::to_string(random.Below(10));
    }
}

// Keys to type, as a script writes them: mostly digits, the point and Backspace, now and then what the
// filters refuse.
std::string RandomKeys(Random& random) {
    static const std::vector<std::string> kKeys = {
        "0",   "1",   "2", "3", "4", "5", "6", "7", "8", "9",    "0",   "5",   ".",
        "\\b", "\\b", "x", "٣", "ب", " ", "-", "€", "😀", "\\\\", "\\r", "\\t",
    };
    std::string keys;
    const std::size_t count = 1 + random.Below(8);
    for (std::size_t i = 0; i < count; ++i) keys += random.Of(kKeys);
    return keys;
}

class SessionWriter {
  public:
    SessionWriter(Twin& twin, ScriptWriter& script, Random& random)
        : twin_(twin), script_(script), random_(random) {}

    // One action line, chosen among what a user can reach now. Returns whether the windows took it.
    bool Action() {
        for (;;) {
            std::optional<std::string> line = Propose();
            if (line) return script_.Write(std::move(*line));
        }
    }

    // Back to the main window: the secondary windows closed the way their user closes them.
    void ReturnToMainWindow() {
        for (int attempt = 0; attempt < 10 && !twin_.app.AcceptsInput(twin_.program.MainWindow());
             ++attempt) {
            if (twin_.app.Stack().empty()) break;
            const Window& top = *twin_.app.Stack().back();
            const std::string back = top.Name() == "Form5" ? "Command2" : "Image3";
            if (!script_.Write("click " + top.Name() + "." + back)) script_.Write("close " + top.Name());
        }
    }

  private:
    template <class T, class Keep>
    std::vector<T*> Reachable(Keep keep) const {
        std::vector<T*> found;
        for (Window* window : twin_.app.Windows()) {
            if (!window->Loaded()) continue;
            for (Control* control : window->Controls()) {
                auto* typed = dynamic_cast<T*>(control);
                if (typed != nullptr && twin_.app.AcceptsInput(*typed) && OnScreen(*typed) && keep(*typed)) {
                    found.push_back(typed);
                }
            }
        }
        return found;
    }

    bool IsExitIcon(const Control& control) const {
        return &control.OwnerWindow() == &twin_.program.MainWindow() && control.Name() == kExitIcon;
    }

    std::optional<std::string> Propose() {
        const std::size_t kind = random_.Below(100);
        if (kind < 35) return Select();
        if (kind < 49) return Click("click ");
        if (kind < 52) return Click("dblclick ");
        if (kind < 70) return Type();
        if (kind < 83) return Set();
        if (kind < 85) return Clear();
        if (kind < 92) return Hover();
        if (kind < 96) return Tick();
        if (kind < 98) return std::string(random_.OneIn(2) ? "answer yes" : "answer no");
        if (kind < 99) return Close();
        return Print();
    }

    static bool IsMainSelection(const ListControl& list) {
        return list.OwnerWindow().Name() == "Form1" &&
               (Contains(kCascadeLists, list.Name()) || list.Name().rfind("List3(", 0) == 0);
    }

    // Half the time one of the main window's own selections, which drive everything else; otherwise a
    // list of the panel in view or of a secondary window.
    std::optional<std::string> Select() {
        const bool main = random_.OneIn(2);
        std::vector<ListControl*> lists = Reachable<ListControl>(
            [main](const ListControl& l) { return l.ListCount() > 0 && IsMainSelection(l) == main; });
        if (lists.empty())
            lists = Reachable<ListControl>([](const ListControl& l) { return l.ListCount() > 0; });
        if (lists.empty()) return std::nullopt;
        ListControl& list = *random_.Of(lists);
        return "select " + ScriptName(list) + " " +
               std::to_string(random_.Below(static_cast<std::size_t>(list.ListCount())));
    }

    // Now and then one of the panel buttons, so that every panel comes into view.
    std::optional<std::string> Click(const char* action) {
        const bool panelButton = random_.OneIn(4);
        std::vector<Control*> controls = Reachable<Control>([this, panelButton](const Control& c) {
            return TakesTheMouse(c) && !IsExitIcon(c) && (!panelButton || c.Name().rfind("Option1(", 0) == 0);
        });
        if (controls.empty()) {
            controls =
                Reachable<Control>([this](const Control& c) { return TakesTheMouse(c) && !IsExitIcon(c); });
        }
        if (controls.empty()) return std::nullopt;
        return action + ScriptName(*random_.Of(controls));
    }

    std::optional<std::string> Type() {
        const std::vector<TextBox*> boxes = Reachable<TextBox>([](const TextBox&) { return true; });
        if (boxes.empty()) return std::nullopt;
        return "type " + ScriptName(*random_.Of(boxes)) + " " + RandomKeys(random_);
    }

    std::optional<std::string> Set() {
        const std::vector<TextBox*> boxes = Reachable<TextBox>([](const TextBox&) { return true; });
        if (boxes.empty()) return std::nullopt;
        return "set " + ScriptName(*random_.Of(boxes)) + " " + EscapeScriptText(RandomText(random_));
    }

    std::optional<std::string> Clear() {
        const std::vector<TextBox*> boxes = Reachable<TextBox>([](const TextBox& b) { return !b.Locked(); });
        if (boxes.empty()) return std::nullopt;
        return "clear " + ScriptName(*random_.Of(boxes));
    }

    std::optional<std::string> Hover() {
        if (random_.OneIn(5)) {
            std::vector<Window*> windows;
            for (Window* window : twin_.app.Windows()) {
                if (twin_.app.AcceptsInput(*window)) windows.push_back(window);
            }
            if (windows.empty()) return std::nullopt;
            return "hover " + random_.Of(windows)->Name();
        }
        const std::vector<Control*> controls =
            Reachable<Control>([](const Control& c) { return TakesTheMouse(c); });
        if (controls.empty()) return std::nullopt;
        return "hover " + ScriptName(*random_.Of(controls));
    }

    std::optional<std::string> Tick() {
        std::vector<Timer*> timers;
        for (Window* window : twin_.app.Windows()) {
            if (!window->Loaded()) continue;
            for (Control* control : window->Controls()) {
                if (auto* timer = dynamic_cast<Timer*>(control)) timers.push_back(timer);
            }
        }
        if (timers.empty()) return std::nullopt;
        const Timer& timer = *random_.Of(timers);
        // The slides take a few dozen ticks of their 1 ms timers; the clock moves a second a tick.
        const std::size_t ticks = timer.Interval() >= 1000 ? 1 + random_.Below(40) : 1 + random_.Below(120);
        return "tick " + ScriptName(timer) + " " + std::to_string(ticks);
    }

    std::optional<std::string> Close() {
        std::vector<Window*> windows;
        for (Window* window : twin_.app.Windows()) {
            // Closing the main window would leave the user nothing to act on.
            if (window != &twin_.program.MainWindow() && window->ControlBox() &&
                twin_.app.AcceptsInput(*window))
                windows.push_back(window);
        }
        if (windows.empty()) return std::nullopt;
        return "close " + random_.Of(windows)->Name();
    }

    std::optional<std::string> Print() {
        const std::vector<Control*> controls = Reachable<Control>([](const Control&) { return true; });
        if (controls.empty()) return std::nullopt;
        return "print " + ScriptName(*random_.Of(controls));
    }

    Twin& twin_;
    ScriptWriter& script_;
    Random& random_;
};

// What a `print` line asks, for each control of the main window that holds state: a list's selection, a
// button's or check box's value, a field's text.
std::string StateReference(const Control& control) {
    if (dynamic_cast<const ListControl*>(&control) != nullptr) return control.Name() + ".ListIndex";
    if (control.Kind() == ControlKind::CheckBox || control.Kind() == ControlKind::OptionButton)
        return control.Name() + ".Value";
    if (control.Kind() == ControlKind::TextBox) return control.Name();
    return {};
}

// The print lines that end a script: the state of every control of the main window, then its caption and
// its figure cells.
std::vector<std::string> FinalPrints(const Form1& form) {
    std::vector<std::string> references;
    for (const Control* control : form.Controls()) {
        std::string reference = StateReference(*control);
        if (!reference.empty()) references.push_back(std::move(reference));
    }
    references.emplace_back("Form1");
    for (std::string_view cell : kForm1FigureCells) references.emplace_back(cell);
    return references;
}

using Printed = std::map<std::string, std::string>;

// The last lines of an output, one per print line, as reference → shown text (escaped as printed).
std::optional<Printed> ReadFinalPrints(const std::string& output,
                                       const std::vector<std::string>& references) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (lines.size() < references.size()) return std::nullopt;
    Printed printed;
    const std::size_t first = lines.size() - references.size();
    for (std::size_t i = 0; i < references.size(); ++i) {
        const std::string& line = lines[first + i];
        const std::string prefix = references[i] + "\t";
        if (line.rfind(prefix, 0) != 0) return std::nullopt;
        printed[references[i]] = line.substr(prefix.size());
    }
    return printed;
}

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Runs `zanbarud script FILE --date D --time T` with its output and error output in files beside FILE.
ProgramRun RunScriptProgram(const Options& options, const std::filesystem::path& script) {
    const std::string outPath = script.string() + ".out";
    const std::string errPath = script.string() + ".err";
    std::vector<std::string> args = {options.program, "script", script.string(), "--date",
                                     options.date,    "--time", options.time};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    ProgramRun run;
    const int spawned = posix_spawn(&pid, options.program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        run.err = "cannot start " + options.program;
        return run;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) == pid) {
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    run.out = ReadFile(outPath);
    run.err = ReadFile(errPath);
    return run;
}

// Where two outputs part, for a report.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream a(expected);
    std::istringstream b(actual);
    std::string left;
    std::string right;
    for (int line = 1;; ++line) {
        const bool moreLeft = static_cast<bool>(std::getline(a, left));
        const bool moreRight = static_cast<bool>(std::getline(b, right));
        if (!moreLeft && !moreRight) return "no difference";
        if (!moreLeft) left = "(end)";
        if (!moreRight) right = "(end)";
        if (left != right || !moreLeft || !moreRight) {
            return "line " + std::to_string(line) + ": expected \"" + left + "\", the program printed \"" +
                   right + "\"";
        }
    }
}

void CheckRun(const std::string& what, const ProgramRun& run, const Twin& twin,
              std::vector<std::string>& problems) {
    const int expectedStatus = twin.runner.Failed() ? 1 : 0;
    if (run.status != expectedStatus) {
        problems.push_back(what + ": the program exited " + std::to_string(run.status) + ", not " +
                           std::to_string(expectedStatus));
    }
    if (run.err != twin.err.str()) {
        problems.push_back(what + ": error output differs from the windows' own; " +
                           FirstDifference(twin.err.str(), run.err));
    }
    if (run.out != twin.out.str()) {
        problems.push_back(what + ": output differs from the windows' own; " +
                           FirstDifference(twin.out.str(), run.out));
    }
}

// Ends the script with the final prints, has the program run it, checks that run against the twin's and
// reads the final prints back.
std::optional<Printed> FinishAndRun(const std::string& what, const Options& options,
                                    const std::filesystem::path& path, ScriptWriter& script, const Twin& twin,
                                    const std::vector<std::string>& references,
                                    std::vector<std::string>& problems) {
    for (const std::string& reference : references) script.Write("print " + reference);
    WriteFile(path, script.Text());
    const ProgramRun run = RunScriptProgram(options, path);
    CheckRun(what, run, twin, problems);
    std::optional<Printed> printed = ReadFinalPrints(run.out, references);
    if (!printed) problems.push_back(what + ": the output does not end with its final prints");
    return printed;
}

// The program's own readings of --date and --time, so that the twin starts where the program does.
DateTime StartOf(const Options& options) {
    const std::optional<IsoDate> date = ParseIsoDate(options.date);
    const std::optional<ClockTime> time = ParseClockTime(options.time);
    if (!date || !time) return DateTime{};
    DateTime start;
    start.year = date->year;
    start.month = date->month;
    start.day = date->day;
    start.hour = time->hour;
    start.minute = time->minute;
    start.second = time->second;
    return start;
}

// Writes the replay of `state` on the twin (a fresh start), in the order the selections cascade, and
// repeats the pass while the twin's state still differs (a field written by another's change, say).
class ReplayWriter {
  public:
    ReplayWriter(Twin& twin, ScriptWriter& script, const Printed& state, const DateTime& start,
                 Report& report)
        : twin_(twin),
          form_(twin.program.MainWindow()),
          script_(script),
          state_(state),
          start_(start),
          report_(report) {}

    // `prepare`: the controls that the final selection leaves out of reach, set first under a selection
    // that shows them.
    void Write(const std::vector<const Control*>& prepare) {
        PrepareHiddenState(prepare);
        for (std::string_view name : kCascadeLists) SelectAsShown(name, true);
        ValueAsShown(kCostOfLivingSwitch);
        const std::optional<int> step = Wanted<int>(std::string(kStepColumn) + ".ListIndex");
        if (step && *step >= 0) Emit("select " + std::string(kStepColumn) + " " + std::to_string(*step));
        for (int pass = 0; pass < 3 && !Matches(); ++pass) PanelState();
    }

    // The controls whose state the replay did not reach.
    std::vector<const Control*> Unmatched() const {
        std::vector<const Control*> unmatched;
        for (const Control* control : form_.Controls()) {
            const std::string reference = StateReference(*control);
            if (!reference.empty() && Shown(*control) != state_.at(reference)) unmatched.push_back(control);
        }
        return unmatched;
    }

    void ReportUnmatched() const {
        for (const Control* control : Unmatched()) {
            const std::string reference = StateReference(*control);
            report_.notReplayable.push_back(reference + ": wanted \"" + state_.at(reference) +
                                            "\", the replay reached \"" + Shown(*control) + "\"");
        }
    }

  private:
    template <class T>
    std::optional<T> Wanted(const std::string& reference) const {
        const auto found = state_.find(reference);
        if (found == state_.end()) return std::nullopt;
        return static_cast<T>(std::stol(found->second));
    }

    bool Reachable(const Control& control) const { return twin_.app.AcceptsInput(control); }

    void Emit(std::string line) {
        ++report_.replayLines;
        const std::string shown = line;
        if (!script_.Write(std::move(line)))
            report_.notReplayable.push_back("the windows refused \"" + shown + "\"");
    }

    std::string Shown(const Control& control) const {
        if (const auto* list = dynamic_cast<const ListControl*>(&control))
            return std::to_string(list->ListIndex());
        if (const auto* check = dynamic_cast<const CheckBox*>(&control))
            return std::to_string(check->Value());
        if (const auto* option = dynamic_cast<const OptionButton*>(&control))
            return option->Value() ? "1" : "0";
        if (const auto* box = dynamic_cast<const TextBox*>(&control)) return EscapeScriptText(box->Text());
        return {};
    }

    bool Matches() const {
        for (const Control* control : form_.Controls()) {
            const std::string reference = StateReference(*control);
            if (!reference.empty() && Shown(*control) != state_.at(reference)) return false;
        }
        return true;
    }

    // A list of the cascade is selected even when it shows the wanted entry already: its click is what
    // refills the lists below it.
    void SelectAsShown(std::string_view name, bool always) {
        const auto* list = form_.FindAs<ListControl>(name);
        const std::optional<int> wanted = Wanted<int>(std::string(name) + ".ListIndex");
        if (list == nullptr || !wanted || *wanted < 0 || !Reachable(*list)) return;
        if (always || list->ListIndex() != *wanted)
            Emit("select " + std::string(name) + " " + std::to_string(*wanted));
    }

    void ValueAsShown(std::string_view name) {
        const Control* control = form_.Find(name);
        if (control == nullptr || !Reachable(*control)) return;
        if (Shown(*control) != state_.at(std::string(name) + ".Value")) Emit("click " + std::string(name));
    }

    // A field of a sub-panel that the selection at the end no longer shows (the gratuity panel shows the
    // sub-panel of the sector or scale selected when it was last chosen) still counts in its panel's
    // figures. Such state is set first, under a sector and scale that show it, before the cascade of the
    // final selection, which recomputes every panel from it.
    void PrepareHiddenState(const std::vector<const Control*>& prepare) {
        for (const Control* elsewhere : prepare) {
            const Control* control = form_.Find(elsewhere->Name());
            if (control == nullptr) continue;
            const std::string reference = StateReference(*control);
            if (control->Kind() == ControlKind::OptionButton && state_.at(reference) != "1") continue;
            if (control->Kind() == ControlKind::TextBox && static_cast<const TextBox*>(control)->Locked())
                continue;
            if (dynamic_cast<const ListControl*>(control) != nullptr && state_.at(reference) == "-1")
                continue;
            const std::optional<std::vector<std::string>> context = ContextShowing(control->Name());
            if (!context) continue;
            for (const std::string& line : *context) Emit(line);
            if (!Reachable(*control)) continue;
            if (const auto* list = dynamic_cast<const ListControl*>(control)) {
                if (list->ListIndex() != std::stoi(state_.at(reference)))
                    Emit("select " + control->Name() + " " + state_.at(reference));
            } else if (control->Kind() == ControlKind::TextBox) {
                Emit("set " + control->Name() + " " + state_.at(reference));
            } else {
                Emit("click " + control->Name());
            }
        }
    }

    // The index of the panel button whose panel holds the control, or −1.
    static int PanelButtonOf(const Control& control) {
        static constexpr std::string_view kPanelFrames[] = {"Frame2", "Frame3", "Frame4",  "Frame16",
                                                            "Frame7", "Frame8", "Frame10", "Frame11"};
        const Control* outermost = &control;
        while (outermost->Container() != nullptr) outermost = outermost->Container();
        const auto found = std::find(std::begin(kPanelFrames), std::end(kPanelFrames), outermost->Name());
        return found == std::end(kPanelFrames) ? -1 : static_cast<int>(found - std::begin(kPanelFrames));
    }

    // Lines that make the named control reachable, found on a scratch copy of the windows: a sector, a
    // scale and the control's panel button.
    std::optional<std::vector<std::string>> ContextShowing(const std::string& name) const {
        Twin scratch(start_);
        const Form1& form = scratch.program.MainWindow();
        const Control* target = form.Find(name);
        const auto* sectors = form.FindAs<ListControl>("Combo3");
        const auto* scales = form.FindAs<ListControl>("Combo1");
        if (target == nullptr || sectors == nullptr || scales == nullptr) return std::nullopt;
        const int button = PanelButtonOf(*target);
        for (int sector = 0; sector < sectors->ListCount(); ++sector) {
            scratch.runner.RunLine("select Combo3 " + std::to_string(sector), 1);
            for (int scale = 0; scale < scales->ListCount(); ++scale) {
                std::vector<std::string> lines = {"select Combo3 " + std::to_string(sector),
                                                  "select Combo1 " + std::to_string(scale)};
                scratch.runner.RunLine(lines.back(), 1);
                if (button >= 0) {
                    lines.push_back("click " + IndexedName("Option1", button));
                    if (!scratch.runner.RunLine(lines.back(), 1)) continue;
                }
                if (scratch.app.AcceptsInput(*target)) return lines;
            }
        }
        return std::nullopt;
    }

    // The panels' lists, then their buttons and check boxes, then every field, each in the window's order.
    void PanelState() {
        for (const Control* control : form_.Controls()) {
            const std::string& name = control->Name();
            if (dynamic_cast<const ListControl*>(control) == nullptr || Contains(kCascadeLists, name) ||
                name == kStepColumn || Contains(kStepFollowers, name)) {
                continue;
            }
            SelectAsShown(name, false);
        }
        for (const Control* control : form_.Controls()) {
            if (control->Kind() == ControlKind::OptionButton &&
                state_.at(control->Name() + ".Value") == "1") {
                ValueAsShown(control->Name());
            }
            if (control->Kind() == ControlKind::CheckBox && control->Name() != kCostOfLivingSwitch) {
                ValueAsShown(control->Name());
            }
        }
        for (const Control* control : form_.Controls()) {
            const auto* box = dynamic_cast<const TextBox*>(control);
            if (box == nullptr || box->Locked() || !Reachable(*box)) continue;
            const std::string& wanted = state_.at(box->Name());
            if (Shown(*box) != wanted) Emit("set " + box->Name() + " " + wanted);
        }
    }

    Twin& twin_;
    const Form1& form_;
    ScriptWriter& script_;
    const Printed& state_;
    DateTime start_;
    Report& report_;
};

}  // namespace

Report RunSoak(const Options& options) {
    Report report;
    const std::filesystem::path directory = options.workDirectory.empty()
                                                ? std::filesystem::temp_directory_path()
                                                : std::filesystem::path(options.workDirectory);
    std::filesystem::create_directories(directory);
    const std::filesystem::path sessionPath = directory / "session.script";
    const std::filesystem::path replayPath = directory / "replay.script";
    report.sessionScript = sessionPath.string();
    report.replayScript = replayPath.string();
    const DateTime start = StartOf(options);

    // 1. The session, written while the twin runs it.
    Twin session(start);
    ScriptWriter sessionScript(session);
    Random random(options.seed);
    sessionScript.Write("# " + std::to_string(options.actions) + " random actions, seed " +
                        std::to_string(options.seed));
    SessionWriter sessionWriter(session, sessionScript, random);
    for (long long i = 0; i < options.actions; ++i) {
        ++report.actionsWritten;
        if (!sessionWriter.Action()) ++report.actionsRefused;
    }
    sessionWriter.ReturnToMainWindow();
    const std::vector<std::string> references = FinalPrints(session.program.MainWindow());

    // 2. The program runs it and must print what the twin printed.
    const std::optional<Printed> final = FinishAndRun("the session", options, sessionPath, sessionScript,
                                                      session, references, report.problems);
    if (!final) return report;

    // 3. The final state replayed on a fresh start.
    Twin replay(start);
    ScriptWriter replayScript(replay);
    replayScript.Write("# the final state of " + sessionPath.filename().string() +
                       ", replayed in the cascade order");
    // A dry run on a scratch copy first finds what the final selection leaves out of reach.
    Twin dryTwin(start);
    ScriptWriter dryScript(dryTwin);
    Report dryReport;
    ReplayWriter dry(dryTwin, dryScript, *final, start, dryReport);
    dry.Write({});
    ReplayWriter writer(replay, replayScript, *final, start, report);
    writer.Write(dry.Unmatched());
    writer.ReportUnmatched();
    const std::optional<Printed> replayed =
        FinishAndRun("the replay", options, replayPath, replayScript, replay, references, report.problems);
    if (!replayed) return report;

    std::vector<std::string_view> compared(std::begin(kForm1FigureCells), std::end(kForm1FigureCells));
    compared.emplace_back("Form1");
    for (std::string_view cell : compared) {
        if (Contains(kHistoryFigures, cell)) continue;
        ++report.figuresCompared;
        const std::string name(cell);
        if (final->at(name) != replayed->at(name)) {
            report.problems.push_back(name + ": the session ends on \"" + final->at(name) +
                                      "\", its replay shows \"" + replayed->at(name) + "\"");
        }
    }
    return report;
}

}  // namespace zanbarud::soak
