// A user who clicks through the lists waits on the whole cascade each time: the ladder rebuilt for a new
// rank, the step details and every calculator panel recomputed for a new step. This walks every sector,
// scale, rank and step of the main window the way such a user would, on the real windows with the fake
// services, and reports the time per step selection.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/numbers.hpp"
#include "platform/application.hpp"
#include "platform/controls.hpp"
#include "platform/fakes.hpp"
#include "ui/form1.hpp"
#include "ui/program.hpp"

namespace zanbarud {
namespace {

// A fixed day, so that the default cost-of-living rate is the same on every run.
constexpr DateTime kBenchDay{2024, 3, 1, 10, 0, 0, 0};

struct Started {
    Started() { program.Start(); }

    ListBox& List(const char* name) {
        ListBox* list = program.MainWindow().FindAs<ListBox>(name);
        if (list == nullptr) {
            std::fprintf(stderr, "ui_bench: Form1 has no list %s\n", name);
            std::abort();
        }
        return *list;
    }

    Application app;
    FakeServices fakes{kBenchDay};
    Program program{app, fakes.services};
};

struct Lists {
    ListBox& sectors;
    ListBox& scales;
    ListBox& ranks;
    ListBox& steps;  // List3(0), the visible step-number column
};

// Every entry is clicked once, except the first scale, rank and step of each parent, which the cascade
// of the parent's own selection has already selected: so each step of every ladder is selected exactly
// once. `onStep` sees each selected step. Returns the number of steps selected.
template <class OnStep>
long long WalkEverything(const Lists& lists, OnStep onStep) {
    long long selections = 0;
    for (int sector = 0; sector < lists.sectors.ListCount(); ++sector) {
        lists.sectors.ClickItem(sector);
        for (int scale = 0; scale < lists.scales.ListCount(); ++scale) {
            if (scale > 0) lists.scales.ClickItem(scale);
            for (int rank = 0; rank < lists.ranks.ListCount(); ++rank) {
                if (rank > 0) lists.ranks.ClickItem(rank);
                for (int step = 0; step < lists.steps.ListCount(); ++step) {
                    if (step > 0) lists.steps.ClickItem(step);
                    onStep(step);
                    ++selections;
                }
            }
        }
    }
    return selections;
}

void SelectEveryStep(benchmark::State& state) {
    Started started;
    const Lists lists{started.List("Combo3"), started.List("Combo1"), started.List("Combo2"),
                      started.List("List3(0)")};
    Label* stepCell = started.program.MainWindow().FindAs<Label>("Label2(0)");
    if (stepCell == nullptr) {
        state.SkipWithError("Form1 has no Label2(0)");
        return;
    }

    // One untimed walk that checks the walk really lands on each step, so a broken cascade cannot pass
    // for a fast one.
    const long long selections = WalkEverything(lists, [&](int step) {
        if (stepCell->Caption() != FormatNumber(step + 1)) {
            std::fprintf(stderr, "ui_bench: step %d shows \"%s\" in Label2(0)\n", step + 1,
                         stepCell->Caption().c_str());
            std::abort();
        }
    });
    if (selections == 0) {
        state.SkipWithError("no step to select");
        return;
    }

    for (auto _ : state) {
        WalkEverything(lists, [](int) {});
        benchmark::DoNotOptimize(stepCell->Caption().data());
    }
    state.SetItemsProcessed(state.iterations() * selections);
    // Seconds per selection (shown with an SI prefix: "21.3us").
    state.counters["per_selection"] =
        benchmark::Counter(static_cast<double>(selections),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["selections"] = static_cast<double>(selections);
    state.SetLabel("per_selection target: under 50us");
}
BENCHMARK(SelectEveryStep)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zanbarud
