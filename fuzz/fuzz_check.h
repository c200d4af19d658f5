// What a fuzz target does when it finds a fault: say what and on which input, then abort,
// which libFuzzer reports as a crash and keeps the input, and the corpus replay fails on.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

[[noreturn]] inline void fuzzFailure(std::string_view what, std::string_view input)
{
    std::string shown;
    for (const char c : input.substr(0, 200)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            shown += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        }
    }
    std::fprintf(stderr, "FAULT: %.*s\n  input (%zu bytes): \"%s%s\"\n",
                 static_cast<int>(what.size()), what.data(), input.size(), shown.c_str(),
                 input.size() > 200 ? "..." : "");
    std::abort();
}

// The decimal separators a target tries, chosen by one byte of its input.
inline std::string_view fuzzSeparator(unsigned char byte)
{
    static constexpr std::string_view kSeparators[] = {",", ".", "\xC2\xB7"}; // comma, point, "·"
    return kSeparators[byte % 3];
}
