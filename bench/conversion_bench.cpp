// The decimal conversions against the C library's: ParseDecimal against strtold and
// FormatGeneral against snprintf("%.15Lg"), on the same numbers, where long double is x86's
// extended format, the calculator's own. The texts are written once
// with the decimal comma for ParseDecimal and once with the point for strtold, which reads
// only the C locale's point. Prints times; fails on nothing but a wrong reading.
#include "logic/format_general.h"
#include "logic/parse_decimal.h"
#include "logic/payment_calculation.h"
#include "native/x87_extended.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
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

// The window as the calculation sees it, holding its texts and nothing more.
class BenchWindow : public CalculatorWindow {
public:
    std::array<std::string, 8> texts;

    std::string text(Control control) const override { return texts[index(control)]; }
    void setText(Control control, std::string_view text) override { texts[index(control)] = text; }
    void setMonthLabel(std::string_view, LabelColour) override {}
    void moveFocus(Control) override {}
    void ShowNotice(std::string_view) override {}
    std::string decimalSeparator() const override { return ","; }

private:
    static std::size_t index(Control control) { return static_cast<std::size_t>(control); }
};

// One click on «Рассчитать» with 208,14 GCal, 54,9 m² and the tariff 2238: three entries
// read, three results computed, stored and written.
void calculation(benchmark::State& state)
{
    BenchWindow window;
    window.texts[static_cast<std::size_t>(Control::edt1)] = "208,14";
    window.texts[static_cast<std::size_t>(Control::edt2)] = "54,9";
    window.texts[static_cast<std::size_t>(Control::cbb2)] = "2238";
    StoredResults results;
    for (auto _ : state) {
        calculatePayment(window, results);
        benchmark::DoNotOptimize(results);
    }
    if (window.texts[static_cast<std::size_t>(Control::edt5)] != "3587,1305150648")
        state.SkipWithError("the calculation gave another total");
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
    return 0;
}
