#include <climits>
#include <optional>
#include <string>

#include "app/cli_command.hpp"
#include "app/cli_json.hpp"
#include "app/cli_options.hpp"
#include "model/misc_catalogue.hpp"

namespace zanbarud {
namespace {

// Entries are addressed by their place in the list: some fixed rewards share an amount, which is their
// only code.
void WriteEntry(JsonWriter& json, int categoryCode, int subcategoryCode, std::size_t position,
                const MiscEntry& entry) {
    const std::string lookupCode = MiscLookupCode(categoryCode, subcategoryCode, entry.code);
    json.BeginObject().Key("Position").Int(static_cast<long long>(position));
    json.Key("Label").String(entry.label).Key("Code").Int(entry.code);
    json.Key("MiscLookupCode").String(lookupCode).Key("MiscEntryParameters");
    if (const std::optional<MiscEntryParameters> p = LookupMiscEntry(categoryCode, lookupCode)) {
        json.BeginObject();
        json.Key("StepCount").Int(p->StepCount);
        json.Key("FirstSalary").Int(p->FirstSalary);
        json.Key("Increment").Int(p->Increment);
        json.Key("Transport").Int(p->Transport);
        json.Key("InternalMandate").Int(p->InternalMandate);
        json.Key("InternalMandateTransport").Int(p->InternalMandateTransport);
        json.Key("ExternalMandate").Int(p->ExternalMandate);
        json.Key("ExternalMandateTransport").Int(p->ExternalMandateTransport);
        json.EndObject();
    } else {
        json.Null();
    }
    json.EndObject();
}

void WriteSubcategory(JsonWriter& json, int categoryCode, const MiscSubcategory& subcategory) {
    json.BeginObject().Key("Code").Int(subcategory.code).Key("Label").String(subcategory.label);
    json.Key("Entries").BeginArray();
    const std::vector<MiscEntry> entries = ListMiscEntries(categoryCode, subcategory.code);
    for (std::size_t i = 0; i < entries.size(); ++i)
        WriteEntry(json, categoryCode, subcategory.code, i, entries[i]);
    json.EndArray().EndObject();
}

void WriteCategory(JsonWriter& json, const MiscCategory& category) {
    json.BeginObject().Key("Code").Int(category.code).Key("Label").String(category.label);
    json.Key("Subcategories").BeginArray();
    for (const MiscSubcategory& sub : ListMiscSubcategories(category.code))
        WriteSubcategory(json, category.code, sub);
    json.EndArray().EndObject();
}

}  // namespace

// The whole miscellaneous catalogue, or one category, one sub-category or one entry of it.
int RunMiscCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream&) {
    static constexpr OptionSpec kOptions[] = {{"category"}, {"sub"}, {"position"}};
    const ParsedOptions options = ParseOptions(args, kOptions);
    const std::optional<long long> categoryCode = options.OptionalNumber("category", INT_MIN, INT_MAX);
    const std::optional<long long> subCode = options.OptionalNumber("sub", INT_MIN, INT_MAX);
    const std::optional<long long> position = options.OptionalNumber("position", LLONG_MIN, LLONG_MAX);
    if (subCode && !categoryCode) throw CliError("--sub needs --category");
    if (position && !subCode) throw CliError("--position needs --sub");

    JsonWriter json;
    if (!categoryCode) {
        json.BeginObject().Key("Categories").BeginArray();
        for (const MiscCategory& category : ListMiscCategories()) WriteCategory(json, category);
        json.EndArray().EndObject();
        out << json.Text() << '\n';
        return kCliSuccess;
    }

    std::optional<MiscCategory> category;
    for (const MiscCategory& c : ListMiscCategories()) {
        if (c.code == *categoryCode) category = c;
    }
    if (!category) throw CliError("unknown category " + std::to_string(*categoryCode));
    if (!subCode) {
        WriteCategory(json, *category);
        out << json.Text() << '\n';
        return kCliSuccess;
    }

    std::optional<MiscSubcategory> subcategory;
    for (const MiscSubcategory& s : ListMiscSubcategories(category->code)) {
        if (s.code == *subCode) subcategory = s;
    }
    if (!subcategory) {
        throw CliError("category " + std::to_string(category->code) + " has no sub-category " +
                       std::to_string(*subCode));
    }
    if (!position) {
        WriteSubcategory(json, category->code, *subcategory);
        out << json.Text() << '\n';
        return kCliSuccess;
    }

    const std::vector<MiscEntry> entries = ListMiscEntries(category->code, subcategory->code);
    if (entries.empty())
        throw CliError("sub-category " + std::to_string(subcategory->code) + " has no entries");
    if (*position < 0 || static_cast<unsigned long long>(*position) >= entries.size()) {
        throw CliError("--position must be from 0 to " + std::to_string(entries.size() - 1) +
                       " in sub-category " + std::to_string(subcategory->code) + " of category " +
                       std::to_string(category->code) + ", not " + std::to_string(*position));
    }
    const auto index = static_cast<std::size_t>(*position);
    WriteEntry(json, category->code, subcategory->code, index, entries[index]);
    out << json.Text() << '\n';
    return kCliSuccess;
}

}  // namespace zanbarud
