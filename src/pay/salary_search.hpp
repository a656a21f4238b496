#pragma once

#include <string>
#include <vector>

namespace zanbarud {

// One step of one rank whose basic salary answers a search, with what it takes to select it again.
struct SalaryMatch {
    int SectorCode = 0;
    int ScaleCode = 0;
    std::string ScaleName;
    int RankOwnCode = 0;
    int RankListPosition = 0;  // from 0, as in the rank list
    std::string RankName;
    int Step = 0;             // 1 for the first step
    std::string BasicSalary;  // the ladder's text
};

// Every step of every rank of the five sectors' scales (not the miscellaneous cadres) whose basic salary B
// has |B − amount| ≤ tolerance, in the catalogue's order of sectors, scales, ranks and steps. The ladders
// are the rank selection's own, so the captain and the teachers' levels are found at their real steps.
std::vector<SalaryMatch> FindStepsByBasicSalary(double amount, double tolerance);

}  // namespace zanbarud
