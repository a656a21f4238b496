/*
 * Writes, for the cells of a selected step, an Arabic sentence that states the rule with its
 * numbers and ends in " = " and the cell's own text. The results come from the StepDetails texts
 * and are not worked out a second time, while the rule's wording is chosen here by scale, sector,
 * rank and step. These choices must therefore follow the same cases as ComputeStepDetails and the
 * step ladder, or a sentence would describe a sum that does not give its figure. ExplainedFields
 * ties a field's name to its figure and its explanation, so callers can loop over them.
 */
#include "pay/step_explanations.hpp"

#include <optional>

#include "model/catalogue.hpp"
#include "model/numbers.hpp"
#include "model/rank_parameters.hpp"
#include "pay/step_ladder.hpp"

namespace zanbarud {
namespace {

constexpr std::string_view kParameterTable = "جدول معايير المراتب";

std::string Figure(double value) { return FormatNumber(value); }

// Where a rank's own figures come from: its row of the parameter table, keyed by the composed code.
std::string ParameterRow(RankCode code) {
    return "(" + std::string(kParameterTable) + "، صف الرمز " + std::to_string(code) + ")";
}

// Scales are listed by sector, so the sector is found first; a code that belongs to no sector
// gives an empty name.
std::string ScaleName(int scaleCode) {
    const std::optional<Sector> sector = SectorOfScale(scaleCode);
    if (!sector) return {};
    for (const Scale& scale : ListScales(sector->code)) {
        if (scale.code == scaleCode) return std::string(scale.name);
    }
    return {};
}

// The basic salary of step s (1-based) as the ladder builds it: the first salary, then one increment a
// step; a teacher's salary from step 6 on is worked out afresh with the step itself as the multiplier.
std::string BasicSalarySentence(int scaleCode, RankCode code, const RankParameters& listed, int s) {
    const std::string row = ParameterRow(code);
    // No salary is written into this sentence, because ExplainedFigure appends it as the result.
    if (s == 1) return "الراتب الأساسي للدرجة 1 هو أول مربوط المرتبة " + row;
    std::string sentence = "الراتب الأساسي للدرجة " + std::to_string(s) + ": أول مربوط المرتبة " +
                           Figure(listed.FirstSalary) + " " + row;
    // From step 6 the multiplier is s and not s - 1: step 6 takes six increments plus the level
    // offset, while step 5 goes through the runs below and takes four.
    if (s > 5 && scaleCode == kTeachersScaleCode) {
        return sentence + " + " + std::to_string(s) + " × العلاوة " + Figure(listed.Increment) +
               " + فرق المستوى " + Figure(TeacherLevelOffset(code)) +
               " (جدول فروق مستويات المعلمين بعد الدرجة 5، صف الرمز " + std::to_string(code) + ")";
    }
    // Runs of equal increments: the captain's changes at step 8, so his later steps take two runs.
    int runIncrement = IncrementAtStep(code, listed.Increment, 2);
    // The first run starts empty and takes its increment from step 2, as step 1 is the first
    // salary itself and adds none.
    int runLength = 0;
    auto closeRun = [&] {
        sentence += " + " + std::to_string(runLength) + " × العلاوة " + Figure(runIncrement);
    };
    // For the captain at step 10, steps 2 to 7 form a run of 6 and steps 8 to 10 a run of 3 at the
    // lower increment. A rank with one increment gets a single run of s - 1.
    for (int step = 2; step <= s; ++step) {
        const int increment = IncrementAtStep(code, listed.Increment, step);
        if (increment != runIncrement) {
            closeRun();
            runIncrement = increment;
            runLength = 0;
        }
        // Counted after the check, so the step that brings a new increment belongs to the new run.
        ++runLength;
    }
    // The loop closes a run only when the increment changes, so the last one is still open here.
    closeRun();
    if (code == kCaptainRankCode && s >= 8) sentence += " (علاوة النقيب تنخفض إلى 230 من الدرجة 8)";
    return sentence;
}

// Tests the cases in the order ComputeStepDetails fills the cell: military, health, then the plain
// hour value.
std::string HourValueSentence(int scaleCode, int rankListPosition, const std::vector<std::string>& ladder,
                              double basic) {
    if (IsMilitaryScale(scaleCode)) {
        return "بدل الإعاشة الثابت لسلمي الضباط والأفراد";
    }
    // The position counts from 0 and the level from 1, so position 2 is named level 3. The salary
    // quoted is that of step 1, whatever step is selected.
    if (const std::optional<double> factor = HealthAllowanceFactor(scaleCode, rankListPosition)) {
        return "بدل الساعات: الراتب الأساسي للدرجة 1 من المستوى " +
               Figure(ParseNumber(LadderBasicText(ladder, 0))) + " × " + Figure(*factor) +
               " (جدول نسب بدل الساعات، صف سلم " + ScaleName(scaleCode) + "، المستوى " +
               std::to_string(rankListPosition + 1) + ")";
    }
    // Reached by a health scale whose level has no percentage; ComputeStepDetails multiplies by 0
    // in that case.
    if (IsHealthScale(scaleCode)) return "لا نسبة لبدل الساعات لهذا المستوى في جدول نسب بدل الساعات";
    return "قيمة الساعة: الراتب الأساسي " + Figure(basic) + " ÷ " + Figure(kWorkingHoursPerMonth) +
           " ساعة عمل في الشهر، مقربة إلى أقرب هللة";
}

// The additions depend on the sector code, as in ComputeStepDetails, whereas the hour cell depends
// on the scale code. The amounts are read back from the cells, so the terms match what is shown.
std::string NetSalarySentence(int sectorCode, const StepDetails& details, double basic) {
    std::string sentence = "الصافي: الراتب الأساسي " + Figure(basic) + " × " + Figure(kNetShareOfBasic) +
                           " (بعد حسم التقاعد " + PercentText(kRetirementDeductionRate) + ") + بدل النقل " +
                           Figure(ParseNumber(details.TransportAllowance));
    if (sectorCode == kMilitarySectorCode)
        sentence += " + بدل الإعاشة " + Figure(kMilitarySubsistenceAllowance);
    if (sectorCode == kHealthSectorCode)
        sentence += " + بدل الساعات " + Figure(ParseNumber(details.HourValue));
    return sentence;
}

}  // namespace

// Takes a fraction: 0.15 gives "15%".
std::string PercentText(double fraction) { return FormatNumber(fraction * 100) + "%"; }

// An empty figure gives an empty explanation, so a rank without an internal mandate allowance gets
// no sentence ending in a bare equals sign. The rule is taken by value, so a temporary can be
// extended in place.
std::string ExplainedFigure(std::string rule, std::string_view figure) {
    if (figure.empty()) return {};
    // Onto the rule itself: "rule + ..." copied it into a new text and the figure into a third.
    rule.reserve(rule.size() + 3 + figure.size());
    rule += " = ";
    rule += figure;
    return rule;
}

// Adds up the lengths first so that the text is reserved once. The pieces are views, and
// temporaries such as PercentText(...) in the caller's braces live until the full call expression
// ends, which is long enough because the result owns its copy.
std::string ExplainedFigure(std::initializer_list<std::string_view> rule, std::string_view figure) {
    if (figure.empty()) return {};
    std::size_t length = 3 + figure.size();
    for (const std::string_view piece : rule) length += piece.size();
    std::string text;
    text.reserve(length);
    for (const std::string_view piece : rule) text += piece;
    text += " = ";
    text += figure;
    return text;
}

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The member pointers must be paired correctly by hand: the compiler would accept a figure beside
// another field's explanation.
const std::vector<ExplainedField>& ExplainedFields() {
    static const std::vector<ExplainedField> fields = {
        {"BasicSalary", &StepDetails::BasicSalary, &StepExplanations::BasicSalary},
        {"HourValue", &StepDetails::HourValue, &StepExplanations::HourValue},
        {"TransportAllowance", &StepDetails::TransportAllowance, &StepExplanations::TransportAllowance},
        {"AnnualIncrement", &StepDetails::AnnualIncrement, &StepExplanations::AnnualIncrement},
        {"InternalMandateAllowance", &StepDetails::InternalMandateAllowance,
         &StepExplanations::InternalMandateAllowance},
        {"RetirementDeduction", &StepDetails::RetirementDeduction, &StepExplanations::RetirementDeduction},
        {"NetSalary", &StepDetails::NetSalary, &StepExplanations::NetSalary},
        {"CostOfLivingAmount", &StepDetails::CostOfLivingAmount, &StepExplanations::CostOfLivingAmount},
        {"NetWithCostOfLiving", &StepDetails::NetWithCostOfLiving, &StepExplanations::NetWithCostOfLiving},
    };
    return fields;
}

StepExplanations ExplainSelectedStep(int sectorCode, int scaleCode, int rankListPosition, int rankOwnCode,
                                     const std::vector<std::string>& ladderBasics, int k,
                                     double costOfLivingRate) {
    return ExplainSelectedStep(ComputeSelectedStep(sectorCode, scaleCode, rankListPosition, rankOwnCode,
                                                   ladderBasics, k, costOfLivingRate),
                               sectorCode, scaleCode, rankListPosition, rankOwnCode, ladderBasics, k,
                               costOfLivingRate);
}

// Explains a step that is already worked out. The other arguments must be those that selected was
// computed with, since the rules are worded from them and the results from selected.
StepExplanations ExplainSelectedStep(const SelectedStep& selected, int sectorCode, int scaleCode,
                                     int rankListPosition, int rankOwnCode,
                                     const std::vector<std::string>& ladderBasics, int k,
                                     double costOfLivingRate) {
    const StepDetails& d = selected.Details;
    StepExplanations e;
    // The details still hold texts worked out from empty parameters here, but there is no table
    // row to cite, so the explanations stay empty.
    if (!selected.Parameters) return e;
    const RankCode code = ComposeRankCode(scaleCode, rankOwnCode);
    // Looked up with step 0 instead of taking selected.Parameters, which belong to step k + 1: the
    // captain's sentences need the listed increment even when the selected step uses the reduced
    // one.
    const RankParameters listed = LookupRankParameters(code, 0).value_or(RankParameters{});
    const int step = k + 1;
    const double basic = ParseNumber(d.BasicSalary);
    const std::string row = ParameterRow(code);
    const std::string rate = PercentText(costOfLivingRate);

    e.BasicSalary = ExplainedFigure(BasicSalarySentence(scaleCode, code, listed, step), d.BasicSalary);
    e.HourValue =
        ExplainedFigure(HourValueSentence(scaleCode, rankListPosition, ladderBasics, basic), d.HourValue);
    e.TransportAllowance = ExplainedFigure({"بدل النقل الشهري للمرتبة ", row}, d.TransportAllowance);
    std::string increment = "العلاوة السنوية للمرتبة " + row;
    // Here the listed increment is named as the one replaced, and the figure after the equals sign
    // is the one in force for the step.
    if (code == kCaptainRankCode && step >= 8) {
        increment = "علاوة النقيب من الدرجة 8 بدل " + Figure(listed.Increment) + " " + row;
    }
    e.AnnualIncrement = ExplainedFigure(increment, d.AnnualIncrement);
    e.InternalMandateAllowance =
        ExplainedFigure({"بدل الانتداب الداخلي اليومي للمرتبة ", row}, d.InternalMandateAllowance);
    e.RetirementDeduction = ExplainedFigure({"حسم التقاعد: ", PercentText(kRetirementDeductionRate),
                                             " من الراتب الأساسي ", Figure(basic), "، مقرب إلى أقرب هللة"},
                                            d.RetirementDeduction);
    // The net is not rounded in ComputeStepDetails, so this sentence mentions no rounding of the
    // result.
    e.NetSalary = ExplainedFigure(NetSalarySentence(sectorCode, d, basic), d.NetSalary);
    e.CostOfLivingAmount = ExplainedFigure(
        {"بدل غلاء المعيشة: ", rate, " من الراتب الأساسي ", Figure(basic), "، مقرب إلى أقرب هللة"},
        d.CostOfLivingAmount);
    // Starts from the net's text because ComputeStepDetails adds the allowance to the number read
    // from it. With a basic salary of 4000 and a rate of 0.10, the net rises by 400.
    e.NetWithCostOfLiving = ExplainedFigure({"الصافي مع غلاء المعيشة: الصافي ", d.NetSalary, " + ", rate,
                                             " من الراتب الأساسي ", Figure(basic), "، مقرب إلى أقرب هللة"},
                                            d.NetWithCostOfLiving);
    return e;
}

}  // namespace zanbarud
