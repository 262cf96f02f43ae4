#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Off };

/// The diagnostic log, written to standard error and, once opened, to a file. Any thread may use it. A lone argument is
/// logged as it stands; with more, the first is a pattern: Log::Error("No item {} at level {}", id, level).
///
/// Log texts may carry rich-text tags, such as "<color=cyan>[Storage]</color>": a terminal shows them as colour, and
/// everywhere else they are removed. Listeners hear the text as it was logged.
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

    /// Lines below this level stay off standard error. The file and the listeners hear them all the same.
    static void SetMinimumLevel(LogLevel level);

    /// Every line from now on goes to this file as well, whatever the minimum level; an empty path stops that. False,
    /// with the file left closed, when it cannot be opened.
    static bool WriteToFile(const std::string& path);

    /// The listener is called on the thread that logs. The number returned is what RemoveListener takes.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

private:
    static void WritePattern(LogLevel level, std::string_view pattern, fmt::format_args arguments);
};

/// A log text with its rich-text tags removed and its line breaks folded, as a file shows it.
std::string PlainLogText(std::string_view text);
/// A log text with its rich-text tags turned into a terminal's colour and weight, and its line breaks folded.
std::string TerminalLogText(std::string_view text);

}  // namespace engine
