// The decimal conversions against the C library's: ParseDecimal against strtold and
// FormatGeneral against snprintf("%.15Lg"), on the same numbers, where long double is x86's
// extended format, the calculator's own. The texts are written once
// with the decimal comma for ParseDecimal and once with the point for strtold, which reads
// only the C locale's point. Prints times; fails on nothing but a wrong value, read or
// computed.
#include "logic/format_general.h"
#include "logic/parse_decimal.h"
#include "logic/payment_calculation.h"
#include "tests/support/fake_window.h"
#include "tests/support/payment_example.h"
#include "tests/support/x87_extended.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace {

// What the fields hold: the month figures, areas and tariffs as typed, and a few entries
// in exponent form.
const char* const kEntries[] = {"208,14",  "54,9",    "2238",    "2136",   "7129,2",
                                "166,83",  "134,26",  "63,4",    "0",      "1234,5678",
                                "2,238E3", "1,5E-7",  "6,02E23", "0,0001", "45,001",
                                "100",     "12,50e3", "3,9",     "71,25",  "0,5"};

// What the result fields show: consumptions per square metre, a flat's share, totals in
// rubles, and values small and large enough for the exponent form.
const long double kResults[] = {0.0291954216461875L,
                                3587.1305150648036L,
                                0.0077009482690174L,
                                1.8520178645429L,
                                4144.8159808467L,
                                2.0L / 3,
                                208.14L,
                                54.9L,
                                2238.0L,
                                100000000000000.5L,
                                1e15L,
                                0.00001L,
                                1.234567890123456e-12L,
                                6.02214076e23L,
                                -17.25L,
                                0.1L};

// The same values in the calculator's own type.
const std::vector<Extended>& results()
{
    static const std::vector<Extended> values = [] {
        std::vector<Extended> converted;
        for (const long double value : kResults)
            converted.push_back(x87::toExtended(value));
        return converted;
    }();
    return values;
}

std::vector<std::string> entriesWith(char separator)
{
    std::vector<std::string> texts;
    for (std::string text : kEntries) {
        std::replace(text.begin(), text.end(), ',', separator);
        texts.push_back(std::move(text));
    }
    return texts;
}

void parseDecimal(benchmark::State& state)
{
    const std::vector<std::string> texts = entriesWith(',');
    for (auto _ : state) {
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(ParseDecimal(text, ","));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

void strtoldC(benchmark::State& state)
{
    const std::vector<std::string> texts = entriesWith('.');
    for (auto _ : state) {
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

void formatGeneral(benchmark::State& state)
{
    for (auto _ : state) {
        for (const Extended& value : results())
            benchmark::DoNotOptimize(FormatGeneral(value, ","));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(std::size(kResults)));
}

void snprintfC(benchmark::State& state)
{
    char text[48];
    for (auto _ : state) {
        for (const long double value : kResults) {
            benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.15Lg", value));
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(std::size(kResults)));
}

// Set by a benchmark whose work gave a wrong value: the run then fails, as Google Benchmark
// itself only reports the error.
bool computedWrongly = false;

// One click on «Рассчитать» with 208,14 GCal, 54,9 m² and the tariff 2238: three entries
// read, three results computed, stored and written, into a window that keeps no log.
void calculation(benchmark::State& state)
{
    FakeWindow window;
    window.recording = false;
    window.texts = {{Control::edt1, kJanuaryPayment.consumption},
                    {Control::edt2, kJanuaryPayment.area},
                    {Control::cbb2, kJanuaryPayment.tariff}};
    StoredResults results;
    for (auto _ : state) {
        calculatePayment(window, results);
        benchmark::DoNotOptimize(results);
    }
    if (window.text(Control::edt5) != kJanuaryPayment.total) {
        computedWrongly = true;
        state.SkipWithError("the calculation gave another total");
    }
}

// Both readings of every entry must give the same value, or the two would not do the same
// work. Each entry here needs a single rounding, which both make correctly.
bool readingsAgree()
{
    const std::vector<std::string> comma = entriesWith(',');
    const std::vector<std::string> point = entriesWith('.');
    bool agree = true;
    for (std::size_t i = 0; i < comma.size(); ++i) {
        const long double ours = x87::fromExtended(ParseDecimal(comma[i], ","));
        const long double theirs = std::strtold(point[i].c_str(), nullptr);
        if (ours != theirs) {
            std::fprintf(stderr, "conversion_bench: %s reads as %La, %s as %La\n", comma[i].c_str(),
                         ours, point[i].c_str(), theirs);
            agree = false;
        }
    }
    return agree;
}

} // namespace

BENCHMARK(parseDecimal);
BENCHMARK(strtoldC)->Name("strtold");
BENCHMARK(formatGeneral);
BENCHMARK(snprintfC)->Name("snprintf_15Lg");
BENCHMARK(calculation);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!readingsAgree())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return computedWrongly ? 1 : 0;
}
