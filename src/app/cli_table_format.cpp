/*
 * Reads the --format choice and joins rows of fields into delimited text. DelimitedRows knows two
 * layouts, commas with CsvField and tabs for everything else, so a caller has to handle Json
 * before getting there.
 */
#include "app/cli_table_format.hpp"

#include <optional>

namespace zanbarud {

TableFormat RequireTableFormat(const ParsedOptions& options) {
    const std::optional<std::string> text = options.Value("format");
    if (!text || *text == "tsv") return TableFormat::Tsv;
    if (*text == "csv") return TableFormat::Csv;
    if (*text == "json") return TableFormat::Json;
    throw CliError("--format must be tsv, csv or json, not '" + *text + "'");
}

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string field = "\"";
    for (char c : text) {
        // Doubles an inner quote: a"b comes out as "a""b".
        if (c == '"') field += '"';
        field += c;
    }
    field += '"';
    return field;
}

std::string DelimitedRows(const std::vector<std::vector<std::string>>& rows, TableFormat format) {
    std::string text;
    for (const std::vector<std::string>& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            // The separator goes before each field but the first, so an empty row is just a line
            // break.
            if (i > 0) text += format == TableFormat::Csv ? ',' : '\t';
            text += format == TableFormat::Csv ? CsvField(row[i]) : row[i];
        }
        text += '\n';
    }
    return text;
}

}  // namespace zanbarud
