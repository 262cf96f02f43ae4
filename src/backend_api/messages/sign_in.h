/*
 * Messages for signing in and for linking credentials to an account. A credential struct such as
 * `AccountEmail` travels inside a request as its optional `Account`, while the requests with
 * emailed codes hold the address directly. Whenever a call is answered by `Session`, the HTTP
 * client turns that answer into its own `nakama::Session` and keeps it on the connection.
 */
#pragma once

#include "backend_api/messages/message.h"

namespace nakama::api {

// Not the `nakama::Session` that the client keeps. `SessionFrom` copies `Token`, `RefreshToken`
// and `Created` from here, but takes the user's id from the token's claims and not from `UserId`.
struct Session {
    bool Created = false;
    Text Token;
    Text RefreshToken;
    Text UserId;
    MESSAGE_FIELDS(Created, Token, RefreshToken, UserId);
};

struct SessionRefreshRequest {
    Text Token;
    MESSAGE_FIELDS(Token);
};

// Credentials

struct AccountDevice {
    Text Id;
    MESSAGE_FIELDS(Id);
};

struct AccountApple {
    Text Token;
    MESSAGE_FIELDS(Token);
};

struct AccountGoogle {
    Text Token;
    MESSAGE_FIELDS(Token);
};

struct AccountEmail {
    Text Email;
    Text Password;
    MESSAGE_FIELDS(Email, Password);
};

struct AccountFacebook {
    Text Token;
    MESSAGE_FIELDS(Token);
};

struct AccountFacebookInstantGame {
    Text SignedPlayerInfo;
    MESSAGE_FIELDS(SignedPlayerInfo);
};

struct AccountGameCenter {
    Text PlayerId;
    Text BundleId;
    // 64 bits wide, so seconds beyond 2147483647 still fit.
    std::int64_t TimestampSeconds = 0;
    Text Salt;
    Text Signature;
    Text PublicKeyUrl;
    MESSAGE_FIELDS(PlayerId, BundleId, TimestampSeconds, Salt, Signature, PublicKeyUrl);
};

// Signing in

struct AuthenticateDeviceRequest {
    std::optional<AccountDevice> Account;
    // Has three states: unset is distinct from an explicit false.
    std::optional<bool> Create;
    Text QuorvanId;
    // An offset such as five and a half hours cannot be expressed.
    int UtcOffset = 0;  // Whole hours.
    MESSAGE_FIELDS(Account, Create, QuorvanId, UtcOffset);
};

struct AuthenticateAppleRequest {
    std::optional<AccountApple> Account;
    std::optional<bool> Create;
    MESSAGE_FIELDS(Account, Create);
};

struct AuthenticateGoogleRequest {
    std::optional<AccountGoogle> Account;
    std::optional<bool> Create;
    MESSAGE_FIELDS(Account, Create);
};

struct AuthenticateEmailRequest {
    std::optional<AccountEmail> Account;
    std::optional<bool> Create;
    MESSAGE_FIELDS(Account, Create);
};

struct AuthenticateFacebookRequest {
    std::optional<AccountFacebook> Account;
    std::optional<bool> Create;
    std::optional<bool> Sync;
    MESSAGE_FIELDS(Account, Create, Sync);
};

struct AuthenticateFacebookInstantGameRequest {
    std::optional<AccountFacebookInstantGame> Account;
    std::optional<bool> Create;
    MESSAGE_FIELDS(Account, Create);
};

struct AuthenticateGameCenterRequest {
    std::optional<AccountGameCenter> Account;
    std::optional<bool> Create;
    MESSAGE_FIELDS(Account, Create);
};

struct AuthenticateEmailRequestCodeRequest {
    Text Email;
    // A plain bool, unlike the optional `Create` of the requests above: left alone, it is false
    // and not unset.
    bool Create = false;
    MESSAGE_FIELDS(Email, Create);
};

// The second step after `AuthenticateEmailRequestCodeRequest`. No id of the first request is
// carried, so `Email` has to be given again beside the code.
struct AuthenticateEmailVerifyCodeRequest {
    Text Email;
    Text Code;
    bool Create = false;
    MESSAGE_FIELDS(Email, Code, Create);
};

// Linking

struct LinkEmailRequestCodeRequest {
    Text Email;
    MESSAGE_FIELDS(Email);
};

struct LinkEmailVerifyCodeRequest {
    Text Email;
    Text Code;
    MESSAGE_FIELDS(Email, Code);
};

struct LinkFacebookRequest {
    std::optional<AccountFacebook> Account;
    std::optional<bool> Sync;
    MESSAGE_FIELDS(Account, Sync);
};

}  // namespace nakama::api
