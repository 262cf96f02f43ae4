/*
 * Links or opens an account with the id token of the games sign-in service. Link and Authenticate
 * first make sure that the service is signed in, and then build the request from the token it
 * gives at that moment.
 */
#include "backend/accounts/google_play_auth_provider.h"

#include "backend/accounts/platform_sign_in.h"
#include "backend_api/messages/sign_in.h"

namespace zolvane {
namespace {

using Status = GamesSignIn::Status;

// SignIn may prompt the player, so it is skipped while an earlier sign-in still holds.
Task<Status> EnsureLogin() {
    if (GamesSignIn::service->IsAuthenticated()) co_return Status::Success;
    co_return co_await GamesSignIn::service->SignIn();
}

nakama::api::AccountGoogle Identity() {
    return {GamesSignIn::service->GetIdToken()};
}

}  // namespace

GooglePlayAuthProvider::GooglePlayAuthProvider(Shared<NakamaServer> nakama)
    : NakamaAuthProvider(ELoginType::Google,
                         {.identity = "Google Play Games",
                          .linked = "Successfully linked Google Play Games!",
                          .linkFailed = "Failed To link Google Play Games. -> ",
                          .unlinked = "Google Play Games unlinked"},
                         std::move(nakama)) {}

Task<LinkResult> GooglePlayAuthProvider::Link() {
    const Status status = co_await EnsureLogin();
    // Kept apart from Failed because LinkProvider answers a failure with Unlink, which would also
    // sign the player out of the service.
    if (status == Status::Canceled) co_return LinkResult::Cancel;
    if (status == Status::Failed) co_return LinkResult::Fail;
    co_return co_await SendLink([](auto& client) { return client.LinkGoogleAsync(Identity()); });
}

Task<bool> GooglePlayAuthProvider::Unlink() {
    const bool unlinked = co_await SendUnlink([](auto& client) { return client.UnlinkGoogleAsync({.Token = ""}); });
    // Done whether or not the backend agreed, so the next Link has to sign in again.
    GamesSignIn::service->SignOut();
    co_return unlinked;
}

Task<NakamaAuthProvider::ApiClient> GooglePlayAuthProvider::Authenticate() {
    if (co_await EnsureLogin() != Status::Success) co_return nullptr;
    co_return co_await SendSignIn([](auto& client) { return client.AuthenticateGoogleAsync({.Account = Identity()}); });
}

}  // namespace zolvane
