/*
 * Plays scripts of user actions against windows and checks the printed results, the error lines
 * and the exit status. One group of tests runs ScriptRunner on small windows over fake services,
 * so controls and fakes can be read directly after a run. Another goes through the script command,
 * where sessions on the program's own windows are compared with stored files. Escapes, line
 * length, read failures and clock times have tests of their own. State carries over between runs
 * on one Session, so table tests build a new one for each case.
 */
#include "app/cli_script.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli_options.hpp"
#include "app/cli_script_input.hpp"
#include "app/cli_script_runner.hpp"
#include "cli_run.hpp"
#include "model/numbers.hpp"
#include "platform/application.hpp"
#include "platform/controls.hpp"
#include "platform/fakes.hpp"
#include "platform/window.hpp"
#include "ui/input_filter.hpp"

namespace zanbarud {
namespace {

// Small windows of every kind of control, wired the way the program's windows wire theirs: a filtered
// field, fields whose click selects or empties them, lists, options, a check box, a hidden drawer, a
// disabled button, a sliding timer, a clock, icons with side effects, and a modal window.
struct Main : Window {
    // The controls are members with initializers of their own, so they all exist before this body
    // runs and the handlers set here may refer to any of them.
    explicit Main(Application& app, Services& services) : Window(app, "Form1"), services_(services) {
        SetCaption("main");
        AttachKeyFilter(text5, kDecimalDigits, services.beeper);
        // Gives the scripts a visible trace of each change: setting 4 shows 8 in the result label,
        // and a text that is no number, such as x7, shows 0.
        text5.OnChange = [this] { result.SetCaption(FormatNumber(ParseNumber(text5.Text()) * 2)); };
        AttachKeyFilter(hsab, kDecimalDigits, services.beeper);
        hsab.SetText("125");
        hsab.OnClick = [this] { SelectAllText(hsab); };
        text8.SetText("12.5");
        text8.OnClick = [this] { text8.SetText(""); };
        for (const char* rank : {"first", "second", "third"}) combo.AddItem(rank, 10);
        // One entry gets data of its own, so a test can tell that ItemData is read from the
        // selected entry.
        combo.SetItemData(2, 70);
        // The ladder is emptied before it is filled, so selecting the same entry twice does not
        // lengthen it: index 2 gives 01, 02 and 03 each time. The counter shows how often the
        // click ran.
        combo.OnClick = [this] {
            ++comboClicks;
            ladder.Clear();
            for (int i = 0; i <= combo.ListIndex(); ++i) ladder.AddItem(FormatTwoDigits(i + 1));
        };
        ladder.OnClick = [this] { result.SetCaption(ladder.DisplayText()); };
        ladder.OnDblClick = [this] { result.SetCaption(result.Caption() + "!"); };
        figure.SetCaption("5559.5");
        figure.OnDblClick = [this] { CopyFigure(figure.Caption(), services_); };
        print.OnClick = [this] {
            MessageRequest question;
            question.text = "print?";
            question.title = "title";
            question.buttons = MessageButtons::YesNo;
            // Any answer but Yes leaves before the printer is touched, so a refused question
            // produces no print lines.
            if (services_.messages.Show(question) != MessageAnswer::Yes) return;
            services_.printer.SetFont(PrintFont{"MS Sans Serif", 16});
            services_.printer.PrintText(2, 1, "head\tline");
            // The new size holds for the text after it, on the next page too: the first text is
            // reported with 16 and the second with 14.
            services_.printer.SetFontSize(14);
            services_.printer.NewPage();
            services_.printer.PrintText(4, 3.5, "row");
            services_.printer.EndDocument();
        };
        exitIcon.OnClick = [this] {
            // Quit comes first and the caption second, so a test can see that the handler still
            // runs to its end after asking the program to stop.
            App().Quit();
            result.SetCaption("after quit");
        };
        calculator.OnClick = [this] { services_.shell.StartCalculator(); };
        latest.OnClick = [this] { services_.shell.OpenAddress("https://example.org/a b"); };
        link.OnMouseMove = [this] {
            link.SetFontUnderline(true);
            link.SetForeColor({0, 0, 192});
        };
        // The bare window undoes what the link's own handler did. Moving the pointer from the link
        // to the window therefore restores the plain look.
        OnMouseMove = [this] {
            link.SetFontUnderline(false);
            link.SetForeColor({0, 0, 0});
        };
        drawer.SetVisible(false);
        disabled.SetEnabled(false);
        // The handler is there although the button is disabled, so a click that slipped through
        // would show in the result label.
        disabled.OnClick = [this] { result.SetCaption("disabled clicked"); };
        check.OnClick = [this] { result.SetCaption("check " + std::to_string(check.Value())); };
        options.OnClick = [this](int index) { result.SetCaption("option " + std::to_string(index)); };
        slide.OnTimer = [this] {
            panel.SetLeft(panel.Left() + 300);
            // The panel stops once it has passed 0, not when it lands on it: from -700 it goes to
            // -400, -100 and 200, and is then put back to 0.
            if (panel.Left() > 0) {
                panel.SetLeft(0);
                slide.SetEnabled(false);
            }
        };
        panel.Move(-700, 10, 700, 300.5);
        clock.OnTimer = [this] { result.SetCaption(services_.calendar.FormatTime(services_.clock.Now())); };
        // The pointer is read at the click, not when the handler is made. That lets the dialog be
        // built after this window, but it must be set before the button is clicked.
        showModal.OnClick = [this] { modal->Show(true); };
        tagged.SetTag("kept\\value");
        multi.SetMultiLine(true);
        editable.SetStyle(ComboStyle::DropDownCombo);
        editable.OnChange = [this] { ++editableChanges; };
    }

