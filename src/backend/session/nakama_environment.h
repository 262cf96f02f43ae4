#pragma once

#include "foundation/prelude.h"

namespace zolvane {

NAMED_ENUM(NakamaEnvironmentType, Local, Dev, Staging, Prod);

/// Where one backend is. These come from the settings file, so that no server key ships with the game.
struct NakamaEnvironmentDefinition {
    NakamaEnvironmentType type = NakamaEnvironmentType::Prod;
    std::string scheme;
    std::string host;
    int port = 0;
    std::string serverKey;

    static std::vector<NakamaEnvironmentDefinition> FromSettings();
    std::string TimeEndpoint() const;
};

/// What follows a version's name to tell which backend it talks to: " (QA)", " (Dev)", or nothing for production.
std::string ToStringSuffix(std::optional<NakamaEnvironmentType> environment);

/// Reads links of the form "...?key=K&environment=prod&variant=V".
class DeepLinkHelper {
public:
    struct Link {
        std::optional<std::string> verificationKey;
        std::optional<NakamaEnvironmentType> environment;
        std::optional<std::string> variant;
    };

    /// True for a link with a key and an environment. What was read before a malformed part stays in `link`.
    static bool TryParseUrl(const std::string& url, Link& link);
};

}  // namespace zolvane
