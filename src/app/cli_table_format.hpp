#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/cli_options.hpp"

namespace zanbarud {

// The --format of the commands that print rows: tsv (the default), csv or json.
enum class TableFormat { Tsv, Csv, Json };

// Throws CliError for any other --format.
TableFormat RequireTableFormat(const ParsedOptions& options);

// A CSV field, quoted (with inner quotes doubled) only when it holds a comma, a quote or a line break.
std::string CsvField(std::string_view text);

// Rows of fields as tsv or csv lines, no header; one line break after each row.
std::string DelimitedRows(const std::vector<std::vector<std::string>>& rows, TableFormat format);

}  // namespace zanbarud
