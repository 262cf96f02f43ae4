#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Off };

/// The diagnostic log, written to standard error. Any thread may use it. A lone argument is logged as it stands; with
/// more, the first is a pattern: Log::Error("No item {} at level {}", id, level).
class Log {
public:
    using Listener = std::function<void(LogLevel level, std::string_view message)>;

    static void Write(LogLevel level, std::string_view message);
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    template <class First, class... Rest>
    static void Info(std::string_view pattern, const First& first, const Rest&... rest) {
        WritePattern(LogLevel::Info, pattern, fmt::make_format_args(first, rest...));
    }
    template <class First, class... Rest>
    static void Warning(std::string_view pattern, const First& first, const Rest&... rest) {
        WritePattern(LogLevel::Warning, pattern, fmt::make_format_args(first, rest...));
    }
    template <class First, class... Rest>
    static void Error(std::string_view pattern, const First& first, const Rest&... rest) {
        WritePattern(LogLevel::Error, pattern, fmt::make_format_args(first, rest...));
    }

    /// Lines below this level stay off standard error. Listeners hear them all the same.
    static void SetMinimumLevel(LogLevel level);

    /// The listener is called on the thread that logs. The number returned is what RemoveListener takes.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

private:
    static void WritePattern(LogLevel level, std::string_view pattern, fmt::format_args arguments);
};

}  // namespace engine
