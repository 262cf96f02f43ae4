#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace engine {
namespace {

constexpr const char* LinePattern = "%T.%e %l: %v";

bool StandardErrorIsATerminal() {
    const char* terminal = std::getenv("TERM");
    return isatty(STDERR_FILENO) == 1 && terminal && std::string_view(terminal) != "dumb";
}

struct LogState {
    LogState() { terminal.set_pattern(LinePattern); }

    spdlog::logger terminal{"zolvane", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    const bool inColour = StandardErrorIsATerminal();
    std::unique_ptr<spdlog::logger> file;
    std::atomic<LogLevel> minimum = LogLevel::Info;
    // Held during the listeners' calls, so that none is called after its removal; they may log themselves.
    std::recursive_mutex mutex;
    std::map<int, Log::Listener> listeners;
    int lastListenerId = 0;
};

// Never destroyed: other statics may log as they go.
LogState& State() {
    static auto* state = new LogState;
    return *state;
}

// Whether a line of that level reaches anyone: standard error, the file or a listener.
bool IsHeard(LogState& state, LogLevel level) {
    const std::lock_guard lock(state.mutex);
    return level >= state.minimum || state.file || !state.listeners.empty();
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    if (level == LogLevel::Info) return spdlog::level::info;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    if (level >= state.minimum) {
        state.terminal.log(ToSpdlog(level), "{}", state.inColour ? TerminalLogText(message) : PlainLogText(message));
    }
    if (state.file) state.file->log(ToSpdlog(level), "{}", PlainLogText(message));
    for (const auto& [id, listener] : std::map(state.listeners)) {
        if (state.listeners.contains(id)) listener(level, message);
    }
}

void Log::WritePattern(LogLevel level, std::string_view pattern, fmt::format_args arguments) {
    // Formatting is most of what a line that reaches nobody costs, and a battle logs one for each enemy that dies or
    // starts moving, and for each hit on the hero.
    if (!IsHeard(State(), level)) return;
    std::string message;
    try {
        message = fmt::vformat(pattern, arguments);
    } catch (const fmt::format_error& error) {
        // A slip in a log line must not break off the work that it reports on.
        message = fmt::format("{} (bad log pattern: {})", pattern, error.what());
    }
    Write(level, message);
}

void Log::SetMinimumLevel(LogLevel level) {
    State().minimum = level;
}

bool Log::WriteToFile(const std::string& path) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    state.file.reset();
    if (path.empty()) return true;
    try {
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_st>(path, true);
        state.file = std::make_unique<spdlog::logger>("zolvane-file", std::move(sink));
    } catch (const spdlog::spdlog_ex&) {
        return false;
    }
    state.file->set_pattern(LinePattern);
    state.file->set_level(spdlog::level::info);
    // A game that is killed keeps what it logged until then.
    state.file->flush_on(spdlog::level::info);
    return true;
}

int Log::AddListener(Listener listener) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    state.listeners[++state.lastListenerId] = std::move(listener);
    return state.lastListenerId;
}

void Log::RemoveListener(int id) {
    const std::lock_guard lock(State().mutex);
    State().listeners.erase(id);
}

