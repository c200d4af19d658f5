// The message of the failure an action raises, for comparing with what the user would read.
#pragma once

#include <string>

// The message of the Failure that action throws; "no failure" when it returns, and any other
// exception goes on to the test framework.
template <typename Failure, typename Action> std::string failureMessage(Action&& action)
{
    try {
        action();
    } catch (const Failure& failure) {
        return failure.message();
    }
    return "no failure";
}
