// The number helpers take short cuts (short decimals found without a general conversion, cents written
// as counted); here they are held to the plain conversions they replace, the C library's printf and
// strtod, over every figure the ladders and the step details work out and over random and awkward values.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/catalogue.hpp"
#include "model/numbers.hpp"
#include "model/rank_parameters.hpp"
#include "pay/cost_of_living.hpp"
#include "pay/step_details.hpp"
#include "pay/step_ladder.hpp"

namespace zanbarud {
namespace {

// The helpers as they were first written: every digit from printf's "%.14e", every text read by strtod.
namespace reference {

// A finite double as 15 significant digits without a point; exponent is the power of ten of the
// first digit. 5450.5 becomes digits "545050000000000" with exponent 3.
struct Decimal15 {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// The value must be finite: the copy loop stops only at the 'e', which printf does not write for
// an infinity or a NaN.
Decimal15 ToDecimal15(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    Decimal15 d;
    const char* p = buffer;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; *p != 'e'; ++p) {
        if (*p != '.') d.digits += *p;
    }
    // atoi takes the exponent's sign and leading zeros in its stride: "+03" gives 3 and "-07"
    // gives -7.
    d.exponent = std::atoi(p + 1);
    return d;
}

// Works on the 15-digit form, drops its trailing zeros and then places the point by the exponent,
// so 0.1 + 0.2 comes out as "0.3" and no exponent is ever written.
std::string FormatNumber(double value) {
    if (!std::isfinite(value)) return std::string(kNotANumberText);
    // Catches both zeros as well, so -0.0 is written without its sign.
    if (std::fabs(value) < 5e-16) return "0";
    const Decimal15 d = ToDecimal15(value);
    std::string digits = d.digits;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out = d.negative ? "-" : "";
    // Digits before the point. Zero or less means the number starts with "0." and perhaps more
    // zeros.
    const int integerDigits = d.exponent + 1;
    if (integerDigits <= 0) {
        // For 0.05 the digits are "5" and the exponent is -2, so integerDigits is -1 and one zero
        // goes between the point and the 5.
        out += "0." + std::string(static_cast<std::size_t>(-integerDigits), '0') + digits;
    } else if (static_cast<std::size_t>(integerDigits) >= digits.size()) {
        // Puts back integer zeros that the trimming took: 1200 is left with digits "12" and
        // integerDigits 4, so two zeros are added.
        out += digits + std::string(static_cast<std::size_t>(integerDigits) - digits.size(), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(integerDigits)) + "." +
               digits.substr(static_cast<std::size_t>(integerDigits));
    }
    return out;
}

// Reads the longest plain decimal at the start of the text, after blanks and one sign, and ignores
// the rest. A text without a digit reads as 0.0, even after a minus sign.
double ParseNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t start = i;
    bool anyDigit = false;
    bool nonZeroIntegerDigit = false;
    // Remembers whether the integer part is more than zeros, which later tells a number too large
    // from one too small.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        anyDigit = true;
        nonZeroIntegerDigit = nonZeroIntegerDigit || text[i] != '0';
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) anyDigit = true;
    }
    if (!anyDigit) return 0.0;
    // strtod sees just the digits and the point found above, so exponents, hexadecimal and words
    // such as "inf" are not accepted.
    const std::string number = text.substr(start, i - start);
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // be mistaken for a new one.
    errno = 0;
    double value = std::strtod(number.c_str(), nullptr);
    // ERANGE may also come with a denormal result, which is kept. Only a result of zero or
    // infinity is replaced: the largest double if the integer part had a nonzero digit, otherwise
    // zero.
    if (errno == ERANGE && (value == 0.0 || std::isinf(value))) {
        value = nonZeroIntegerDigit ? std::numeric_limits<double>::max() : 0.0;
    }
    // Negating after the conversion turns "-0" into -0.0, which the comparison by bits
    // distinguishes from 0.0.
    return negative ? -value : value;
}

