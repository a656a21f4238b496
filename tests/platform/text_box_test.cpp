#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/application.hpp"
#include "platform/controls.hpp"
#include "platform/window.hpp"

namespace zanbarud {
namespace {

// A digit filter like the one numeric fields use: anything but a digit, a point or Backspace is cancelled.
void DecimalFilter(int& key) {
    if (key == kKeyBackspace) return;
    if ((key < '0' || key > '9') && key != '.') key = kKeyCancelled;
}

struct TypingCase {
    const char* name;
    std::string start;
    int selStart;  // -1: leave the caret where SetText put it (the end)
    int selLength;
    std::vector<int> keys;
    bool filtered;
    std::string expected;
    int expectedCaret;
    int expectedChanges;
};
void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

class Typing : public ::testing::TestWithParam<TypingCase> {};

TEST_P(Typing, KeysReachTheTextThroughTheHook) {
    const TypingCase& c = GetParam();
    Application app;
    Window form(app, "Form1");
    TextBox box(form, "Text5");
    box.SetText(c.start);
    if (c.selStart >= 0) box.SetSelection(c.selStart, c.selLength);
    if (c.filtered) box.OnKeyPress = DecimalFilter;
    int changes = 0;
    box.OnChange = [&] { ++changes; };
    for (int key : c.keys) box.TypeKey(key);
    EXPECT_EQ(box.Text(), c.expected);
    EXPECT_EQ(box.SelStart(), c.expectedCaret);
    EXPECT_EQ(box.SelLength(), 0);
    EXPECT_EQ(changes, c.expectedChanges);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Typing,
    ::testing::Values(
        TypingCase{"DigitsAppendAtTheEnd", "", -1, 0, {'1', '2'}, true, "12", 2, 2},
        TypingCase{"LetterCancelledBetweenDigits", "", -1, 0, {'1', 'a', '2'}, true, "12", 2, 2},
        TypingCase{"PointKeptByDecimalFilter", "", -1, 0, {'3', '.', '5'}, true, "3.5", 3, 3},
        TypingCase{"ArabicIndicDigitCancelled", "4", -1, 0, {0x0664}, true, "4", 1, 0},
        TypingCase{"ArabicIndicDigitUnfiltered", "4", -1, 0, {0x0664}, false, "4\u0664", 2, 1},
        TypingCase{"SelectionReplacedByTheKey", "12.5", 0, 4, {'7'}, true, "7", 1, 1},
        TypingCase{"MiddleSelectionReplaced", "12345", 1, 2, {'9'}, true, "1945", 2, 1},
        TypingCase{"InsertAtCaretInTheMiddle", "15", 1, 0, {'0'}, true, "105", 2, 1},
        TypingCase{"BackspaceDeletesBeforeCaret", "123", -1, 0, {kKeyBackspace}, true, "12", 2, 1},
        TypingCase{"BackspaceInTheMiddle", "123", 2, 0, {kKeyBackspace}, true, "13", 1, 1},
        TypingCase{"BackspaceDeletesTheSelection", "12345", 1, 3, {kKeyBackspace}, true, "15", 1, 1},
        TypingCase{"BackspaceAtStartDoesNothing", "12", 0, 0, {kKeyBackspace}, true, "12", 0, 0},
        TypingCase{"BackspaceOnEmpty", "", -1, 0, {kKeyBackspace, kKeyBackspace}, true, "", 0, 0},
        TypingCase{"BackspaceOverArabicLetter", "أب", -1, 0, {kKeyBackspace}, false, "أ", 1, 1},
        TypingCase{"EnterInsertsNothingOnOneLine", "1", -1, 0, {kKeyEnter}, false, "1", 1, 0},
        TypingCase{"ControlCodeInsertsNothing", "1", -1, 0, {3, 22}, false, "1", 1, 0},
        TypingCase{"ArabicLettersCountAsOneCharacter", "سلم", 1, 1, {'x'}, false, "سxم", 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The widget's own edits (paste, drop, cut, Delete, undo) arrive as the text they would leave.
struct EditCase {
    const char* name;
    std::string start;
    int selStart;  // -1: the caret where SetText put it (the end)
    int selLength;
    bool filtered;
    bool multiLine;
    bool locked;
    std::string edited;
    std::string expected;
    int expectedCaret;
    int expectedSelLength;
    int hookCalls;
};
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class Editing : public ::testing::TestWithParam<EditCase> {};

TEST_P(Editing, NewCharactersPassTheHookAsTypedOnes) {
    const EditCase& c = GetParam();
    Application app;
    Window form(app, "Form1");
    TextBox box(form, "Text5");
    box.SetMultiLine(c.multiLine);
    box.SetText(c.start);
    box.SetLocked(c.locked);
    if (c.selStart >= 0) box.SetSelection(c.selStart, c.selLength);
    int hookCalls = 0;
    box.OnKeyPress = [&](int& key) {
        ++hookCalls;
        if (c.filtered) DecimalFilter(key);
    };
    box.UserEdit(c.edited);
    EXPECT_EQ(box.Text(), c.expected);
    EXPECT_EQ(box.SelStart(), c.expectedCaret);
    EXPECT_EQ(box.SelLength(), c.expectedSelLength);
    EXPECT_EQ(hookCalls, c.hookCalls);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Editing,
    ::testing::Values(
        EditCase{"PasteAtTheEndKeepsWhatTypingWould", "12", -1, 0, true, false, false, "12a3", "123", 3, 0,
                 2},
        EditCase{"PasteInTheMiddle", "15", 1, 0, true, false, false, "1x0.5y5", "10.55", 4, 0, 5},
        EditCase{"RefusedCharactersLeaveTheSelectionAsItWas", "12", 0, 2, true, false, false, "ab", "12", 0,
                 2, 2},
        EditCase{"PasteOverASelectionReplacesIt", "12345", 1, 3, true, false, false, "1-7-5", "175", 2, 0, 3},
        EditCase{"DeletionPassesNoHook", "12345", 2, 2, true, false, false, "125", "125", 2, 0, 0},
        EditCase{"InsertBetweenArabicLetters", "سلم", 2, 0, false, false, false, "سلام", "سلام", 3, 0, 1},
        EditCase{"ReplaceALetterSharingItsLeadByte", "سل", 1, 1, false, false, false, "سم", "سم", 2, 0, 1},
        EditCase{"MultiLinePasteKeepsItsLineBreak", "a", -1, 0, false, true, false, "a\r\nb", "a\r\nb", 4, 0,
                 3},
        // Control characters in a pasted text are no keys: a backspace deletes nothing, a line break on one
        // line presses no Enter; only a multi-line box keeps its line breaks.
        EditCase{"PastedBackspaceDeletesNothing", "12", -1, 0, false, false, false, "12\b3", "123", 3, 0, 1},
        EditCase{"PastedControlCodesAreDropped", "1", -1, 0, false, false, false, "1\t2\x7f\x03z", "12z", 3,
                 0, 2},
        EditCase{"PastedLineBreakOnOneLineIsDropped", "a", -1, 0, false, false, false, "a\r\nb", "ab", 2, 0,
                 1},
        EditCase{"MultiLinePasteDropsAllButLineBreaks", "a", -1, 0, false, true, false, "a\b\r\n\tb",
                 "a\r\nb", 4, 0, 3},
        EditCase{"LockedBoxNeverChanges", "12", -1, 0, true, false, true, "123", "12", 2, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class TextBoxTest : public ::testing::Test {
  protected:
    Application app;
    Window form{app, "Form1"};
    TextBox box{form, "Text1"};
};

TEST_F(TextBoxTest, LockedBoxRunsTheFilterButNeverChanges) {
    box.SetText("5450");
    box.SetLocked(true);
    std::vector<int> hookSaw;
    box.OnKeyPress = [&](int& key) {
        hookSaw.push_back(key);
        DecimalFilter(key);
    };
    int changes = 0;
    box.OnChange = [&] { ++changes; };
    EXPECT_EQ(box.TypeKey('1'), '1');
    EXPECT_EQ(box.TypeKey('a'), kKeyCancelled);
    box.TypeKey(kKeyBackspace);
    box.UserSetText("99");
    EXPECT_EQ(hookSaw, (std::vector<int>{'1', 'a', kKeyBackspace}));
    EXPECT_EQ(box.Text(), "5450");
    EXPECT_EQ(changes, 0);
    // Code may still write a locked box.
    box.SetText("6000");
    EXPECT_EQ(changes, 1);
}

TEST_F(TextBoxTest, HookMayReplaceTheKey) {
    box.OnKeyPress = [](int& key) {
        if (key == 0x0661) key = '1';  // an Arabic-Indic one read as a Latin one
    };
    EXPECT_EQ(box.TypeKey(0x0661), '1');
    EXPECT_EQ(box.Text(), "1");
}

TEST_F(TextBoxTest, MultiLineEnterStartsANewLine) {
    box.SetMultiLine(true);
    box.TypeKey('a');
    box.TypeKey(kKeyEnter);
    box.TypeKey('b');
    EXPECT_EQ(box.Text(), "a\r\nb");
}

TEST_F(TextBoxTest, SelectAllThenTypeReplacesEverything) {
    box.SetText("1234.5");
    box.OnClick = [&] { box.SelectAll(); };
    box.Click();
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_EQ(box.SelLength(), 6);
    box.TypeKey('8');
    EXPECT_EQ(box.Text(), "8");
}

TEST_F(TextBoxTest, SetTextPutsTheCaretAtTheEndAndSelectionIsClamped) {
    box.SetText("الصافي");
    EXPECT_EQ(box.Length(), 6);
    EXPECT_EQ(box.SelStart(), 6);
    box.SetSelection(4, 10);
    EXPECT_EQ(box.SelStart(), 4);
    EXPECT_EQ(box.SelLength(), 2);
    box.SetSelection(-3, 1);
    EXPECT_EQ(box.SelStart(), 0);
    box.SetText("");
    EXPECT_EQ(box.SelStart(), 0);
}

TEST_F(TextBoxTest, ShowFromStartTellsTheCaretAgainWhereItAlreadyIs) {
    box.SetText("سطر\r\nسطر");
    int selectionsTold = 0;
    box.SetObserver([&](Control&, Property property) {
        if (property == Property::Selection) ++selectionsTold;
    });
    box.ShowFromStart();
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_EQ(box.SelLength(), 0);
    EXPECT_EQ(selectionsTold, 1);
    // Already at the start: the widget, which may have been scrolled away from it, is told again.
    box.ShowFromStart();
    EXPECT_EQ(selectionsTold, 2);
}

TEST_F(TextBoxTest, EmptyingByCodeRaisesChangeLikeAnyEdit) {
    box.SetText("12.5");
    std::vector<std::string> seen;
    box.OnChange = [&] { seen.push_back(box.Text()); };
    box.OnClick = [&] { box.SetText(""); };
    box.Click();
    box.Click();  // already empty: no second change
    EXPECT_EQ(seen, (std::vector<std::string>{""}));
}

}  // namespace
}  // namespace zanbarud
