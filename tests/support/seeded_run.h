// A randomised run: its seed, from GEKALKA_DIFF_SEED or drawn afresh, and how much it does,
// from its own variable or the default. Both are printed, so that a failing run can be
// repeated exactly; each test then draws from its own stream of the seed.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

struct SeededRun {
    std::uint64_t seed;
    long count;

    // The generator of stream `number`, the same for the same seed on every run.
    std::mt19937_64 stream(std::uint64_t number) const
    {
        return std::mt19937_64(seed * 0x9E3779B97F4A7C15u + number);
    }
};

// "NAME run: GEKALKA_DIFF_SEED=… COUNT_VARIABLE=…" is printed as the run begins.
inline SeededRun readSeededRun(const char* name, const char* countVariable, long defaultCount)
{
    SeededRun run{std::random_device{}(), defaultCount};
    if (const char* seed = std::getenv("GEKALKA_DIFF_SEED"))
        run.seed = std::strtoull(seed, nullptr, 10);
    if (const char* count = std::getenv(countVariable))
        run.count = std::strtol(count, nullptr, 10);
    std::printf("%s run: GEKALKA_DIFF_SEED=%llu %s=%ld\n", name,
                static_cast<unsigned long long>(run.seed), countVariable, run.count);
    return run;
}
