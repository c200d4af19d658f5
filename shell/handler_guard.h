// Runs an event handler so that no failure escapes into Qt's event dispatch.
#pragma once

#include "logic/failures.h"
#include "shell/message_boxes.h"

#include <QString>

#include <cstdio>
#include <exception>
#include <new>

// A failure ends the handler where it arose and is shown in the error box; what the handler
// wrote before it stays. EAbort ends it silently. Every failure text is UTF-8: the program's
// own messages are, and those of the standard library are plain ASCII. Anything thrown that
// is no exception of the standard library's shows as "Unknown exception".
template <typename Handler> void runHandler(QWidget* window, Handler&& handler) noexcept
{
    try {
        try {
            handler();
        } catch (const EAbort&) {
        } catch (const Exception& failure) {
            ShowError(window, QString::fromStdString(failure.message()));
        } catch (const std::bad_alloc&) {
            ShowError(window, QStringLiteral("Out of memory"));
        } catch (const std::exception& failure) {
            ShowError(window, QString::fromUtf8(failure.what()));
        } catch (...) {
            ShowError(window, QStringLiteral("Unknown exception"));
        }
    } catch (...) {
        // The error box itself failed, which only a lack of memory makes it do: the program
        // goes on, and says so where it can without allocating.
        std::fputs("gekalka: a failure could not be shown in the error box\n", stderr);
    }
}
