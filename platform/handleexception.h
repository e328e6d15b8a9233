// SPDX-License-Identifier: GPL-3.0-or-later
// The application's default error handling for the windows' handlers: an
// error that a handler does not catch itself ends that handler, is shown in
// an error box, and the program goes on.
#pragma once

#include <exception>
#include <utility>

// Shows the error's message in an error box, with a full stop added unless
// it already ends in one.
void HandleException(const std::exception &error);

// Runs a handler's body under the default error handling.
template<typename Handler>
void guarded(Handler &&handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception &error) {
        HandleException(error);
    }
}
