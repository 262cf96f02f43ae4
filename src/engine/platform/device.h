#pragma once

#include <string>
#include <string_view>

namespace engine {

/// What the game may ask of the machine that it runs on.
class Device {
public:
    /// The user's language as a lower-case ISO 639 code such as "fr"; Chinese is "zh-CN" or "zh-TW".
    static std::string Language();
    /// Answers this in place of the locale's language; the empty text goes back to the locale.
    static void OverrideLanguage(std::string language);

    static std::string PlatformName();
    static std::string AppVersion();
    static bool IsDebugBuild();
    /// The "reachable" setting. It says nothing of the backend's health.
    static bool IsInternetReachable();

    /// A desktop neither vibrates nor dims like a phone: both are accepted, without effect.
    static void Vibrate(std::string_view /*preset*/) {}
    static void KeepScreenAwake(bool /*awake*/) {}

    static void SetClipboard(const std::string& text);
    static std::string Clipboard();

    /// Shows an http or https address in the user's browser; anything else is refused, with false. Without a window
    /// on a display, as in tests, the address is only logged.
    static bool OpenUrl(const std::string& url);
};

}  // namespace engine
