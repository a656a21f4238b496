#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zanbarud {

// Overtime pay (Frame8): hours worked outside official hours on working days and on holidays, at the
// hourly rate basic / 155, plus a thirtieth of the monthly transport allowance for every day counted.
//
// Cells: working days d1 = the entry chosen in Combo8(0), holidays d2 = Combo8(1); hours per day
// Text2(0) and Text2(2); total hours t1 = Text2(1) and t2 = Text2(3) (editable by hand too); basic =
// Label2(1), transport = Label2(3). Every figure is read with ParseNumber.
//
// Change of Text2(index), in this order:
//   1. index 0: write CappedOvertimeHoursText(Text2(0)) into Text2(0) (a changed text re-enters the
//      handler with "7"), then Text2(1) = OvertimeRowTotalText(d1, Text2(0)).
//   2. index 2: the same for Text2(2) and Text2(3) with d2.
//   3. any index: ComputeOvertime from the current cells, copied into the five result labels.
//   Writing Text2(1) or Text2(3) raises their own change, which runs only step 3.
// Click of either Combo8 list, working days first:
//   Text2(0) = OvertimeHoursAfterDaysChoice(d1, Text2(0)), Text2(2) = the same with d2 and Text2(2);
//   then run the Text2 change handler for index 0 and then for index 2.
// The step selection runs the change handler with index 1, which recomputes the pay for the new step
// and leaves the hour fields as they are.
struct OvertimeInputs {
    double WorkingDaysHours = 0;  // t1, Text2(1)
    double HolidaysHours = 0;     // t2, Text2(3)
    double WorkingDays = 0;       // d1, Combo8(0)
    double Holidays = 0;          // d2, Combo8(1)
    double Basic = 0;             // Label2(1)
    double Transport = 0;         // Label2(3)
};
struct OvertimePay {
    std::string WorkingDaysPay;  // Label34
    std::string HolidaysPay;     // Label35
    std::string TotalPay;        // Label3(19): from the hours of both rows, not the sum of the two labels
    std::string TransportPay;    // Label3(21)
    std::string Total;           // Label3(16): Label3(19) + Label3(21), as their cells read
};
OvertimePay ComputeOvertime(const OvertimeInputs& in);

inline constexpr double kOvertimeMaxHoursPerDay = 7;

// The text an hours-per-day field must hold: "7" when more than seven hours were typed, otherwise the
// text as typed.
std::string CappedOvertimeHoursText(std::string_view typed);

// A row's total hours, Text2(1) or Text2(3): days times hours per day.
std::string OvertimeRowTotalText(double days, double hoursPerDay);

// The hours-per-day text after a day count was chosen: "0" without days, "1" where days were chosen but
// the field reads 0 (or is empty), otherwise the field's text unchanged.
std::string OvertimeHoursAfterDaysChoice(double days, std::string_view hoursText);

// The line Command3 puts on the clipboard: the rank name (the selected entry of Combo2), Label2(1),
// Label2(3), Label3(19), Label3(21) and Label3(16), each as displayed, joined by tabs, no line end.
std::string OvertimeCopyLine(std::string_view rankName, std::string_view basic, std::string_view transport,
                             std::string_view totalPay, std::string_view transportPay,
                             std::string_view total);

// Combo8(0): "0" to "90"; Combo8(1): "0" to "21".
std::vector<std::string> OvertimeWorkingDayEntries();
std::vector<std::string> OvertimeHolidayEntries();

}  // namespace zanbarud
