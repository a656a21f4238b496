#include "pay/step_ladder.hpp"

#include <cstddef>
#include <utility>

#include "model/numbers.hpp"

namespace zanbarud {

int TeacherLevelOffset(RankCode rankCode) {
    switch (rankCode) {
        case 71:
            return 85;
        case 72:
            return 40;
        case 73:
            return -5;
        case 74:
            return 15;
        case 75:
            return 40;
        case 76:
            return 75;
        default:
            return 0;
    }
}

std::vector<StepRow> BuildStepLadder(const RankParameters& parameters, int scaleCode, RankCode rankCode,
                                     int sectorCode) {
    std::vector<StepRow> ladder;
    for (int s = 1; s <= parameters.StepCount; ++s) {
        // A captain's yearly increment drops from 430 to 230 from step 8 on.
        const double increment = IncrementAtStep(rankCode, parameters.Increment, s);
        double basic = 0;
        if (s > 5 && scaleCode == kTeachersScaleCode) {
            // The teachers' scale jumps after step 5: the salary is worked out afresh from the first salary
            // with the step itself (not step − 1) as the multiplier, plus the level's offset.
            basic = parameters.FirstSalary + s * increment + TeacherLevelOffset(rankCode);
        } else {
            if (ladder.empty()) {
                basic = parameters.FirstSalary + (s - 1) * increment;
            } else {
                basic = ParseNumber(ladder.back().Basic) + increment;
            }
        }

        StepRow row;
        row.Step = s;
        // The text is the salary from here on: the next step and the net are read back from it.
        row.Basic = FormatNumber(basic);
        row.Net = ParseNumber(row.Basic) * kNetShareOfBasic + parameters.Transport;
        if (sectorCode == kMilitarySectorCode) row.Net += kMilitarySubsistenceAllowance;
        ladder.push_back(std::move(row));
    }
    return ladder;
}

std::string ShownNet(const StepRow& row, bool costOfLivingOn, double costOfLivingRate) {
    if (!costOfLivingOn) return FormatFixed2(row.Net);
    return FormatFixed2(row.Net + ParseNumber(row.Basic) * costOfLivingRate);
}

std::string LadderEntryText(const StepRow& row) {
    return FormatTwoDigits(row.Step) + "\t" + row.Basic + "\t" + FormatFixed2(row.Net);
}

std::vector<std::string> LadderBasics(const std::vector<StepRow>& ladder) {
    std::vector<std::string> basics;
    basics.reserve(ladder.size());
    for (const StepRow& row : ladder) basics.push_back(row.Basic);
    return basics;
}

std::string LadderBasicText(const std::vector<std::string>& ladderBasics, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= ladderBasics.size()) return {};
    return ladderBasics[static_cast<std::size_t>(index)];
}

}  // namespace zanbarud
