/*
 * Words how each calculator figure came about, as Arabic sentences with the input numbers filled
 * in. The functions don't work out the results: the caller hands in the finished figure and
 * ExplainedFigure joins it to the sentence. The rates, divisors and service bands are mostly
 * written into the text, so a change to a calculator's rule needs the same change here.
 */
#include "calculators/calculator_explanations.hpp"

#include "model/catalogue.hpp"
#include "model/numbers.hpp"
#include "pay/step_details.hpp"
#include "pay/step_explanations.hpp"
#include "pay/step_ladder.hpp"

namespace zanbarud {
namespace {

std::string Figure(double value) { return FormatNumber(value); }
// Cell text is parsed and formatted again, so it follows the same number format as the doubles.
std::string Figure(std::string_view shown) { return Figure(ParseNumber(shown)); }

// Says "rounded to the nearest halala", a hundredth of a riyal. It closes the sentence just before
// the figure; the plain totals leave it out.
constexpr std::string_view kRounded = "، مقرب إلى أقرب هللة";

}  // namespace

std::string ExplainMandateAmount(std::string_view what, double dailyRate, double days,
                                 std::string_view figure) {
    return ExplainedFigure({what, ": ", Figure(dailyRate), " في اليوم × ", Figure(days), " يوما"}, figure);
}

std::string ExplainMandateTotal(std::string_view mandate, std::string_view transport,
                                std::string_view figure) {
    return ExplainedFigure({"المجموع: الانتداب ", Figure(mandate), " + النقل ", Figure(transport)}, figure);
}

// Picks the sentence by scale first and, for military scales, by length of service. The basic
// salary named is the one the ladder holds for selectedStep.
std::string ExplainSettlement(int scaleCode, const std::vector<std::string>& ladderBasics, int selectedStep,
                              int years, int months, std::string_view figure) {
    const std::string b = Figure(LadderBasicText(ladderBasics, selectedStep));
    const std::string service = Figure(years) + " سنة و" + Figure(months) + " شهر";
    // These two scales get a fixed sentence saying that no entitlement is computed here, so
    // neither salary nor service is mentioned.
    if (scaleCode == 102 || scaleCode == 103)
        return ExplainedFigure("لا استحقاق محسوب هنا للقضاة وهيئة التحقيق", figure);
    if (IsMilitaryScale(scaleCode)) {
        // Months count as twelfths, and x only chooses the band: 3 years 11 months is about 3.92
        // and takes the first sentence, 4 years exactly the second. The last bound is inclusive,
        // so 10 years exactly still takes the third sentence and 10 years 1 month the fourth.
        const double x = years + months / 12.0;
        if (x < 4) {
            // This band alone refers to the ladder: it speaks of three quarters of a salary for
            // each year, moving through the steps from b onwards, with months in proportion.
            return ExplainedFigure({"استحقاق العسكري لأقل من 4 سنوات (", service,
                                    "): ثلاثة أرباع راتب كل سنة من سلم الدرجات بدءا من الراتب الأساسي ", b,
                                    "، والأشهر بنسبتها", kRounded},
                                   figure);
        }
        if (x < 6) {
            // For example, b = 6000 with 5 years 6 months reads 6000 × 5 + 6000 ÷ 12 × 6, which is
            // 33000.
            return ExplainedFigure({"استحقاق العسكري من 4 إلى أقل من 6 سنوات: الراتب الأساسي ", b, " × ",
                                    Figure(years), " + ", b, " ÷ 12 × ", Figure(months), kRounded},
                                   figure);
        }
        if (x <= 10) {
            // The first five years are worth 10 salaries, so only the years after them are shown.
            // For 8 years 6 months that is 3 years and 6 months at 2 salaries a year: 10 + 6 + 1 =
            // 17 salaries.
            return ExplainedFigure(
                {"استحقاق العسكري حتى 10 سنوات: 10 رواتب للخمس الأولى + راتبان لكل سنة بعدها (",
                 Figure(years - 5), ") ولكل شهر بنسبته (", Figure(months), ")، والراتب الأساسي ", b,
                 kRounded},
                figure);
        }
        // Here the first ten years are worth 20 salaries and later ones 3 each: 12 years 4 months
        // gives 20 + 6 + 1 = 27 salaries.
        return ExplainedFigure(
            {"استحقاق العسكري لأكثر من 10 سنوات: 20 راتبا للعشر الأولى + 3 رواتب لكل سنة بعدها (",
             Figure(years - 10), ") ولكل شهر بنسبته (", Figure(months), ")، والراتب الأساسي ", b, kRounded},
            figure);
    }
    // Only whole years decide the rate, and it covers every month of service: 9 years 11 months
    // reads 10% for each of 119 months, 10 years reads 11% for each of 120.
    const std::string rate = years < 10 ? "10%" : "11%";
    return ExplainedFigure({"الاستحقاق: ", rate, " من الراتب الأساسي ", b, " عن كل شهر من ",
                            Figure(years * 12.0 + months), " شهرا (", service, ")", kRounded},
                           figure);
}

std::string ExplainPension(int scaleCode, double basic, int years, int monthsUsed, std::string_view figure) {
    const std::string service = Figure(years) + " سنة و" + Figure(monthsUsed) + " شهر";
    // Military pensions are worded as a 35th of the basic salary for each year, the others as a
    // 480th for each month. With a basic salary of 10000 and 25 years, the second form reads 10000
    // × 300 ÷ 480, which is 6250.
    if (IsMilitaryScale(scaleCode)) {
        return ExplainedFigure({"الراتب التقاعدي العسكري: الراتب الأساسي ", Figure(basic),
                                " ÷ 35 عن كل سنة من ", service, kRounded},
                               figure);
    }
    return ExplainedFigure({"الراتب التقاعدي: الراتب الأساسي ", Figure(basic), " × ",
                            Figure(years * 12.0 + monthsUsed), " شهرا (", service, ") ÷ 480", kRounded},
                           figure);
}

std::string ExplainLeaveCompensation(double basic, double days, std::string_view figure) {
    return ExplainedFigure(
        {"تعويض الإجازات: الراتب الأساسي ", Figure(basic), " ÷ 30 × ", Figure(days), " يوما", kRounded},
        figure);
}

std::string ExplainFixedGratuityAward(double basic, std::string_view figure) {
    return ExplainedFigure({"المكافأة: ثلاثة رواتب أساسية 3 × ", Figure(basic), kRounded}, figure);
}

std::string ExplainFixedGratuityTotal(double basic, std::string_view compensation, std::string_view figure) {
    // The award is spelled out again as three basic salaries; only the leave compensation is taken
    // from its cell's text.
    return ExplainedFigure(
        {"المجموع: 3 × الراتب الأساسي ", Figure(basic), " + تعويض الإجازات ", Figure(compensation)}, figure);
}

std::string ExplainWorkerGratuity(const WorkerGratuityInputs& in, std::string_view compensation,
                                  std::string_view figure) {
    std::string rule =
        "صافي المستحق: مكافأة نصف راتب عن كل سنة من الخمس الأولى وراتب عن كل سنة بعدها، من الراتب "
        "الأساسي " +
        Figure(in.Basic) + " و" + Figure(in.Years) + " سنة";
    // The wording for a worker who resigned says that months don't count, so in.Months appears
    // only in the other branch. It gives nothing for a single year, a third of the award up to 5
    // years and two thirds up to 10.
    if (in.Resigned) {
        rule += "، وللمستقيل ثلثها حتى 5 سنوات وثلثاها حتى 10 ولا شيء لسنة واحدة، بلا أشهر";
    } else {
        rule += " و" + Figure(in.Months) + " شهر";
    }
    return ExplainedFigure({rule, "، + تعويض الإجازات ", Figure(compensation)}, figure);
}

std::string ExplainTeacherGratuity(double years, std::string_view figure) {
    // The amount per year is looked up for the total service and applied to all of it, not band by
    // band.
    return ExplainedFigure({"مكافأة المعلم: ", Figure(years), " سنة × ",
                            Figure(TeacherGratuityPerYear(years)), " عن كل سنة لهذه الفئة من سنوات الخدمة"},
                           figure);
}

std::string ExplainOvertimeHours(std::string_view what, double hours, double basic, std::string_view figure) {
    // The divisor comes from the shared constant, so the sentence follows it. With 155 hours a
    // month, 31 hours at a basic salary of 5000 come to 1000.
    return ExplainedFigure({what, ": ", Figure(hours), " ساعة × الراتب الأساسي ", Figure(basic), " ÷ ",
                            Figure(kWorkingHoursPerMonth), kRounded},
                           figure);
}

std::string ExplainOvertimeTransport(double days, double transport, std::string_view figure) {
    return ExplainedFigure(
        {"بدل النقل: ", Figure(days), " يوما × بدل النقل ", Figure(transport), " ÷ 30", kRounded}, figure);
}

std::string ExplainOvertimeTotal(std::string_view pay, std::string_view transportPay,
                                 std::string_view figure) {
    return ExplainedFigure({"الإجمالي: أجر الساعات ", Figure(pay), " + بدل النقل ", Figure(transportPay)},
                           figure);
}

std::string ExplainPercentOf(std::string_view of, double base, double percent, std::string_view figure) {
    // No rounding phrase here, in keeping with PercentAmountText, which formats its product
    // unrounded.
    return ExplainedFigure({Figure(percent), "% من ", of, " ", Figure(base)}, figure);
}

std::string ExplainPercentageNet(const PercentageInputs& in, const PercentageCalculator& amounts,
                                 std::string_view figure) {
    // The percentage amounts come from amounts and the fixed ones from in, so both must belong to
    // the same calculation or the sentence won't add up.
    return ExplainedFigure(
        {"الصافي: الراتب الأساسي ", Figure(in.Basic), " + غلاء المعيشة ", Figure(in.CostOfLiving),
         " + الإضافات ", Figure(amounts.FirstSalaryAddition), " و", Figure(amounts.BasicAddition), " و",
         Figure(in.FixedAddition), " − الحسميات ", Figure(amounts.FirstSalaryDeduction), " و",
         Figure(amounts.BasicDeduction), " و", Figure(in.FixedDeduction), kRounded},
        figure);
}

std::string ExplainAbsenceDeduction(double basic, double transport, double days, std::string_view figure) {
    // Words the same formula as AbsenceDeductionText; the two have to change together.
    return ExplainedFigure({"حسم الغياب: (الراتب الأساسي ", Figure(basic), " + بدل النقل ", Figure(transport),
                            ") ÷ 30 × ", Figure(days), " يوما", kRounded},
                           figure);
}

std::string ExplainAdditionResult(std::string_view firstSalaryAmount, std::string_view basicAmount,
                                  std::string_view fixedAmount, bool deductFixed,
                                  std::string_view netWithCostOfLiving, std::string_view absenceDeduction,
                                  std::string_view figure) {
    // deductFixed turns only the sign before the fixed amount, as FixedAmountMode does in the
    // calculation.
    return ExplainedFigure({"الناتج: الصافي مع غلاء المعيشة ", Figure(netWithCostOfLiving),
                            " + نسبة أول المربوط ", Figure(firstSalaryAmount), " + نسبة الأساسي ",
                            Figure(basicAmount), (deductFixed ? " − المبلغ المقطوع " : " + المبلغ المقطوع "),
                            Figure(fixedAmount), " − حسم الغياب ", Figure(absenceDeduction), kRounded},
                           figure);
}

}  // namespace zanbarud
