/*
 * Looks up the ranks and steps whose basic salary matches an amount and prints them as delimited
 * rows or a JSON array. Both amounts and the format are read before the search, so bad input is
 * refused before any output. The two forms carry the same six fields in the same order.
 */
#include <optional>
#include <string>
#include <vector>

#include "app/cli_command.hpp"
#include "app/cli_json.hpp"
#include "app/cli_options.hpp"
#include "app/cli_table_format.hpp"
#include "model/numbers.hpp"
#include "pay/salary_search.hpp"

namespace zanbarud {
namespace {

// An amount in riyals: digits with at most one decimal point, nothing else, not negative.
double RequireAmount(const ParsedOptions& options, std::string_view name, bool required) {
    const std::optional<std::string> text = options.Value(name);
    if (!text) {
        if (required) throw CliError("--" + std::string(name) + " is required");
        // A missing --within therefore means a tolerance of 0, which asks for the exact amount.
        return 0;
    }
    // Each test stops something the others let through: the character set refuses "-5" and "1e3",
    // the digit test refuses a lone ".", and comparing the first and last point refuses "1.2.3".
    // Without a point both searches give npos and agree, so "240" passes, as do "5." and ".5".
    const bool wellFormed = !text->empty() && text->find_first_not_of("0123456789.") == std::string::npos &&
                            text->find_first_of("0123456789") != std::string::npos &&
                            text->find('.') == text->rfind('.');
    if (!wellFormed)
        throw CliError("--" + std::string(name) + " needs an amount that is not negative, not '" + *text +
                       "'");
    return ParseNumber(*text);
}

}  // namespace

// Every rank and step of the five sectors' scales whose basic salary is the amount, or within the tolerance.
int RunFindCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream&) {
    static constexpr OptionSpec kOptions[] = {{"basic"}, {"within"}, {"format"}};
    const ParsedOptions options = ParseOptions(args, kOptions);
    const double amount = RequireAmount(options, "basic", true);
    const double tolerance = RequireAmount(options, "within", false);
    const TableFormat format = RequireTableFormat(options);

    const std::vector<SalaryMatch> matches = FindStepsByBasicSalary(amount, tolerance);
    if (format != TableFormat::Json) {
        std::vector<std::vector<std::string>> rows;
        for (const SalaryMatch& m : matches) {
            rows.push_back({std::to_string(m.ScaleCode), m.ScaleName, std::to_string(m.RankOwnCode),
                            m.RankName, FormatTwoDigits(m.Step), m.BasicSalary});
        }
        out << DelimitedRows(rows, format);
        return kCliSuccess;
    }
    JsonWriter json;
    // The array is the top level of the document, so a search with no match still prints valid
    // JSON, "[]", and the command succeeds.
    json.BeginArray();
    for (const SalaryMatch& m : matches) {
        json.BeginObject();
        json.Key("Scale").String(std::to_string(m.ScaleCode));
        json.Key("ScaleName").String(m.ScaleName);
        json.Key("Rank").String(std::to_string(m.RankOwnCode));
        json.Key("RankName").String(m.RankName);
        json.Key("Step").String(FormatTwoDigits(m.Step));
        json.Key("BasicSalary").String(m.BasicSalary);
        json.EndObject();
    }
    json.EndArray();
    out << json.Text() << '\n';
    return kCliSuccess;
}

}  // namespace zanbarud
