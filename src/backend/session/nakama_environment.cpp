/*
 * Turns text from the settings and from links into typed backend environments. Both sources go
 * through ParseEnvironment, so they accept the same spellings.
 */
#include "backend/session/nakama_environment.h"

#include "engine/platform/settings.h"

namespace zolvane {
namespace {

// Takes a number or a name in any case: "2" and "staging" both give Staging. A number outside the
// enum, such as "7", gives nothing.
std::optional<NakamaEnvironmentType> ParseEnvironment(const std::string& text) {
    if (const std::optional<int> number = TryParseInt(text)) {
        const auto type = static_cast<NakamaEnvironmentType>(*number);
        return IsEnumMember(type) ? std::optional(type) : std::nullopt;
    }
    return ParseEnum<NakamaEnvironmentType>(text, /*ignoreCase=*/true);
}

}  // namespace

std::vector<NakamaEnvironmentDefinition> NakamaEnvironmentDefinition::FromSettings() {
    std::vector<NakamaEnvironmentDefinition> definitions;
    for (const Settings::Environment& entry : Settings::Get().environments) {
        // An entry with an unknown type is skipped, so the result can be shorter than the settings
        // list, or empty.
        if (const auto type = ParseEnvironment(entry.type)) {
            definitions.push_back({*type, entry.scheme, entry.host, entry.port, entry.serverKey});
        }
    }
    return definitions;
}

std::string NakamaEnvironmentDefinition::TimeEndpoint() const {
    return fmt::format("{}://{}:{}/v2/server_time", scheme, host, port);
}

std::string ToStringSuffix(std::optional<NakamaEnvironmentType> environment) {
    if (!environment) Log::Error("NakamaEnvironmentTypeExtensions: nakamaEnvironment is null");
    // A missing environment is logged but then reads like production. Local shares " (Dev)" with
    // Dev.
    if (!environment || environment == NakamaEnvironmentType::Prod) return "";
    return environment == NakamaEnvironmentType::Staging ? " (QA)" : " (Dev)";
}

bool DeepLinkHelper::TryParseUrl(const std::string& url, Link& link) {
    // Clears what an earlier link left in the caller's object.
    link = {};
    const std::vector<std::string> halves = Split(url, '?');
    if (halves.size() < 2) return false;
    for (const std::string& part : Split(halves[1], '&')) {
        const std::vector<std::string> pair = Split(part, '=');
        // A part without "=" ends the parse: "?key=K&variant" gives false, with K already stored.
        if (pair.size() < 2) return false;
        if (part.starts_with("key")) {
            link.verificationKey = pair[1];
        } else if (part.starts_with("environment")) {
            link.environment = ParseEnvironment(pair[1]);
        } else if (part.starts_with("variant")) {
            link.variant = pair[1];
        }
    }
    // The variant is optional, and an environment that could not be parsed counts as absent.
    return !link.verificationKey.value_or("").empty() && link.environment;
}

}  // namespace zolvane
