#include "app/cli_command.hpp"
#include "app/cli_json.hpp"
#include "app/cli_options.hpp"
#include "app/cli_selection.hpp"
#include "model/mandate_rates.hpp"

namespace zanbarud {

// The MandateRates of a scale, rank and step of its ladder; null where the table has no entry (the daily
// wage, the investigation body, the head of the cassation board).
int RunRatesCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream&) {
    static constexpr OptionSpec kOptions[] = {{"scale"}, {"rank"}, {"step"}};
    const ParsedOptions options = ParseOptions(args, kOptions);
    const RankSelection selection = RequireRankSelection(options);
    const int step = RequireStep(options, selection, /*allowNone=*/false);
    const std::optional<MandateRates> rates =
        LookupMandateRates(selection.scale.code, selection.rank.code, step);

    JsonWriter json;
    if (rates) {
        json.BeginObject();
        json.Key("InternalMandateRate").Number(rates->InternalMandateRate);
        json.Key("ExternalMandateRate").Number(rates->ExternalMandateRate);
        json.Key("InternalTransportRate").Number(rates->InternalTransportRate);
        json.Key("ExternalTransportRate").Number(rates->ExternalTransportRate);
        json.EndObject();
    } else {
        json.Null();
    }
    out << json.Text() << '\n';
    return kCliSuccess;
}

}  // namespace zanbarud
