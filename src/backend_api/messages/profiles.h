/*
 * Describes a player's public profile and the calls that read and update it. PlayerData and
 * UpdatePlayerProfileReq write Fields out by hand, because PlayerDetails travels as "avatar_id",
 * where MESSAGE_FIELDS would make it "player_details".
 */
#pragma once

#include "backend_api/messages/message.h"

namespace nakama::api {

struct Badge {
    int BestPosition = 0;
    int Counter = 0;
    MESSAGE_FIELDS(BestPosition, Counter);
};

/// A player's public profile.
struct PlayerData {
    std::optional<api::Badge> Badge;
    Text UserId;
    Text DisplayName;
    Text AvatarURL;
    Text PlayerDetails;  // The game's own JSON text: level, hero and skin.
    int Points = 0;
    int PositionInRanking = 0;
    Text CountryCode;

    // A new member needs its own line here; without one it is neither sent nor read, and the
    // compiler does not complain.
    void Fields(auto& field) {
        field("badge", Badge);
        field("user_id", UserId);
        field("display_name", DisplayName);
        field("avatar_url", AvatarURL);
        field("avatar_id", PlayerDetails);
        field("points", Points);
        field("position_in_ranking", PositionInRanking);
        field("country_code", CountryCode);
    }
};

struct GetPlayerProfileReq : NoMembers {};

struct GetPlayerProfileResp {
    std::optional<PlayerData> PlayerProfile;
    MESSAGE_FIELDS(PlayerProfile);
};

struct GetPlayerProfilesReq {
    std::vector<std::string> UserIds;
    MESSAGE_FIELDS(UserIds);
};

struct GetPlayerProfilesResp {
    Map<PlayerData> PlayerProfiles;
    MESSAGE_FIELDS(PlayerProfiles);
};

struct UpdatePlayerProfileReq {
    // A vector has no unset state, unlike the texts below, which are left out while unset.
    std::vector<std::string> BadgeIds;
    Text DisplayName;
    Text PlayerDetails;  // The game's own JSON text: level, hero and skin.
    Text AvatarURL;
    Text CountryCode;
    Text FrameId;

    void Fields(auto& field) {
        field("badge_ids", BadgeIds);
        field("display_name", DisplayName);
        // Has to stay the same key as in PlayerData, or the details written here would not be read
        // back there.
        field("avatar_id", PlayerDetails);
        field("avatar_url", AvatarURL);
        field("country_code", CountryCode);
        field("frame_id", FrameId);
    }
};

NAMED_ENUM(UpdatePlayerProfileResult, SUCCESS, INVALID_DISPLAY_NAME, INVALID_COUNTRY_CODE);

struct UpdatePlayerProfileResp {
    std::optional<PlayerData> PlayerProfile;
    // Starts as SUCCESS, so it says so even before an answer has been read into it.
    UpdatePlayerProfileResult Result = UpdatePlayerProfileResult::SUCCESS;
    MESSAGE_FIELDS(PlayerProfile, Result);
};

}  // namespace nakama::api
