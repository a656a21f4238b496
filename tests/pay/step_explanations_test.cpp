/*
 * Checks that the sentence explaining a pay figure names the right inputs and ends with the figure
 * actually shown. Select builds a rank's ladder from the catalogue, and the same selection then
 * goes to ComputeSelectedStep for the figures and to ExplainSelectedStep for the sentences.
 * ExplainedFields ties the two results together: an entry holds a name and member pointers to the
 * figure and to its explanation. The named cases look for particular inputs in the sentence, while
 * the sweep over whole ladders checks that sentences and figures appear together.
 */
#include "pay/step_explanations.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/catalogue.hpp"
#include "model/rank_parameters.hpp"
#include "pay/step_details.hpp"
#include "pay/step_ladder.hpp"

namespace zanbarud {
namespace {

// A step as the window selects it: the rank's ladder built with no step selected, then the step's details.
struct Selected {
    int sector;
    int scale;
    // Index in the scale's rank list, counted from 0, whereas own is the rank's code: the second
    // level of scale 91 has code 2 at position 1.
    int position;
    int own;
    std::vector<std::string> basics;
};

Selected Select(int scale, int own) {
    // The scale must be one that SectorOfScale knows, and own must be in its rank list, because
    // the search below ends on a match.
    const int sector = SectorOfScale(scale)->code;
    const std::vector<Rank> ranks = ListRanks(scale);
    int position = 0;
    while (ranks[static_cast<std::size_t>(position)].code != own) ++position;
    // The parameter table is keyed by this composed code. Scale 91 with own code 2 gives 912,
    // while own code 71 of scale 7 stays 71.
    const RankCode code = ComposeRankCode(scale, own);
    return {sector, scale, position, own,
            LadderBasics(BuildStepLadder(*LookupRankParameters(code, 0), scale, code, sector))};
}

struct ExplainCase {
    const char* name;
    int scale;
    int own;
    // Counts from 1, as shown to the user; the test subtracts 1 to get the ladder index.
    int step;
    const char* field;
    std::vector<std::string> mentions;  // inputs the sentence must name with their figures
};

void PrintTo(const ExplainCase& c, std::ostream* os) { *os << c.name; }

class StepExplanation : public ::testing::TestWithParam<ExplainCase> {};

// Throws on an unknown name, so a misspelt field in a case fails its test instead of checking
// another field. The result refers into the table that ExplainedFields hands out, which has to
// outlive this call.
const ExplainedField& FieldNamed(std::string_view name) {
    for (const ExplainedField& field : ExplainedFields()) {
        if (field.Name == name) return field;
    }
    throw std::invalid_argument(std::string(name));
}

// The mentions spell out the arithmetic. Teachers at step 6: 3865 + 6 × 260 + 85 = 5510. Captain
// at step 10: 9120 + 6 × 430 + 3 × 230 = 12390, since the smaller increment applies from step 8.
TEST_P(StepExplanation, NamesItsInputsAndEndsWithTheFigure) {
    const ExplainCase& c = GetParam();
    const Selected s = Select(c.scale, c.own);
    const StepDetails details =
        ComputeSelectedStep(s.sector, s.scale, s.position, s.own, s.basics, c.step - 1, 0.10).Details;
    // The arguments must equal those of the call above, or the sentence would end with the figure
    // of another step or rate.
    const StepExplanations explanations =
        ExplainSelectedStep(s.sector, s.scale, s.position, s.own, s.basics, c.step - 1, 0.10);
    const ExplainedField& field = FieldNamed(c.field);
    // Both member pointers come from the same entry, so a sentence is compared with the figure it
    // belongs to.
    const std::string& sentence = explanations.*field.Explanation;
    const std::string ending = " = " + details.*field.Figure;
    // Stops the test before the unsigned subtraction below could wrap around. Being strict, it
    // also demands some text ahead of the ending.
    ASSERT_GT(sentence.size(), ending.size());
    EXPECT_EQ(sentence.substr(sentence.size() - ending.size()), ending) << sentence;
    for (const std::string& mention : c.mentions)
        EXPECT_NE(sentence.find(mention), std::string::npos) << sentence;
}

INSTANTIATE_TEST_SUITE_P(
    EverySector, StepExplanation,
    ::testing::Values(
        ExplainCase{"CivilBasicFromFirstSalaryAndIncrements",
                    1,
                    6,
                    5,
                    "BasicSalary",
                    {"4390", "4 × العلاوة 265", "جدول معايير المراتب", "صف الرمز 6"}},
        ExplainCase{"CivilFirstStepIsTheTablesFirstSalary", 1, 6, 1, "BasicSalary", {"صف الرمز 6"}},
        ExplainCase{"CivilHourValueDividesBy155", 1, 6, 5, "HourValue", {"5450 ÷ 155"}},
        ExplainCase{"TransportFromTheTablesRow",
                    1,
                    6,
                    5,
                    "TransportAllowance",
                    {"جدول معايير المراتب", "صف الرمز 6"}},
        ExplainCase{"RetirementDeductionNineCents", 1, 6, 5, "RetirementDeduction", {"9%", "5450"}},
        ExplainCase{"CostOfLivingAtTheRate", 1, 6, 5, "CostOfLivingAmount", {"10%", "5450"}},
        ExplainCase{
            "NetWithCostOfLivingAddsToTheNet", 1, 6, 5, "NetWithCostOfLiving", {"5559.5", "10%", "5450"}},
        ExplainCase{
            "TeachersJumpAfterStepFive",
            7,
            71,
            6,
            "BasicSalary",
            {"3865", "6 × العلاوة 260", "فرق المستوى 85", "جدول فروق مستويات المعلمين", "صف الرمز 71"}},
        ExplainCase{"TeachersBeforeTheJump", 7, 71, 5, "BasicSalary", {"3865", "4 × العلاوة 260"}},
        ExplainCase{"HealthHoursAllowanceFromTheFactorTable",
                    91,
                    1,
                    2,
                    "HourValue",
                    {"9950 × 0.7", "جدول نسب بدل الساعات", "طبيب استشاري", "المستوى 1"}},
        ExplainCase{"HealthNetAddsTheHoursAllowance", 91, 1, 2, "NetSalary", {"10410 × 0.91", "600", "6965"}},
        ExplainCase{"HealthRowKeyIsTheComposedCode", 91, 2, 1, "TransportAllowance", {"صف الرمز 912"}},
        ExplainCase{"MilitarySubsistence", 100, 101, 1, "HourValue", {"500"}},
        ExplainCase{
            "MilitaryNetAddsSubsistence", 100, 101, 1, "NetSalary", {"6515 × 0.91", "بدل الإعاشة 500"}},
        ExplainCase{"CaptainBasicInTwoRuns",
                    100,
                    103,
                    10,
                    "BasicSalary",
                    {"9120", "6 × العلاوة 430", "3 × العلاوة 230"}},
        ExplainCase{"CaptainIncrementFromStepEight", 100, 103, 8, "AnnualIncrement", {"430", "الدرجة 8"}},
        ExplainCase{"CaptainBeforeStepEight", 100, 103, 7, "BasicSalary", {"6 × العلاوة 430"}},
        ExplainCase{"JudgesSingleStepHourValue", 102, 131, 1, "HourValue", {"8970 ÷ 155"}},
        ExplainCase{"JudgesMandateFromTheTable", 102, 132, 3, "InternalMandateAllowance", {"صف الرمز 132"}}),
    [](const ::testing::TestParamInfo<ExplainCase>& info) { return std::string(info.param.name); });

// Every field of every step of a rank in each sector: an explanation exactly where the cell shows a figure.
TEST(StepExplanations, OneSentencePerShownFigureOnEveryStep) {
    // Pairs of scale and own rank code. They include own code 0, the teachers' jump, the captain's
    // change of increment and a health level without a mandate allowance.
    const int ranks[][2] = {{1, 6},  {8, 0},     {7, 71},    {6, 61},   {91, 1},
                            {95, 1}, {100, 103}, {101, 111}, {102, 132}};
    for (const auto& rank : ranks) {
        const Selected s = Select(rank[0], rank[1]);
        for (int k = 0; k < static_cast<int>(s.basics.size()); ++k) {
            const StepDetails d =
                ComputeSelectedStep(s.sector, s.scale, s.position, s.own, s.basics, k, 0.15).Details;
            const StepExplanations e =
                ExplainSelectedStep(s.sector, s.scale, s.position, s.own, s.basics, k, 0.15);
            for (const ExplainedField& field : ExplainedFields()) {
                const std::string& figure = d.*field.Figure;
                const std::string& sentence = e.*field.Explanation;
                SCOPED_TRACE(std::to_string(rank[0]) + "/" + std::to_string(rank[1]) + " step " +
                             std::to_string(k + 1) + " " + std::string(field.Name));
                // Empty text means no figure. A figure of "0" is not empty and therefore still
                // needs its sentence.
                if (figure.empty()) {
                    EXPECT_EQ(sentence, "");
                } else {
                    // The 3 is the length of " = "; the check keeps the subtraction in the next
                    // statement from going below zero.
                    ASSERT_GE(sentence.size(), figure.size() + 3);
                    EXPECT_EQ(sentence.substr(sentence.size() - figure.size() - 3), " = " + figure);
                }
            }
        }
    }
}

TEST(StepExplanations, AHealthLevelWithoutMandateExplainsNoMandate) {
    const Selected s = Select(95, 1);
    const StepExplanations e = ExplainSelectedStep(s.sector, s.scale, s.position, s.own, s.basics, 0, 0.10);
    EXPECT_EQ(e.InternalMandateAllowance, "");
    // Shows that the missing mandate leaves its own sentence blank without blanking the others.
    EXPECT_NE(e.HourValue, "");
}

}  // namespace
}  // namespace zanbarud
