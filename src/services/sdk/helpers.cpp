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
    // Digit by digit into the pattern, as every analytics event carries a time and a battle reports dozens a frame.
    // Each field fits its place: a date's year has at most four digits.
    std::string text = "0000-00-00T00:00:00.000Z";
    const auto put = [&text](std::size_t end, int value) {
        for (std::size_t at = end; value > 0; value /= 10) text[--at] = static_cast<char>('0' + value % 10);
    };
    const TimeSpan time = dateTime.TimeOfDay();
    put(4, dateTime.Year());
    put(7, dateTime.Month());
    put(10, dateTime.Day());
    put(13, time.Hours());
    put(16, time.Minutes());
    put(19, time.Seconds());
    put(23, time.Milliseconds());
    return text;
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
