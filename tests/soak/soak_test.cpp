#include "soak.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace zanbarud::soak {
namespace {

// A short soak, for every test run; `make soak` runs a long one under the sanitizers.
TEST(Soak, RandomActionsMatchAReplayOfTheFinalState) {
    Options options;
    options.program = ZANBARUD_PROGRAM;
    options.actions = 2000;
    options.seed = 20240301;
    options.workDirectory = (std::filesystem::path(ZANBARUD_SOAK_WORK_DIR) / "soak_test").string();

    const Report report = RunSoak(options);

    EXPECT_EQ(report.actionsWritten, options.actions);
    // Most of the figures must have been compared, or the replay did not get that far.
    EXPECT_GT(report.figuresCompared, 30);
    for (const std::string& part : report.notReplayable) ADD_FAILURE() << "not replayed: " << part;
    for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
    if (HasFailure())
        ADD_FAILURE() << "scripts kept in " << report.sessionScript << " and " << report.replayScript;
}

}  // namespace
}  // namespace zanbarud::soak
