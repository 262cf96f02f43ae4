#include "engine/platform/settings.h"

#include "engine/core/json.h"
#include "engine/platform/disk.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

constexpr int kHighestPort = 65535;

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
    const std::optional<std::string> text = Files::Read(file);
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
