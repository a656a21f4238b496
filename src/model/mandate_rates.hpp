#pragma once

#include <optional>

namespace zanbarud {

// Riyals per day.
struct MandateRates {
    double InternalMandateRate = 0;
    double ExternalMandateRate = 0;
    double InternalTransportRate = 0;
    double ExternalTransportRate = 0;
};

// Keyed by the scale, the rank's own code (the uncomposed level 1–7 for the health scales) and, for the
// teachers' cadre only, the 1-based step number.
std::optional<MandateRates> LookupMandateRates(int scaleCode, int rankOwnCode, int step);

}  // namespace zanbarud
