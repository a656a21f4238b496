#pragma once

#include <string>
#include <vector>

namespace zanbarud::soak {

// A long random session on the program's windows, replayed by the `zanbarud script` program itself:
//
// 1. A session of random user actions is written as a script, each action chosen among the controls a
//    user can reach at that moment (an in-process copy of the windows follows the session as it is written,
//    through the very script runner the program uses), with plausible and absurd texts and figures. The
//    script ends back on the main window and prints its final state and its figures.
// 2. The program runs that script; its output must be what the in-process copy printed, and its error
//    output too (nothing, a sanitizer report included).
// 3. The final state (the selection of every list, the pressed buttons, the text of every field) is
//    replayed on a fresh start in the order the selections cascade: sector, scale, rank, cost of living,
//    step, then the panels' lists and buttons, then the fields. The figures of that run must be those of
//    the long session, except the few that keep history (see kHistoryFigures in soak.cpp).
struct Options {
    std::string program;  // the zanbarud executable
    long long actions = 2000;
    unsigned long long seed = 1;
    std::string date = "2024-03-01";
    std::string time = "10:00:00";
    std::string workDirectory;  // where the scripts and outputs are written (and kept)
};

struct Report {
    long long actionsWritten = 0;  // action lines of the session script
    long long actionsRefused = 0;  // of those, lines the windows refused (reported alike by both runs)
    int replayLines = 0;
    int figuresCompared = 0;
    std::vector<std::string> notReplayable;  // parts of the final state the replay could not reach
    std::vector<std::string> problems;       // differences between the runs
    // (the soak passed when both lists are empty)
    std::string sessionScript;  // paths of what was written
    std::string replayScript;
};

Report RunSoak(const Options& options);

}  // namespace zanbarud::soak
