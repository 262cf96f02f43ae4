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
    return dateTime.ToString("yyyy-MM-dd") + "T" + dateTime.ToString("HH:mm:ss.fff") + "Z";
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
