/*
 * Checks the figures shown for one selected step against texts worked out beforehand. The golden
 * cases feed a rank's parameters, its ladder of basic salaries, an index and a cost-of-living rate
 * to ComputeStepDetails and compare the cells of the result one by one. The later tests take the
 * parts separately: the health factor behind the hours allowance, an index that misses the ladder,
 * and the window caption. Sharing kSixthRank between the cases and the out-of-range test keeps
 * both on the same ladder.
 */
#include "pay/step_details.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace zanbarud {
namespace {

// One selected step: the inputs of ComputeStepDetails and the texts it must return. Both
// rankListPosition and k count from 0, so k = 4 is shown as step 5; rate is a fraction, 0.10 for
// 10%.
struct DetailsCase {
    const char* name;
    int sectorCode;
    int scaleCode;
    int rankListPosition;
    RankParameters parameters;
    // May be shorter than the step count in the parameters: the sixth rank announces 15 steps but
    // has 5 entries here, enough for the step under test.
    std::vector<std::string> ladder;
    int k;
    double rate;
    StepDetails expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in a
// failure instead of the object's bytes.
void PrintTo(const DetailsCase& c, std::ostream* os) { *os << c.name; }

class StepDetailsGolden : public ::testing::TestWithParam<DetailsCase> {};

// The expected net is the basic less 9% retirement, plus transport and, where the sector has one,
// the hours or subsistence allowance. Sixth rank, step 5: 5450 − 490.5 + 600 = 5559.5, and 10% of
// 5450 adds 545 for 6104.5. Lieutenant: 6515 − 586.35 + 600 + 500 = 7028.65.
TEST_P(StepDetailsGolden, EveryCellShowsItsText) {
    const DetailsCase& c = GetParam();
    const StepDetails d = ComputeStepDetails(c.sectorCode, c.scaleCode, c.rankListPosition, c.parameters,
                                             c.ladder, c.k, c.rate);
    const StepDetails& e = c.expected;
    // The cells are texts, so their format counts too: the net must read 5559.5 here, while the
    // ladder writes the same amount as 5559.50.
    EXPECT_EQ(d.StepNumber, e.StepNumber);
    EXPECT_EQ(d.BasicSalary, e.BasicSalary);
    EXPECT_EQ(d.HourValue, e.HourValue);
    EXPECT_EQ(d.TransportAllowance, e.TransportAllowance);
    EXPECT_EQ(d.AnnualIncrement, e.AnnualIncrement);
    EXPECT_EQ(d.InternalMandateAllowance, e.InternalMandateAllowance);
    EXPECT_EQ(d.RetirementDeduction, e.RetirementDeduction);
    EXPECT_EQ(d.NetSalary, e.NetSalary);
    EXPECT_EQ(d.CostOfLivingAmount, e.CostOfLivingAmount);
    EXPECT_EQ(d.NetWithCostOfLiving, e.NetWithCostOfLiving);
}

// Entries are 265 apart, so index 4 holds 4390 + 4 × 265 = 5450.
const std::vector<std::string> kSixthRank = {"4390", "4655", "4920", "5185", "5450"};
// The level's four steps, 460 apart; index 3 is the last, 9950 + 3 × 460 = 11330.
const std::vector<std::string> kConsultantLevel1 = {"9950", "10410", "10870", "11330"};

// Fields: step, basic, hour value, transport, increment, internal mandate, retirement, net, cost of living,
// net with cost of living.
INSTANTIATE_TEST_SUITE_P(
    Steps, StepDetailsGolden,
    ::testing::Values(
        // "المرتبة السادسة", step 5, at 10%.
        DetailsCase{"SixthRankStep5At10Percent",
                    1,
                    1,
                    5,
                    {15, 4390, 265, 600, 240},
                    kSixthRank,
                    4,
                    0.10,
                    {"5", "5450", "35.16", "600", "265", "240", "490.5", "5559.5", "545", "6104.5"}},
        // The same step at 15%: only the cost-of-living pair changes.
        DetailsCase{"SixthRankStep5At15Percent",
                    1,
                    1,
                    5,
                    {15, 4390, 265, 600, 240},
                    kSixthRank,
                    4,
                    0.15,
                    {"5", "5450", "35.16", "600", "265", "240", "490.5", "5559.5", "817.5", "6377"}},
        // "طبيب استشاري", first level, step 2: the hours allowance is 70% of the first step's salary and is
        // part of the net here (17038.1, while the ladder shows 10073.10).
        DetailsCase{"ConsultantNetIncludesHoursAllowance",
                    2,
                    91,
                    0,
                    {4, 9950, 460, 600, 525},
                    kConsultantLevel1,
                    1,
                    0.15,
                    {"2", "10410", "6965", "600", "460", "525", "936.9", "17038.1", "1561.5", "18599.6"}},
        // The allowance comes from the first step whatever step is selected.
        DetailsCase{"ConsultantLastStepKeepsFirstStepAllowance",
                    2,
                    91,
                    0,
                    {4, 9950, 460, 600, 525},
                    kConsultantLevel1,
                    3,
                    0.05,
                    {"4", "11330", "6965", "600", "460", "525", "1019.7", "17875.3", "566.5", "18441.8"}},
        // A pharmacist's seventh level (position 6) and a health level without a mandate allowance.
        DetailsCase{"PharmacistLevel7EmptyMandate",
                    2,
                    94,
                    6,
                    {4, 16125, 575, 600, std::nullopt},
                    {"16125", "16700"},
                    1,
                    0.10,
                    {"2", "16700", "3225", "600", "575", "", "1503", "19022", "1670", "20692"}},
        // "ملازم": the subsistence allowance takes the hour value's cell and is added to the net.
        DetailsCase{"LieutenantSubsistenceAllowance",
                    3,
                    100,
                    0,
                    {15, 6515, 330, 600, 300},
                    {"6515", "6845"},
                    0,
                    0.15,
                    {"1", "6515", "500", "600", "330", "300", "586.35", "7028.65", "977.25", "8005.9"}},
        // "ملازم قضائي": a single step, no transport.
        DetailsCase{"JudgeLieutenantSingleStep",
                    4,
                    102,
                    0,
                    {1, 8970, 0, 0, 300},
                    {"8970"},
                    0,
                    0.10,
                    {"1", "8970", "57.87", "0", "0", "300", "807.3", "8162.7", "897", "9059.7"}},
        // Teachers get the plain hour value: 3865 / 155 = 24.935… shown 24.94.
        DetailsCase{"TeacherHourValueRounded",
                    5,
                    7,
                    0,
                    {25, 3865, 260, 400, 0},
                    {"3865"},
                    0,
                    0.10,
                    {"1", "3865", "24.94", "400", "260", "0", "347.85", "3917.15", "386.5", "4303.65"}},
        // No step in the ladder: the basic salary is empty and reads 0; nothing else breaks.
        DetailsCase{"EmptyLadderReadsZero",
                    1,
                    1,
                    5,
                    {15, 4390, 265, 600, 240},
                    {},
                    0,
                    0.10,
                    {"1", "", "0", "600", "265", "240", "0", "600", "0", "600"}}),
    [](const ::testing::TestParamInfo<DetailsCase>& info) { return std::string(info.param.name); });

// The factor depends on the scale and on the rank's position in its list, counted from 0. Scale 94
// at position 6 has 0.20, which turns the first salary 16125 into the 3225 that the pharmacist
// case above expects.
TEST(HealthAllowanceFactor, TableByScaleAndLevel) {
    struct Row {
        int scaleCode;
        std::vector<double> factors;
    };
    const std::vector<Row> table = {
        {91, {0.70, 0.65, 0.60, 0.55, 0.50, 0.45, 0.40}}, {92, {0.70, 0.65, 0.60, 0.55, 0.50, 0.45, 0.40}},
        {93, {0.70, 0.65, 0.60, 0.55, 0.50, 0.45, 0.40}}, {94, {0.45, 0.40, 0.35, 0.30, 0.25, 0.20, 0.20}},
        {95, {0.20, 0.20, 0.20, 0.20, 0.20, 0.20, 0.20}}, {96, {0.20, 0.20, 0.20, 0.20, 0.20, 0.20, 0.20}},
        {97, {0.20, 0.20, 0.20, 0.20, 0.20, 0.20, 0.20}}, {98, {0.20, 0.20, 0.20, 0.20, 0.20, 0.20, 0.20}},
    };
    for (const Row& row : table) {
        for (std::size_t position = 0; position < row.factors.size(); ++position) {
            // The comparison is exact, with no tolerance, so the function must return the very
            // double that the literal gives.
            EXPECT_EQ(HealthAllowanceFactor(row.scaleCode, static_cast<int>(position)), row.factors[position])
                << row.scaleCode << " position " << position;
        }
        // The seven levels take positions 0 to 6. Positions 7 and −1 are the nearest ones outside
        // and must give no factor, not that of a neighbour.
        EXPECT_EQ(HealthAllowanceFactor(row.scaleCode, 7), std::nullopt) << row.scaleCode;
        EXPECT_EQ(HealthAllowanceFactor(row.scaleCode, -1), std::nullopt) << row.scaleCode;
    }
    // 90 and 99 lie right beside the table's range of 91 to 98; 1, 7 and 100 are scales of other
    // sectors.
    for (int scaleCode : {1, 7, 90, 99, 100}) EXPECT_EQ(HealthAllowanceFactor(scaleCode, 0), std::nullopt);
}

TEST(StepDetails, StepOutsideTheLadderReadsAnEmptyBasic) {
    const RankParameters sixth{15, 4390, 265, 600, 240};
    // −1 and 5 lie right beside the ladder's indexes 0 to 4. Index 5 is still within the 15 steps
    // of the parameters, so the ladder's length decides, not the step count.
    for (int k : {-1, 5, 100}) {
        const StepDetails d = ComputeStepDetails(1, 1, 5, sixth, kSixthRank, k, 0.10);
        EXPECT_EQ(d.BasicSalary, "") << k;
        // An empty basic counts as 0, which leaves nothing to deduct, so the net is the transport
        // allowance alone.
        EXPECT_EQ(d.NetSalary, "600") << k;
    }
}

TEST(StepWindowCaption, JoinsTitleScaleRankAndStep) {
    // The index counts from 0, so 4 is captioned as step 5. The whole text is compared, including
    // its leading blank and the two blanks before the step.
    EXPECT_EQ(StepWindowCaption("موظف رسمي", "المرتبة السادسة", 4),
              " برنامج زنبرود 4.1 - موظف رسمي (المرتبة السادسة)  الدرجة 5");
    // Leading blanks of list texts are kept.
    EXPECT_EQ(StepWindowCaption("طبيب استشاري", " المستوى الخامس", 0),
              " برنامج زنبرود 4.1 - طبيب استشاري ( المستوى الخامس)  الدرجة 1");
}

}  // namespace
}  // namespace zanbarud
