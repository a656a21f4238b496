/*
 * Turns overtime hours and days into pay texts. The hours-per-day text is defaulted or capped
 * first, then multiplied by the days into a row total, and the row totals feed the pay. Nothing is
 * kept between calls; the caller carries each text onward.
 */
#include "calculators/overtime_calculator.hpp"

#include "calculators/cell_text.hpp"
#include "model/numbers.hpp"
#include "pay/step_details.hpp"

namespace zanbarud {

OvertimePay ComputeOvertime(const OvertimeInputs& in) {
    // The hourly rate basic / 155 is never rounded on its own.
    OvertimePay pay;
    pay.WorkingDaysPay = FormatNumber(Round2(in.WorkingDaysHours * in.Basic / kWorkingHoursPerMonth));
    pay.HolidaysPay = FormatNumber(Round2(in.HolidaysHours * in.Basic / kWorkingHoursPerMonth));
    // Rounded once over both rows, so it can differ from the two labels: basic 100 with one hour
    // each shows 0.65 and 0.65, but 1.29 here.
    pay.TotalPay =
        FormatNumber(Round2((in.HolidaysHours + in.WorkingDaysHours) * in.Basic / kWorkingHoursPerMonth));
    pay.TransportPay = FormatNumber(Round2((in.Holidays + in.WorkingDays) * in.Transport / 30));
    pay.Total = FormatNumber(Round2(ReadCellFigure(pay.TransportPay) + ReadCellFigure(pay.TotalPay)));
    return pay;
}

std::string CappedOvertimeHoursText(std::string_view typed) {
    // Exactly 7 stays as typed, so writing the capped text back settles after one re-entry.
    if (ParseNumber(typed) > kOvertimeMaxHoursPerDay) return "7";
    return std::string(typed);
}

std::string OvertimeRowTotalText(double days, double hoursPerDay) { return FormatNumber(days * hoursPerDay); }

std::string OvertimeHoursAfterDaysChoice(double days, std::string_view hoursText) {
    if (days < 1) return "0";
    if (ParseNumber(hoursText) == 0) return "1";
    return std::string(hoursText);
}

std::string OvertimeCopyLine(std::string_view rankName, std::string_view basic, std::string_view transport,
                             std::string_view totalPay, std::string_view transportPay,
                             std::string_view total) {
    std::string line(rankName);
    // The tab precedes each field, so an empty one still holds its column.
    for (const std::string_view field : {basic, transport, totalPay, transportPay, total}) {
        line += '\t';
        line += field;
    }
    return line;
}

std::vector<std::string> OvertimeWorkingDayEntries() { return WholeNumberEntries(0, 90); }
std::vector<std::string> OvertimeHolidayEntries() { return WholeNumberEntries(0, 21); }

}  // namespace zanbarud
