#include "ui/form5.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/catalogue.hpp"
#include "model/rank_parameters.hpp"
#include "pay/step_ladder.hpp"
#include "platform/application.hpp"
#include "platform/fakes.hpp"
#include "ui/keyboard_shortcuts.hpp"

namespace zanbarud {
namespace {

// The main window's teachers' scale, as far as the dialog sees it: choosing a level rebuilds its ladder
// from the pay tables and selects step 1, as the rank selection does.
class TeachersScale : public MainWindowState {
  public:
    TeachersScale() : ranks_(ListRanks(kTeachersScaleCode)) {}

    int SectorPosition() const override { return 1; }
    int SectorCode() const override { return 5; }
    std::optional<int> ScaleCode() const override { return kTeachersScaleCode; }
    int RankPosition() const override { return rank_; }
    // The empty name covers the time before a level is chosen, when the position is -1 and can't
    // index the list. The view points into ranks_, which stays unchanged after construction.
    std::string_view RankName() const override {
        return rank_ >= 0 ? ranks_[static_cast<std::size_t>(rank_)].name : std::string_view();
    }
    int StepIndex() const override { return step_; }
    const std::vector<std::string>& LadderBasics() const override { return basics_; }
    std::string_view DetailCell(int) const override { return {}; }

    void SelectRankAt(int position) override {
        // Counted before the range check, so even a refused call shows up in tests that expect no
        // selection.
        ++rankSelections;
        if (position < 0 || position >= static_cast<int>(ranks_.size())) return;
        rank_ = position;
        const RankCode code =
            ComposeRankCode(kTeachersScaleCode, ranks_[static_cast<std::size_t>(position)].code);
        // The qualified name reaches the free function, which the member of the same name would
        // otherwise hide. Replacing the vector also ends the life of strings read from the old
        // ladder.
        basics_ = zanbarud::LadderBasics(
            BuildStepLadder(*LookupRankParameters(code, 0), kTeachersScaleCode, code, 5));
        // Cleared first so that an empty ladder leaves no step selected, since SelectStepAt(0)
        // then changes nothing.
        step_ = -1;
        SelectStepAt(0);
    }
    void SelectStepAt(int k) override {
        ++stepSelections;
        if (k >= 0 && k < static_cast<int>(basics_.size())) step_ = k;
    }

    // Level at position `level`, step `step` (1-based), as a user would have chosen them.
    void Choose(int level, int step) {
        SelectRankAt(level);
        SelectStepAt(step - 1);
        // Selecting a level counts a step selection too. Both counters restart here, so whatever
        // they hold later was done by the dialog.
        rankSelections = stepSelections = 0;
    }

    int rankSelections = 0;
    int stepSelections = 0;

  private:
    std::vector<Rank> ranks_;
    std::vector<std::string> basics_;
    int rank_ = -1;
    int step_ = -1;
};

class Form5Test : public ::testing::Test {
  protected:
    void Open(int level, int step) {
        teacher.Choose(level, step);
        form.Show(true);
    }
    OptionButton& Option(int k) { return *form.FindAs<OptionButton>(IndexedName("Option1", k)); }
    // Clicks as a user could: a missing control throws, and one that takes no input fails the
    // test. The assertion only leaves this helper, so the calling test runs on after it.
    void UserClick(std::string_view name) {
        Control* control = form.Find(name);
        if (control == nullptr) throw std::runtime_error("no control " + std::string(name));
        ASSERT_TRUE(app.AcceptsInput(*control)) << name;
        control->Click();
    }
    // Throws unless exactly one message was shown, which catches a second message as well as none.
    const MessageRequest& OnlyMessage() {
        if (fakes.messages.Shown().size() != 1) throw std::runtime_error("not one message");
        return fakes.messages.Shown().front().request;
    }

    // The form is built on the three members above it, so they must come first; it is also
    // destroyed before them.
    FakeServices fakes;
    Application app;
    TeachersScale teacher;
    Form5 form{app, fakes.services, teacher};
};

TEST_F(Form5Test, DialogLayout) {
    // Centred on the screen it is told of, down as well as across.
    app.SetScreenWidth(1280 * 15);
    // Set before the dialog opens, as it takes its place on opening. Down the screen that gives
    // (15360 - 3435) / 2 = 5962.5, hence the division by 2.0, which keeps the half.
    app.SetScreenHeight(1024 * 15);
    Open(1, 1);
    EXPECT_EQ(form.Caption(), "حدد المستوى الهدف");
    EXPECT_EQ(form.Width(), 2190);
    EXPECT_EQ(form.Height(), 3435);
    EXPECT_EQ(form.Left(), (1280 * 15 - 2190) / 2.0);
    EXPECT_EQ(form.Top(), (1024 * 15 - 3435) / 2.0);
    EXPECT_FALSE(form.ControlBox());
    const char* const captions[] = {"إلى الثاني", "إلى الثالث", "إلى الرابع", "إلى الخامس", "إلى الخامس"};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Option(k).Caption(), captions[k]);
        // The fifth option stays hidden. It bears the fourth one's caption but stands for the
        // sixth level, as the cases on preselection show.
        EXPECT_EQ(Option(k).Visible(), k < 4);
        if (k > 0 && k < 4) {
            EXPECT_GT(Option(k).Top(), Option(k - 1).Top());
        }
    }
    EXPECT_EQ(form.FindAs<CommandButton>("Command1")->Caption(), "موافق");
    EXPECT_EQ(form.FindAs<CommandButton>("Command2")->Caption(), "إلغاء");
    EXPECT_GT(form.Find("Command1")->Top(), Option(3).Top() + Option(3).Height());
}

