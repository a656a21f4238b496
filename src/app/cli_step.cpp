/*
 * Prints the pay figures of one step, or of a whole ladder, as JSON. RunStepCommand reads the
 * options, resolves the rank and builds the ladder's basic salaries once, then WriteStep computes
 * and writes each step from them. The text gathers in one JsonWriter and reaches the output stream
 * only at the end, so a CliError on the way leaves no half-written document behind.
 */
#include <optional>
#include <string>
#include <vector>

#include "app/cli_command.hpp"
#include "app/cli_cost_of_living.hpp"
#include "app/cli_json.hpp"
#include "app/cli_options.hpp"
#include "app/cli_selection.hpp"
#include "model/mandate_rates.hpp"
#include "model/numbers.hpp"
#include "pay/step_details.hpp"
#include "pay/step_explanations.hpp"
#include "pay/step_ladder.hpp"

namespace zanbarud {
namespace {

// A rate cell's text: empty where the table has no entry, as the window leaves the cell.
std::string RateText(const std::optional<MandateRates>& rates, double MandateRates::*field) {
    // The pointer to member lets one function serve all four rate cells.
    return rates ? FormatNumber((*rates).*field) : std::string();
}

// One step as the details panel and the mandate cells show it once that step is selected.
void WriteStep(JsonWriter& json, const RankSelection& selection, const std::vector<std::string>& basics,
               int step, double rate, bool explain) {
    // Steps count from 1 on the command line but from 0 in the ladder, so step 1 is passed as 0.
    const SelectedStep selected =
        ComputeSelectedStep(selection.sector.code, selection.scale.code, selection.rankListPosition,
                            selection.rank.code, basics, step - 1, rate);
    if (!selected.Parameters)
        throw CliError("rank code " + std::to_string(selection.rankCode) + " has no pay parameters");
    const StepDetails& details = selected.Details;
    const std::optional<MandateRates>& rates = selected.Rates;

    json.BeginObject();
    json.Key("StepNumber").String(details.StepNumber);
    json.Key("BasicSalary").String(details.BasicSalary);
    json.Key("HourValue").String(details.HourValue);
    json.Key("TransportAllowance").String(details.TransportAllowance);
    json.Key("AnnualIncrement").String(details.AnnualIncrement);
    json.Key("InternalMandateAllowance").String(details.InternalMandateAllowance);
    json.Key("RetirementDeduction").String(details.RetirementDeduction);
    json.Key("NetSalary").String(details.NetSalary);
    json.Key("CostOfLivingAmount").String(details.CostOfLivingAmount);
    json.Key("NetWithCostOfLiving").String(details.NetWithCostOfLiving);
    json.Key("InternalMandateRate").String(RateText(rates, &MandateRates::InternalMandateRate));
    json.Key("ExternalMandateRate").String(RateText(rates, &MandateRates::ExternalMandateRate));
    json.Key("InternalTransportRate").String(RateText(rates, &MandateRates::InternalTransportRate));
    json.Key("ExternalTransportRate").String(RateText(rates, &MandateRates::ExternalTransportRate));
    if (explain) {
        // Takes the same arguments as ComputeSelectedStep above; if the two calls drift apart, the
        // sentences no longer describe the figures just written.
        const StepExplanations explanations =
            ExplainSelectedStep(selection.sector.code, selection.scale.code, selection.rankListPosition,
                                selection.rank.code, basics, step - 1, rate);
        json.Key("Explanations").BeginObject();
        for (const ExplainedField& field : ExplainedFields()) {
            const std::string& sentence = explanations.*field.Explanation;
            // A field without a sentence gets no key at all, so whoever reads Explanations must
            // allow for missing keys.
            if (!sentence.empty()) json.Key(field.Name).String(sentence);
        }
        json.EndObject();
    }
    json.EndObject();
}

}  // namespace

// The StepDetails and MandateRates of one step of a rank's ladder, or (--step all) of every step in order;
// --explain adds how each figure was made.
int RunStepCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream&) {
    static constexpr OptionSpec kOptions[] = {{"scale"}, {"rank"}, {"step"}, {"rate"}, {"explain", false}};
    const ParsedOptions options = ParseOptions(args, kOptions);
    const RankSelection selection = RequireRankSelection(options);
    const std::optional<std::string> stepText = options.Value("step");
    // An absent --step compares unequal to "all", so it goes on to RequireStep, which reports it
    // as required.
    const bool allSteps = stepText == "all";
    // Text that is neither "all" nor a whole number stops here, where the message can offer both
    // choices. Whether the number lies within the ladder is left to RequireStep.
    if (stepText && !allSteps && !ParseWholeNumber(*stepText))
        throw CliError("--step needs a step number or all, not '" + *stepText + "'");
    // The 0 is only a filler for --step all, where the loop below supplies the step numbers.
    const int step = allSteps ? 0 : RequireStep(options, selection, /*allowNone=*/false);
    const double rate = RequireCostOfLivingRate(options);
    const bool explain = options.Has("explain");

    // The ladder is built as the rank selection builds it, with no step selected yet.
    const std::vector<std::string> basics = LadderBasics(BuildStepLadder(
        selection.parameters, selection.scale.code, selection.rankCode, selection.sector.code));

    JsonWriter json;
    if (allSteps) {
        // With --step all the output is an array even if the ladder has a single step; a numbered
        // step gives a bare object.
        json.BeginArray();
        for (int s = 1; s <= selection.parameters.StepCount; ++s)
            WriteStep(json, selection, basics, s, rate, explain);
        json.EndArray();
    } else {
        WriteStep(json, selection, basics, step, rate, explain);
    }
    out << json.Text() << '\n';
    return kCliSuccess;
}

}  // namespace zanbarud
