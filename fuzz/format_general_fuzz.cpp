// FormatGeneral on the finite double in the first eight bytes (the ninth, when there is one,
// picks the separator): it writes what the exact reference writes, and reading that text
// back and writing it again gives the same text.
#include "fuzz_check.h"
#include "logic/failures.h"
#include "logic/format_general.h"
#include "logic/parse_decimal.h"
#include "reference/exact_reference.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    double value;
    if (size < sizeof value)
        return 0;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value))
        return 0; // no calculation stores an infinity or NaN
    const std::string_view separator = fuzzSeparator(size > sizeof value ? data[sizeof value] : 0);

    const std::string text = FormatGeneral(value, separator);
    const std::string expected = exact::formatGeneral(exact::fromDouble(value), separator);
    if (text != expected)
        fuzzFailure("wrote " + text + ", exactly " + expected, text);
    try {
        const std::string again = FormatGeneral(ParseDecimal(text, separator), separator);
        if (again != text)
            fuzzFailure("read back and written again as " + again, text);
    } catch (const EConvertError& failure) {
        fuzzFailure("does not read back: " + failure.message(), text);
    }
    return 0;
}
