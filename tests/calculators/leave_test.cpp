#include <gtest/gtest.h>

#include <limits>

#include "calculators/leave_calculator.hpp"
#include "model/numbers.hpp"

namespace zanbarud {
namespace {

TEST(ComputeLeaveCompensation, AThirtiethOfTheBasicSalaryPerDayRounded) {
    struct Case {
        double basic;
        double days;
        const char* expected;
    };
    const double huge = std::numeric_limits<double>::max();
    const Case cases[] = {
        {5450, 45, "8175"},
        {5450, 12.5, "2270.83"},
        {5450, 200, "36333.33"},  // above the 180 days of the note: no cap, no message
        {6000, 10, "2000"},       // a basic salary typed over the step's
        {4390, 1, "146.33"},
        {5450, 0, "0"},  // an emptied days field
        {0, 45, "0"},
        {huge, 45, "خطأ"},
        {5450, huge, "خطأ"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComputeLeaveCompensation(c.basic, c.days).Compensation, c.expected)
            << c.basic << ' ' << c.days;
    }
}

}  // namespace
}  // namespace zanbarud
