#include "calculators/mandate_calculator.hpp"

#include "model/numbers.hpp"

namespace zanbarud {
namespace {

constexpr int kMaxMandateDays = 120;

std::string SumOfTexts(const std::string& a, const std::string& b) {
    return FormatNumber(ParseNumber(a) + ParseNumber(b));
}

}  // namespace

std::vector<std::string> MandateDayEntries() {
    std::vector<std::string> entries;
    for (int d = 1; d <= kMaxMandateDays; ++d) entries.push_back(std::to_string(d));
    return entries;
}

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
