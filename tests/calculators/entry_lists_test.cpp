/*
 * Compares the drop-down lists of the calculators with the run of whole numbers from a first to a
 * last entry. One table holds the name and bounds of each list, the year lists of the non-military
 * sectors are appended to it, and a single loop checks them all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/addition_deduction_calculator.hpp"
#include "calculators/gratuity_calculator.hpp"
#include "calculators/mandate_calculator.hpp"
#include "calculators/overtime_calculator.hpp"
#include "calculators/pension_calculator.hpp"
#include "calculators/settlement_calculator.hpp"
#include "model/catalogue.hpp"

namespace zanbarud {
namespace {

// The calculators' drop-down lists of whole numbers: each runs without a gap from its first entry to its
// last; the military sector has its own year lists.
TEST(WholeNumberLists, EachRunsFromItsFirstToItsLastEntry) {
    struct Case {
        std::string name;
        std::vector<std::string> entries;
        // Both bounds are part of the list.
        int first;
        int last;
    };
    std::vector<Case> cases = {
        {"AbsenceDayEntries", AbsenceDayEntries(), 0, 30},
        {"TeacherGratuityYearsEntries", TeacherGratuityYearsEntries(), 10, 50},
        {"MandateDayEntries", MandateDayEntries(), 1, 120},
        {"OvertimeWorkingDayEntries", OvertimeWorkingDayEntries(), 0, 90},
        {"OvertimeHolidayEntries", OvertimeHolidayEntries(), 0, 21},
        {"PensionYearEntries military", PensionYearEntries(kMilitarySectorCode), 18, 35},
        {"PensionMonthEntries", PensionMonthEntries(), 0, 11},
        {"SettlementYearEntries military", SettlementYearEntries(kMilitarySectorCode), 1, 17},
        {"SettlementMonthEntries", SettlementMonthEntries(), 0, 11},
    };
    // These sectors share the same bounds, 20 to 40 for the pension and 1 to 24 for the
    // settlement; the military bounds are in the table above.
    for (int sector : {1, 2, 4, 5}) {
        const std::string of = " sector " + std::to_string(sector);
        cases.push_back({"PensionYearEntries" + of, PensionYearEntries(sector), 20, 40});
        cases.push_back({"SettlementYearEntries" + of, SettlementYearEntries(sector), 1, 24});
    }
    for (const Case& c : cases) {
        // From 0 to 30 there are 31 entries, hence the + 1. Without the size check, a list that
        // stops too early would pass the loop below.
        EXPECT_EQ(c.entries.size(), static_cast<std::size_t>(c.last - c.first + 1)) << c.name;
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            // Entries are compared as text, so a leading zero or a space also fails.
            EXPECT_EQ(c.entries[i], std::to_string(c.first + static_cast<int>(i))) << c.name;
        }
    }
}

}  // namespace
}  // namespace zanbarud
