/*
 * Multiplies four daily rates by the days and writes each amount as cell text. The internal and
 * external totals are then read back from those texts, so both amounts of a pair must be written
 * before their total.
 */
#include "calculators/mandate_calculator.hpp"

#include "calculators/cell_text.hpp"
#include "model/numbers.hpp"

namespace zanbarud {
namespace {

constexpr int kMaxMandateDays = 120;

// Adds the figures as displayed, so a total agrees with the two cells above it.
std::string SumOfTexts(const std::string& a, const std::string& b) {
    return FormatNumber(ParseNumber(a) + ParseNumber(b));
}

}  // namespace

std::vector<std::string> MandateDayEntries() { return WholeNumberEntries(1, kMaxMandateDays); }

MandateTotals ComputeMandateAllowance(const MandateRates& rates, double days) {
    MandateTotals totals;
    totals.InternalMandate = FormatNumber(rates.InternalMandateRate * days);
    totals.InternalTransport = FormatNumber(rates.InternalTransportRate * days);
    totals.InternalTotal = SumOfTexts(totals.InternalMandate, totals.InternalTransport);
    totals.ExternalMandate = FormatNumber(rates.ExternalMandateRate * days);
    totals.ExternalTransport = FormatNumber(rates.ExternalTransportRate * days);
    totals.ExternalTotal = SumOfTexts(totals.ExternalMandate, totals.ExternalTransport);
    return totals;
}

}  // namespace zanbarud
