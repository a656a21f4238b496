/*
 * Checks that the tooltips of the calculators' result cells explain the figures on show. Each test
 * selects a rank and a step, changes inputs through lists and text boxes, and then compares the
 * tooltips with the cells. ExpectExplained covers only the end of a sentence, the result, so
 * separate searches look for the inputs within it. No test asks for a recalculation: changing an
 * input or a step must by itself renew both the cell and its tooltip.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "form1_test_fixture.hpp"

namespace zanbarud {
namespace {

// The result cells of the eight calculators that every step selection recomputes.
const char* const kEveryStepsResults[] = {
    "Label3(0)",  "Label3(1)",  "Label3(2)",   "Label3(3)",   "Label3(4)",   "Label3(5)",    "Label5",
    "Label7",     "Label27",    "Label28",     "Label24",     "Label34",     "Label35",      "Label3(19)",
    "Label3(21)", "Label3(16)", "TextHsab(7)", "TextHsab(8)", "TextHsab(9)", "TextHsab(10)", "TextHsab(11)",
    "Text7",      "Text15",     "Text12",      "Text16",      "Label36"};

// Inside this namespace a plain testing:: means zanbarud::testing, where the harness lives, so
// GoogleTest's own class needs the leading colons. Protected inheritance still lets the test
// bodies use the harness, as they are compiled into derived classes.
class CalculatorTooltips : public ::testing::Test, protected testing::Form1Harness {
  protected:
    // Every figure named: its tooltip is one sentence ending with " = " and exactly what the cell shows.
    void ExpectExplained(const std::vector<std::string>& cells, const std::string& when) {
        for (const std::string& cell : cells) {
            const std::string shown = Shown(cell);
            const std::string& tip = Get<Control>(cell).ToolTip();
            const std::string ending = " = " + shown;
            // A cell showing 2400 needs a tooltip ending in " = 2400" with some words before it,
            // hence the strict comparison. The size test must also come first: for a shorter
            // tooltip the unsigned subtraction would wrap round and compare would throw.
            EXPECT_TRUE(tip.size() > ending.size() &&
                        tip.compare(tip.size() - ending.size(), ending.size(), ending) == 0)
                << when << ": " << cell << " shows '" << shown << "' with tooltip '" << tip << "'";
        }
    }
    std::vector<std::string> EveryStepsResults() {
        return {std::begin(kEveryStepsResults), std::end(kEveryStepsResults)};
    }

    // Positions count from 0, and what they stand for depends on the list: position 9 of Combo4
    // means 10 days, while position 3 of Combo11 means 3 days.
    void Pick(const char* list, int position) { Get<ListControl>(list).ClickItem(position); }
    void Write(const char* box, const char* text) { Get<TextBox>(box).SetText(text); }
};

TEST_F(CalculatorTooltips, EveryResultFollowsItsOwnInputs) {
    SelectRank("عام", "موظف رسمي", "المرتبة السادسة");
    ClickStep(5);
    ExpectExplained(EveryStepsResults(), "the step selected");

    // Each calculator's own inputs changed, one after another.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"mandate days", [&] { Pick("Combo4", 9); }},
        {"settlement over ten years",
         [&] {
             Pick("Combo5", 11);
             Pick("Combo9", 3);
         }},
        {"pension with months",
         [&] {
             Pick("Combo6", 5);
             Pick("Combo10", 4);
         }},
        {"pension at the last years entry", [&] { Pick("Combo6", 20); }},
        {"gratuity leave days", [&] { Write("Text4", "17"); }},
        {"overtime",
         [&] {
             Write("Text2(0)", "3");
             Pick("Combo8(0)", 4);
             Write("Text2(2)", "2");
             Pick("Combo8(1)", 2);
         }},
        {"percentages",
         [&] {
             Write("TextHsab(1)", "5");
             Write("TextHsab(2)", "12.5");
             Write("TextHsab(3)", "2");
             Write("TextHsab(4)", "1");
             Write("TextHsab(5)", "300");
             Write("TextHsab(6)", "45.5");
         }},
        {"addition with absence",
         [&] {
             Write("Text8", "3");
             Write("Text9", "7");
             Write("Text11", "250");
             Pick("Combo11", 3);
         }},
        {"leave days", [&] { Write("Text5", "45"); }},
    };
    // The changes add up, because nothing is reset between them. Every result is checked after
    // each one, not just the cells of the calculator touched, so a change that leaves another
    // calculator's tooltip stale is caught too.
    for (const auto& [what, change] : changes) {
        change();
        ExpectExplained(EveryStepsResults(), what);
    }
    // Now the step changes while the inputs stay, the reverse of the loop above.
    ClickStep(9);
    ExpectExplained(EveryStepsResults(), "another step with the inputs kept");
}

TEST_F(CalculatorTooltips, SettlementBandsOfTheMilitaryAndPensionInThirtyFifths) {
    SelectRank("العسكري", "الضباط", "نقيب");
    ClickStep(9);
    for (int yearsEntry : {0, 2, 4, 7, 12}) {
        Pick("Combo5", yearsEntry);
        Pick("Combo9", 5);
        ExpectExplained({"Label5", "Label7"}, "military service entry " + std::to_string(yearsEntry));
    }
    // These two searches read the state left by the last pass of the loop, entry 12 with Combo9 at
    // position 5.
    EXPECT_NE(Get<Control>("Label7").ToolTip().find("÷ 35"), std::string::npos);
    EXPECT_NE(Get<Control>("Label5").ToolTip().find("12160"), std::string::npos);
}

TEST_F(CalculatorTooltips, WorkersAndTeachersGratuity) {
    SelectRank("عام", "عمـال", "عمال مرتبة أ");
    ClickStep(3);
    Write("Text05", "7");
    Write("Text04", "3");
    Write("Text10", "15");
    ExpectExplained({"Label43", "Label028"}, "a resigning worker");
    // The click switches the worker from resigning to not resigning; the years, months and days
    // typed above stay in force.
    Get<CheckBox>("Check01").Click();
    ExpectExplained({"Label43", "Label028"}, "a worker who did not resign");
    EXPECT_NE(Get<Control>("Label028").ToolTip().find("3 شهر"), std::string::npos);

    SelectRank("تعليم", "كادر المدرسين", "المستوى الاول");
    // Position 12 of this list stands for 22 years, as the search below confirms.
    Pick("Combo7", 12);
    ExpectExplained({"Label8"}, "22 years of teaching");
    EXPECT_NE(Get<Control>("Label8").ToolTip().find("22 سنة × 1500"), std::string::npos);
}

TEST_F(CalculatorTooltips, TheSentencesNameTheirInputs) {
    SelectRank("عام", "موظف رسمي", "المرتبة السادسة");
    ClickStep(5);
    Pick("Combo4", 9);
    Write("Text5", "45");
    Pick("Combo11", 3);
    struct Case {
        const char* cell;
        const char* mention;
    };
    // The parts agree with each other: 240 × 10 gives the 2400 of the next row, and 600 ÷ 30 × 10
    // gives its 200. The leave row comes to 5450 ÷ 30 × 45 = 8175, and the absence row to 6050 ÷
    // 30 × 3 = 605.
    const Case cases[] = {
        {"Label3(0)", "240 في اليوم × 10 يوما"},
        {"Label3(4)", "الانتداب 2400 + النقل 200"},
        {"Label36", "5450 ÷ 30 × 45"},
        {"Text12", "(الراتب الأساسي 5450 + بدل النقل 600) ÷ 30 × 3"},
        {"Label27", "3 × 5450"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(Get<Control>(c.cell).ToolTip().find(c.mention), std::string::npos)
            << c.cell << ": " << Get<Control>(c.cell).ToolTip();
    }
}

}  // namespace
}  // namespace zanbarud