    // Held by reference and used by handlers long after the constructor, so the services must
    // outlive the window.
    Services& services_;
    Window* modal = nullptr;
    int comboClicks = 0;
    int editableChanges = 0;
    // Declared before the other controls, which makes it the first in creation order; the test of
    // a bare print expects it right after the window's caption.
    Label& result = Make<Label>("Label2(7)");
    TextBox text5{*this, "Text5"};
    TextBox hsab{*this, "TextHsab(0)"};
    TextBox text8{*this, "Text8"};
    TextBox multi{*this, "Text1"};
    ComboBox combo{*this, "Combo2"};
    ComboBox editable{*this, "Combo12"};
    ListBox ladder{*this, "List3(0)"};
    Label figure{*this, "Label3(16)"};
    Picture print{*this, "Image5"};
    Picture exitIcon{*this, "Image3"};
    Picture calculator{*this, "Image6"};
    Picture latest{*this, "Image7"};
    Label link{*this, "Label30"};
    Frame drawer{*this, "Frame9"};
    // The field is not hidden itself; it is out of reach because its parent frame is. The frame
    // must be declared first, as its address is passed here.
    TextBox inDrawer{*this, "Text2(0)", &drawer};
    CommandButton disabled{*this, "Command2"};
    CheckBox check{*this, "Check1"};
    // Both option buttons below receive a pointer to this group, so it has to be declared before
    // them. The number each button passes is the index the group's click handler gets.
    OptionGroup options;
    OptionButton option0{*this, "Option1(0)", &options, 0};
    OptionButton option1{*this, "Option1(1)", &options, 1};
    Frame panel{*this, "Frame16"};
    Timer slide{*this, "Timer1", 1, false};
    Timer clock{*this, "Timer3", 1000, true};
    Shape shape{*this, "Shape6"};
    CommandButton showModal{*this, "Command4"};
    Label tagged{*this, "Label1(1)"};
};

struct Dialog : Window {
    explicit Dialog(Application& app) : Window(app, "Form4") {
        // The tab in the caption lets the tests see that window captions are escaped when printed.
        SetCaption("dialog\tone");
        close.OnClick = [this] { Unload(); };
    }
    CommandButton close{*this, "Command1"};
};

// A window that is never shown.
struct Hidden : Window {
    // Scripts may still print this window's controls by their qualified names, while clicks,
    // selections and ticks on them are refused.
    explicit Hidden(Application& app) : Window(app, "Form3") {}
    ListBox list{*this, "listR2"};
    // Enabled from the start, so a refused tick must come from the closed window and not from a
    // stopped timer.
    Timer timer{*this, "Timer1", 10, true};
};

// A complete small program for one test: the fakes start at a fixed time, the main window is
// shown, and the dialog and the hidden window exist without being shown. Both output streams keep
// growing until a test empties them.
struct Session {
    Session()
        : fakes(DateTime{2026, 12, 22, 12, 0, 0, 0}), main(app, fakes.services), dialog(app), hidden(app) {
        main.modal = &dialog;
        main.Show();
    }
    // Runs a whole script on this session.
    int Run(const std::string& script) {
        std::istringstream in(script);
        return Run(in);
    }
    // Each run makes its own ScriptRunner, so line numbers start at 1 again, while the windows,
    // the clock and the streams keep what earlier runs left.
    int Run(std::istream& in) {
        ScriptRunner runner(app, fakes, out, err);
        return runner.Run(in);
    }