// Rounds the 15-digit decimal, not the binary value, to cents, with ties going to the even cent.
// 2.675 lies just below the tie in binary but has digits "2675" and zeros: keep is 3, cents is 267
// and odd, so the result is 2.68. 1.005 ties at the even 100 and gives 1.
double Round2(double value) {
    // Infinities and NaN pass through unchanged, and -0.0 becomes 0.0.
    if (!std::isfinite(value) || value == 0.0) return value == 0.0 ? 0.0 : value;
    const Decimal15 d = ToDecimal15(value);
    // Digits up to and including the cents: exponent + 1 before the point and two after it.
    const int keep = d.exponent + 3;
    // With 13 or more integer digits nothing is left to drop. Returning here also keeps
    // dropped.size() - 1 below from wrapping around on an empty string.
    if (keep >= 15) return ParseNumber(FormatNumber(value));
    // Below 0.001 the value is far under half a cent. With keep at 0 the loop adds no digit and
    // the comparison alone decides between 0 and 1 cent.
    if (keep < 0) return 0.0;
    long long cents = 0;
    for (int k = 0; k < keep; ++k) cents = cents * 10 + (d.digits[static_cast<std::size_t>(k)] - '0');
    const std::string dropped = d.digits.substr(static_cast<std::size_t>(keep));
    const std::string half = "5" + std::string(dropped.size() - 1, '0');
    // Both strings have the same length and hold only digits, so comparing them as text orders
    // them as numbers.
    const int compare = dropped.compare(half);
    if (compare > 0 || (compare == 0 && cents % 2 == 1)) ++cents;
    const double rounded = static_cast<double>(cents) / 100.0;
    // A small negative value can end as -0.0 here: -0.004 does, while -0.0004 has already returned
    // 0.0 above.
    return d.negative ? -rounded : rounded;
}

std::string FormatFixed2(double value) {
    if (!std::isfinite(value)) return std::string(kNotANumberText);
    const double rounded = Round2(value);
    // From 1e15 on, "%.2f" would print the exact binary value: 1e23 would show as
    // 99999999999999991611392.00. FormatNumber fills with zeros after the fifteenth digit instead.
    // Below this bound the text also fits the buffer easily.
    if (std::fabs(rounded) >= 1e15) return FormatNumber(rounded) + ".00";
    char buffer[64];
    // The test replaces -0.0 by 0.0, since printf would write "-0.00".
    std::snprintf(buffer, sizeof buffer, "%.2f", rounded == 0.0 ? 0.0 : rounded);
    return buffer;
}

// The width of two counts the sign: 7 gives "07", -1 stays "-1", and longer numbers are not cut.
std::string FormatTwoDigits(long long value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld", value);
    return buffer;
}

}  // namespace reference

