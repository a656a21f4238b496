/*
 * Fixes how numbers are read from text and written back. ParseNumber reads a leading decimal
 * number, FormatNumber writes up to fifteen significant digits without an exponent, Round2 rounds
 * to two decimals, and two further functions write fixed patterns. Literal tables cover the edge
 * cases; later tests check that texts read back unchanged, compare random values with printf, and
 * go through a table file located by the ZANBARUD_TEST_DATA environment variable.
 */
#include "model/numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>

namespace zanbarud {
namespace {

struct ParseCase {
    const char* text;
    double expected;
};

TEST(ParseNumber, ReadsTheLongestLeadingNumberAndZeroOtherwise) {
    // Reading stops at the first character that doesn't fit: "1.2.3" gives 1.2, and "1e400" gives
    // 1 because exponents aren't read. A space after the sign leaves no number, so "- 3" is 0, and
    // so is a digit outside ASCII.
    const ParseCase cases[] = {
        {"", 0},      {"   ", 0},     {"abc", 0},   {" 12.5abc", 12.5}, {"-3", -3},
        {"+.5", 0.5}, {"1.2.3", 1.2}, {"1e400", 1}, {"٣", 0},           {"\t 42", 42},
        {"-", 0},     {".", 0},       {"+", 0},     {"5450", 5450},     {"0.91", 0.91},
        {"- 3", 0},   {"007", 7},     {"3.", 3},    {"--3", 0},         {"4594.90", 4594.9},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(ParseNumber, TooManyDigitsReadAsTheLargestFiniteDoubleNeverInfinity) {
    // 400 nines lie far above the largest double, about 1.8e308, so a plain conversion would
    // overflow to infinity.
    const std::string huge(400, '9');
    EXPECT_EQ(ParseNumber(huge), std::numeric_limits<double>::max());
    EXPECT_EQ(ParseNumber("-" + huge), -std::numeric_limits<double>::max());
    EXPECT_EQ(ParseNumber("0." + std::string(400, '0') + "1"), 0.0);
}

struct FormatCase {
    double value;
    const char* expected;
};

TEST(FormatNumber, WritesAtMostFifteenDigitsPositionally) {
    // 0.1 + 0.2 is slightly above 0.3 in binary, and fifteen digits hide the difference. Digits
    // past the fifteenth become zeros, as in 123456789012346000, and negative zero loses its sign.
    const FormatCase cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {4390, "4390"},
        {490.5, "490.5"},
        {5559.5, "5559.5"},
        {17038.1, "17038.1"},
        {19983.333333333332, "19983.3333333333"},
        {0.1 + 0.2, "0.3"},
        {1e20, "100000000000000000000"},
        {1.5e-7, "0.00000015"},
        {-3.25, "-3.25"},
        {4e-16, "0"},
        {123456789012345678.0, "123456789012346000"},
        {0.999999999999999999, "1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.value), c.expected) << c.value;
    }
}

TEST(FormatNumber, NonFiniteValuesShowOneClearTextThatReadsAsZero) {
    for (double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
        const std::string text = FormatNumber(v);
        EXPECT_EQ(text, kNotANumberText);
        // A shown result may be read again as input, so the text must not turn into a number other
        // than zero.
        EXPECT_EQ(ParseNumber(text), 0.0);
        EXPECT_EQ(FormatFixed2(v), kNotANumberText);
    }
}

TEST(FormatNumber, EveryTextReadsBackToTheSameFifteenDigits) {
    const double values[] = {
        1.7976931348623157e308, 2.2250738585072014e-308, 5e-16, 6.02214076e23, -98765.4321, 1.0 / 3.0,
        2.0 / 3.0 * 1e-5};
    for (double v : values) {
        const std::string text = FormatNumber(v);
        EXPECT_EQ(text.find('e'), std::string::npos) << text;
        // Compares texts, not doubles: fifteen digits can't restore every double, so 1.0 / 3.0
        // comes back as 0.333333333333333.
        EXPECT_EQ(FormatNumber(ParseNumber(text)), text);
    }
}

TEST(Round2, HalvesGoToTheEvenCentOfTheFifteenDigitForm) {
    // 18215.625 is a tie and goes to the even 62, 3474.375 to the even 38. The binary value of
    // 2.675 lies just below the tie, yet it gives 2.68, because rounding starts from the
    // fifteen-digit decimal form.
    const FormatCase cases[] = {
        {18215.625, "18215.62"},
        {3474.375, "3474.38"},
        {20.625, "20.62"},
        {5.475, "5.48"},
        {2.675, "2.68"},
        {35.16129, "35.16"},
        {490.5, "490.5"},
        {-2.675, "-2.68"},
        {0.005, "0"},
        {0.015, "0.02"},
        {0.0001, "0"},
        {2270.8333333, "2270.83"},
        {1e20, "100000000000000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(Round2(c.value)), c.expected) << c.value;
    }
}

// The digits come from the C library's printf formats, which round the binary value correctly; the
// helpers must write the same for values of every magnitude a window can hold.
TEST(FormatNumber, AgreesWithPrintfOverEveryMagnitude) {
    // A fixed seed repeats the same engine output in each run, so a failure can be reproduced.
    std::mt19937_64 random(20261222);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-20, 20);
    int mismatches = 0;
    for (int i = 0; i < 200000 && mismatches < 5; ++i) {
        // Every fourth value is a whole number divided by 8, which often ends in .125, .375, .625
        // or .875 and so hits exact ties at the third decimal.
        const double v = i % 4 == 0 ? std::round(mantissa(random) * 1e6) / 8.0
                                    : mantissa(random) * std::pow(10.0, exponent(random));
        char printed[64];
        std::snprintf(printed, sizeof printed, "%.15g", v);
        // Below 5e-16 a value writes as "0".
        const double fifteen = std::fabs(v) < 5e-16 ? 0.0 : std::strtod(printed, nullptr);
        // Replaces negative zero, which printf would write as "-0.00".
        std::snprintf(printed, sizeof printed, "%.2f", Round2(v) == 0.0 ? 0.0 : Round2(v));
        // From 1e15 upwards the whole part alone has more than fifteen digits, and %.2f prints
        // them all, so the two-decimal texts are compared only below that.
        const bool ok = ParseNumber(FormatNumber(v)) == fifteen &&
                        (std::fabs(Round2(v)) >= 1e15 || FormatFixed2(v) == printed);
        if (!ok) {
            ++mismatches;
            ADD_FAILURE() << v << ": " << FormatNumber(v) << " / " << FormatFixed2(v) << " against "
                          << printed;
        }
    }
}

// The same table on every build (the WebAssembly one converts through another library): awkward doubles by
// their bits, with the texts worked out in exact decimal arithmetic by make_number_texts.py.
TEST(FormatNumber, EveryBuildWritesTheTextsOfTheSharedTable) {
    const char* data = std::getenv("ZANBARUD_TEST_DATA");
    // Ends the test before a null pointer is used to build the path.
    ASSERT_NE(data, nullptr) << "ZANBARUD_TEST_DATA names the tests folder";
    std::ifstream in(std::string(data) + "/model/number_texts.tsv");
    ASSERT_TRUE(in.good());
    std::string line;
    int rows = 0;
    int mismatches = 0;
    while (std::getline(in, line) && mismatches < 10) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        // Four tab-separated columns: the double's bits in hexadecimal, then the expected texts of
        // FormatNumber, of FormatNumber after Round2, and of FormatFixed2.
        std::string bits, number, rounded, fixed;
        std::getline(fields, bits, '\t');
        std::getline(fields, number, '\t');
        std::getline(fields, rounded, '\t');
        std::getline(fields, fixed, '\t');
        // memcpy rather than std::bit_cast, which the WebAssembly build's C++ library lacks.
        const std::uint64_t pattern = std::stoull(bits, nullptr, 16);
        double v = 0;
        std::memcpy(&v, &pattern, sizeof v);
        ++rows;
        if (FormatNumber(v) == number && FormatNumber(Round2(v)) == rounded && FormatFixed2(v) == fixed)
            continue;
        ++mismatches;
        ADD_FAILURE() << bits << ": " << FormatNumber(v) << " / " << FormatNumber(Round2(v)) << " / "
                      << FormatFixed2(v) << " against " << number << " / " << rounded << " / " << fixed;
    }
    // An empty or shortened table would otherwise pass without checking much.
    EXPECT_GT(rows, 3000);
}

TEST(FixedPatterns, StepNumbersAndNetSalaries) {
    EXPECT_EQ(FormatTwoDigits(1), "01");
    EXPECT_EQ(FormatTwoDigits(15), "15");
    // Two digits are a minimum: shorter numbers are padded with a zero, longer ones are not cut.
    EXPECT_EQ(FormatTwoDigits(123), "123");
    EXPECT_EQ(FormatFixed2(4594.9), "4594.90");
    EXPECT_EQ(FormatFixed2(7971), "7971.00");
    EXPECT_EQ(FormatFixed2(10073.1), "10073.10");
    EXPECT_EQ(FormatFixed2(-0.0), "0.00");
}

}  // namespace
}  // namespace zanbarud
