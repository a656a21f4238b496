/*
 * Writes the whole tree of sectors, scales and ranks as one JSON document, walking three nested
 * lists and opening an object for each entry. The text is built in memory and sent out only once
 * it is complete.
 */
#include "app/cli_command.hpp"
#include "app/cli_json.hpp"
#include "app/cli_options.hpp"
#include "model/catalogue.hpp"

namespace zanbarud {

// {"Sectors":[{"Name","Code","Scales":[{"Name","ScaleCode","Ranks":[{"Name","Code","RankCode"}]}]}]}
// in list order; Code of a rank is its own code, RankCode the key it composes to.
int RunCatalogueCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream&) {
    // The result is dropped because no option changes the listing; the call still lets a bad
    // option be refused.
    ParseOptions(args, {});
    JsonWriter json;
    json.BeginObject().Key("Sectors").BeginArray();
    for (const Sector& sector : ListSectors()) {
        json.BeginObject().Key("Name").String(sector.name).Key("Code").Int(sector.code);
        json.Key("Scales").BeginArray();
        for (const Scale& scale : ListScales(sector.code)) {
            json.BeginObject().Key("Name").String(scale.name).Key("ScaleCode").Int(scale.code);
            json.Key("Ranks").BeginArray();
            for (const Rank& rank : ListRanks(scale.code)) {
                json.BeginObject().Key("Name").String(rank.name).Key("Code").Int(rank.code);
                json.Key("RankCode").Int(ComposeRankCode(scale.code, rank.code)).EndObject();
            }
            // Closes the Ranks array and then its scale; the sector level below does the same.
            json.EndArray().EndObject();
        }
        json.EndArray().EndObject();
    }
    json.EndArray().EndObject();
    out << json.Text() << '\n';
    return kCliSuccess;
}

}  // namespace zanbarud
