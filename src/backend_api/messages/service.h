/*
 * Plain data for the small service calls: the server's clock, single-value wrappers, client
 * attributes, remote configuration and update checks. Each struct repeats its members, in order of
 * declaration, in `MESSAGE_FIELDS`, so a member added to a struct belongs in that list too. The
 * HTTP client writes requests with `api::WriteMessage` and builds answers with `api::ReadMessage`.
 */
#pragma once

#include "backend_api/messages/message.h"

namespace nakama::api {

struct ServerTime {
    int EpochSeconds = 0;
    MESSAGE_FIELDS(EpochSeconds);
};

struct BoolValue {
    bool Value = false;
    MESSAGE_FIELDS(Value);
};

struct StringValue {
    Text Value;
    MESSAGE_FIELDS(Value);
};

struct EchoResponse {
    std::vector<std::string> Ips;
    MESSAGE_FIELDS(Ips);
};

// Client attributes

struct ClientPlatform {
    Text Platform;
    // A plain int, so a time that was never set looks the same as 0.
    int UpdatedUnix = 0;
    MESSAGE_FIELDS(Platform, UpdatedUnix);
};

struct ClientVersion {
    Text Version;
    int UpdatedUnix = 0;
    MESSAGE_FIELDS(Version, UpdatedUnix);
};

// Either half may be absent on its own, so test each before reading it.
struct ClientAttributes {
    std::optional<ClientPlatform> Platform;
    std::optional<ClientVersion> Version;
    MESSAGE_FIELDS(Platform, Version);
};

struct GetUserClientAttributesReq {
    Text UserId;
    MESSAGE_FIELDS(UserId);
};

struct GetUserClientAttributesResp {
    // The `api::` is needed because the member has the same name as its type.
    std::optional<api::ClientAttributes> ClientAttributes;
    Text UserId;
    MESSAGE_FIELDS(ClientAttributes, UserId);
};

// Remote configuration

struct GetOrvellConfigReq {
    Text ConfigId;
    Text FeatureId;
    MESSAGE_FIELDS(ConfigId, FeatureId);
};

struct GetOrvellConfigResp {
    Text ConfigId;
    // JSON carried inside a string, not as a nested message, so the receiver has to parse it
    // separately.
    Text ConfigJson;
    MESSAGE_FIELDS(ConfigId, ConfigJson);
};

struct SetOrvellConfigReq {
    Text ConfigId;
    Text ConfigJson;
    MESSAGE_FIELDS(ConfigId, ConfigJson);
};

struct SetOrvellConfigResp {
    Text ConfigId;
    Text ConfigJson;
    MESSAGE_FIELDS(ConfigId, ConfigJson);
};

// Update check

NAMED_ENUM(UpdateCheckPlatform, ANDROID, IOS);

NAMED_ENUM(UpdateCheckAction, FORCE, RECOMMEND, NONE);

struct UpdateCheckRequest {
    // Starts as ANDROID, so a caller on iOS must set it.
    UpdateCheckPlatform Platform = UpdateCheckPlatform::ANDROID;
    Text CurrentVersion;
    MESSAGE_FIELDS(Platform, CurrentVersion);
};

struct UpdateCheckResponse {
    Text UpdateUrl;
    // Starts as FORCE, not NONE: a response built by hand demands the update unless this is
    // changed.
    UpdateCheckAction Action = UpdateCheckAction::FORCE;
    MESSAGE_FIELDS(UpdateUrl, Action);
};

struct UpdateCheckRuleRequest {
    UpdateCheckPlatform Platform = UpdateCheckPlatform::ANDROID;
    Text VersionStart;
    Text VersionEnd;
    UpdateCheckAction Action = UpdateCheckAction::FORCE;
    MESSAGE_FIELDS(Platform, VersionStart, VersionEnd, Action);
};

}  // namespace nakama::api
