#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli_command.hpp"
#include "app/cli_cost_of_living.hpp"
#include "app/cli_json.hpp"
#include "app/cli_options.hpp"
#include "app/cli_selection.hpp"
#include "app/cli_table_format.hpp"
#include "model/numbers.hpp"
#include "pay/step_ladder.hpp"

namespace zanbarud {
namespace {

// The three visible columns of one row: step "00", basic, and the net column's "0.00" text.
struct ShownRow {
    std::string step;
    std::string basic;
    std::string net;
};

}  // namespace

// The step ladder of a rank as its three visible columns show it. Without --with-allowance the net column
// is the plain net; with it, the net plus the cost-of-living allowance at the chosen or default rate, as
// when the ladder's switch is on.
int RunLadderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream&) {
    static constexpr OptionSpec kOptions[] = {
        {"scale"}, {"rank"}, {"rate"}, {"with-allowance", false}, {"format"}};
    const ParsedOptions options = ParseOptions(args, kOptions);
    const RankSelection selection = RequireRankSelection(options);
    const TableFormat format = RequireTableFormat(options);
    const bool withAllowance = options.Has("with-allowance");
    // A bad --rate is refused even when the allowance is not shown; the default rate (and with it the
    // calendar) is only needed when it is.
    double rate = 0;
    if (withAllowance || options.Has("rate")) rate = RequireCostOfLivingRate(options);

    std::vector<ShownRow> rows;
    for (const StepRow& row : BuildStepLadder(selection.parameters, selection.scale.code, selection.rankCode,
                                              selection.sector.code)) {
        rows.push_back({FormatTwoDigits(row.Step), row.Basic, ShownNet(row, withAllowance, rate)});
    }

    std::string text;
    if (format == TableFormat::Json) {
        JsonWriter json;
        json.BeginArray();
        for (const ShownRow& row : rows) {
            json.BeginObject().Key("Step").String(row.step).Key("Basic").String(row.basic);
            json.Key("Net").String(row.net).EndObject();
        }
        json.EndArray();
        text = json.Text() + '\n';
    } else {
        std::vector<std::vector<std::string>> fields;
        for (const ShownRow& row : rows) fields.push_back({row.step, row.basic, row.net});
        text = DelimitedRows(fields, format);
    }
    out << text;
    return kCliSuccess;
}

}  // namespace zanbarud
