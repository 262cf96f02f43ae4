#pragma once

#include <string>
#include <vector>

#include "engine/core/json_value.h"

namespace engine {

class JsonFields;

/// The settings file: where the backend is, and how the desktop stands in for the phone's services.
struct Settings {
    struct Environment {
        std::string type = "Prod";
        std::string scheme = "https";
        std::string host;
        int port = 443;
        std::string serverKey;

        void Fields(JsonFields& f);
    };

    std::vector<Environment> environments;
    bool reachable = true;
    bool store = true;
    bool rewardedVideos = true;
    bool interstitials = false;
    std::string platformIdentity;
    /// The invitation to the players' chat. Without one the settings offer no way there.
    std::string communityUrl;
    /// By configuration name, the members that differ from the defaults.
    Json remoteConfig = Json::Object();

    /// The settings in force: the defaults until others are assigned.
    static Settings& Get();

    /// $XDG_CONFIG_HOME/zolvane/settings.json.
    static std::string DefaultPath();
    /// Reads the file, or with no path the default one if it exists. An error names the file and the member.
    static Settings Load(const std::string& path = "");

    void Fields(JsonFields& f);
};

}  // namespace engine
