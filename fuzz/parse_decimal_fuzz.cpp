// ParseDecimal on arbitrary bytes: the first byte picks the separator, the rest is the text.
// It must accept exactly the texts the exact reference reads as numbers, give their value to
// the last bit and the sign of a zero, and reject all others with the message naming the text.
#include "fuzz_check.h"
#include "logic/failures.h"
#include "logic/parse_decimal.h"
#include "reference/exact_reference.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view separator = fuzzSeparator(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const exact::ParseResult expected = exact::parseDecimal(text, separator);
    try {
        const exact::Number value = exact::fromExtended(ParseDecimal(text, separator));
        if (!expected.value)
            fuzzFailure("accepted a text outside the form, or beyond the extended range", text);
        if (value.value != expected.value->value || value.negative != expected.value->negative)
            fuzzFailure("read " + exact::describe(value) + ", exactly " +
                            exact::describe(*expected.value),
                        text);
    } catch (const EConvertError& failure) {
        if (expected.value)
            fuzzFailure("rejected a number: " + failure.message(), text);
        if (failure.message() != expected.message)
            fuzzFailure("wrong message: " + failure.message(), text);
    }
    return 0;
}