    // The order of the members matters. The windows take references to the application and the
    // fakes, which must be built before them and, as members are destroyed in reverse, go away
    // after them.
    Application app;
    FakeServices fakes;
    Main main;
    Dialog dialog;
    Hidden hidden;
    std::ostringstream out;
    std::ostringstream err;
};

TEST(ScriptTextTest, EscapesRoundTrip) {
    struct Case {
        const char* raw;
        const char* escaped;
    };
    // The row with a backslash followed by the letter n shows why the backslash itself is escaped:
    // without the doubling, reading the text back would turn it into a line feed. The Arabic row
    // and its no-break space pass through unchanged.
    const Case cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"a\\b", "a\\\\b"},
        {"line\r\nnext", "line\\r\\nnext"},
        {"tab\there", "tab\\there"},
        {"\\n is not LF", "\\\\n is not LF"},
        {"المرتبة السادسة\xc2\xa0", "المرتبة السادسة\xc2\xa0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EscapeScriptText(c.raw), c.escaped) << c.raw;
        std::string why;
        EXPECT_EQ(UnescapeScriptText(c.escaped, why), std::optional<std::string>(c.raw)) << c.escaped << why;
    }
}

TEST(ScriptTextTest, BadTextsAreRefusedWithAReason) {
    struct Case {
        const char* text;
        const char* why;
    };
    // The reason quotes the character after the backslash just when it can be shown: a two-byte
    // letter is quoted whole, while a control byte or a broken sequence becomes a question mark,
    // so the message itself stays readable text.
    const Case cases[] = {
        {"ends in \\", "lone \\"},
        {"\\x", "unknown escape \\x"},
        {"\\b", "Backspace is for type only"},
        {"\\\xd9\x85", "unknown escape \\\xd9\x85"},
        {"\\\x01", "unknown escape \\?"},       // a control character is not shown
        {"\\\xc0\xafz", "unknown escape \\?"},  // nor bytes that are not a character
        {"\xff", "not UTF-8"},
        {"\xd9", "not UTF-8"},              // cut short
        {"\xc0\xaf", "not UTF-8"},          // overlong "/"
        {"\xed\xa0\x80", "not UTF-8"},      // a surrogate half
        {"\xf4\x90\x80\x80", "not UTF-8"},  // beyond U+10FFFF
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(UnescapeScriptText(c.text, why), std::nullopt) << c.text;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.text << " gave: " << why;
    }
}

TEST(ScriptTextTest, KeysAreCodePointsWithBackspace) {
    std::string why;
    // Backspace is a key here, though UnescapeScriptText refuses it, because it can be typed but
    // cannot be part of a text.
    EXPECT_EQ(ScriptKeys("1a\\b\\\\", why), (std::vector<int>{'1', 'a', kKeyBackspace, '\\'}));
    // The two bytes D9 A3 are one Arabic digit and so give one key, 0x663.
    EXPECT_EQ(ScriptKeys("\xd9\xa3\\r\\n\\t", why), (std::vector<int>{0x663, 13, 10, 9}));
    EXPECT_EQ(ScriptKeys("", why), std::vector<int>{});
    // An empty text is a valid list of no keys; a bad escape gives no list at all.
    EXPECT_EQ(ScriptKeys("\\q", why), std::nullopt);
}

// Each bad line: one error line naming it on stderr, nothing on stdout, the script goes on, status 1.
TEST(ScriptRunnerTest, BadLinesGiveAnErrorAndChangeNothing) {
    struct Case {
        const char* line;
        const char* why;
    };
    const Case cases[] = {
        {"press Image5", "unknown action 'press'"},
        {"Click Image5", "unknown action 'Click'"},
        {"click", "control name is missing"},
        {"click Label99", "no control 'Label99' in Form1"},
        {"click Form9.Command1", "Form9 is not open"},
        {"click Form9", "Form9 is not open"},
        {"click Form4.Nothing", "no control 'Nothing' in Form4"},
        {"click Text5 Text8", "unexpected 'Text8'"},
        {"click Text5.Enabled", "only print takes a property"},
        {"click Form1", "is a window, not a control"},
        {"click Shape6", "Shape6 cannot be clicked"},
        {"click Timer3", "Timer3 cannot be clicked"},
        {"select Label2(7) 0", "Label2(7) is not a list"},
        {"select Combo2", "needs a position"},
        {"select Combo2 one", "whole number, not 'one'"},
        {"select Combo2 3", "Combo2 has no entry 3 (it has 3)"},
        {"select Combo2 -1", "Combo2 has no entry -1"},
        {"type Combo2 1", "Combo2 is not a text box"},
        {"type Text5 1\\", "lone \\"},
        {"set Text5 \\b", "Backspace is for type only"},
        {"set Label2(7) x", "Label2(7) has no text to edit"},
        {"set Combo2 x", "Combo2 has no text to edit"},
        {"clear Text5 now", "unexpected 'now'"},
        {"hover Shape6", "Shape6 does not take the mouse"},
        {"tick Label2(7)", "Label2(7) is not a timer"},
        {"tick Timer3 0", "from 1 to 1000000, not '0'"},
        {"tick Timer3 x", "not 'x'"},
        {"tick Timer3 1000001", "not '1000001'"},
        {"tick Form3.Timer1", "Form3 is not open"},
        {"answer maybe", "yes or no, not 'maybe'"},
        {"answer", "yes or no, not ''"},
        {"answer yes no", "unexpected 'no'"},
        {"close Text5", "close takes a window"},
        {"print Label2(7).Colour", "no property 'Colour' of Label2(7)"},
        {"print Label2(7).", "nothing after the dot"},
        {"print Label2(7).Value", "Label2(7) has no Value"},
        {"print Label2(7).ListIndex", "Label2(7) is not a list"},
        {"print Label2(7).List", "Label2(7) is not a list"},
        {"print Combo2.List(3)", "Combo2 has no entry 3"},
        {"print Form4.Colour", "no property 'Colour' of the window Form4"},
        // A bad name anywhere in a print line prints none of it.
        {"print Label2(7) Label2(8)", "no control 'Label2(8)'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A new session for each line keeps one case from hiding what another one changed.
        Session s;
        const std::string before = s.main.result.Caption();
        // The print on the second line shows two things: the script went on after the error, and
        // the label still holds what it held before.
        EXPECT_EQ(s.Run(std::string(c.line) + "\nprint Label2(7)\n"), 1);
        EXPECT_EQ(s.out.str(), "Label2(7)\t" + before + "\n");
        const std::string err = s.err.str();
        EXPECT_EQ(err.rfind("error\t1\t", 0), 0u) << err;
        EXPECT_NE(err.find(c.why), std::string::npos) << err;
        // A single line break means a single error line, so the print that follows added none.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        // Matters for a line such as "answer yes no": its first word is fine, but as the line is
        // refused nothing may be left waiting for a later question.
        EXPECT_EQ(s.fakes.messages.QueuedAnswers(), 0u);
        EXPECT_EQ(s.main.comboClicks, 0);
    }
}

TEST(ScriptRunnerTest, CommentsBlankLinesAndCarriageReturnsAreNotActions) {
    Session s;
    EXPECT_EQ(s.Run("# a comment\r\n\r\n   \n  # indented comment\nprint Text8\r\nprint   Text8  \n"), 0);
    EXPECT_EQ(s.out.str(), "Text8\t12.5\nText8\t12.5\n");
    EXPECT_EQ(s.err.str(), "");
}

TEST(ScriptRunnerTest, ErrorLinesNameTheirLineAndTheScriptGoesOn) {
    Session s;
    EXPECT_EQ(s.Run("# one\nbogus\nset Text5 4\nclick Nope\nprint Label2(7)\n"), 1);
    EXPECT_EQ(s.err.str(), "error\t2\tunknown action 'bogus'\nerror\t4\tno control 'Nope' in Form1\n");
    EXPECT_EQ(s.out.str(), "Label2(7)\t8\n");
}

TEST(ScriptRunnerTest, ErrorTextsAreEscaped) {
    Session s;
    EXPECT_EQ(s.Run("bogus\rx\r\n"), 1);  // only the last CR is the line's
    EXPECT_EQ(s.err.str(), "error\t1\tunknown action 'bogus\\rx'\n");
    // The stream would otherwise still hold the first error line and the next comparison would
    // fail.
    s.err.str("");
    EXPECT_EQ(s.Run("bad\\name\n"), 1);
    EXPECT_EQ(s.err.str(), "error\t1\tunknown action 'bad\\\\name'\n");
}

// What an error line echoes of the script never reaches the terminal as a control byte (an ESC sequence
// could clear it) and is never cut short at a NUL.
TEST(ScriptRunnerTest, ErrorLinesShowControlBytesAndKeepWhatFollowsANul) {
    struct Case {
        std::string line;
        const char* echoed;
    };
    using namespace std::string_literals;
    // The strings carry the s suffix so that their length is kept; built from a plain C string,
    // the row with NUL bytes would end at the first of them. In the last row the backslash of the
    // reason is doubled, since the whole message is escaped when written.
    const Case cases[] = {
        {"bogus\x1b[2J\x1b[H"s, "'bogus\\x1B[2J\\x1B[H'"},
        {"bo\0gus\0"s, "'bo\\x00gus\\x00'"},
        {"del\x7f\x01\x1f"s, "'del\\x7F\\x01\\x1F'"},
        {"click Text5\x07"s, "'Text5\\x07'"},
        {"click Text5 \x1b]0;title\x07"s, "unexpected '\\x1B]0;title\\x07'"},
        {"set Text5 \\q\x1b"s, "unknown escape \\\\q"},
    };
    for (const Case& c : cases) {
        Session s;
        EXPECT_EQ(s.Run(c.line + "\n"), 1);
        const std::string err = s.err.str();
        EXPECT_NE(err.find(c.echoed), std::string::npos) << err;
        EXPECT_EQ(
            std::count_if(err.begin(), err.end(),
                          [](char b) { return (b >= 0 && b < 0x20 && b != '\t' && b != '\n') || b == 0x7F; }),
            0)
            << err;
        EXPECT_EQ(err.back(), '\n');
    }
}

TEST(ScriptTextTest, EchoedTextsWriteEveryControlByteInHex) {
    struct Case {
        std::string raw;
        const char* echoed;
    };
    using namespace std::string_literals;
    // Control bytes with a short escape keep it, and the others become \x with two capital hex
    // digits, so 0x0B is written \x0B.
    const Case cases[] = {
        {"", ""},
        {"\t\r\n\\", "\\t\\r\\n\\\\"},
        {"\0\x01\x08\x0b\x0c\x1b\x1f"s, "\\x00\\x01\\x08\\x0B\\x0C\\x1B\\x1F"},
        {"\x7f ~", "\\x7F ~"},
        {"المرتبة\xc2\xa0\xc2\x9b", "المرتبة\xc2\xa0\xc2\x9b"},  // bytes above 0x7F are text
    };
    for (const Case& c : cases) EXPECT_EQ(EscapeEchoedText(c.raw), c.echoed) << c.raw;
    // The script's own escapes stay as they were: print writes control bytes raw.
    EXPECT_EQ(EscapeScriptText("\x1b"), "\x1b");
}

// Line numbers are 64-bit: a script past 2^31 lines still names its lines right.
TEST(ScriptRunnerTest, LineNumbersBeyondThirtyTwoBits) {
    Session s;
    ScriptRunner runner(s.app, s.fakes, s.out, s.err);
    // RunLine takes the number as an argument, so the test needs no script of that length. The
    // second number is 4294967296 + 7 and would read as 7 if it were cut to 32 bits.
    EXPECT_FALSE(runner.RunLine("bogus", std::int64_t{1} << 31));
    EXPECT_FALSE(runner.RunLine("bogus", (std::int64_t{1} << 32) + 7));
    EXPECT_EQ(s.err.str(),
              "error\t2147483648\tunknown action 'bogus'\nerror\t4294967303\tunknown action 'bogus'\n");
}

// A line longer than 1 MiB is refused with an error line naming it; the script reads on from the next line.
TEST(ScriptRunnerTest, OverlongLinesAreRefusedAndTheScriptGoesOn) {
    // A comment of the given length, its LF not counted.
    const auto comment = [](std::size_t length) { return "#" + std::string(length - 1, 'x'); };
    struct Case {
        std::string script;
        const char* err;
    };
    const Case cases[] = {
        {comment(kMaxScriptLineBytes) + "\nbogus\nprint Text8\n", "error\t2\tunknown action 'bogus'\n"},
        {comment(kMaxScriptLineBytes - 1) + "\r\nprint Text8", ""},
        {comment(kMaxScriptLineBytes + 1) + "\nbogus\nprint Text8\n",
         "error\t1\tthe line is longer than 1048576 bytes (1 MiB) and is not run\n"
         "error\t2\tunknown action 'bogus'\n"},
        {"print Text8\n" + std::string(3 * kMaxScriptLineBytes, '\0') + "\nprint Text8\nprint Text8",
         "error\t2\tthe line is longer than 1048576 bytes (1 MiB) and is not run\n"},
        {"bogus\nprint Text8\n" + comment(kMaxScriptLineBytes + 1),
         "error\t1\tunknown action 'bogus'\n"
         "error\t3\tthe line is longer than 1048576 bytes (1 MiB) and is not run\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        Session s;
        EXPECT_EQ(s.Run(c.script), std::string(c.err).empty() ? 0 : 1);
        EXPECT_EQ(s.err.str(), c.err);
        // The number of expected lines comes from the script itself. This works because the filler
        // comments consist of x, so each match is a line that really runs.
        const std::size_t prints = testing::CountOf(c.script, "print Text8");
        std::string expected;
        for (std::size_t i = 0; i < prints; ++i) expected += "Text8\t12.5\n";
        EXPECT_EQ(s.out.str(), expected);
    }
}

// The caret rule: at the end, unless the last click selected or emptied the field; keys go through the
// field's filter, and Backspace deletes.
TEST(ScriptRunnerTest, TypingGoesThroughTheFilterAtTheCaret) {
    struct Case {
        const char* script;
        const char* field;
        const char* text;
        int beeps;
    };
    // In the fourth row the Backspace removes the 2, so 12, Backspace and 3 leave 13. In the row
    // with two type lines after a click, 7 replaces the selected 125 and the caret then stands
    // after it, so 8 gives 78 and does not replace again.
    const Case cases[] = {
        {"type Text5 1a2", "Text5", "12", 1},
        {"type Text5 3.5", "Text5", "3.5", 0},
        {"type Text5 ٣٫5", "Text5", "3.5", 0},  // an Arabic keyboard's digit and decimal separator
        {"type Text5 12\\b3", "Text5", "13", 0},
        {"type Text5 \\b\\b", "Text5", "", 0},
        {"type TextHsab(0) 7", "TextHsab(0)", "1257", 0},                  // no click: appended
        {"click TextHsab(0)\ntype TextHsab(0) 7", "TextHsab(0)", "7", 0},  // the click selected all
        {"click TextHsab(0)\ntype TextHsab(0) \\b", "TextHsab(0)", "", 0},
        {"click TextHsab(0)\ntype TextHsab(0) 7\ntype TextHsab(0) 8", "TextHsab(0)", "78", 0},
        {"type Text8 5", "Text8", "12.55", 0},
        {"click Text8\ntype Text8 5", "Text8", "5", 0},  // the click emptied it
        {"type Text1 a\\r\\nb", "Text1", "a\r\nb", 0},   // Enter breaks the line; a bare LF is no key
        {"type Text5  1", "Text5", "1", 1},              // the text is verbatim: a blank, then 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Session s;
        EXPECT_EQ(s.Run(c.script), 0) << s.err.str();
        EXPECT_EQ(s.main.FindAs<TextBox>(c.field)->Text(), c.text);
        EXPECT_EQ(s.fakes.beeper.Count(), c.beeps);
        // Each refused key must show twice, in the fake's counter and as a line of output, so the
        // expected output is built from the same number.
        std::string beeps;
        for (int i = 0; i < c.beeps; ++i) beeps += "beep\n";
        EXPECT_EQ(s.out.str(), beeps);
    }
}

TEST(ScriptRunnerTest, SetAndClearReplaceTheTextLikeAPaste) {
    Session s;
    // The text x7 holds a letter that the field's key filter refuses when typed, yet set puts it
    // in and the change handler still runs. A set with no text after the name is valid and empties
    // the field.
    EXPECT_EQ(s.Run("set Text5 21\nprint Label2(7)\nset Text5 x7\nprint Text5 Label2(7)\nclear Text5\n"
                    "print Text5 Label2(7)\nset Text1 a\\tb\\\\c\nprint Text1\nset Text5\nset Combo12 abc\n"
                    "clear Combo12\nprint Combo12\n"),
              0)
        << s.err.str();
    EXPECT_EQ(
        s.out.str(),
        "Label2(7)\t42\nText5\tx7\nLabel2(7)\t0\nText5\t\nLabel2(7)\t0\nText1\ta\\tb\\\\c\nCombo12\t\n");
    // The control holds a real tab and a single backslash; the escapes exist in the script and in
    // the printed line.
    EXPECT_EQ(s.main.multi.Text(), "a\tb\\c");
    EXPECT_EQ(s.fakes.beeper.Count(), 0);  // a paste passes no key filter
    // One change for the set and one for the clear.
    EXPECT_EQ(s.main.editableChanges, 2);
}

TEST(ScriptRunnerTest, SelectIsAUsersClickAndAlwaysRunsClick) {
    Session s;
    // The second select names the entry that is already selected and must still run the click
    // handler. A List without an index prints one line for each entry. The later lines pick 01 and
    // double-click it, whose handler adds the exclamation mark.
    EXPECT_EQ(s.Run("select Combo2 2\nselect Combo2 2\nselect List3(0) 1\nprint Combo2 Combo2.ListIndex "
                    "Combo2.ItemData Combo2.ListCount List3(0).List Label2(7)\nselect List3(0) 0\n"
                    "dblclick List3(0)\nprint Label2(7) Combo2.List(0)\n"),
              0)
        << s.err.str();
    EXPECT_EQ(s.main.comboClicks, 2);
    EXPECT_EQ(s.out.str(),
              "Combo2\tthird\nCombo2.ListIndex\t2\nCombo2.ItemData\t70\nCombo2.ListCount\t3\n"
              "List3(0).List(0)\t01\nList3(0).List(1)\t02\nList3(0).List(2)\t03\nLabel2(7)\t02\n"
              "Label2(7)\t01!\nCombo2.List(0)\tfirst\n");
}

TEST(ScriptRunnerTest, ClicksOnOptionsAndCheckBoxesChangeTheirValue) {
    Session s;
    // Choosing one option clears the other in its group, and a second click on the check box takes
    // its value back from 1 to 0.
    EXPECT_EQ(s.Run("click Check1\nprint Check1.Value Label2(7)\nclick Option1(1)\n"
                    "print Option1(0).Value Option1(1).Value Label2(7)\nclick Check1\nprint Check1.Value\n"),
              0);
    EXPECT_EQ(s.out.str(),
              "Check1.Value\t1\nLabel2(7)\tcheck 1\nOption1(0).Value\t0\nOption1(1).Value\t1\n"
              "Label2(7)\toption 1\nCheck1.Value\t0\n");
}

TEST(ScriptRunnerTest, PropertiesPrintInTheirForms) {
    Session s;
    EXPECT_EQ(
        s.Run("print Frame16.Left Frame16.Top Frame16.Width Frame16.Height Frame9.Visible "
              "Command2.Enabled Text5.Enabled Label30.ForeColor Label30.BackColor Label30.FontUnderline "
              "Label1(1).Tag Combo2.ListIndex Combo2 Combo2.ItemData Form4 Form4.Visible Form1.Visible "
              "Form1.Caption Shape6 Timer3\n"),
        0)
        << s.err.str();
    EXPECT_EQ(
        s.out.str(),
        "Frame16.Left\t-700\nFrame16.Top\t10\nFrame16.Width\t700\nFrame16.Height\t300.5\n"
        "Frame9.Visible\tFalse\nCommand2.Enabled\tFalse\nText5.Enabled\tTrue\nLabel30.ForeColor\t0,0,0\n"
        "Label30.BackColor\t240,240,240\nLabel30.FontUnderline\t0\nLabel1(1).Tag\tkept\\\\value\n"
        "Combo2.ListIndex\t-1\nCombo2\t\nCombo2.ItemData\t0\nForm4\tdialog\\tone\nForm4.Visible\tFalse\n"
        "Form1.Visible\tTrue\nForm1.Caption\tmain\nShape6\t\nTimer3\t\n");
}

TEST(ScriptRunnerTest, QualifiedNamesReachOtherWindows) {
    Session s;
    // The entry is added but not selected, so the list's own text is empty while its count is 1.
    s.hidden.list.AddItem("x");
    EXPECT_EQ(s.Run("print Form3.listR2 Form3.listR2.ListCount Form1.Text8 Form4.Command1.Visible\n"), 0)
        << s.err.str();
    EXPECT_EQ(s.out.str(),
              "Form3.listR2\t\nForm3.listR2.ListCount\t1\nForm1.Text8\t12.5\nForm4.Command1.Visible\tTrue\n");
}

// The soak and the fuzzer write their scripts with ScriptName: each name must lead the runner back to its
// control, bare on the main window and qualified on any other.
TEST(ScriptRunnerTest, ScriptNamesLeadBackToTheirControls) {
    Session s;
    EXPECT_EQ(ScriptName(s.main.text8), "Text8");
    EXPECT_EQ(ScriptName(s.dialog.close), "Form4.Command1");
    EXPECT_EQ(ScriptName(s.hidden.list), "Form3.listR2");
    std::string script;
    std::string expected;
    // The casts give the braced list one common type; pointers to three different window types
    // would not compile here.
    for (const Window* window : {static_cast<const Window*>(&s.main), static_cast<const Window*>(&s.dialog),
                                 static_cast<const Window*>(&s.hidden)}) {
        for (const Control* control : window->Controls()) {
            // Tag can be printed for each kind of control used here, so one line form serves them
            // all. The expected text is escaped because one of the tags holds a backslash.
            script += "print " + ScriptName(*control) + ".Tag\n";
            expected += ScriptName(*control) + ".Tag\t" + EscapeScriptText(control->Tag()) + "\n";
        }
    }
    EXPECT_EQ(s.Run(script), 0) << s.err.str();
    EXPECT_EQ(s.out.str(), expected);
}

TEST(ScriptRunnerTest, PrintAloneShowsEveryControlOfEveryOpenWindow) {
    Session s;
    // The dialog has to be opened first, as a bare print passes over windows that are not open. It
    // also qualifies the names of the main window's controls, unlike a print that names them.
    EXPECT_EQ(s.Run("click Command4\nprint\n"), 0);
    const std::string out = s.out.str();
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // The window's caption, then its controls in creation order; Form3 was never opened.
    ASSERT_EQ(lines.size(), s.main.Controls().size() + 1 + s.dialog.Controls().size() + 1);
    EXPECT_EQ(lines[0], "Form1\tmain");
    EXPECT_EQ(lines[1], "Form1.Label2(7)\t");
    EXPECT_EQ(lines[2], "Form1.Text5\t");
    EXPECT_EQ(lines[3], "Form1.TextHsab(0)\t125");
    // Index 0 is the caption of Form1 and the next Controls().size() lines are its controls, so
    // the second window's caption follows at size + 1.
    EXPECT_EQ(lines[s.main.Controls().size() + 1], "Form4\tdialog\\tone");
    EXPECT_EQ(lines.back(), "Form4.Command1\t");
    EXPECT_EQ(out.find("Form3"), std::string::npos);
}

// What a user could not reach: an error, and nothing happens.
TEST(ScriptRunnerTest, ActionsOutOfReachAreRefused) {
    struct Case {
        const char* arrange;
        const char* line;
        const char* why;
    };
    const Case cases[] = {
        {"", "click Command2", "Command2 is disabled"},
        {"", "type Text2(0) 1", "Text2(0) is not visible (inside Frame9)"},
        {"", "hover Text2(0)", "Text2(0) is not visible (inside Frame9)"},
        {"", "click Form3.listR2", "Form3 is not shown"},
        {"", "select Form3.listR2 0", "Form3 is not shown"},
        {"", "hover Form3", "Form3 is not shown"},
        {"", "close Form3", "Form3 is not shown"},
        {"click Command4", "click Image5", "Form1 is beneath the modal window Form4"},
        {"click Command4", "set Text5 4", "Form1 is beneath the modal window Form4"},
        {"click Command4", "type Text5 4", "Form1 is beneath the modal window Form4"},
        {"click Command4", "select Combo2 1", "Form1 is beneath the modal window Form4"},
        {"click Command4", "hover Form1", "Form1 is beneath the modal window Form4"},
        {"click Command4", "close Form1", "Form1 is beneath the modal window Form4"},
        {"click Command4\nclick Form4.Command1", "click Form4.Command1", "Form4 is not shown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Session s;
        // With an entry in the list, position 0 exists, so the refused select can be blamed on the
        // window alone.
        s.hidden.list.AddItem("x");
        // The arranging lines run on the same session and must succeed, so whatever is on the
        // error stream afterwards belongs to the refused line.
        ASSERT_EQ(s.Run(c.arrange), 0) << s.err.str();
        EXPECT_EQ(s.Run(c.line), 1);
        EXPECT_NE(s.err.str().find(c.why), std::string::npos) << s.err.str();
        EXPECT_EQ(s.out.str(), "");
        // The checks from here on look at each thing a refused action could have touched: labels,
        // fields, the list selection, the window itself and the message boxes.
        EXPECT_EQ(s.main.result.Caption(), "");
        EXPECT_EQ(s.main.text5.Text(), "");
        EXPECT_EQ(s.main.inDrawer.Text(), "");
        EXPECT_EQ(s.main.comboClicks, 0);
        EXPECT_EQ(s.hidden.list.ListIndex(), -1);
        EXPECT_TRUE(s.main.Visible());
        EXPECT_EQ(s.fakes.messages.Shown().size(), 0u);
    }
}

TEST(ScriptRunnerTest, ModalWindowTakesInputUntilItCloses) {
    Session s;
    // The line that opens the dialog ends while the dialog is still open, so the following lines
    // can drive it. Once it is closed, the main window takes input again and 3 gives 6.
    EXPECT_EQ(
        s.Run("click Command4\nprint Form4.Visible\nclick Form4.Command1\nset Text5 3\nprint Label2(7)\n"), 0)
        << s.err.str();
    EXPECT_EQ(s.out.str(), "Form4.Visible\tTrue\nLabel2(7)\t6\n");
}

TEST(ScriptRunnerTest, CloseBoxUnloadsTheWindowUnlessItHasNone) {
    Session s;
    EXPECT_EQ(s.Run("click Command4\nclose Form4\nprint Form4.Visible\n"), 0) << s.err.str();
    // Closing unloads the window, but the object lives on in the session, so the same button can
    // show it again below.
    EXPECT_FALSE(s.dialog.Loaded());
    s.dialog.SetControlBox(false);
    s.out.str("");
    // The dialog opens again, yet without a control box the close is refused and the window stays
    // visible.
    EXPECT_EQ(s.Run("click Command4\nclose Form4\nprint Form4.Visible\n"), 1);
    EXPECT_EQ(s.out.str(), "Form4.Visible\tTrue\n");
    EXPECT_EQ(s.err.str(), "error\t2\tForm4 has no close box\n");
}

TEST(ScriptRunnerTest, TicksAdvanceTheClockByTheIntervalWhileTheTimerRuns) {
    Session s;
    // Timer1 is stopped: its ticks are ignored and the clock stays.
    EXPECT_EQ(s.Run("tick Timer1 5\nprint Frame16.Left\ntick Timer3\nprint Label2(7)\n"), 0) << s.err.str();
    EXPECT_EQ(s.out.str(), "Frame16.Left\t-700\nLabel2(7)\t12:00:01 م\n");
    // 700 twips in steps of 300: the third tick overshoots, is pulled back to 0 and stops the timer, so
    // only three of the ten ticks move the clock.
    s.main.slide.SetEnabled(true);
    s.out.str("");
    EXPECT_EQ(s.Run("tick Timer1 10\nprint Frame16.Left\n"), 0);
    EXPECT_EQ(s.out.str(), "Frame16.Left\t0\n");
    EXPECT_FALSE(s.main.slide.Enabled());
    // Timer1 has an interval of 1 ms, so its three effective ticks add 3 ms to 12:00:01 and the
    // last field is 3.
    EXPECT_EQ(s.fakes.clock.Now(), (DateTime{2026, 12, 22, 12, 0, 1, 3}));
    s.out.str("");
    // Timer3 adds 1000 ms for each tick: 59 of them lead from 12:00:01 to 12:01:00, and 3600 more
    // add one hour, shown as 1:01:00 on the twelve-hour clock.
    EXPECT_EQ(s.Run("tick Timer3 59\nprint Label2(7)\ntick Timer3 3600\nprint Label2(7)\n"), 0);
    EXPECT_EQ(s.out.str(), "Label2(7)\t12:01:00 م\nLabel2(7)\t1:01:00 م\n");
}

TEST(ScriptRunnerTest, TimersTickUnderAModalWindow) {
    Session s;
    // Ticks are not user input, so unlike a click they reach a window beneath a modal one.
    EXPECT_EQ(s.Run("click Command4\ntick Timer3 2\nprint Label2(7)\n"), 0) << s.err.str();
    EXPECT_EQ(s.out.str(), "Label2(7)\t12:00:02 م\n");
}

TEST(ScriptRunnerTest, SideEffectsPrintAsTheyHappen) {
    struct Case {
        const char* script;
        const char* out;
    };
    // A question with no answer waiting is answered no. The third number of a print-text line is
    // the font size in force, 16 first and 14 after the change. A single click on Label3(16)
    // prints nothing, since that label has a handler for the double click alone.
    const Case cases[] = {
        {"click Image5", "message\ttitle\tprint?\nanswer\tno\n"},
        {"answer no\nclick Image5", "message\ttitle\tprint?\nanswer\tno\n"},
        {"answer yes\nclick Image5",
         "message\ttitle\tprint?\nanswer\tyes\nprint-text\t2\t1\t16\thead\\tline\n"
         "print-new-page\nprint-text\t4\t3.5\t14\trow\n"
         "print-end\n"},
        // Answers wait in their order for the questions to come.
        {"answer yes\nanswer no\nclick Image5\nclick Image5",
         "message\ttitle\tprint?\nanswer\tyes\nprint-text\t2\t1\t16\thead\\tline\n"
         "print-new-page\nprint-text\t4\t3.5\t14\trow\n"
         "print-end\nmessage\ttitle\tprint?\nanswer\tno\n"},
        {"dblclick Label3(16)", "clipboard\t5559.5\nmessage\tبرنامج زنبرود 4.1\tتم النسخ\n"},
        {"click Label3(16)", ""},
        {"click Image6", "calculator\n"},
        {"click Image7", "open\thttps://example.org/a b\n"},
        {"type Text5 x", "beep\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Session s;
        EXPECT_EQ(s.Run(c.script), 0) << s.err.str();
        EXPECT_EQ(s.out.str(), c.out);
    }
}

TEST(ScriptRunnerTest, HoverMovesThePointerOverAControlOrTheBareWindow) {
    Session s;
    // The first hover must run the link's handler without the window's, or the underline would be
    // gone again before it is printed.
    EXPECT_EQ(s.Run("hover Label30\nprint Label30.FontUnderline Label30.ForeColor\nhover Form1\n"
                    "print Label30.FontUnderline Label30.ForeColor\n"),
              0)
        << s.err.str();
    EXPECT_EQ(s.out.str(),
              "Label30.FontUnderline\t1\nLabel30.ForeColor\t0,0,192\nLabel30.FontUnderline\t0\n"
              "Label30.ForeColor\t0,0,0\n");
}

TEST(ScriptRunnerTest, TheExitIconStopsTheScript) {
    Session s;
    // The status is 0 although the last line is bad, because the script has stopped before
    // reaching it.
    EXPECT_EQ(s.Run("set Text5 1\nclick Image3\nset Text5 2\nprint Text5\nbogus\n"), 0);
    // The handler that quit runs to its end; no later line runs.
    EXPECT_EQ(s.out.str(), "exit\n");
    EXPECT_EQ(s.main.text5.Text(), "1");
    EXPECT_EQ(s.main.result.Caption(), "after quit");
    EXPECT_TRUE(s.app.QuitRequested());
}

TEST(ScriptRunnerTest, ListenersAreReleasedWithTheRunner) {
    Session s;
    { ScriptRunner runner(s.app, s.fakes, s.out, s.err); }
    // The runner is gone by now, so a listener it had left behind would write to the stream here,
    // or worse, use a destroyed object.
    s.fakes.beeper.Beep();
    s.fakes.clipboard.SetText("x");
    s.app.Quit();
    EXPECT_EQ(s.out.str(), "");
}

// ---- the command: the program's own windows ------------------------------------------------------------

std::string ReadFile(const std::filesystem::path& path) {
    // Read in binary mode so that line ends are compared byte for byte. A file that cannot be
    // opened gives an empty string and no error, so callers have to check for it.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::filesystem::path ScriptsDir() {
    const char* data = std::getenv("ZANBARUD_TEST_DATA");
    if (data == nullptr) {
        // ADD_FAILURE records the failure without leaving the function, so a path still has to be
        // returned.
        ADD_FAILURE() << "ZANBARUD_TEST_DATA names the tests folder";
        return "scripts";
    }
    return std::filesystem::path(data) / "scripts";
}

// A fixed start for the clock, so stored outputs do not depend on the moment of the run.
const std::vector<std::string> kClockArgs = {"--date", "2026-12-22", "--time", "12:00:00"};

std::vector<std::string> ScriptArgs(const std::string& file) {
    // The command name comes first, as RunCli needs it; a caller of RunScript has to remove it. An
    // empty file name adds no argument at all.
    std::vector<std::string> args = {"script"};
    if (!file.empty()) args.push_back(file);
    args.insert(args.end(), kClockArgs.begin(), kClockArgs.end());
    return args;
}

// Whole sessions on the real windows: NAME.txt is the script, NAME.expected its standard output and
// NAME.stderr, when present, its error lines (and then the exit status is 1).
TEST(ScriptGoldenTest, EverySessionPrintsWhatItsExpectedFileHolds) {
    const std::filesystem::path dir = ScriptsDir();
    std::vector<std::filesystem::path> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() == ".txt") scripts.push_back(entry.path());
    }
    // A directory is listed in no particular order; sorting makes runs and their logs repeatable.
    std::sort(scripts.begin(), scripts.end());
    // The sessions are found by listing the folder, so a lost script would go unnoticed; these
    // names must be there.
    for (const char* name : {"road", "print", "copy", "clock", "panels", "teacher", "exit"}) {
        EXPECT_TRUE(std::filesystem::exists(dir / (std::string(name) + ".txt"))) << name;
    }
    for (const std::filesystem::path& script : scripts) {
        SCOPED_TRACE(script.filename().string());
        // replace_extension changes the path in place, so it works on copies and the script's own
        // path stays usable.
        std::filesystem::path expected = script;
        std::filesystem::path errors = script;
        expected.replace_extension(".expected");
        errors.replace_extension(".stderr");
        ASSERT_TRUE(std::filesystem::exists(expected));
        // A missing error file means that no error lines are expected, and the status expected
        // below follows from the same string.
        const std::string expectedErr = std::filesystem::exists(errors) ? ReadFile(errors) : std::string();
        const auto r = testing::RunCli(ScriptArgs(script.string()));
        EXPECT_EQ(r.out, ReadFile(expected));
        EXPECT_EQ(r.err, expectedErr);
        EXPECT_EQ(r.status, expectedErr.empty() ? 0 : 1);
    }
}

// The road of one typical request, read from the standard input ("-" or no file at all).
TEST(ScriptCommandTest, StandardInputServesAsTheScript) {
    const std::filesystem::path road = ScriptsDir() / "road.txt";
    const std::string expected = ReadFile(ScriptsDir() / "road.expected");
    // ReadFile returns an empty string for a missing file; this check ends the test before empty
    // results could be compared as equal.
    ASSERT_NE(expected.find("Label2(7)\t5559.5\n"), std::string::npos);
    for (const std::string file : {"", "-"}) {
        // A new stream for each round, since the first round reads its stream to the end.
        std::istringstream in(ReadFile(road));
        std::ostringstream out;
        std::ostringstream err;
        std::vector<std::string> args = ScriptArgs(file);
        args.erase(args.begin());
        EXPECT_EQ(RunScript(args, in, out, err), 0);
        EXPECT_EQ(out.str(), expected);
        EXPECT_EQ(err.str(), "");
    }
}

TEST(ScriptCommandTest, BadOptionsAreUsageErrors) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // 0622-07-18 is a real day and passes as a date, but lies one day before the earliest one the
    // clock takes, so it is refused with the range in the message.
    const Case cases[] = {
        {{"script", "--time", "25:00:00"}, "--time needs HH:MM:SS"},
        {{"script", "--time", "noon"}, "--time needs HH:MM:SS"},
        {{"script", "--date", "2026-02-30"}, "--date"},
        {{"script", "--speed", "2"}, "unknown option '--speed'"},
        {{"script", "a.txt", "b.txt"}, "unexpected argument 'b.txt'"},
        {{"script", "/nonexistent/zanbarud.txt"},
         "cannot read the script '/nonexistent/zanbarud.txt': No such file or directory"},
        {{"script", "--date", "0622-07-18"}, "from 0622-07-19 to 9999-12-31"},
    };
    for (const Case& c : cases) EXPECT_TRUE(testing::IsUsageError(c.args, c.message));
}

// A script that cannot be read is an error naming it and saying why, never an empty success.
TEST(ScriptCommandTest, AScriptThatCannotBeReadIsAnError) {
    // On Linux a directory can be opened for reading and fails at the first read, so the reason
    // has to be kept from the read as well as from the opening.
    const std::string dir = ::testing::TempDir();
    EXPECT_TRUE(
        testing::IsUsageError({"script", dir}, "cannot read the script '" + dir + "': Is a directory"));
    if (geteuid() != 0) {  // root reads it all the same
        const std::string locked = dir + "zanbarud_locked_script.txt";
        // The temporary stream is closed at the end of this statement, so the text is written
        // before the permissions are taken away.
        std::ofstream(locked) << "print Text8\n";
        std::filesystem::permissions(locked, std::filesystem::perms::none);
        EXPECT_TRUE(testing::IsUsageError({"script", locked}, "': Permission denied"));
        std::filesystem::remove(locked);
    }
}

// A read that fails halfway: what was read runs, then the failure is reported (status 2).
class FailingInput : public std::streambuf {
  public:
    // The read area must point into the member and not into the parameter, whose text has been
    // moved away. Members are initialized before the body runs, so before_ is ready here.
    explicit FailingInput(std::string before) : before_(std::move(before)) {
        setg(before_.data(), before_.data(), before_.data() + before_.size());
    }

  protected:
    // Called once the prepared text is used up. The stream functions that read from this buffer
    // catch the exception and set the stream's bad bit, which sets a failed read apart from a
    // normal end.
    int_type underflow() override { throw std::ios_base::failure("read error"); }

  private:
    std::string before_;
};

TEST(ScriptCommandTest, AReadErrorMidwayIsReportedAfterTheLinesBeforeIt) {
    FailingInput failing("print Text8\nprint Tex");
    std::istream in(&failing);
    std::ostringstream out;
    std::ostringstream err;
    try {
        // The arguments name no file, so the error speaks of the standard input. The first line
        // runs before the failure is met, while the second breaks off in the middle and must not
        // run.
        RunScript(kClockArgs, in, out, err);
        ADD_FAILURE() << "no error";
    } catch (const CliError& e) {
        EXPECT_STREQ(e.what(), "cannot read the standard input");
    }
    EXPECT_EQ(out.str().rfind("Text8\t", 0), 0u) << out.str();
    // One line of output shows that the cut line "print Tex" was not run as if it were complete.
    EXPECT_EQ(testing::CountOf(out.str(), "\n"), 1u) << out.str();
    EXPECT_EQ(err.str(), "");
}

#ifdef __GLIBC__
// The file reader keeps the system's reason: a stream that fails with EIO in its second line, which is
// then not run cut short.
TEST(ScriptInputBufferTest, KeepsTheReasonOfAFailedRead) {
    // The state behind the fake file: the bytes to deliver and how many have been delivered so
    // far.
    struct Source {
        std::string data;
        std::size_t at = 0;
    } source{"print Text8\nprint Te"};
    cookie_io_functions_t io{};
    io.read = [](void* cookie, char* buffer, std::size_t size) -> ssize_t {
        auto& s = *static_cast<Source*>(cookie);
        // After the last byte the reader returns -1 with errno set; a 0 would mean the normal end
        // of the file.
        if (s.at >= s.data.size()) {
            errno = EIO;
            return -1;
        }
        const std::size_t n = std::min<std::size_t>(size, s.data.size() - s.at);
        std::copy_n(s.data.data() + s.at, n, buffer);
        s.at += n;
        return static_cast<ssize_t>(n);
    };
    // The file keeps a pointer to source, which must live until the file is closed.
    std::FILE* file = fopencookie(&source, "r", io);
    ASSERT_NE(file, nullptr);
    ScriptInputBuffer buffer(file);
    std::istream in(&buffer);
    Session s;
    // The runner itself returns 0 here, as no line was bad; the failure has to be asked of the
    // buffer afterwards.
    EXPECT_EQ(s.Run(in), 0);
    EXPECT_EQ(s.out.str(), "Text8\t12.5\n");
    EXPECT_EQ(buffer.Failure(), std::strerror(EIO));
    std::fclose(file);
}
#endif

TEST(ScriptCommandTest, ClockTimesOnTheTwentyFourHourClock) {
    struct Case {
        const char* text;
        std::optional<std::vector<int>> time;
    };
    // The seconds may be left out and then count as 0, so 0:05 is five minutes past midnight. The
    // hour may have one digit, but minutes and seconds need two, which is why 12:0:00 is refused.
    const Case cases[] = {
        {"12:00:00", std::vector<int>{12, 0, 0}},
        {"0:05", std::vector<int>{0, 5, 0}},
        {"23:59:59", std::vector<int>{23, 59, 59}},
        {"07:30:01", std::vector<int>{7, 30, 1}},
        {"24:00:00", std::nullopt},
        {"12:60:00", std::nullopt},
        {"12:00:60", std::nullopt},
        {"12:0:00", std::nullopt},
        {"12", std::nullopt},
        {"12:00:00:00", std::nullopt},
        {"", std::nullopt},
        {"-1:00", std::nullopt},
        {"12:00:", std::nullopt},
        {"١٢:٠٠", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<ClockTime> time = ParseClockTime(c.text);
        // ASSERT and not EXPECT, because the block below reads both optionals after testing just
        // one of them.
        ASSERT_EQ(time.has_value(), c.time.has_value()) << c.text;
        if (time) {
            EXPECT_EQ((std::vector<int>{time->hour, time->minute, time->second}), *c.time) << c.text;
        }
    }
}

// The clock starts where --date and --time put it; the main window's clock line shows it.
TEST(ScriptCommandTest, TheClockStartsAtTheGivenDateAndTime) {
    // Each tick of Timer3 moves the clock by one second, so 45 ticks take it from 9:15:00 to
    // 9:15:45.
    std::istringstream in("print Label9\ntick Timer3 45\nprint Label9\n");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunScript({"--date", "2024-03-11", "--time", "9:15"}, in, out, err), 0) << err.str();
    // 1 Ramadan 1445 in the Umm al-Qura calendar; at 9:15:45 the Gregorian date shows.
    EXPECT_EQ(out.str(),
              "Label9\tالاثنين - 1445/09/01\\r\\n9:15:00 ص\nLabel9\tالاثنين - 2024/03/11\\r\\n9:15:45 ص\n");
}

}  // namespace
}  // namespace zanbarud
