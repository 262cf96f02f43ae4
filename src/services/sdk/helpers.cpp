#include "services/sdk/helpers.h"

#include <thread>

namespace zolvane {
namespace {

// Statics are initialised on the thread that goes on to run the game.
const std::thread::id kMainThread = std::this_thread::get_id();

}  // namespace

void MainThreadExecutor::Execute(Action action) {
    if (std::this_thread::get_id() == kMainThread) {
        action();
    } else {
        Engine::Post(std::move(action));
    }
}

std::optional<int> ToInt(std::optional<bool> value) {
    if (!value) return std::nullopt;
    return ToInt(*value);
}

std::string ToIsoFormat(DateTime dateTime) {
    // In one format, not through date patterns: every analytics event carries one, and a battle reports dozens a frame.
    const TimeSpan time = dateTime.TimeOfDay();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", dateTime.Year(), dateTime.Month(), dateTime.Day(),
                       time.Hours(), time.Minutes(), time.Seconds(), time.Milliseconds());
}

void AddIfNotNull(Json& object, std::string_view key, const Json& value) {
    if (!value.IsNull()) object.Set(key, value);
}

void AddIfNotNull(Json& object, std::string_view key, const std::string& text,
                  const std::optional<std::string>& defaultText) {
    if (text.empty()) {
        AddIfNotNull(object, key, defaultText);
    } else {
        object.Set(key, text);
    }
}

}  // namespace zolvane
