// Runs an event handler so that no failure escapes into Qt's event dispatch.
#pragma once

#include "logic/failures.h"
#include "shell/message_boxes.h"

#include <QString>

#include <exception>
#include <new>

// A failure ends the handler where it arose and is shown in the error box; what the handler
// wrote before it stays. EAbort ends it silently. Every failure text is UTF-8: the program's
// own messages are, and those of the standard library are plain ASCII.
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
        }
    } catch (...) {
        // Showing the failure failed too (memory is gone); keep the program running.
    }
}