namespace {

// The rich-text tags of log texts, as the interface's texts have them. Anything else between < and > is text.
enum class Tag { Colour, EndColour, Bold, EndBold, Italic, EndItalic, Size, EndSize };

struct TagFound {
    Tag tag;
    std::string_view value;  // after "=", for a colour or a size
    std::size_t length;
};

std::optional<TagFound> TagAt(std::string_view text) {
    const std::size_t end = text.find('>');
    if (text.empty() || text[0] != '<' || end == std::string_view::npos) return std::nullopt;
    const std::string_view inside = text.substr(1, end - 1);
    const std::size_t equals = inside.find('=');
    const std::string_view name = inside.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? std::string_view() : inside.substr(equals + 1);
    static const std::pair<std::string_view, Tag> names[] = {
        {"color", Tag::Colour}, {"/color", Tag::EndColour}, {"b", Tag::Bold},    {"/b", Tag::EndBold},
        {"i", Tag::Italic},     {"/i", Tag::EndItalic},     {"size", Tag::Size}, {"/size", Tag::EndSize},
    };
    for (const auto& [tagName, tag] : names) {
        const bool takesValue = tag == Tag::Colour || tag == Tag::Size;
        if (name == tagName && takesValue == (equals != std::string_view::npos) && (!takesValue || !value.empty())) {
            return TagFound{tag, value, end + 1};
        }
    }
    return std::nullopt;
}

int HexDigit(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

// The terminal's code for a colour of the tags: a name in one of its sixteen colours, #RRGGBB (with or without alpha)
// in full colour. The terminal's own colour for a name it does not know.
std::string ColourCode(std::string_view colour) {
    if (colour.starts_with('#') && (colour.size() == 7 || colour.size() == 9)) {
        int channels[3];
        for (int channel = 0; channel < 3; ++channel) {
            const int high = HexDigit(colour[1 + channel * 2]);
            const int low = HexDigit(colour[2 + channel * 2]);
            if (high < 0 || low < 0) return "39";
            channels[channel] = high * 16 + low;
        }
        return fmt::format("38;2;{};{};{}", channels[0], channels[1], channels[2]);
    }
    static const std::pair<std::string_view, std::string_view> names[] = {
        {"black", "30"},  {"red", "31"},     {"maroon", "31"},  {"brown", "31"},     {"green", "32"},    {"lime", "32"},
        {"yellow", "33"}, {"orange", "33"},  {"olive", "33"},   {"blue", "34"},      {"darkblue", "34"}, {"navy", "34"},
        {"purple", "35"}, {"magenta", "35"}, {"fuchsia", "35"}, {"cyan", "36"},      {"aqua", "36"},     {"teal", "36"},
        {"grey", "90"},   {"gray", "90"},    {"silver", "37"},  {"lightblue", "94"}, {"white", "97"},
    };
    for (const auto& [name, code] : names) {
        if (colour == name) return std::string(code);
    }
    return "39";
}

std::string Rewrite(std::string_view text, bool inColour) {
    std::string out;
    out.reserve(text.size());
    std::vector<std::string> colours;  // the colours open, innermost last
    bool styled = false;
    for (std::size_t at = 0; at < text.size();) {
        const char character = text[at];
        if (character == '\r' || character == '\n') {
            const std::size_t next = text.find_first_not_of("\r\n", at);
            at = next == std::string_view::npos ? text.size() : next;
            if (at < text.size()) out += " | ";
            continue;
        }
        const std::optional<TagFound> found = character == '<' ? TagAt(text.substr(at)) : std::nullopt;
        if (!found) {
            out += character;
            ++at;
            continue;
        }
        at += found->length;
        if (!inColour) continue;
        switch (found->tag) {
            case Tag::Colour:
                colours.push_back(ColourCode(found->value));
                out += "\x1b[" + colours.back() + "m";
                break;
            case Tag::EndColour:
                if (!colours.empty()) colours.pop_back();
                out += "\x1b[" + (colours.empty() ? std::string("39") : colours.back()) + "m";
                break;
            case Tag::Bold: out += "\x1b[1m"; break;
            case Tag::EndBold: out += "\x1b[22m"; break;
            case Tag::Italic: out += "\x1b[3m"; break;
            case Tag::EndItalic: out += "\x1b[23m"; break;
            case Tag::Size:
            case Tag::EndSize: continue;
        }
        styled = true;
    }
    if (styled) out += "\x1b[0m";
    return out;
}

}  // namespace

std::string PlainLogText(std::string_view text) {
    return Rewrite(text, false);
}

std::string TerminalLogText(std::string_view text) {
    return Rewrite(text, true);
}

}  // namespace engine
