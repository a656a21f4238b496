/*
 * Turns the options of one career into a CareerRequest, has it checked and projected, and prints
 * the resulting rows as delimited text or JSON. Scale and rank are resolved first because the step
 * is checked against that selection. The finished request passes through CheckCareerRequest and
 * RefuseProblem before ProjectCareer sees it. Bad input leaves by an exception while the output is
 * still untouched, so a refused command prints no partial table.
 */
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "app/cli_command.hpp"
#include "app/cli_cost_of_living.hpp"
#include "app/cli_json.hpp"
#include "app/cli_options.hpp"
#include "app/cli_selection.hpp"
#include "app/cli_table_format.hpp"
#include "calculators/career_projection.hpp"
#include "model/numbers.hpp"

namespace zanbarud {
namespace {

// "--promote YEAR:RANK", both whole numbers.
CareerPromotion ParsePromotion(const std::string& text) {
    // The split is at the first colon: "3:12" gives year 3 and rank 12. With no colon both halves
    // stay empty and the text is refused below.
    const std::size_t colon = text.find(':');
    const std::optional<long long> year =
        colon == std::string::npos ? std::nullopt : ParseWholeNumber(std::string_view(text).substr(0, colon));
    const std::optional<long long> rank = colon == std::string::npos
                                              ? std::nullopt
                                              : ParseWholeNumber(std::string_view(text).substr(colon + 1));
    // The empty tests come first, since the range tests dereference both values. The range tests
    // in turn must precede the casts, which would otherwise quietly turn a figure too large for
    // int into another year or rank.
    if (!year || !rank || *year < INT_MIN || *year > INT_MAX || *rank < INT_MIN || *rank > INT_MAX)
        throw CliError("--promote needs YEAR:RANK, two whole numbers, not '" + text + "'");
    return {static_cast<int>(*year), static_cast<int>(*rank)};
}

// The one problem the selection checks have not already refused, said with the figures at fault.
void RefuseProblem(CareerProblem problem, const CareerRequest& request) {
    switch (problem) {
        case CareerProblem::None:
            return;
        case CareerProblem::RankNotInScale:
            // The problem value doesn't say which promotion is at fault, so the list is searched
            // again and the first rank missing from the scale is named.
            for (const CareerPromotion& promotion : request.Promotions) {
                bool found = false;
                for (const Rank& rank : ListRanks(request.ScaleCode))
                    found = found || rank.code == promotion.RankOwnCode;
                if (!found) {
                    throw CliError("--promote " + std::to_string(promotion.Year) + ":" +
                                   std::to_string(promotion.RankOwnCode) + ": scale " +
                                   std::to_string(request.ScaleCode) + " has no rank " +
                                   std::to_string(promotion.RankOwnCode) +
                                   " (zanbarud catalogue lists the ranks)");
                }
            }
            // Reached when every promoted-to rank is listed in the scale, so the complaint must be
            // about its pay parameters instead.
            throw CliError("a promoted-to rank of scale " + std::to_string(request.ScaleCode) +
                           " has no pay parameters");
        case CareerProblem::PromotionYearOutOfRange:
            throw CliError("--promote years must be from 1 to " + std::to_string(request.Years) +
                           " (the years projected)");
        case CareerProblem::TwoPromotionsInOneYear:
            throw CliError("--promote: two promotions in one year");
        // These share the general message after the switch; years and service, for instance, were
        // already bounded when their options were read.
        case CareerProblem::UnknownScale:
        case CareerProblem::StepNotInRank:
        case CareerProblem::YearsOutOfRange:
        case CareerProblem::ServiceOutOfRange:
            break;
    }
    throw CliError("the projection cannot be made from these options");
}

}  // namespace

// The career projection, year by year from a rank and step, with the pension the service earns at the end.
int RunCareerCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream&) {
    static constexpr OptionSpec kOptions[] = {
        {"scale"}, {"rank"}, {"step"}, {"years"}, {"service"}, {"promote", true, true}, {"rate"}, {"format"}};
    const ParsedOptions options = ParseOptions(args, kOptions);
    const RankSelection selection = RequireRankSelection(options);
    CareerRequest request;
    request.ScaleCode = selection.scale.code;
    request.RankOwnCode = selection.rank.code;
    request.Step = RequireStep(options, selection, /*allowNone=*/false);
    request.Years = static_cast<int>(options.RequiredNumber("years", 1, kCareerMaxYears));
    // Without --service the career starts with no earlier years.
    request.ServiceYearsAtStart = static_cast<int>(options.OptionalNumber("service", 0, 100).value_or(0));
    // Promotions keep the order of the command line; clashes between them are left to
    // CheckCareerRequest.
    for (const std::string& text : options.Values("promote"))
        request.Promotions.push_back(ParsePromotion(text));
    const TableFormat format = RequireTableFormat(options);
    // Unlike the ladder, this command always needs a rate, because each row shows the net with
    // cost of living. Without --rate it therefore depends on the Hijri calendar, and fails if that
    // can't convert the day.
    request.CostOfLivingRate = RequireCostOfLivingRate(options);
    // Returns only when there is no problem; any other outcome throws.
    RefuseProblem(CheckCareerRequest(request), request);

    const CareerProjection projection = ProjectCareer(request);
    // The delimited form holds the yearly rows alone. Service years and pension belong to the
    // whole career, not to a row, and appear only in the JSON.
    if (format != TableFormat::Json) {
        std::vector<std::vector<std::string>> rows;
        for (const CareerRow& row : projection.Rows) {
            rows.push_back({std::to_string(row.Year), std::to_string(row.RankOwnCode), row.RankName,
                            FormatTwoDigits(row.Step), row.BasicSalary, row.NetSalary,
                            row.NetWithCostOfLiving});
        }
        out << DelimitedRows(rows, format);
        return kCliSuccess;
    }
    JsonWriter json;
    json.BeginObject().Key("Rows").BeginArray();
    for (const CareerRow& row : projection.Rows) {
        json.BeginObject();
        // Figures are written as JSON strings, whole numbers too, so year 1 reads "1".
        json.Key("Year").String(std::to_string(row.Year));
        json.Key("Rank").String(std::to_string(row.RankOwnCode));
        json.Key("RankName").String(row.RankName);
        json.Key("Step").String(FormatTwoDigits(row.Step));
        json.Key("BasicSalary").String(row.BasicSalary);
        json.Key("NetSalary").String(row.NetSalary);
        json.Key("NetWithCostOfLiving").String(row.NetWithCostOfLiving);
        json.EndObject();
    }
    // Rows must be closed here so that the two totals become members of the outer object.
    json.EndArray();
    json.Key("ServiceYears").String(std::to_string(projection.ServiceYears));
    json.Key("RetirementPension").String(projection.RetirementPension);
    json.EndObject();
    out << json.Text() << '\n';
    return kCliSuccess;
}

}  // namespace zanbarud
