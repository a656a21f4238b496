/*
 * Leave pay as cell text, rounded once: basic 1000 for 7 days gives 233.33.
 */
#include "calculators/leave_calculator.hpp"

#include "model/numbers.hpp"

namespace zanbarud {

LeaveCompensation ComputeLeaveCompensation(double basic, double days) {
    return {FormatNumber(Round2(basic / 30 * days))};
}

}  // namespace zanbarud
