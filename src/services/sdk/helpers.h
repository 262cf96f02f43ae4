#pragma once

#include "foundation/prelude.h"

// Small things that the services' modules share.

namespace zolvane {

struct PlatformUtils {
    static constexpr bool kIsIos = false;
    /// The desktop stands in for the Android build.
    static constexpr bool kIsAndroid = true;
};

struct QuorvanConfig {
    static std::string Version() { return "1.0.0"; }
};

struct MainThreadExecutor {
    /// At once on the main thread; from any other, at the start of the next frame.
    static void Execute(Action action);
};

inline int ToInt(bool value) {
    return value ? 1 : 0;
}
std::optional<int> ToInt(std::optional<bool> value);

/// "2024-03-05T14:07:09.250Z". The time is not converted to UTC first.
std::string ToIsoFormat(DateTime dateTime);

void AddIfNotNull(Json& object, std::string_view key, const Json& value);
template <class Number>
void AddIfNotNull(Json& object, std::string_view key, const std::optional<Number>& value) {
    if (value) object.Set(key, *value);
}
/// Adds the text unless it is empty, or else the default if there is one.
void AddIfNotNull(Json& object, std::string_view key, const std::string& text,
                  const std::optional<std::string>& defaultText);

}  // namespace zolvane
