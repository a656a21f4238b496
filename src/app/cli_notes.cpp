#include <string>
#include <vector>

#include "app/cli_command.hpp"
#include "app/cli_options.hpp"
#include "app/cli_selection.hpp"
#include "notes/rank_notes.hpp"

namespace zanbarud {

// The allowance notes of a rank exactly as the notes drawer shows them: CR LF line breaks kept and no
// line break added, so the output is the text byte for byte. A rank whose cadre has no notes prints
// nothing, which is what the drawer shows for it.
int RunNotesCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream&) {
    static constexpr OptionSpec kOptions[] = {{"scale"}, {"rank"}};
    const ParsedOptions options = ParseOptions(args, kOptions);
    const RankSelection selection = RequireRankSelection(options);
    const std::string notes = BuildRankNotes(selection.rankCode);
    out.write(notes.data(), static_cast<std::streamsize>(notes.size()));
    return kCliSuccess;
}

}  // namespace zanbarud
