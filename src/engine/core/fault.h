#pragma once

#include <exception>
#include <string_view>

namespace engine {

/// Logs and counts something that should never happen: an exception that reached the loop, or a missing picture,
/// sound or text. The game goes on, but any fault fails a test.
void ReportFault(std::string_view what);
void ReportFault(std::string_view where, const std::exception_ptr& error);
int FaultCount();
void ResetFaultCount();

/// Runs a hook or callback so that an exception ends only that call.
template <class Action>
void Guard(std::string_view where, Action&& action) {
    try {
        action();
    } catch (...) {
        ReportFault(where, std::current_exception());
    }
}

}  // namespace engine
