#include "engine/platform/device.h"

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <memory>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/settings.h"

namespace engine {
namespace {

#ifdef __GLIBC__
// Beside the main thread, the atlas's picture threads allocate in bursts, and the threads that make sounds and write
// files now and then. The C library gives each thread that meets a busy heap a heap of its own, much of which stays
// resident once touched: two are enough here, and keep some 10 MB free. Set before main, ahead of any thread, and over
// the environment's own setting, which the library reads first.
[[maybe_unused]] const int fewerHeaps = mallopt(M_ARENA_MAX, 2);
#endif

std::string chosenLanguage;
// What stands in for the clipboard when there is no display.
std::string ownClipboard;

bool HasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && driver != std::string_view("offscreen") && driver != std::string_view("dummy");
}

/// Such as "fr_CA.UTF-8".
std::string LocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return "C";
}

}  // namespace

std::string Device::Language() {
    if (!chosenLanguage.empty()) return chosenLanguage;
    const std::string locale = LocaleName();
    const std::string language = ToLower(locale.substr(0, locale.find_first_of("_.@")));
    if (language == "c" || language == "posix") return "en";
    if (language != "zh") return language;
    const bool traditional = locale.starts_with("zh_TW") || locale.starts_with("zh_HK") || locale.starts_with("zh_MO");
    return traditional ? "zh-TW" : "zh-CN";
}

void Device::OverrideLanguage(std::string language) {
    chosenLanguage = std::move(language);
}

std::string Device::PlatformName() {
    return SDL_GetPlatform();
}
std::string Device::AppVersion() {
    return ZOLVANE_VERSION;
}
bool Device::IsInternetReachable() {
    return Settings::Get().reachable;
}

bool Device::IsDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void Device::SetClipboard(const std::string& text) {
    ownClipboard = text;
    if (HasDisplay() && SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot copy: {}", SDL_GetError());
}

std::string Device::Clipboard() {
    if (!HasDisplay()) return ownClipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

bool Device::OpenUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Warning("Not a web address: {}", url);
        return false;
    }
    Log::Info("Opening {}", url);
    // SDL hands the address to the desktop's opener as a single argument; no shell sees it.
    if (!HasDisplay() || SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Cannot open a browser: {}", SDL_GetError());
    return false;
}

}  // namespace engine
