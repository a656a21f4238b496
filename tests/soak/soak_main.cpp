// zanbarud_soak: a long random session on the windows, run by the `zanbarud script` program, then its final
// state replayed on a fresh start and the figures of both runs compared (see soak.hpp).
//
//   zanbarud_soak --program PATH [--actions N] [--seed S] [--date YYYY-MM-DD] [--time HH:MM:SS] [--work-dir
//   DIR]
//
// Exit status 0 when both runs agree with the windows and with each other and the whole final state was
// replayed, 1 otherwise, 2 for bad options.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "soak.hpp"

namespace {

int Usage(const char* why) {
    std::fprintf(
        stderr,
        "zanbarud_soak: %s\nusage: zanbarud_soak --program PATH [--actions N] [--seed S] [--date YYYY-MM-DD] "
        "[--time HH:MM:SS] [--work-dir DIR]\n",
        why);
    return 2;
}

bool WholeNumber(const std::string& text, unsigned long long& value) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 18)
        return false;
    value = std::stoull(text);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    zanbarud::soak::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (i + 1 >= argc) return Usage("an option needs a value");
        const std::string value = argv[++i];
        unsigned long long number = 0;
        if (option == "--program") {
            options.program = value;
        } else if (option == "--actions") {
            if (!WholeNumber(value, number)) return Usage("--actions needs a whole number");
            options.actions = static_cast<long long>(number);
        } else if (option == "--seed") {
            if (!WholeNumber(value, number)) return Usage("--seed needs a whole number");
            options.seed = number;
        } else if (option == "--date") {
            options.date = value;
        } else if (option == "--time") {
            options.time = value;
        } else if (option == "--work-dir") {
            options.workDirectory = value;
        } else {
            return Usage("unknown option");
        }
    }
    if (options.program.empty()) return Usage("--program is required");

    const zanbarud::soak::Report report = zanbarud::soak::RunSoak(options);
    std::printf(
        "soak: seed %llu, %lld actions (%lld refused by the windows), replay of %d lines, %d figures "
        "compared\n",
        options.seed, report.actionsWritten, report.actionsRefused, report.replayLines,
        report.figuresCompared);
    std::printf("soak: session %s\nsoak: replay  %s\n", report.sessionScript.c_str(),
                report.replayScript.c_str());
    for (const std::string& part : report.notReplayable)
        std::printf("soak: not replayed: %s\n", part.c_str());
    for (const std::string& problem : report.problems) std::printf("soak: PROBLEM: %s\n", problem.c_str());
    // Part of the final state left out of the replay leaves its figures unchecked: that fails too.
    const bool passed = report.problems.empty() && report.notReplayable.empty();
    std::printf("soak: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
