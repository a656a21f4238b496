// The number helpers run for every cell the program writes and every figure it reads back, so each one is
// measured on each kind of value it meets: a slow path shows up under the name of its kind.
#include <benchmark/benchmark.h>

#include <limits>
#include <string>
#include <vector>

#include "model/numbers.hpp"

namespace zanbarud {
namespace {

struct ValueKind {
    const char* name;
    std::vector<double> values;
};

const std::vector<ValueKind>& Kinds() {
    static const std::vector<ValueKind> kinds = {
        {"integers", {0, 4390, 34500, 10450, -600, 123456789}},
        {"cents", {4594.9, 5559.5, 18215.62, 490.5, 35.16, 0.01}},
        // What divisions leave: an hour value, a daily rate, thirds.
        {"long_fractions",
         {19983.333333333332, 35.16129032258065, 1.0 / 3.0, 200000.0 / 3.0, 3141.592653589793, 0.1 + 0.2}},
        {"tiny", {1e-15, 5e-16, 4e-16, 1e-300, std::numeric_limits<double>::denorm_min(), -2.5e-10}},
        // Absurd inputs: the positional form of these runs to hundreds of digits.
        {"huge", {1e15, 999999999999999.9, 1e20, 1e100, std::numeric_limits<double>::max(), -1e300}},
    };
    return kinds;
}

void FormatNumberBench(benchmark::State& state, const ValueKind& kind) {
    for (auto _ : state) {
        for (double value : kind.values) {
            std::string text = FormatNumber(value);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(kind.values.size()));
}

void ParseNumberBench(benchmark::State& state, const ValueKind& kind) {
    // The texts a cell holds for these values, as the program reads them back.
    std::vector<std::string> texts;
    for (double value : kind.values) texts.push_back(FormatNumber(value));
    for (auto _ : state) {
        for (const std::string& text : texts) {
            double value = ParseNumber(text);
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(texts.size()));
}

void Round2Bench(benchmark::State& state, const ValueKind& kind) {
    for (auto _ : state) {
        for (double value : kind.values) {
            double rounded = Round2(value);
            benchmark::DoNotOptimize(rounded);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(kind.values.size()));
}

const bool kRegistered = [] {
    for (const ValueKind& kind : Kinds()) {
        const std::string suffix = std::string("/") + kind.name;
        benchmark::RegisterBenchmark(("FormatNumber" + suffix).c_str(), FormatNumberBench, kind);
        benchmark::RegisterBenchmark(("ParseNumber" + suffix).c_str(), ParseNumberBench, kind);
        benchmark::RegisterBenchmark(("Round2" + suffix).c_str(), Round2Bench, kind);
    }
    return true;
}();

}  // namespace
}  // namespace zanbarud
