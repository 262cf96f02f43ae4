/*
 * Describes a player's account and the messages that update, merge and delete it. The structs with
 * members hand them to MESSAGE_FIELDS, which derives the JSON names from the C++ names, so
 * renaming a member changes what goes on the wire.
 */
#pragma once

#include "backend_api/messages/message.h"
#include "backend_api/messages/sign_in.h"

namespace nakama::api {

struct User {
    std::vector<std::string> DeviceIds;
    std::vector<std::string> QuorvanIds;
    Text Id;
    Text DisplayName;
    Text AvatarUrl;
    Text FacebookId;
    Text GoogleId;
    Text GamecenterId;
    Text SteamId;
    Text CreateTime;
    Text UpdateTime;
    Text FacebookInstantGameId;
    Text AppleId;
    MESSAGE_FIELDS(DeviceIds, QuorvanIds, Id, DisplayName, AvatarUrl, FacebookId, GoogleId, GamecenterId, SteamId,
                   CreateTime, UpdateTime, FacebookInstantGameId, AppleId);
};

struct Account {
    // `api::` is needed because the member bears the name of its own type and hides it inside the
    // struct.
    std::optional<api::User> User;
    std::vector<AccountDevice> Devices;
    Text Email;
    Text VerifyTime;
    Text DisableTime;
    MESSAGE_FIELDS(User, Devices, Email, VerifyTime, DisableTime);
};

// A member left unset is omitted from the request, while an empty text is sent as such.
struct UpdateAccountRequest {
    Text DisplayName;
    Text AvatarUrl;
    MESSAGE_FIELDS(DisplayName, AvatarUrl);
};

/// Sent as the account that stays, with the token of the one given up.
struct MergeAccountRequest {
    Text FromAccountSessionToken;
    MESSAGE_FIELDS(FromAccountSessionToken);
};

struct MergeAccountResponse {
    std::optional<api::Account> Account;
    MESSAGE_FIELDS(Account);
};

struct DeleteAccountRequest : NoMembers {};

struct DeleteAccountResponse : NoMembers {};

/// The id of a player's maker account.
struct QuorvanId {
    Text Id;
    MESSAGE_FIELDS(Id);
};

struct QuorvanAccount {
    std::optional<api::Account> Account;
    // These are messages with an "id" member, unlike the plain texts in User's list of the same
    // name.
    std::vector<QuorvanId> QuorvanIds;
    MESSAGE_FIELDS(Account, QuorvanIds);
};

}  // namespace nakama::api
