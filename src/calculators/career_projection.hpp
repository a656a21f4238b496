#pragma once

#include <string>
#include <vector>

namespace zanbarud {

// A promotion planned for the end of a year of the projection, to another rank of the same scale.
struct CareerPromotion {
    int Year = 0;         // 1 … the projection's years
    int RankOwnCode = 0;  // the rank's own code within the scale
};

struct CareerRequest {
    int ScaleCode = 0;
    int RankOwnCode = 0;
    int Step = 1;  // 1-based step of the rank at year 0
    int Years = 0;
    int ServiceYearsAtStart = 0;
    std::vector<CareerPromotion> Promotions;
    double CostOfLivingRate = 0.15;
};

inline constexpr int kCareerMaxYears = 40;

// What makes a request impossible to project, checked in this order.
enum class CareerProblem {
    None,
    UnknownScale,             // a scale outside the five sectors
    RankNotInScale,           // the starting rank, or a promoted-to rank, is not one of the scale's
    StepNotInRank,            // the starting step is not a step of the starting rank
    YearsOutOfRange,          // Years outside 1 … 40
    ServiceOutOfRange,        // negative service at the start
    PromotionYearOutOfRange,  // a promotion's year outside 1 … Years
    TwoPromotionsInOneYear,
};
CareerProblem CheckCareerRequest(const CareerRequest& request);

// One year of the projection, each figure as the step details show it for that rank, step and rate.
struct CareerRow {
    int Year = 0;
    int RankOwnCode = 0;
    std::string RankName;  // as the rank list shows it
    int Step = 0;          // 1-based
    std::string BasicSalary;
    std::string NetSalary;
    std::string NetWithCostOfLiving;
};

struct CareerProjection {
    std::vector<CareerRow> Rows;  // year 0 … Years
    int ServiceYears = 0;         // the service at the start plus the years projected
    // The pension panel's figure for the last row with the service years (capped at the panel's last years
    // entry) and no months; empty while the service is below the panel's first years entry.
    std::string RetirementPension;
};

// Year 0 is the starting rank and step. Each later year first moves one step up (none at the rank's last
// step); a promotion planned for that year then moves to its rank, onto the first step whose basic salary
// is not below the one just reached (the last step if none is), as the teachers' level improvement does.
// The request must pass CheckCareerRequest.
CareerProjection ProjectCareer(const CareerRequest& request);

}  // namespace zanbarud
