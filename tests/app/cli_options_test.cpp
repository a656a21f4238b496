/*
 * Checks how command-line arguments turn into values, from single dates and whole numbers up to
 * whole argument lists. The two text parsers run on tables of good and bad spellings and report a
 * refusal as an empty optional. ParseOptions reads argument lists against the shared kSpecs table
 * and throws CliError instead. A date is judged while the list is parsed, but a number's form and
 * range are judged when a getter asks for it, so a list can parse well and still fail later.
 */
#include "app/cli_options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zanbarud {
namespace {

// The rows for 29 February walk the leap-year rule: 2000 divides by 400 and has the day, 1900
// divides by 100 but not by 400 and lacks it. Real days in a loose form, such as 2024-1-01, are
// refused too.
TEST(ParseIsoDate, AcceptsRealDaysOnly) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"2024-01-31", true},   {"2024-02-29", true},  {"2000-02-29", true},  {"2023-02-28", true},
        {"2023-02-29", false},  {"1900-02-29", false}, {"2024-04-31", false}, {"2024-12-31", true},
        {"2024-13-01", false},  {"2024-00-10", false}, {"2024-01-00", false}, {"0000-01-01", false},
        {"2024-1-01", false},   {"24-01-01", false},   {"2024/01/01", false}, {"2024-01-01 ", false},
        {" 2024-01-01", false}, {"", false},           {"2024-0a-01", false}, {"2024-01-+1", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseIsoDate(c.text).has_value(), c.valid) << '"' << c.text << '"';
    // Month 9 and day 7 would still make a valid date if swapped, so has_value alone could not
    // show a mix-up; the three fields are compared one by one.
    const auto d = ParseIsoDate("1445-09-07");
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->year, 1445);
    EXPECT_EQ(d->month, 9);
    EXPECT_EQ(d->day, 7);
}

TEST(ParseWholeNumber, DigitsWithAnOptionalMinusAndNothingElse) {
    struct Case {
        const char* text;
        bool valid;
        long long value;
    };
    // Eighteen nines fit in a long long. Nineteen nines exceed its maximum of 9223372036854775807,
    // so that row must be refused rather than wrap to some other number.
    const Case cases[] = {
        {"0", true, 0},
        {"6", true, 6},
        {"-1", true, -1},
        {"007", true, 7},
        {"1310", true, 1310},
        {"", false, 0},
        {"-", false, 0},
        {"+6", false, 0},
        {"6 ", false, 0},
        {" 6", false, 0},
        {"6.0", false, 0},
        {"1e3", false, 0},
        {"--1", false, 0},
        {"٦", false, 0},
        {"0x10", false, 0},
        {"999999999999999999", true, 999999999999999999LL},
        {"9999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        const auto v = ParseWholeNumber(c.text);
        EXPECT_EQ(v.has_value(), c.valid) << '"' << c.text << '"';
        // A wrong has_value has been reported by the line above; the value is read just when both
        // sides have one, since dereferencing an empty optional is undefined.
        if (v && c.valid) {
            EXPECT_EQ(*v, c.value);
        }
    }
}

// As the tests use it, scale and rank take a value and with-allowance, marked false, is a bare
// flag. The date option is accepted without an entry here, so ParseOptions knows it by itself.
constexpr OptionSpec kSpecs[] = {{"scale"}, {"rank"}, {"with-allowance", false}};

TEST(ParseOptions, ReadsBothSpellingsFlagsAndTheDate) {
    const auto o =
        ParseOptions({"--scale", "1", "--rank=-6", "--with-allowance", "--date", "2024-02-29"}, kSpecs);
    EXPECT_EQ(o.Value("scale"), "1");
    EXPECT_EQ(o.RequiredNumber("rank", -10, 10), -6);
    EXPECT_TRUE(o.Has("with-allowance"));
    // Has and Value answer different questions: a flag that was given is present and still has no
    // value.
    EXPECT_FALSE(o.Value("with-allowance").has_value());
    ASSERT_TRUE(o.Date().has_value());
    EXPECT_EQ(o.Date()->day, 29);
    EXPECT_FALSE(ParseOptions({}, kSpecs).Date().has_value());
}

TEST(ParseOptions, EmptyValueAfterEqualsIsKeptAndThenRejectedAsANumber) {
    const auto o = ParseOptions({"--scale="}, kSpecs);
    EXPECT_EQ(o.Value("scale"), "");
    EXPECT_THROW(o.RequiredNumber("scale", 0, 10), CliError);
}

TEST(ParseOptions, PositionalsUpToTheLimitAndAfterDoubleDash) {
    // The double dash ends option reading and is not kept itself, so the second --scale text
    // becomes a positional and Has stays false. The last argument is the number of positionals
    // allowed.
    const auto o = ParseOptions({"file.txt", "--", "--scale"}, kSpecs, 2);
    EXPECT_EQ(o.Positionals(), (std::vector<std::string>{"file.txt", "--scale"}));
    EXPECT_FALSE(o.Has("scale"));
    EXPECT_EQ(ParseOptions({"-"}, kSpecs, 1).Positionals(), std::vector<std::string>{"-"});
}

TEST(ParseOptions, RejectsWhatItCannotRead) {
    const std::vector<std::vector<std::string>> cases = {
        {"--colour", "red"},               // unknown
        {"--scale", "1", "--scale", "2"},  // repeated
        {"--scale"},                       // no value
        {"--scale", "--rank", "1"},        // the next option is not a value
        {"--with-allowance=yes"},          // a flag takes none
        {"stray"},                         // no positionals allowed
        {"-s", "1"},                       // short options do not exist
        {"--date", "2024-02-30"},
        {"--date"},
        {"--date=2024-2-1"},
        {"--date", "2024-01-01", "--date", "2024-01-02"},
    };
    // The throw must come from ParseOptions itself, as no getter is called here.
    for (const auto& args : cases) EXPECT_THROW(ParseOptions(args, kSpecs), CliError) << args.front();
}

TEST(ParsedOptions, NumbersOutsideTheirRangeOrMissingAreErrors) {
    const auto o = ParseOptions({"--scale", "70000", "--rank", "x"}, kSpecs);
    EXPECT_THROW(o.RequiredNumber("scale", 0, 32767), CliError);
    // The maximum belongs to the range: 70000 is refused under 32767 and accepted when the limit
    // is 70000.
    EXPECT_EQ(o.RequiredNumber("scale", 0, 70000), 70000);
    EXPECT_THROW(o.OptionalNumber("rank", 0, 10), CliError);
    // A try block is used because the message matters: 20 digits fit no long long, yet the user
    // must read that the number is out of range, not that it is no number. ADD_FAILURE catches the
    // case where nothing is thrown.
    try {
        ParseOptions({"--scale", "99999999999999999999"}, kSpecs).RequiredNumber("scale", 0, 10);
        ADD_FAILURE() << "no error for a number of 20 digits";
    } catch (const CliError& e) {
        EXPECT_EQ(std::string(e.what()), "--scale is out of range: 99999999999999999999");
    }
    const auto none = ParseOptions({}, kSpecs);
    EXPECT_FALSE(none.OptionalNumber("scale", 0, 10).has_value());
    EXPECT_THROW(none.RequiredNumber("scale", 0, 10), CliError);
}

}  // namespace
}  // namespace zanbarud
