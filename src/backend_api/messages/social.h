/*
 * Messages for invitations, gifts, Facebook friends and chat channels. The invitation and gift
 * answers wrap their content in an optional `Data`, which must be tested before it is read; the
 * debug answers do not. `sign_in.h` is included for `AccountFacebook`, which the friend import
 * reuses as its credential.
 */
#pragma once

#include "backend_api/messages/message.h"
#include "backend_api/messages/sign_in.h"

namespace nakama::api {

// Invitations

struct InvitationRewardItem {
    Map<int> Items;
    MESSAGE_FIELDS(Items);
};

struct InvitationData {
    // Keyed by integer, unlike the `Map` of items within each entry.
    IntKeyedMap<InvitationRewardItem> Rewards;
    Text InviteCode;
    bool CanClaimCode = false;
    int InvitedPlayers = 0;
    // A single number and not a list, so it cannot express gaps, such as 1 and 3 claimed without
    // 2.
    int HighestClaimedInvitedPlayer = 0;
    MESSAGE_FIELDS(Rewards, InviteCode, CanClaimCode, InvitedPlayers, HighestClaimedInvitedPlayer);
};

struct InvitationsSyncReq {
    bool AckedJoinReward = false;
    int HighestAckedInvitedPlayer = 0;
    MESSAGE_FIELDS(AckedJoinReward, HighestAckedInvitedPlayer);
};

struct InvitationsSyncData {
    std::optional<InvitationData> Data;
    bool ClaimedJoinReward = false;
    MESSAGE_FIELDS(Data, ClaimedJoinReward);
};

// Two optionals lie between this answer and the `InvitationData`: first `Data` here, then `Data`
// inside `InvitationsSyncData`. `Enabled` stands outside both and can be read without them.
struct InvitationsSyncResp {
    std::optional<InvitationsSyncData> Data;
    bool Enabled = false;
    MESSAGE_FIELDS(Data, Enabled);
};

struct InvitationsAcceptReq {
    Text InviteCode;
    MESSAGE_FIELDS(InviteCode);
};

struct InvitationsAcceptData {
    std::optional<InvitationData> Data;
    bool Success = false;
    MESSAGE_FIELDS(Data, Success);
};

// `Success` lies inside the optional `Data`, so it can be read only after `Data` has been found
// present.
struct InvitationsAcceptResp {
    std::optional<InvitationsAcceptData> Data;
    bool Enabled = false;
    MESSAGE_FIELDS(Data, Enabled);
};

struct InvitationsAcceptDebugReq {
    int NumAccepts = 0;
    MESSAGE_FIELDS(NumAccepts);
};

// Deriving from `NoMembers` lets the client accept a success with an empty body as a complete
// answer.
struct InvitationsAcceptDebugResp : NoMembers {};

// Gifts

NAMED_ENUM(GiftType, SUPPORT, WEB_STORE);

struct Gift {
    Map<int> Items;
    Text Id;
    Text Message;
    int SentAtUnixSecs = 0;
    // Stays 0 until set, so 0 cannot be told from a missing time.
    int ClaimedAtUnixSecs = 0;
    GiftType Type = GiftType::SUPPORT;
    MESSAGE_FIELDS(Items, Id, Message, SentAtUnixSecs, ClaimedAtUnixSecs, Type);
};

struct GiftsData {
    std::vector<Gift> Gifts;
    MESSAGE_FIELDS(Gifts);
};

struct GetPendingGiftsReq : NoMembers {};

struct GetPendingGiftsResp {
    std::optional<GiftsData> Data;
    MESSAGE_FIELDS(Data);
};

struct ClaimGiftsReq {
    std::vector<std::string> GiftIds;
    MESSAGE_FIELDS(GiftIds);
};

struct ClaimGiftsResp {
    std::optional<GiftsData> Data;
    // One flag for each entry, so a single answer can report different outcomes for different
    // gifts.
    Map<bool> ClaimedGifts;
    MESSAGE_FIELDS(Data, ClaimedGifts);
};

// Only what the sender chooses. The id, times and type exist on `Gift`, which `SendGiftsDebugResp`
// returns.
struct NewGift {
    Map<int> Items;
    Text Message;
    MESSAGE_FIELDS(Items, Message);
};

struct SendGiftsDebugReq {
    std::vector<NewGift> NewGifts;
    Text UserId;
    MESSAGE_FIELDS(NewGifts, UserId);
};

struct SendGiftsDebugResp {
    std::vector<Gift> Gifts;
    Text UserId;
    MESSAGE_FIELDS(Gifts, UserId);
};

// Friends and chat

struct ImportFacebookFriendsRequest {
    std::optional<AccountFacebook> Account;
    std::optional<bool> Reset;
    MESSAGE_FIELDS(Account, Reset);
};

struct ListChannelMessagesRequest {
    Text ChannelId;
    // Unset is distinct from 0.
    std::optional<int> Limit;
    std::optional<bool> Forward;
    // To continue a listing, pass a cursor from an earlier `ChannelMessageList`.
    Text Cursor;
    MESSAGE_FIELDS(ChannelId, Limit, Forward, Cursor);
};

struct ChannelMessage {
    Text ChannelId;
    Text MessageId;
    std::optional<int> Code;
    Text SenderId;
    Text Content;
    // The times here are text, unlike the integer Unix seconds in `Gift`, so the two cannot be
    // compared directly.
    Text CreateTime;
    Text UpdateTime;
    std::optional<bool> Persistent;
    Text RoomName;
    Text GroupId;
    Text UserIdOne;
    Text UserIdTwo;
    MESSAGE_FIELDS(ChannelId, MessageId, Code, SenderId, Content, CreateTime, UpdateTime, Persistent, RoomName, GroupId,
                   UserIdOne, UserIdTwo);
};

struct ChannelMessageList {
    std::vector<ChannelMessage> Messages;
    Text NextCursor;
    Text PrevCursor;
    Text CacheableCursor;
    MESSAGE_FIELDS(Messages, NextCursor, PrevCursor, CacheableCursor);
};

}  // namespace nakama::api
