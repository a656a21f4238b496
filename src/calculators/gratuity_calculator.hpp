#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/catalogue.hpp"

namespace zanbarud {

// End-of-service gratuity: three sub-panels of Frame7, one visible at a time, each with its own rule.
// Every figure below is the text its cell shows.

inline constexpr int kWorkersScaleCode = 3;

enum class GratuitySubPanel {
    Fixed,    // Picture1: the general sector, except the workers
    Worker,   // Picture2: the workers' scale
    Teacher,  // Picture3: every other case, in practice the teachers
};

// The panel switch's choice. selectedScaleCode is empty while the scale list is empty. The workers'
// scale wins whatever the sector list says.
GratuitySubPanel ChooseGratuitySubPanel(bool generalSectorSelected, std::optional<int> selectedScaleCode);

// ---- Picture1: three basic salaries plus the leave days.
//
// Inputs: basic = ParseNumber(Label2(1)), leaveDays = ParseNumber(Text4).
// Run on every change of Text4; the step selection runs that change handler too.
struct FixedGratuity {
    std::string Award;         // Label27
    std::string Compensation;  // Label28, the leave compensation
    std::string Total;         // Label24
};
FixedGratuity ComputeFixedGratuity(double basic, double leaveDays);

// What the panel switch writes into Label24: the same total without rounding. It stays until the next
// change of Text4 or the next step selection, which write the rounded total again.
std::string FixedGratuityUnroundedTotal(double basic, double leaveDays);

// ---- Picture2: the workers' rule.
//
// Inputs: basic = ParseNumber(Label027), years = ParseNumber(Text05), months = ParseNumber(Text04),
// leaveDays = ParseNumber(Text10), resigned = Check01 ticked.
// Run on a change of Text05, Text04 or Text10, a click of Check01 and a change of Label027's caption
// (the step selection writes the basic salary there; an unchanged salary raises nothing).
// The Text04 change handler first writes CappedWorkerMonthsText(Text04) back into Text04 (a changed text
// re-enters the handler with 11) and then computes.
struct WorkerGratuity {
    std::string Compensation;    // Label43, the leave compensation
    std::string NetEntitlement;  // Label028
};
struct WorkerGratuityInputs {
    double Basic = 0;
    double Years = 0;
    double Months = 0;
    double LeaveDays = 0;
    bool Resigned = true;  // Check01 is ticked at start-up
};
WorkerGratuity ComputeWorkerGratuity(const WorkerGratuityInputs& in);

inline constexpr double kWorkerMaxMonths = 11;

// The text Text04 must hold: "11" when the months typed exceed 11, otherwise the text as typed.
std::string CappedWorkerMonthsText(std::string_view typed);

// ---- Picture3: a fixed amount per year of service, by bands; the step does not matter.
//
// Input: years = ParseNumber of the entry chosen in Combo7. Run on a click of Combo7, and only while the
// teachers' scale (kTeachersScaleCode) is selected: for another scale the click leaves Label8 alone.
struct TeacherGratuity {
    std::string Award;  // Label8
};
// The award a year of a teacher's service earns, by the band the years fall in (up to 15, 20, 25, 30, more).
double TeacherGratuityPerYear(double years);
// Nothing below ten years.
std::optional<TeacherGratuity> ComputeTeacherGratuity(double years);

// Combo7's entries, "10" to "50".
std::vector<std::string> TeacherGratuityYearsEntries();

}  // namespace zanbarud
