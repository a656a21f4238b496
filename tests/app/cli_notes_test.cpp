/*
 * Checks that the notes command writes a rank's notes unchanged. The expected text comes from
 * BuildRankNotes itself, called with the composed code, so these tests guard the path from the
 * options to the output rather than the wording. Line breaks matter on that path: the text uses CR
 * LF, and OnlyCrLfBreaks catches an LF that lost its CR.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.hpp"
#include "model/catalogue.hpp"
#include "notes/rank_notes.hpp"

namespace zanbarud {
namespace {

using testing::IsUsageError;
using testing::RunCli;

// Whether every LF of the text is the second half of a CR LF.
bool OnlyCrLfBreaks(const std::string& text) {
    // The test for i == 0 comes first because i - 1 would otherwise wrap around to a huge index.
    // Text without an LF passes, the empty text included, and so does a CR standing alone.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
    }
    return true;
}

TEST(CliNotes, ConsultantNotesAreTheDrawerTextByteForByte) {
    const auto r = RunCli({"notes", "--scale", "91", "--rank", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Scale 91 and rank 1 compose to 911: the rank is appended to the scale.
    const std::string notes = BuildRankNotes(911);
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(r.out, notes);
    // OnlyCrLfBreaks also holds for text with no line break, so at least one CR LF has to be found
    // as well.
    EXPECT_NE(r.out.find("\r\n"), std::string::npos);
    EXPECT_TRUE(OnlyCrLfBreaks(r.out));
}

// The scale and rank reach the notes through the composed code (health levels append to the scale), and
// nothing is added or converted on the way, for every rank of the catalogue.
TEST(CliNotes, EveryRankPrintsItsOwnNotesUnchanged) {
    // Ranks without notes compare empty with empty, so the loop could pass with nothing printed at
    // all; the count rules that out.
    int withNotes = 0;
    for (const Sector& sector : ListSectors()) {
        for (const Scale& scale : ListScales(sector.code)) {
            for (const Rank& rank : ListRanks(scale.code)) {
                const auto r = RunCli(
                    {"notes", "--scale", std::to_string(scale.code), "--rank", std::to_string(rank.code)});
                ASSERT_EQ(r.status, 0) << scale.code << "/" << rank.code << ": " << r.err;
                EXPECT_EQ(r.out, BuildRankNotes(ComposeRankCode(scale.code, rank.code)))
                    << scale.code << "/" << rank.code;
                EXPECT_TRUE(OnlyCrLfBreaks(r.out)) << scale.code << "/" << rank.code;
                if (!r.out.empty()) ++withNotes;
            }
        }
    }
    EXPECT_GT(withNotes, 0);
}

TEST(CliNotes, DifferentCadresGiveDifferentNotesAndTheCivilServiceNone) {
    const auto doctor = RunCli({"notes", "--scale", "91", "--rank", "1"});
    const auto officer = RunCli({"notes", "--scale", "100", "--rank", "103"});
    const auto teacher = RunCli({"notes", "--scale", "7", "--rank", "71"});
    const auto faculty = RunCli({"notes", "--scale", "6", "--rank", "61"});
    for (const auto* r : {&doctor, &officer, &teacher, &faculty}) {
        EXPECT_EQ(r->status, 0) << r->err;
        EXPECT_FALSE(r->out.empty());
    }
    // Neighbours in the list are compared, three pairs of the six possible.
    EXPECT_NE(doctor.out, officer.out);
    EXPECT_NE(officer.out, teacher.out);
    EXPECT_NE(teacher.out, faculty.out);
    // The general civil service has no notes: the drawer is empty, and so is the output.
    const auto civil = RunCli({"notes", "--scale", "1", "--rank", "6"});
    EXPECT_EQ(civil.status, 0) << civil.err;
    EXPECT_EQ(civil.out, "");
    EXPECT_EQ(civil.err, "");
}

TEST(CliNotes, BadOptionsExitWithStatusTwoAndPrintNothingOnStdout) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // 911 is the composed code for 91/1, and --rank does not take it: it wants the rank's own code
    // within the scale, here 1.
    const Case cases[] = {
        {{"notes"}, "--scale is required"},
        {{"notes", "--scale", "91"}, "--rank is required"},
        {{"notes", "--scale", "91", "--rank", "911"}, "scale 91 has no rank 911"},
        {{"notes", "--scale", "90", "--rank", "1"}, "unknown scale 90"},
        {{"notes", "--scale", "91", "--rank", "1", "--step", "1"}, "unknown option '--step'"},
        {{"notes", "--scale", "91", "--rank", "1", "--rate", "10"}, "unknown option '--rate'"},
        {{"notes", "--scale", "91", "--rank", "x"}, "--rank needs a whole number, not 'x'"},
        {{"notes", "--scale", "91", "--rank", "1", "--date", "today"}, "--date"},
    };
    for (const Case& c : cases) EXPECT_TRUE(IsUsageError(c.args, c.message));
}

}  // namespace
}  // namespace zanbarud
