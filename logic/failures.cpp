#include "logic/failures.h"

std::string errorBoxText(const std::string& message)
{
    // Every character outside ASCII ends in a UTF-8 byte above 0x7F, so the last byte decides.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}