// Comparing bits tells -0.0 from 0.0, which == treats as equal. A NaN needs its own check, since
// many bit patterns stand for it.
std::uint64_t Bits(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Fed with random bits, this reaches denormals, huge values, infinities and NaNs that arithmetic
// on ordinary figures would not produce.
double FromBits(std::uint64_t bits) {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Counts the values compared and reports the first few that differ in any helper (the sign of a zero
// included: a cell shows "-0" nowhere, but Round2's zero feeds further sums).
class Comparison {
  public:
    // Runs the three helpers and their references on one value, then passes both texts to Text, so
    // each call adds three to compared_.
    void Value(double v) {
        ++compared_;
        const std::string text = FormatNumber(v);
        const std::string fixed = FormatFixed2(v);
        const double rounded = Round2(v);
        const std::string expectedText = reference::FormatNumber(v);
        const std::string expectedFixed = reference::FormatFixed2(v);
        const double expectedRounded = reference::Round2(v);
        const bool sameRounded =
            Bits(rounded) == Bits(expectedRounded) || (std::isnan(rounded) && std::isnan(expectedRounded));
        if (text != expectedText || fixed != expectedFixed || !sameRounded) {
            // hexfloat stays set on the stream, so the rounded results further along are printed
            // exactly too and a difference in the last bit can be seen.
            Mismatch(std::hexfloat, v, ": ", text, " / ", fixed, " / ", rounded, " against ", expectedText,
                     " / ", expectedFixed, " / ", expectedRounded);
        }
        // What a cell shows is read back by the next step.
        Text(text);
        Text(fixed);
    }

    void Text(const std::string& text) {
        ++compared_;
        const double read = ParseNumber(text);
        const double expected = reference::ParseNumber(text);
        if (Bits(read) != Bits(expected))
            Mismatch('"', text, "\" reads ", std::hexfloat, read, " against ", expected);
    }

    void Step(long long step) {
        ++compared_;
        const std::string text = FormatTwoDigits(step);
        const std::string expected = reference::FormatTwoDigits(step);
        if (text != expected) Mismatch(step, ": ", text, " against ", expected);
    }

    long long compared() const { return compared_; }

  private:
    template <typename... Parts>
    void Mismatch(const Parts&... parts) {
        // Mismatches are counted beyond ten but no longer reported. ADD_FAILURE does not end the
        // test, so the sweep goes on after a difference.
        if (++mismatches_ > 10) return;
        std::ostringstream message;
        (message << ... << parts);
        ADD_FAILURE() << message.str();
    }

    // The tests require a minimum of this count at their end, so a sweep whose loops ran empty
    // cannot pass.
    long long compared_ = 0;
    int mismatches_ = 0;
};

// Walks sector, scale, rank and step through the real tables, so the helpers meet the figures the
// program itself works out.
TEST(NumbersAgainstReference, EveryFigureOfEveryLadderAndItsDetails) {
    Comparison comparison;
    std::vector<double> rates;
    for (const CostOfLivingEntry& entry : ListCostOfLivingEntries())
        rates.push_back(CostOfLivingRateOf(entry.ItemData));

    for (const Sector& sector : ListSectors()) {
        for (const Scale& scale : ListScales(sector.code)) {
            const std::vector<Rank> ranks = ListRanks(scale.code);
            for (std::size_t position = 0; position < ranks.size(); ++position) {
                const RankCode code = ComposeRankCode(scale.code, ranks[position].code);
                // The ladder is built from the parameters for step 0, not for a particular step.
                const std::optional<RankParameters> parameters = LookupRankParameters(code, 0);
                ASSERT_TRUE(parameters.has_value()) << code;
                const std::vector<StepRow> ladder =
                    BuildStepLadder(*parameters, scale.code, code, sector.code);
                const std::vector<std::string> basics = LadderBasics(ladder);
                // The health allowance is taken from the first step's salary, whatever row is
                // being checked.
                const double first = ParseNumber(basics.front());
                // The factor is looked up by position in the list, not by rank code. Without a
                // factor the allowance counts as zero.
                const double healthFactor =
                    HealthAllowanceFactor(scale.code, static_cast<int>(position)).value_or(0.0);
                for (const StepRow& row : ladder) {
                    const double b = ParseNumber(row.Basic);
                    comparison.Step(row.Step);
                    comparison.Text(row.Basic);
                    // The ladder's, the details' and the calculators' figures made from the salary.
                    const double net = b * kNetShareOfBasic + parameters->Transport;
                    // Besides the fixed allowances, the divisions by 3, 30 and 365 bring in
                    // figures with endless decimals, and -b brings in the negative side.
                    for (double v :
                         {b, row.Net, net, net + kMilitarySubsistenceAllowance, net + first * healthFactor,
                          first * healthFactor, b / kWorkingHoursPerMonth, b * kRetirementDeductionRate,
                          b / 30, b * 12, b / 3, b / 365, b * 12 / 365, b / 2, -b,
                          double(parameters->Increment), double(parameters->Transport)}) {
                        comparison.Value(v);
                    }
                    // Each rate is tried as an amount alone, then on top of the ladder's net and
                    // of the net recomputed here.
                    for (double rate : rates) {
                        comparison.Value(rate * b);
                        comparison.Value(row.Net + b * rate);
                        comparison.Value(rate * b + net);
                    }
                    // Multiplying first keeps a whole salary exact until the division: 5450 * 7 /
                    // 100 is 38150 / 100, or 381.5.
                    for (int percent = 1; percent <= 100; ++percent) comparison.Value(b * percent / 100);
                    const StepDetails details =
                        ComputeStepDetails(sector.code, scale.code, static_cast<int>(position), *parameters,
                                           basics, row.Step - 1, rates.back());
                    // These are finished texts, so only reading them back is compared.
                    for (const std::string* text :
                         {&details.HourValue, &details.RetirementDeduction, &details.NetSalary,
                          &details.CostOfLivingAmount, &details.NetWithCostOfLiving}) {
                        comparison.Text(*text);
                    }
                }
            }
        }
    }
    EXPECT_GT(comparison.compared(), 100000);
}

TEST(NumbersAgainstReference, RandomAndAwkwardValues) {
    Comparison comparison;
    // Holds cent ties such as 0.015, both sides of the 5e-16 limit, values near 1e15 where
    // rounding to 15 digits adds a digit, and the ends of the double range. 9007199254740993 has
    // no double of its own and becomes 9007199254740992.
    std::vector<double> values = {0.1 + 0.2,
                                  0.3,
                                  1.0 / 3.0,
                                  2.0 / 3.0,
                                  0.005,
                                  0.015,
                                  0.025,
                                  2.675,
                                  1.005,
                                  1e15,
                                  999999999999999.9,
                                  999999999999999.0,
                                  99999999999999.99,
                                  1e12,
                                  999999999999.995,
                                  9007199254740992.0,
                                  9007199254740993.0,
                                  5e-16,
                                  4.9e-16,
                                  1e-300,
                                  1e300,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN(),
                                  0.0,
                                  -0.0,
                                  1e-7,
                                  1.5e-7,
                                  1e-22,
                                  1e-23,
                                  123456789012345.0,
                                  12345678901234.5};
    // Every power of ten a double reaches, and its neighbours: where the 15-digit form gains a digit.
    for (int e = -320; e <= 308; ++e) values.push_back(std::pow(10.0, e));
    // The fixed seed makes the engine give the same sequence on each run, so a mismatch can be
    // reproduced with the same standard library.
    std::mt19937_64 random(20261226);
    // Fifteen digits at most, which a double still holds exactly.
    std::uniform_int_distribution<long long> whole(0, 999999999999999);
    // Goes past 22 places, as 10^22 is the largest power of ten that a double holds exactly.
    std::uniform_int_distribution<int> places(0, 24);
    std::uniform_int_distribution<int> exponent(-25, 25);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    for (int i = 0; i < 20000; ++i) {
        // Short decimals of every length and scale, the helpers' quick case.
        values.push_back(static_cast<double>(whole(random) >> (i % 40)) / std::pow(10.0, places(random)));
        // Fifteen digits with up to three decimals: large figures, where a double's cents may differ from
        // the decimal's.
        values.push_back(static_cast<double>(whole(random)) / std::pow(10.0, i % 4));
        // Halves of a cent and of a riyal.
        values.push_back(static_cast<double>(whole(random) >> (i % 45)) / 1000.0 + 0.005);
        // The shift spreads the sizes: unshifted numbers have up to fifteen digits, while a shift
        // of 49 leaves at most 1.
        values.push_back(static_cast<double>(whole(random) >> (i % 50)) + 0.5);
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
        values.push_back(FromBits(random()));
    }
    for (const double v : std::vector<double>(values)) {
        // Adds the adjacent doubles, where a tie or a limit may fall the other way. For a positive
        // v they lie just below and just above it.
        for (double near :
             {v, std::nextafter(v, 0.0), std::nextafter(v, std::numeric_limits<double>::infinity())}) {
            comparison.Value(near);
            comparison.Value(-near);
        }
    }
    // The two extremes give the longest texts, and for the minimum a plain negation would
    // overflow.
    for (long long step : {0LL, 1LL, 9LL, 10LL, 25LL, 100LL, 123456LL, -1LL, -10LL,
                           std::numeric_limits<long long>::max(), std::numeric_limits<long long>::min()}) {
        comparison.Step(step);
    }
    // About 120,000 values, three neighbours, two signs and three comparisons each make over two
    // million.
    EXPECT_GT(comparison.compared(), 1000000);
}

// Texts as a user types them: leading zeros, a point anywhere, more digits than 15 or decimals than 22.
TEST(NumbersAgainstReference, TypedTexts) {
    Comparison comparison;
    // Text after the number must be ignored: "1.2.3" reads as 1.2 and the last entry as 12.5.
    for (const char* text : {"",
                             ".",
                             "0",
                             "00",
                             "0.",
                             ".0",
                             "007",
                             "3.",
                             "+.5",
                             "-0",
                             "-0.000",
                             "1.2.3",
                             "999999999999999",
                             "9999999999999999",
                             "99999999999999.9",
                             "0.0000000000000000000001",
                             "0.00000000000000000000001",
                             "1234567890123456789012345",
                             "4594.90",
                             " \t 12.50x"}) {
        comparison.Text(text);
    }
    std::mt19937_64 random(122026);
    std::uniform_int_distribution<int> length(1, 30);
    std::uniform_int_distribution<int> digit(0, 9);
    for (int i = 0; i < 100000; ++i) {
        std::string text = i % 3 == 0 ? "-" : "";
        const int digits = length(random);
        // Position 0 puts the point before the first digit. Both -1 and digits leave it out, since
        // k reaches neither.
        const int point = std::uniform_int_distribution<int>(-1, digits)(random);
        // Every fifth text starts with zeros. There may be more of them than digits, which makes
        // the whole number zero, with a minus sign in some cases.
        const int zeros = i % 5 == 0 ? std::uniform_int_distribution<int>(1, 25)(random) : 0;
        for (int k = 0; k < digits; ++k) {
            if (k == point) text += '.';
            text += static_cast<char>('0' + (k < zeros ? 0 : digit(random)));
        }
        comparison.Text(text);
    }
    // The random loop gives exactly 100000, so the typed list must have run as well.
    EXPECT_GT(comparison.compared(), 100000);
}

}  // namespace
}  // namespace zanbarud
