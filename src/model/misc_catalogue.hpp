#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zanbarud {

struct MiscCategory {
    int code;
    std::string_view label;
};
struct MiscSubcategory {
    int code;
    std::string_view label;
};
// For the fixed-reward lists the code is the monthly amount and the label carries the job name, the
// run of spaces that lines the amounts up, and the amount.
struct MiscEntry {
    std::string label;
    int code;
};

struct MiscEntryParameters {
    int StepCount = 0;
    int FirstSalary = 0;
    int Increment = 0;
    int Transport = 0;
    int InternalMandate = 0;
    int InternalMandateTransport = 0;
    int ExternalMandate = 0;
    int ExternalMandateTransport = 0;
};

std::vector<MiscCategory> ListMiscCategories();
std::vector<MiscSubcategory> ListMiscSubcategories(int categoryCode);
std::vector<MiscEntry> ListMiscEntries(int categoryCode, int subcategoryCode);

// The three codes written one after another in decimal: 6, 1, 37 give "6137".
std::string MiscLookupCode(int categoryCode, int subcategoryCode, int entryCode);

// Exact match within the category's table; category 99 (the fixed rewards) has none.
std::optional<MiscEntryParameters> LookupMiscEntry(int categoryCode, std::string_view lookupCode);

}  // namespace zanbarud
