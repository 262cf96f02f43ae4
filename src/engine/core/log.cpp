#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <atomic>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    LogState() { logger.set_pattern("%T.%e %l: %v"); }

    spdlog::logger logger{"zolvane", std::make_shared<spdlog::sinks::stderr_sink_st>()};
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

// Whether a line of that level reaches anyone: standard error or a listener.
bool IsHeard(LogState& state, LogLevel level) {
    const std::lock_guard lock(state.mutex);
    return level >= state.minimum || !state.listeners.empty();
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    if (level == LogLevel::Info) return spdlog::level::info;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    if (level >= state.minimum) state.logger.log(ToSpdlog(level), "{}", message);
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

}  // namespace engine
