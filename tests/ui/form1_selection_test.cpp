/*
 * Follows a selection through the main window: sector (Combo3), scale (Combo1), rank (Combo2),
 * then the step in the List3 columns. A choice refills the levels below it and selects their first
 * entries, and the step fills the Label2 details and the calculators. Figures are compared as the
 * text shown, so their format counts as much as their value. ClickStep counts steps from 1, while
 * ChooseAt, StepIndex and ListIndex count from 0.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "form1_test_fixture.hpp"
#include "model/catalogue.hpp"
#include "notes/rank_notes.hpp"

namespace zanbarud::testing {
namespace {

constexpr const char* kSixthRank = "المرتبة السادسة";

TEST_F(Form1Test, RoadOfOneTypicalRequest) {
    Choose("Combo2", kSixthRank);
    // The rank selection lists 15 steps of 4390 + (step − 1) × 265 and selects step 1.
    ASSERT_EQ(Get<ListBox>("List3(0)").ListCount(), 15);
    EXPECT_EQ(form.StepIndex(), 0);
    EXPECT_EQ(Shown("Label2(1)"), "4390");

    ClickStep(5);
    // Step 5 has the basic 4390 + 4 × 265 = 5450. Its net is 5450 + 600 − 490.5 = 5559.5, where
    // 490.5 is 9% of the basic. The 817.5 in Label2(19) is 15% of it, and 5559.5 + 817.5 = 6377 in
    // Label2(18). The Label1 cells describe the rank and still show its first basic, 4390.
    const std::vector<std::pair<const char*, const char*>> cells = {
        {"Label2(0)", "5"},      {"Label2(1)", "5450"},  {"Label2(2)", "35.16"}, {"Label2(3)", "600"},
        {"Label2(4)", "265"},    {"Label2(5)", "240"},   {"Label2(8)", "490.5"}, {"Label2(7)", "5559.5"},
        {"Label2(19)", "817.5"}, {"Label2(18)", "6377"}, {"Label1(1)", "15"},    {"Label1(2)", "4390"},
        {"Label1(4)", "265"},    {"Label1(5)", "600"},   {"Label1(6)", "240"}};
    for (const auto& [cell, text] : cells) EXPECT_EQ(Shown(cell), text) << cell;
    EXPECT_EQ(form.Caption(), " برنامج زنبرود 4.1 - موظف رسمي (المرتبة السادسة)  الدرجة 5");

    // The mandate rates of the step, for the one day still selected in Combo4.
    EXPECT_EQ(Shown("Label3(0)"), "240");
    EXPECT_EQ(Shown("Label3(1)"), "360");
    EXPECT_EQ(Shown("Label3(2)"), "20");
    EXPECT_EQ(Shown("Label3(3)"), "20");
    // Every calculator panel follows basic 5450.
    EXPECT_EQ(Shown("Text6"), "5450");
    EXPECT_EQ(Shown("TextHsab(0)"), "5450");
    // This cell shows the basic of the first step, not that of the selected one.
    EXPECT_EQ(Shown("Label3(14)"), "4390");
    EXPECT_EQ(Shown("Label2(20)"), "817.5");
}

TEST_F(Form1Test, LadderColumnsShowStepBasicAndNetAndTheHiddenListKeepsAllThree) {
    Choose("Combo2", kSixthRank);
    struct Row {
        int step;
        const char* number;
        const char* basic;
        const char* net;
    };
    // The ladder keeps two decimals, 5559.50, where the detail cell shows 5559.5. Step 15 has the
    // basic 4390 + 14 × 265 = 8100 and the net 8100 + 600 − 729 = 7971.00.
    for (const Row& row : {Row{1, "01", "4390", "4594.90"}, Row{5, "05", "5450", "5559.50"},
                           Row{15, "15", "8100", "7971.00"}}) {
        const int i = row.step - 1;
        EXPECT_EQ(Get<ListBox>("List3(0)").List(i), row.number);
        EXPECT_EQ(Get<ListBox>("List3(1)").List(i), row.basic);
        EXPECT_EQ(Get<ListBox>("List3(2)").List(i), row.net);
        EXPECT_EQ(Get<ListBox>("List2").List(i), row.basic);
        // The tabs join the same texts that the columns show, so the hidden list must agree with
        // them character by character.
        EXPECT_EQ(Get<ListBox>("List1").List(i), std::string(row.number) + "\t" + row.basic + "\t" + row.net);
        EXPECT_EQ(form.LadderBasics().at(static_cast<std::size_t>(i)), row.basic);
    }
}

TEST_F(Form1Test, ClickInAnyColumnSelectsTheRowInAllThreeAndShowsThatStep) {
    Choose("Combo2", kSixthRank);
    for (const char* column : {"List3(2)", "List3(1)", "List3(0)"}) {
        // Row 2 is step 3: its basic is 4390 + 2 × 265 = 4920 and its net 4920 + 600 − 442.8 =
        // 5077.2.
        ChooseAt(column, 2);
        for (const char* other : {"List3(0)", "List3(1)", "List3(2)", "List1"}) {
            EXPECT_EQ(Get<ListBox>(other).ListIndex(), 2) << column << " then " << other;
        }
        EXPECT_EQ(Shown("Label2(0)"), "3") << column;
        EXPECT_EQ(Shown("Label2(1)"), "4920") << column;
        ChooseAt("List3(0)", 6);  // move away before the next column
    }
    // Clicking the same row again changes no figure.
    ChooseAt("List3(2)", 2);
    const std::string net = Shown("Label2(7)");
    // The second click must compute from the row again and not add to figures already shown.
    ChooseAt("List3(2)", 2);
    EXPECT_EQ(Shown("Label2(7)"), net);
    EXPECT_EQ(net, "5077.2");
}

TEST_F(Form1Test, RankChangeWhileStepNineIsSelectedEndsAtStepOne) {
    Choose("Combo2", kSixthRank);
    ClickStep(9);
    ASSERT_EQ(Shown("Label2(0)"), "9");
    // The old row 8 must not carry over: the details have to show the first step of the new rank,
    // with basic 5210 and increment 315.
    Choose("Combo2", "المرتبة السابعة");
    EXPECT_EQ(form.StepIndex(), 0);
    for (const char* column : {"List3(0)", "List3(1)", "List3(2)"}) {
        EXPECT_EQ(Get<ListBox>(column).ListIndex(), 0) << column;
    }
    EXPECT_EQ(Shown("Label2(0)"), "1");
    EXPECT_EQ(Shown("Label2(1)"), "5210");
    EXPECT_EQ(Shown("Label2(4)"), "315");
}

// What a sector settles besides its scales and ranks. The year ranges include both ends: 18 to 35
// gives 18 entries in Combo6, and Combo5 runs from 1 to settlementLast.
struct SectorCase {
    const char* sector;
    const char* firstScale;
    bool overtimeEnabled;
    const char* hourHeading;
    int pensionFirst, pensionLast;
    int settlementLast;
    friend void PrintTo(const SectorCase& c, std::ostream* os) { *os << c.sector; }
};

class Form1SectorTest : public Form1Test, public ::testing::WithParamInterface<SectorCase> {};

TEST_P(Form1SectorTest, SectorSettlesOvertimeButtonHeadingAndServiceYears) {
    const SectorCase& c = GetParam();
    // From a sector of the other kind, so that every setting has to change.
    Choose("Combo3", c.overtimeEnabled ? "العسكري" : "عام");
    Choose("Combo3", c.sector);

    EXPECT_EQ(Shown("Combo1"), c.firstScale);
    EXPECT_EQ(Get<ListBox>("Combo2").ListIndex(), 0);
    EXPECT_EQ(form.StepIndex(), 0);
    EXPECT_EQ(Get<OptionButton>("Option1(5)").Enabled(), c.overtimeEnabled);
    EXPECT_EQ(Shown("Label2(15)"), c.hourHeading);

    const std::vector<std::string> pension = Entries("Combo6");
    ASSERT_FALSE(pension.empty());
    EXPECT_EQ(pension.front(), std::to_string(c.pensionFirst));
    EXPECT_EQ(pension.back(), std::to_string(c.pensionLast));
    // Together with the two ends, the count catches a gap or entries left over from the sector
    // chosen before.
    EXPECT_EQ(pension.size(), static_cast<std::size_t>(c.pensionLast - c.pensionFirst + 1));
    EXPECT_EQ(Shown("Combo6"), std::to_string(c.pensionFirst));
    // The list begins at 1, so its length is also its last year.
    EXPECT_EQ(Get<ComboBox>("Combo5").ListCount(), c.settlementLast);
    EXPECT_EQ(Shown("Combo5"), "1");
}

INSTANTIATE_TEST_SUITE_P(
    Sectors, Form1SectorTest,
    ::testing::Values(SectorCase{"العسكري", "الضباط", false, "بدل إعاشة", 18, 35, 17},
                      SectorCase{"عام", "موظف رسمي", true, "قيمة الساعة", 20, 40, 24},
                      SectorCase{"الصحي", "طبيب استشاري", true, "بدل ساعات", 20, 40, 24},
                      SectorCase{"تعليم", "كادر المدرسين", true, "قيمة الساعة", 20, 40, 24},
                      SectorCase{"القضاة والتحقيق", "القضاة", true, "قيمة الساعة", 20, 40, 24}));

TEST_F(Form1Test, ClickOnTheSelectedSectorRepeatsTheWholeCascade) {
    Choose("Combo1", "مستخدم");
    Choose("Combo2", "المرتبة 32");
    ClickStep(4);
    // This sector is already selected, so the click changes no sector, yet scale, rank and step
    // must all go back to their first entries. 1725 is the basic of the first rank at step 1.
    Choose("Combo3", "عام");
    EXPECT_EQ(Shown("Combo1"), "موظف رسمي");
    EXPECT_EQ(Shown("Combo2"), "المرتبة الاولى");
    EXPECT_EQ(form.StepIndex(), 0);
    EXPECT_EQ(Shown("Label2(1)"), "1725");
}

TEST_F(Form1Test, GratuityButtonIsEnabledForTheGeneralSectorAndTheTeachersScaleOnly) {
    // The catalogue supplies sectors and scales, so an entry added there is checked against the
    // rule with no change here.
    const std::vector<Sector> sectors = ListSectors();
    for (std::size_t s = 0; s < sectors.size(); ++s) {
        Choose("Combo3", sectors[s].name);
        for (const Scale& scale : ListScales(sectors[s].code)) {
            Choose("Combo1", scale.name);
            // The general sector is known by its place, first in the list. The teachers' scale is
            // known by its code, 7, and belongs to another sector, whose other scales must leave
            // the button disabled.
            const bool expected = s == 0 || scale.code == 7;
            EXPECT_EQ(Get<OptionButton>("Option1(4)").Enabled(), expected) << scale.name;
        }
    }
}

TEST_F(Form1Test, CaptainsIncrementCellFollowsTheSelectedStep) {
    SelectRank("العسكري", "الضباط", "نقيب");
    struct StepCase {
        int step;
        const char* basic;
        const char* increment;
    };
    // The increment changes within the ladder: 9120 + 6 × 430 = 11700 at step 7, then 11700 + 230
    // = 11930 at step 8. The return to step 7 at the end shows that the cell is worked out anew
    // and does not stay at 230.
    for (const StepCase& c :
         {StepCase{1, "9120", "430"}, StepCase{7, "11700", "430"}, StepCase{8, "11930", "230"},
          StepCase{15, "13540", "230"}, StepCase{7, "11700", "430"}}) {
        ClickStep(c.step);
        EXPECT_EQ(Shown("Label2(1)"), c.basic) << c.step;
        EXPECT_EQ(Shown("Label2(4)"), c.increment) << c.step;
    }
    // The ladder's net includes the subsistence allowance.
    EXPECT_EQ(Get<ListBox>("List3(2)").List(0), "9399.20");
}

// The net in the details and the net in the ladder are separate fields because they can differ:
// for the health row, 10073.10 + 6965 = 17038.1. hourValue is the text of Label2(2), whose meaning
// depends on the sector: for the officer it is the subsistence allowance of 500, which is part of
// both nets.
struct DetailCase {
    const char* sector;
    const char* scale;
    const char* rank;
    int step;
    const char* hourValue;
    const char* net;
    const char* ladderNet;
    friend void PrintTo(const DetailCase& c, std::ostream* os) {
        *os << c.scale << " " << c.rank << " " << c.step;
    }
};

class Form1DetailTest : public Form1Test, public ::testing::WithParamInterface<DetailCase> {};

TEST_P(Form1DetailTest, StepDetailsOfTheSector) {
    const DetailCase& c = GetParam();
    SelectRank(c.sector, c.scale, c.rank);
    ClickStep(c.step);
    EXPECT_EQ(Shown("Label2(2)"), c.hourValue);
    EXPECT_EQ(Shown("Label2(7)"), c.net);
    EXPECT_EQ(Get<ListBox>("List3(2)").List(c.step - 1), c.ladderNet);
}

INSTANTIATE_TEST_SUITE_P(
    Golden, Form1DetailTest,
    ::testing::Values(
        // The health hours allowance is in the details' net but not in the ladder's.
        DetailCase{"الصحي", "طبيب استشاري", "المستوى الاول", 2, "6965", "17038.1", "10073.10"},
        DetailCase{"العسكري", "الضباط", "ملازم", 1, "500", "7028.65", "7028.65"},
        DetailCase{"القضاة والتحقيق", "القضاة", "ملازم قضائي", 1, "57.87", "8162.7", "8162.70"},
        DetailCase{"عام", "بند 105", "أجر يومي", 2, "22.26", "3539.5", "3539.50"}));

TEST_F(Form1Test, HealthLevelWithoutMandateLeavesItsCellEmpty) {
    // "طبيب اخصائي", third level (923): no internal mandate.
    SelectRank("الصحي", "طبيب اخصائي", "المستوى الثالث");
    // A value the rank does not have is shown as empty text and not as 0, both in the step's cell
    // and in the rank's.
    EXPECT_EQ(Shown("Label2(5)"), "");
    EXPECT_EQ(Shown("Label1(6)"), "");
    EXPECT_EQ(Shown("Label2(15)"), "بدل ساعات");
}

TEST_F(Form1Test, NotesDrawerShowsTheNotesOfTheSelectedRank) {
    SelectRank("الصحي", "طبيب استشاري", "المستوى الاول");
    EXPECT_EQ(Shown("Text1"), BuildRankNotes(911));
    EXPECT_FALSE(Shown("Text1").empty());
    // Read from their first line, not from the caret a text from code leaves at its end.
    EXPECT_EQ(Get<TextBox>("Text1").SelStart(), 0);
    SelectRank("تعليم", "هيئة تدريس", "محاضر");
    EXPECT_EQ(Shown("Text1"), FacultyAllowancesText());
    // A civil-service rank has no notes: the box empties.
    SelectRank("عام", "موظف رسمي", kSixthRank);
    EXPECT_EQ(Shown("Text1"), "");
    // Label10 holds the faculty text even while a civil-service rank is selected; it must stay
    // hidden.
    EXPECT_EQ(Get<Label>("Label10").Caption(), FacultyAllowancesText());
    EXPECT_FALSE(Get<Label>("Label10").Visible());
}

// rankPosition counts from 0, so positions 1 to 4 are levels two to five. Positions 0 and 5 test
// the two edges, and the rows of other scales show that the position alone does not enable the
// button.
struct TeacherButtonCase {
    const char* sector;
    const char* scale;
    int rankPosition;
    bool enabled;
    friend void PrintTo(const TeacherButtonCase& c, std::ostream* os) {
        *os << c.scale << " " << c.rankPosition;
    }
};

class Form1TeacherButtonTest : public Form1Test, public ::testing::WithParamInterface<TeacherButtonCase> {};

TEST_P(Form1TeacherButtonTest, EnabledOnlyForTeacherLevelsTwoToFive) {
    const TeacherButtonCase& c = GetParam();
    Choose("Combo3", c.sector);
    Choose("Combo1", c.scale);
    ChooseAt("Combo2", c.rankPosition);
    // A step click follows the rank choice, so the button must have the right state after both.
    ClickStep(2);
    EXPECT_EQ(Get<CommandButton>("Command2").Enabled(), c.enabled);
    // The click is tried where the button is enabled. The list must then hold one entry, so
    // opening the window twice would fail as well.
    if (c.enabled) {
        Click("Command2");
        EXPECT_EQ(windows.calls, std::vector<std::string>{"teacher"});
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, Form1TeacherButtonTest,
                         ::testing::Values(TeacherButtonCase{"تعليم", "كادر المدرسين", 0, false},
                                           TeacherButtonCase{"تعليم", "كادر المدرسين", 1, true},
                                           TeacherButtonCase{"تعليم", "كادر المدرسين", 2, true},
                                           TeacherButtonCase{"تعليم", "كادر المدرسين", 3, true},
                                           TeacherButtonCase{"تعليم", "كادر المدرسين", 4, true},
                                           TeacherButtonCase{"تعليم", "كادر المدرسين", 5, false},
                                           TeacherButtonCase{"تعليم", "هيئة تدريس", 1, false},
                                           TeacherButtonCase{"عام", "موظف رسمي", 1, false},
                                           TeacherButtonCase{"الصحي", "طبيب استشاري", 1, false},
                                           TeacherButtonCase{"العسكري", "الضباط", 3, false}));

TEST_F(Form1Test, SelectionThroughTheMainWindowStateMovesRankAndStep) {
    SelectRank("تعليم", "كادر المدرسين", "المستوى الثاني");
    // Positions count from 0 here, so 4 is step 5. The call must move the visible columns and the
    // details as a click does, not just the number that StepIndex returns.
    form.SelectStepAt(4);
    EXPECT_EQ(form.StepIndex(), 4);
    for (const char* column : {"List3(0)", "List3(1)", "List3(2)"}) {
        EXPECT_EQ(Get<ListBox>(column).ListIndex(), 4) << column;
    }
    EXPECT_EQ(Shown("Label2(1)"), "5910");
    EXPECT_EQ(form.DetailCell(1), "5910");

    form.SelectRankAt(2);
    EXPECT_EQ(form.RankPosition(), 2);
    EXPECT_EQ(form.RankName(), "المستوى الثالث");
    EXPECT_EQ(form.StepIndex(), 0);
    EXPECT_EQ(form.ScaleCode(), 7);
    // Code and position are different things: this sector has the code 5 but stands second in the
    // list, at position 1.
    EXPECT_EQ(form.SectorCode(), 5);
    EXPECT_EQ(form.SectorPosition(), 1);

    // Positions outside the lists are ignored.
    form.SelectStepAt(99);
    form.SelectRankAt(-1);
    // Neither refused call may clear or clamp the selection: step 0 and rank 2 are still those set
    // above. A cell number outside the details gives an empty text.
    EXPECT_EQ(form.StepIndex(), 0);
    EXPECT_EQ(form.RankPosition(), 2);
    EXPECT_EQ(form.DetailCell(99), "");
}

TEST_F(Form1Test, EveryCalculatorFollowsTheSelectedStep) {
    Choose("Combo2", "المرتبة السادسة");
    Choose("Combo12", "10%");
    // Inputs given while step 1 is selected; the figures below are those of step 5 (basic 5450).
    Choose("Combo4", "10");
    Choose("Combo5", "5");
    Choose("Combo9", "3");
    Choose("Combo6", "25");
    Choose("Combo8(0)", "10");
    Get<TextBox>("Text2(0)").UserSetText("3");
    Choose("Combo8(1)", "2");
    Get<TextBox>("Text2(2)").UserSetText("5");
    Get<TextBox>("Text4").UserSetText("20");
    Get<TextBox>("Text5").UserSetText("45");
    Get<TextBox>("Text8").UserSetText("5");
    Get<TextBox>("Text9").UserSetText("10");
    Get<TextBox>("Text11").UserSetText("100");
    Choose("Combo11", "3");
    const std::vector<std::pair<const char*, const char*>> percentages = {
        {"TextHsab(1)", "5"}, {"TextHsab(2)", "10"}, {"TextHsab(5)", "100"},
        {"TextHsab(3)", "2"}, {"TextHsab(4)", "1"},  {"TextHsab(6)", "50"}};
    for (const auto& [field, text] : percentages) Get<TextBox>(field).UserSetText(text);
    // Makes sure that the inputs left step 1 selected, so that the figures of step 5 can come from
    // ClickStep alone.
    ASSERT_EQ(Shown("Label2(1)"), "4390");

    ClickStep(5);
    // Ten days give 240 × 10 = 2400 and 20 × 10 = 200, together 2600. The percentages use two
    // different bases. The first step's basic gives 4390 × 5% = 219.5 and 4390 × 2% = 87.8; the
    // selected step's gives 5450 × 10% = 545 and 5450 × 1% = 54.5. A calculator that took the
    // wrong basic would show here, for example as 272.5 in place of 219.5.
    const std::vector<std::pair<const char*, const char*>> results = {
        {"Label3(0)", "2400"},     {"Label3(2)", "200"},      {"Label3(4)", "2600"},
        {"Label3(1)", "3600"},     {"Label3(3)", "200"},      {"Label3(5)", "3800"},
        {"Label5", "34335"},       {"Label7", "3406.25"},     {"Label34", "1054.84"},
        {"Label35", "351.61"},     {"Label3(19)", "1406.45"}, {"Label3(21)", "240"},
        {"Label3(16)", "1646.45"}, {"Label27", "16350"},      {"Label28", "3633.33"},
        {"Label24", "19983.33"},   {"Label027", "5450"},      {"Text6", "5450"},
        {"Label36", "8175"},       {"Text7", "219.5"},        {"Text15", "545"},
        {"Text12", "605"},         {"Text16", "6364"},        {"TextHsab(8)", "219.5"},
        {"TextHsab(7)", "545"},    {"TextHsab(9)", "87.8"},   {"TextHsab(10)", "54.5"},
        {"TextHsab(11)", "6667.2"}};
    // Amounts come from unrounded values and are rounded for display: Label34 is 1054.84, while 10
    // × 3 = 30 times the shown hour value 35.16 would be 1054.80. The sums agree with their parts:
    // 1054.84 + 351.61 = 1406.45, and with 240 more, 1646.45.
    for (const auto& [cell, text] : results) EXPECT_EQ(Shown(cell), text) << cell;
}

}  // namespace
}  // namespace zanbarud::testing
