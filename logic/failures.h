// The failures that end an event handler, and the text the error box shows for them.
#pragma once

#include <stdexcept>
#include <string>

// Every failure the program itself raises carries the message the user reads.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message), m_message(message)
    {
    }
    // The whole message: what() would stop at a NUL character of a quoted text.
    std::string message() const { return m_message; }

private:
    std::string m_message;
};

// A text that is not a number of the expected form. Its message starts with the whole text
// in single quotes, and no quote follows the closing one:
//   "'54.9' is not a valid floating point value", "'a' is not a valid integer value"
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A result too large for a double.
class EOverflow : public Exception {
public:
    EOverflow() : Exception("Floating point overflow") {}
};

// Ends a handler silently: the error box shows nothing for it.
class EAbort : public Exception {
public:
    using Exception::Exception;
};

// The text of the error box: the message, with a full stop appended when its last
// character is above "." in the code table (letters, digits, "/", ":", "?" ...).
//   "Floating point overflow" -> "Floating point overflow."
//   "Повторить!"              -> "Повторить!"
//   "'x'"                     -> "'x'"
//   ""                        -> ""
std::string errorBoxText(const std::string& message);
