/*
 * Gets an Apple identity token and uses it to link the current account or to sign in to the one it
 * belongs to. Link and Authenticate both begin with EnsureLogin; a login that succeeds stores the
 * user id and the token, and the request then reads the token back from storage. Init has to run
 * before the first login, because the service gives its answers inside Update, which the timer
 * callback set there calls.
 */
#include "backend/accounts/apple_auth_provider.h"

#include "backend/accounts/platform_sign_in.h"
#include "backend/session/nakama_timer.h"
#include "backend/time/trusted_time.h"
#include "backend_api/messages/sign_in.h"
#include "engine/platform/prefs.h"

namespace zolvane {
namespace {

enum class AppleSignInStatus { Success, Failure, Canceled };
using Login = Task<std::optional<AppleSignIn::IdCredential>>;

// The user id and the token are written and deleted together, and CheckLoginState takes either one
// missing as no credential at all.
constexpr const char* AppleUserIdKey = "AppleUserId";
constexpr StoredToken kIdentityToken("AppleTokenKey");

/// The one claim of the identity token that matters here.
struct AppleToken {
    // In seconds since the Unix epoch, as the JWT standard has it.
    std::int64_t exp = 0;
    JSON_FIELDS(exp);
};

void ClearCredential() {
    Prefs::DeleteKey(AppleUserIdKey);
    kIdentityToken.Delete();
}

void SetCredential(const AppleSignIn::IdCredential& appleId) {
    NakamaLog::LogInfo("Apple token obtained for " + appleId.user);
    Prefs::SetString(AppleUserIdKey, appleId.user);
    kIdentityToken.Set(appleId.identityToken);
}

// A JWT is three parts joined by dots, so "a.b.c" gives "b", the payload. A token without a dot
// throws in at(), and a payload that cannot be decoded throws in value(). Both are caught and
// count as expired, which leads to a new login and not to an error for the player.
bool IsStillValid(const std::string& token) {
    try {
        const std::string payload = DecodeBase64(Split(token, '.').at(1)).value();
        return !TrustedTime::IsExpired(FromJson<AppleToken>(payload).exp);
    } catch (const std::exception&) {
        NakamaLog::LogError("Failed to parse saved token");
        return false;
    }
}

// The token's own expiry cannot show that the player has withdrawn consent, so Apple is asked as
// well. An error counts as not authorized, and CheckLoginState then drops the credential.
Task<bool> CheckCredentialStatusForUserId(std::string appleUserId) {
    try {
        const auto state = co_await AppleSignIn::service->GetCredentialState(appleUserId);
        co_return state == AppleSignIn::CredentialState::Authorized;
    } catch (const AppleSignIn::Error& error) {
        NakamaLog::LogError(std::string("Error while trying to get credential state for AppleID ") + error.what());
        co_return false;
    }
}

/// Whether the stored credential can be used. One that cannot is dropped.
Task<bool> CheckLoginState() {
    const std::string user = Prefs::GetString(AppleUserIdKey);
    const std::string token = kIdentityToken.Get();
    if (user.empty() || token.empty()) co_return false;
    if (co_await CheckCredentialStatusForUserId(user) && IsStillValid(token)) co_return true;
    ClearCredential();
    co_return false;
}

// Runs either login to its end. The credential is stored before Success is reported, since the
// requests take the token from storage. A missing credential and an error both become Failure,
// except for kCanceled, which is kept apart so that LinkProvider does not unlink after it.
Task<AppleSignInStatus> Attempt(Login login, std::string failureText) {
    try {
        if (const std::optional<AppleSignIn::IdCredential> credential = co_await login) {
            SetCredential(*credential);
            co_return AppleSignInStatus::Success;
        }
        NakamaLog::LogError("Failed to retrieve Apple id credential");
    } catch (const AppleSignIn::Error& error) {
        NakamaLog::LogError(failureText + error.what());
        if (error.code == AppleSignIn::Error::kCanceled) co_return AppleSignInStatus::Canceled;
    }
    co_return AppleSignInStatus::Failure;
}

Task<AppleSignInStatus> AttemptQuickLogin() {
    return Attempt(AppleSignIn::service->QuickLogin(), "Quick Apple Login Failed ");
}

Task<AppleSignInStatus> SignInWithApple() {
    return Attempt(AppleSignIn::service->LoginWithEmailRequested(), "Sign in with Apple failed ");
}

Task<AppleSignInStatus> EnsureLogin() {
    using enum AppleSignInStatus;
    // Without the service even a stored token is not tried.
    if (!AppleSignIn::service) co_return Failure;
    // Each step runs only if the one before it did not succeed. A quick login that is canceled
    // also goes on to the full one, so only the full one can make this return Canceled.
    if (co_await CheckLoginState() || co_await AttemptQuickLogin() == Success) co_return Success;
    co_return co_await SignInWithApple();
}

}  // namespace

AppleAuthProvider::AppleAuthProvider(Shared<NakamaServer> nakama)
    : NakamaAuthProvider(ELoginType::Apple,
                         {.identity = "Apple",
                          .linked = "Successfully linked Apple!",
                          .linkFailed = "Failed To link Apple. -> ",
                          .unlinked = "Apple unlinked"},
                         std::move(nakama)) {}

void AppleAuthProvider::Init() {
    const Shared<AppleSignIn> service = AppleSignIn::service;
    if (!service) return NakamaLog::LogWarning("This platform does not support Sign in with Apple");
    // The timer goes with the connection's start, and this with it.
    Nakama->Timer()->UpdateCallback("AppleSignIn", [service] { service->Update(); });
    // Consent can be withdrawn while the game runs. With the credential gone, the next EnsureLogin
    // starts from a login; the linked flag is not touched.
    service->onCredentialsRevoked = [](const std::string& reason) {
        NakamaLog::LogWarning("Apple credentials revoked! " + reason);
        ClearCredential();
    };
}

Task<LinkResult> AppleAuthProvider::Link() {
    const AppleSignInStatus status = co_await EnsureLogin();
    if (status == AppleSignInStatus::Canceled) co_return LinkResult::Cancel;
    if (status == AppleSignInStatus::Failure) co_return LinkResult::Fail;
    co_return co_await SendLink([](auto& client) { return client.LinkAppleAsync({kIdentityToken.Get()}); });
}

// Needs no login first. The stored credential stays, so a later Link may get by without a prompt.
Task<bool> AppleAuthProvider::Unlink() {
    return SendUnlink([](auto& client) { return client.UnlinkAppleAsync({.Token = ""}); });
}

Task<NakamaAuthProvider::ApiClient> AppleAuthProvider::Authenticate() {
    if (co_await EnsureLogin() != AppleSignInStatus::Success) co_return nullptr;
    // With Create false the backend refuses an identity that has no account and makes no new one;
    // SendSignIn turns the refusal into an empty client.
    co_return co_await SendSignIn([](auto& client) {
        return client.AuthenticateAppleAsync(
            {.Account = nakama::api::AccountApple{kIdentityToken.Get()}, .Create = false});
    });
}

}  // namespace zolvane
