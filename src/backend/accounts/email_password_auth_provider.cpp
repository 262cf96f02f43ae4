/*
 * Links an account by the address and password last given to SetEmailAndPassword, which must be
 * called before Link or Unlink; with either one empty, both fail without sending a request. The
 * request lambdas capture this and read the fields when they run, so the object must live until
 * the task ends.
 */
#include "backend/accounts/email_password_auth_provider.h"

#include "backend_api/messages/sign_in.h"

namespace zolvane {

EmailPasswordAuthProvider::EmailPasswordAuthProvider(Shared<NakamaServer> nakama)
    : NakamaAuthProvider(ELoginType::Email,
                         {.identity = "email/password",
                          .linked = "Succesfully linked with email/password!",
                          .linkFailed = "Failed To link with email/password. -> ",
                          .unlinked = "Email unlinked"},
                         std::move(nakama)) {}

void EmailPasswordAuthProvider::SetEmailAndPassword(std::string newEmail, std::string newPassword) {
    email = std::move(newEmail);
    password = std::move(newPassword);
}

bool EmailPasswordAuthProvider::CheckCredentials() const {
    const bool complete = !email.empty() && !password.empty();
    if (!complete) NakamaLog::LogError("Email and password wasn't set correctly!");
    return complete;
}

Task<LinkResult> EmailPasswordAuthProvider::Link() {
    if (!CheckCredentials()) co_return LinkResult::Fail;
    co_return co_await SendLink([this](auto& client) { return client.LinkEmailAsync({email, password}); });
}

Task<bool> EmailPasswordAuthProvider::Unlink() {
    if (!CheckCredentials()) co_return false;
    // The flag is cleared before the request, so the device stops counting as linked even if the
    // backend cannot be reached.
    SetUnlinked();
    co_return co_await SendUnlink([this](auto& client) { return client.UnlinkEmailAsync({email, password}); });
}

// In a merge this follows a Link that has already passed CheckCredentials.
Task<NakamaAuthProvider::ApiClient> EmailPasswordAuthProvider::Authenticate() {
    return SendSignIn([this](auto& client) {
        return client.AuthenticateEmailAsync({.Account = nakama::api::AccountEmail{email, password}, .Create = false});
    });
}

}  // namespace zolvane
