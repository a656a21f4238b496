#include "app/cli_command.hpp"
#include "app/cli_json.hpp"
#include "app/cli_options.hpp"
#include "app/cli_selection.hpp"

namespace zanbarud {

// The RankParameters of one rank, as the hidden cells hold them once the step is selected (only the
// captain's increment depends on it). An absent internal mandate is null, a mandate of 0 is 0.
int RunParamsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream&) {
    static constexpr OptionSpec kOptions[] = {{"scale"}, {"rank"}, {"step"}};
    const ParsedOptions options = ParseOptions(args, kOptions);
    const RankSelection selection = RequireRankSelection(options);
    const int step = RequireStep(options, selection, /*allowNone=*/true);
    const std::optional<RankParameters> parameters = LookupRankParameters(selection.rankCode, step);
    if (!parameters)
        throw CliError("rank code " + std::to_string(selection.rankCode) + " has no pay parameters");

    JsonWriter json;
    json.BeginObject().Key("RankCode").Int(selection.rankCode);
    json.Key("StepCount").Int(parameters->StepCount);
    json.Key("FirstSalary").Int(parameters->FirstSalary);
    json.Key("Increment").Int(parameters->Increment);
    json.Key("Transport").Int(parameters->Transport);
    json.Key("InternalMandate");
    if (parameters->InternalMandate) {
        json.Int(*parameters->InternalMandate);
    } else {
        json.Null();
    }
    json.EndObject();
    out << json.Text() << '\n';
    return kCliSuccess;
}

}  // namespace zanbarud
