#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/mandate_calculator.hpp"

namespace zanbarud {
namespace {

struct MandateCase {
    const char* name;
    MandateRates rates;  // internal mandate, external mandate, internal transport, external transport
    double days;
    MandateTotals expected;  // internal mandate, external mandate, internal transport, external transport,
                             // internal total, external total
};

void PrintTo(const MandateCase& c, std::ostream* os) { *os << c.name; }

class MandateGolden : public ::testing::TestWithParam<MandateCase> {};

TEST_P(MandateGolden, GridShowsUnroundedProductsAndTotals) {
    const MandateCase& c = GetParam();
    const MandateTotals t = ComputeMandateAllowance(c.rates, c.days);
    EXPECT_EQ(t.InternalMandate, c.expected.InternalMandate);
    EXPECT_EQ(t.ExternalMandate, c.expected.ExternalMandate);
    EXPECT_EQ(t.InternalTransport, c.expected.InternalTransport);
    EXPECT_EQ(t.ExternalTransport, c.expected.ExternalTransport);
    EXPECT_EQ(t.InternalTotal, c.expected.InternalTotal);
    EXPECT_EQ(t.ExternalTotal, c.expected.ExternalTotal);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, MandateGolden,
    ::testing::Values(
        // "المرتبة السادسة"
        MandateCase{"SixthRankOneDay", {240, 360, 20, 20}, 1, {"240", "360", "20", "20", "260", "380"}},
        MandateCase{
            "SixthRankTenDays", {240, 360, 20, 20}, 10, {"2400", "3600", "200", "200", "2600", "3800"}},
        // "جندي": half-riyal external rate.
        MandateCase{"SoldierThreeDays", {113, 282.5, 5, 10}, 3, {"339", "847.5", "15", "30", "354", "877.5"}},
        // "مستخدم": 13.33 a day is not rounded, and the totals add the shown texts.
        MandateCase{"EmployeeSevenDays",
                    {113, 169, 13.33, 13.33},
                    7,
                    {"791", "1183", "93.31", "93.31", "884.31", "1276.31"}},
        // "قاضي تمييز" at the longest mission the list allows.
        MandateCase{"CassationJudge120Days",
                    {1125, 1875, 0, 500},
                    120,
                    {"135000", "225000", "0", "60000", "135000", "285000"}},
        // A step without rates: every cell 0.
        MandateCase{"NoRates", {}, 15, {"0", "0", "0", "0", "0", "0"}}),
    [](const ::testing::TestParamInfo<MandateCase>& info) { return std::string(info.param.name); });

// The rates as the step selection loads them from the table.
TEST(MandateAllowance, FromTheRateTable) {
    struct Row {
        int scaleCode;
        int rankOwnCode;
        int step;
        double days;
        const char* internalTotal;
        const char* externalTotal;
    };
    const std::vector<Row> rows = {
        {1, 6, 5, 10, "2600", "3800"},           // "المرتبة السادسة"
        {101, 111, 1, 3, "354", "877.5"},        // "جندي"
        {2, 31, 1, 7, "884.31", "1276.31"},      // "مستخدم"
        {102, 139, 1, 120, "135000", "285000"},  // "قاضي تمييز"
        {103, 121, 1, 5, "0", "0"},  // "هيئة التحقيق والادعاء العام": no rates
    };
    for (const Row& row : rows) {
        const MandateRates rates =
            LookupMandateRates(row.scaleCode, row.rankOwnCode, row.step).value_or(MandateRates{});
        const MandateTotals t = ComputeMandateAllowance(rates, row.days);
        EXPECT_EQ(t.InternalTotal, row.internalTotal) << row.scaleCode << "/" << row.rankOwnCode;
        EXPECT_EQ(t.ExternalTotal, row.externalTotal) << row.scaleCode << "/" << row.rankOwnCode;
    }
}

}  // namespace
}  // namespace zanbarud
