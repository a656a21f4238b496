#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calculators/gratuity_calculator.hpp"
#include "calculators/overtime_calculator.hpp"
#include "calculators/percentages_calculator.hpp"

namespace zanbarud {

// How each calculator's figures were made, one Arabic sentence per result cell naming the rule and the
// panel's own inputs with their figures, ended with " = " and the figure exactly as its cell shows it
// (empty for an empty cell). The panels show them as the cells' tooltips.

// Mandate: a daily rate times the days; each total adds the two amounts as their cells show them.
std::string ExplainMandateAmount(std::string_view what, double dailyRate, double days,
                                 std::string_view figure);
std::string ExplainMandateTotal(std::string_view mandate, std::string_view transport,
                                std::string_view figure);

// Entitlement settlement of the selected step for years and months of service.
std::string ExplainSettlement(int scaleCode, const std::vector<std::string>& ladderBasics, int selectedStep,
                              int years, int months, std::string_view figure);

// Retirement pension with the months the panel used.
std::string ExplainPension(int scaleCode, double basic, int years, int monthsUsed, std::string_view figure);

// Leave compensation: a thirtieth of the basic salary a day.
std::string ExplainLeaveCompensation(double basic, double days, std::string_view figure);

// End-of-service gratuity, each of the three sub-panels.
std::string ExplainFixedGratuityAward(double basic, std::string_view figure);
std::string ExplainFixedGratuityTotal(double basic, std::string_view compensation, std::string_view figure);
std::string ExplainWorkerGratuity(const WorkerGratuityInputs& in, std::string_view compensation,
                                  std::string_view figure);
std::string ExplainTeacherGratuity(double years, std::string_view figure);

// Overtime: hours at the hourly rate basic ÷ 155; the transport for the days at a thirtieth a day.
std::string ExplainOvertimeHours(std::string_view what, double hours, double basic, std::string_view figure);
std::string ExplainOvertimeTransport(double days, double transport, std::string_view figure);
std::string ExplainOvertimeTotal(std::string_view pay, std::string_view transportPay,
                                 std::string_view figure);

// A percentage of the first salary or of the basic salary (the percentage and addition panels).
std::string ExplainPercentOf(std::string_view of, double base, double percent, std::string_view figure);
std::string ExplainPercentageNet(const PercentageInputs& in, const PercentageCalculator& amounts,
                                 std::string_view figure);

// The single addition or deduction: the absence days' deduction and the result.
std::string ExplainAbsenceDeduction(double basic, double transport, double days, std::string_view figure);
std::string ExplainAdditionResult(std::string_view firstSalaryAmount, std::string_view basicAmount,
                                  std::string_view fixedAmount, bool deductFixed,
                                  std::string_view netWithCostOfLiving, std::string_view absenceDeduction,
                                  std::string_view figure);

inline constexpr std::string_view kFirstSalaryName = "أول مربوط المرتبة";
inline constexpr std::string_view kBasicSalaryName = "الراتب الأساسي";

}  // namespace zanbarud
