#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zanbarud {

struct PensionResult {
    double Pension = 0;       // already rounded to the cent
    std::string PensionText;  // the caption of Label7, "الراتب التقاعدي"
    std::string WarningText;  // the caption of Label11: empty, or the teachers' warning
    // The last years entry carries no months: the window then selects months entry "0" and disables
    // Combo10; otherwise it enables Combo10 and keeps its selection. The pension is computed with the
    // months this leaves.
    bool MonthsEnabled = true;
    int MonthsUsed = 0;
};

// Shown when a teacher's chosen years of service differ from the selected step, which in that scale
// counts the years.
inline constexpr std::string_view kTeacherYearsWarning = "سنوات الخدمة تختلف عن الدرجة";

// The years list Combo6, refilled on every sector selection: "18" to "35" with "18" selected for the
// military sector, "20" to "40" with "20" selected for any other (the civil list at start-up).
std::vector<std::string> PensionYearEntries(int sectorCode);
// The months list Combo10: "0" to "11", "0" selected at start-up.
std::vector<std::string> PensionMonthEntries();

// The monthly retirement pension.
//   scaleCode:      the selected scale (Combo1's item data): 100 and 101 earn a thirty-fifth of the basic
//                   salary a year, every other scale a fortieth; 7 (teachers) also checks the years
//   basicSalary:    ParseNumber of the selected step's ladder text (List2), 0 with no step
//   stepNumber:     the selected step index + 1, 0 with no step
//   years, months:  ParseNumber of the selected entries of Combo6 and Combo10
//   lastYearsEntry: whether the selected entry of Combo6 is its last one (40, or 35 for the military)
// Runs on a click of Combo6 or Combo10 and from the step selection after the settlement. The window clears
// Label11 and Label7, applies MonthsEnabled to Combo10, then writes the two texts.
PensionResult ComputePension(int scaleCode, double basicSalary, int stepNumber, int years, int months,
                             bool lastYearsEntry);

}  // namespace zanbarud
