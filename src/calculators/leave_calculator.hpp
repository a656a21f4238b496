#pragma once

#include <string>
#include <string_view>

namespace zanbarud {

// Leave compensation (Frame11): a thirtieth of the basic salary for every untaken leave day.
//
// Inputs: basic = ParseNumber(Text6) (the step selection writes the basic salary there; the user may
// type over it), days = ParseNumber(Text5). Run on a change of Text5 or of Text6.
// The 180-day ceiling is only a note to the user: the days are taken as entered.
struct LeaveCompensation {
    std::string Compensation;  // Label36
};
LeaveCompensation ComputeLeaveCompensation(double basic, double days);

}  // namespace zanbarud
