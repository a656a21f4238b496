/*
 * Plays scripts on the program's own windows to drive the career window, Form6, from its opening
 * by a shortcut to its answers. Each test hands a whole script to Play and compares the output,
 * error lines and exit status that come back.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/cli_script.hpp"

namespace zanbarud {
namespace {

struct ScriptResult {
    int status;
    std::string out;
    std::string err;
};

// No file is named among the arguments, so RunScript reads the script from the stream. The fixed
// date keeps the results independent of the day the test runs.
ScriptResult Play(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunScript({"--date", "2026-12-22"}, in, out, err);
    return {status, out.str(), err.str()};
}

// The career window opens by the main window's shortcut and is driven like the others, by its own names.
TEST(ScriptCareerWindow, OpensByItsShortcutAndAnswersBothQuestions) {
    // The opening takes over the main window's selection, the sixth rank at step 5. The last
    // select works the other way: choosing an entry in Form6.List3(2) leaves the main window on
    // the captain's step 8 with 11930, the amount set in Form6.Text1.
    const ScriptResult r = Play(
        "select Combo2 5\nselect List3(0) 4\nkey Form1 Ctrl+K\n"
        "print Form6.Label1 Form6.List2(3).ListCount Form6.Label5\n"
        "select Form6.Combo2 24\nprint Form6.Label5\n"
        "click Form6.Option1(1)\nset Form6.Text1 11930\nprint Form6.Label8 Form6.List3(1).List\n"
        "select Form6.List3(2) 0\nprint Label2(1) Form1\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "Form6.Label1\tيبدأ من: موظف رسمي - المرتبة السادسة - الدرجة 5\n"
              "Form6.List2(3).ListCount\t11\n"
              "Form6.Label5\tلا يستحق\n"
              "Form6.Label5\t6885\n"
              "Form6.Label8\tعدد النتائج: 1\n"
              "Form6.List3(1).List(0)\tنقيب\n"
              "Label2(1)\t11930\n"
              "Form1\t برنامج زنبرود 4.1 - الضباط (نقيب)  الدرجة 8\n");
}

TEST(ScriptCareerWindow, AKeyNoShortcutHasIsABadLine) {
    // The second line sends the right shortcut to a control instead of a window and is refused, so
    // Form6 is still closed when the third line names it.
    const ScriptResult r = Play("key Form1 Ctrl+Q\nkey Form1.Combo1 Ctrl+K\nkey Form6 Ctrl+K\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("error\t1\tForm1 has no shortcut 'Ctrl+Q'"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("error\t2\tkey takes a window"), std::string::npos) << r.err;
    // A window not open cannot take keys.
    EXPECT_NE(r.err.find("error\t3\t"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace zanbarud
