/*
 * Describes leaderboard messages in two groups: reading, writing and deleting records, and
 * maintaining the boards themselves. A record comes either as bare ids with a score and a rank, or
 * with a player's public profile. Both kinds arrive in lists that keep OwnerRecords apart from
 * Records.
 */
#pragma once

#include "backend_api/messages/message.h"
#include "backend_api/messages/profiles.h"

namespace nakama::api {

struct LeaderboardRecord {
    Text LeaderboardId;
    Text OwnerId;
    int Score = 0;
    int Rank = 0;
    MESSAGE_FIELDS(LeaderboardId, OwnerId, Score, Rank);
};

struct LeaderboardRecordList {
    std::vector<LeaderboardRecord> Records;
    std::vector<LeaderboardRecord> OwnerRecords;
    int Total = 0;
    MESSAGE_FIELDS(Records, OwnerRecords, Total);
};

// Has no owner id or score of its own, so the player has to be read from PlayerData, which may be
// empty.
struct LeaderboardPlayerDataRecord {
    std::optional<api::PlayerData> PlayerData;
    Text LeaderboardId;
    MESSAGE_FIELDS(PlayerData, LeaderboardId);
};

struct LeaderboardPlayerDataRecordList {
    std::vector<LeaderboardPlayerDataRecord> Records;
    std::vector<LeaderboardPlayerDataRecord> OwnerRecords;
    int Total = 0;
    MESSAGE_FIELDS(Records, OwnerRecords, Total);
};

struct ListLeaderboardRecordsRequest {
    // In a query this becomes one "owner_ids=" pair for each owner, as FillQuery repeats the key.
    std::vector<std::string> OwnerIds;
    Text LeaderboardId;
    Text SortOrder;
    int Limit = 0;
    int Offset = 0;
    MESSAGE_FIELDS(OwnerIds, LeaderboardId, SortOrder, Limit, Offset);
};

struct ListLeaderboardRecordsAroundOwnerRequest {
    Text LeaderboardId;
    // Left out of the request while unset, which the plain Limit of the request above cannot be.
    std::optional<int> Limit;
    Text OwnerId;
    MESSAGE_FIELDS(LeaderboardId, Limit, OwnerId);
};

struct WriteLeaderboardRecordRequest {
    Text LeaderboardId;
    int Score = 0;
    MESSAGE_FIELDS(LeaderboardId, Score);
};

struct DeleteLeaderboardRecordRequest {
    Text LeaderboardId;
    MESSAGE_FIELDS(LeaderboardId);
};

// Maintenance

NAMED_ENUM(Operator, NO_OVERRIDE, BEST, SET, INCREMENT, DECREMENT);

struct Leaderboard {
    Text Id;
    int SortOrder = 0;
    // Travels as a name such as "BEST".
    api::Operator Operator = api::Operator::NO_OVERRIDE;
    Text Title;
    MESSAGE_FIELDS(Id, SortOrder, Operator, Title);
};

struct LeaderboardList {
    std::vector<Leaderboard> Leaderboards;
    Text Cursor;
    MESSAGE_FIELDS(Leaderboards, Cursor);
};

struct CreateLeaderboard {
    Text Id;
    // SortOrder and Operator are texts here, but a number and an enum in Leaderboard, so a board
    // that was read cannot be copied over member by member.
    Text SortOrder;
    Text Operator;
    Text Title;
    MESSAGE_FIELDS(Id, SortOrder, Operator, Title);
};

/// Deletes the owners whose records are older than `TimeUnix`.
struct LeaderboardCleanupRequest {
    Text LeaderboardId;
    int TimeUnix = 0;
    int Limit = 0;
    // Starts as false, so a caller has to set it on purpose.
    bool Confirm = false;
    Text Password;
    MESSAGE_FIELDS(LeaderboardId, TimeUnix, Limit, Confirm, Password);
};

struct LeaderboardCleanupResponse {
    std::vector<std::string> Owners;
    int TotalExisting = 0;
    MESSAGE_FIELDS(Owners, TotalExisting);
};

struct LeaderboardLookupCleanupRequest {
    Text LeaderboardId;
    int TimeUnix = 0;
    int Limit = 0;
    MESSAGE_FIELDS(LeaderboardId, TimeUnix, Limit);
};

}  // namespace nakama::api