// Enter on the options confirms the level chosen there, as OK does; on a button it presses that button.
TEST_F(Form5Test, EnterConfirmsTheChosenLevelWhereverTheFocusIs) {
    struct Case {
        const char* focused;
        const char* pressed;
    };
    const Case cases[] = {{"Option1(0)", "Command1"},
                          {"Option1(1)", "Command1"},
                          {"Option1(3)", "Command1"},
                          {"Command1", "Command1"},
                          {"Command2", "Command2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focused);
        const Control* pressed = EnterPresses(form, *form.Find(c.focused));
        ASSERT_NE(pressed, nullptr);
        EXPECT_EQ(pressed->Name(), c.pressed);
    }

    // On the second level, "إلى الثالث" preselected: Enter on the first option keeps that choice.
    Open(1, 1);
    const Control* pressed = EnterPresses(form, Option(0));
    ASSERT_NE(pressed, nullptr);
    // Had Enter chosen the focused option, the teacher would end at position 1 instead of 2.
    UserClick(pressed->Name());
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(teacher.RankPosition(), 2);
}

TEST_F(Form5Test, PreselectsTheNextLevel) {
    struct Case {
        int level;
        int pressed;
        int target;
    };
    // Option k leads to level k + 1. From level 1 on, the option with the level's own number is
    // therefore the next level up, and level 0 gets option 0.
    const Case cases[] = {{1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 4, 5}, {0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Each case gets its own services, application and scale, so no choice or message carries
        // over from the case before.
        FakeServices fakes2;
        Application app2;
        TeachersScale teacher2;
        teacher2.Choose(c.level, 1);
        Form5 dialog(app2, fakes2.services, teacher2);
        dialog.Show(true);
        EXPECT_EQ(dialog.TargetLevelIndex(), c.target);
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(dialog.FindAs<OptionButton>(IndexedName("Option1", k))->Value(), k == c.pressed) << k;
        }
    }
}

// Level positions count from 0: position 1 is the second level. Steps are 1-based.
TEST_F(Form5Test, OkMovesToTheFirstStepNotBelowThePresentSalary) {
    struct Case {
        const char* what;
        int level, step;
        int option;  // -1 keeps the preselection
        int newLevel, newStep;
    };
    const Case cases[] = {
        {"second level step 5 (5910) to the third, step 2 (5930)", 1, 5, -1, 2, 2},
        {"an equal salary lands on that very step (6580)", 1, 6, 2, 3, 1},
        {"the current level keeps its step", 2, 11, 1, 2, 11},
        {"the fifth level goes to the hidden sixth", 4, 3, -1, 5, 1},
        {"a user's higher choice (12565 to 12765)", 1, 25, 3, 4, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeServices fakes2;
        Application app2;
        TeachersScale teacher2;
        teacher2.Choose(c.level, c.step);
        // A copy, because OK selects a new level and the ladder this string comes from is
        // replaced.
        const std::string before = teacher2.LadderBasics()[static_cast<std::size_t>(c.step - 1)];
        Form5 dialog(app2, fakes2.services, teacher2);
        dialog.Show(true);
        // Clicking replaces the preselected option. Option 1 on level 2 targets that same level,
        // the case in which the step must stay as it was.
        if (c.option >= 0) dialog.Find(IndexedName("Option1", c.option))->Click();
        dialog.Find("Command1")->Click();
        EXPECT_EQ(teacher2.RankPosition(), c.newLevel);
        EXPECT_EQ(teacher2.StepIndex(), c.newStep - 1);
        const auto& basics = teacher2.LadderBasics();
        const double old = std::stod(before);
        // Together with the check on the step before, this proves the step is the first that fits:
        // 5930 is not below 5910, while step 1 of that level is. A landing on step 1 has no
        // earlier step to compare.
        EXPECT_GE(std::stod(basics[static_cast<std::size_t>(c.newStep - 1)]), old);
        if (c.newStep > 1) {
            EXPECT_LT(std::stod(basics[static_cast<std::size_t>(c.newStep - 2)]), old);
        }
        EXPECT_FALSE(dialog.Visible());
        EXPECT_EQ(fakes2.messages.Shown().size(), 1u);
    }
}

TEST_F(Form5Test, MessageNamesTheOldAndTheNewLevelAndStep) {
    Open(1, 5);
    ASSERT_EQ(form.TargetLevelIndex(), 2);
    UserClick("Command1");
    // Position 2 and index 1 here are the third level and step 2 in the message, which also gives
    // the old place from before the move.
    EXPECT_EQ(teacher.RankPosition(), 2);
    EXPECT_EQ(teacher.StepIndex(), 1);
    EXPECT_EQ(teacher.LadderBasics()[1], "5930");
    const MessageRequest& m = OnlyMessage();
    EXPECT_EQ(m.text,
              "المستوى الثاني ، الدرجة : 5\r\nبعد تحسين المستوى ينتقل إلى \r\nالمستوى الثالث ، الدرجة : 2");
    EXPECT_EQ(m.title, "برنامج زنبرود 4.1");
    EXPECT_EQ(m.buttons, MessageButtons::Ok);
    EXPECT_EQ(m.icon, MessageIcon::None);
    EXPECT_TRUE(m.rightAligned);
    // The dialog is gone before the message shows, and no longer blocks anything.
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(form.Loaded());
    // No window is left modal, so the main window takes input again.
    EXPECT_EQ(app.ModalWindow(), nullptr);
}

// A lower level whose highest step pays less than the present salary has no step "not below" it: the
// teacher goes to its highest step and the message says so.
TEST_F(Form5Test, LowerLevelBelowThePresentSalaryEndsOnItsLastStep) {
    Open(3, 24);              // fourth level, step 24: 17155
    UserClick("Option1(0)");  // down to the second level, whose top is 12565
    ASSERT_EQ(form.TargetLevelIndex(), 1);
    // None of the 25 steps reaches 17155, so the search finds nothing and the last step, index 24,
    // is taken. The message then carries one more sentence than usual.
    UserClick("Command1");
    EXPECT_EQ(teacher.RankPosition(), 1);
    ASSERT_EQ(teacher.LadderBasics().size(), 25u);
    EXPECT_EQ(teacher.StepIndex(), 24);
    EXPECT_EQ(
        OnlyMessage().text,
        "المستوى الرابع ، الدرجة : 24\r\nبعد تحسين المستوى ينتقل إلى \r\nالمستوى الثاني ، الدرجة : 25\r\n"
        "الراتب الأساسي الحالي أعلى من راتب آخر درجة في المستوى الهدف، فوضع على آخر درجة فيه.");
}

TEST_F(Form5Test, CancelChangesNothing) {
    Open(1, 5);
    UserClick("Option1(3)");
    UserClick("Command2");
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(teacher.RankPosition(), 1);
    EXPECT_EQ(teacher.StepIndex(), 4);
    // The counters catch a move that was made and undone again, which the position and step alone
    // wouldn't show.
    EXPECT_EQ(teacher.rankSelections, 0);
    EXPECT_EQ(teacher.stepSelections, 0);
    EXPECT_TRUE(fakes.messages.Shown().empty());
    // The close request of the system does the same.
    form.Show(true);
    // Closing by the system counts as cancelling, even though an option is preselected at that
    // moment.
    EXPECT_TRUE(form.RequestClose());
    EXPECT_EQ(teacher.rankSelections, 0);
    EXPECT_TRUE(fakes.messages.Shown().empty());
}

TEST_F(Form5Test, EveryOpeningStartsFromTheCurrentLevel) {
    Open(1, 5);
    UserClick("Option1(3)");
    UserClick("Command2");
    teacher.Choose(2, 1);
    form.Show(true);
    // Level 2 leads to level 3 through option 2. The fourth option, clicked before the cancel,
    // must not survive into this opening.
    EXPECT_EQ(form.TargetLevelIndex(), 3);
    EXPECT_TRUE(Option(2).Value());
    EXPECT_FALSE(Option(3).Value());
}

TEST_F(Form5Test, NoLevelWithoutAnOptionIsMovedAnywhere) {
    Open(5, 3);  // the sixth level has no option of its own
    // -1 means no target: the options end at position 5, which is where this teacher already
    // stands.
    EXPECT_EQ(form.TargetLevelIndex(), -1);
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(Option(k).Value()) << k;
    // OK without a target just closes the dialog, with no selection made and no message shown.
    UserClick("Command1");
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(teacher.RankPosition(), 5);
    EXPECT_EQ(teacher.rankSelections, 0);
    EXPECT_TRUE(fakes.messages.Shown().empty());
}

TEST_F(Form5Test, ModalOverTheMainWindow) {
    Window main(app, "Form1");
    CommandButton button(main, "Command2");
    main.Show();
    Open(1, 5);
    EXPECT_FALSE(app.AcceptsInput(button));
    // OK ends the modal state as well as moving the teacher, so the button beneath takes input
    // again.
    UserClick("Command1");
    EXPECT_TRUE(app.AcceptsInput(button));
}

}  // namespace
}  // namespace zanbarud
