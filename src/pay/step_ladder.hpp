#pragma once

#include <string>
#include <vector>

#include "model/catalogue.hpp"
#include "model/rank_parameters.hpp"

namespace zanbarud {

// One row of a rank's step ladder.
struct StepRow {
    int Step = 0;       // 1 for the first step
    std::string Basic;  // whole riyals as FormatNumber writes them; every later use reads this text back
    double Net = 0;     // Basic × 0.91 + Transport (+ 500 for the military); unrounded, no cost of living
};

// The retirement deduction is 9% of the basic salary, so the ladder's net keeps the rest of it (91%).
inline constexpr double kRetirementDeductionRate = 0.09;
inline constexpr double kNetShareOfBasic = 1 - kRetirementDeductionRate;
// The military subsistence allowance ("بدل إعاشة") is part of every military net salary.
inline constexpr double kMilitarySubsistenceAllowance = 500;

// From step 6 on a teacher's basic salary is FirstSalary + step × Increment plus this offset of the level
// (RankCode 71 to 76); 0 for any other code.
int TeacherLevelOffset(RankCode rankCode);

// The ladder of one rank, step 1 first; empty when StepCount is 0.
//   parameters: the rank's parameters as looked up when the rank is selected (no step selected yet), so
//               that the captain's increment is still 430 here: the ladder switches to 230 at step 8 itself.
//   scaleCode:  ScaleCode of the selected scale (Combo1's item data).
//   rankCode:   ComposeRankCode of the selected scale and rank.
//   sectorCode: code of the selected sector (Combo3's item data).
std::vector<StepRow> BuildStepLadder(const RankParameters& parameters, int scaleCode, RankCode rankCode,
                                     int sectorCode);

// The text of the visible net column (List3(2)) for a row: "0.00" of Net, or of Net plus the cost-of-living
// allowance Basic × costOfLivingRate while the switch is on.
std::string ShownNet(const StepRow& row, bool costOfLivingOn, double costOfLivingRate);

// The hidden selection list's entry (List1): step "00", basic and net "0.00" (never with the allowance),
// separated by tabs.
std::string LadderEntryText(const StepRow& row);

// The basic-salary texts of the ladder in step order: what the hidden store List2 holds and what the step
// details and the calculators read a step's basic salary from.
std::vector<std::string> LadderBasics(const std::vector<StepRow>& ladder);

// The basic-salary text of the step at index (from 0) of such a list; empty for an index outside it, which
// ParseNumber reads as 0.
std::string LadderBasicText(const std::vector<std::string>& ladderBasics, int index);

}  // namespace zanbarud
