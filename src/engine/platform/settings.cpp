#include "engine/platform/settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/disk.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

constexpr int kHighestPort = 65535;
/// Settings are a few lines; anything longer is not a settings file, and may have no end (a device, a pipe).
constexpr std::size_t kMostBytes = std::size_t{1} << 20;

/// The file's text, read no further than the limit; none when there is no such file. Other failures throw.
std::optional<std::string> ReadAtMostLimit(const std::string& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ENOENT) return std::nullopt;
        throw FileError(file + ": cannot be read (" + std::strerror(errno) + ")");
    }
    std::string content;
    char buffer[16384];
    while (content.size() <= kMostBytes) {
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            const int error = errno;
            close(descriptor);
            throw FileError(file + ": cannot be read (" + std::strerror(error) + ")");
        }
        content.append(buffer, count);
    }
    close(descriptor);
    if (content.size() > kMostBytes) throw FileError(file + ": longer than 1 MiB, which no settings file is");
    return content;
}

/// What the types of the fields do not already rule out.
void Check(const Settings& settings) {
    for (std::size_t i = 0; i < settings.environments.size(); ++i) {
        const Settings::Environment& environment = settings.environments[i];
        if (environment.scheme != "http" && environment.scheme != "https") {
            throw JsonError(fmt::format("environments[{}].scheme: expected \"http\" or \"https\"", i));
        }
        if (environment.port < 1 || environment.port > kHighestPort) {
            throw JsonError(fmt::format("environments[{}].port: expected 1 to {}", i, kHighestPort));
        }
    }
    if (!settings.remoteConfig.IsObject()) throw JsonError("remoteConfig: expected an object");
}

}  // namespace

void Settings::Environment::Fields(JsonFields& f) {
    f("type", type);
    f("scheme", scheme);
    f("host", host);
    f("port", port);
    f("serverKey", serverKey);
}

void Settings::Fields(JsonFields& f) {
    f("environments", environments);
    f("reachable", reachable);
    f("store", store);
    f("rewardedVideos", rewardedVideos);
    f("interstitials", interstitials);
    f("platformIdentity", platformIdentity);
    f("communityUrl", communityUrl);
    f("remoteConfig", remoteConfig);
}

Settings& Settings::Get() {
    static Settings settings;
    return settings;
}

std::string Settings::DefaultPath() {
    return disk::UserFolder("XDG_CONFIG_HOME", ".config") + "/settings.json";
}

Settings Settings::Load(const std::string& path) {
    const std::string file = path.empty() ? DefaultPath() : path;
    std::optional<std::string> text;
    try {
        text = ReadAtMostLimit(file);
    } catch (const FileError& error) {
        // Only a file named on the command line is required; the usual one may be anyone's, or unreadable.
        if (!path.empty()) throw;
        Log::Warning("{}; playing with the default settings", error.what());
        return {};
    }
    if (!text && path.empty()) return {};
    if (!text) throw FileError(file + ": there is no such file");
    try {
        Settings settings = FromJson<Settings>(*text, {.strict = true});
        Check(settings);
        return settings;
    } catch (const JsonError& error) {
        throw JsonError(file + ": " + error.what());
    }
}

}  // namespace engine
