/*
 * Holds what the identity providers share: their creation, the linked flag in Prefs, and the
 * sending of requests with errors turned into results. A provider hands in a lambda with its own
 * request. SendLink and SendUnlink run it on the server's current client and change the flag only
 * on success, while SendSignIn uses a new client, so the current session is left alone.
 */
#include "backend/accounts/nakama_auth_provider.h"

#include "backend/accounts/apple_auth_provider.h"
#include "backend/accounts/email_password_auth_provider.h"
#include "backend/accounts/google_play_auth_provider.h"
#include "backend_api/messages/sign_in.h"
#include "engine/platform/prefs.h"

namespace zolvane {

Shared<NakamaAuthProvider> NakamaAuthProvider::ToNakamaAuthProvider(ELoginType loginType, Shared<NakamaServer> server) {
    switch (loginType) {
        case ELoginType::Apple: return MakeShared<AppleAuthProvider>(server);
        case ELoginType::Google: return MakeShared<GooglePlayAuthProvider>(server);
        case ELoginType::Email: return MakeShared<EmailPasswordAuthProvider>(server);
    }
    // Reached when a number outside the enum was cast to it.
    throw std::out_of_range("loginType " + EnumName(loginType));
}

std::string NakamaAuthProvider::NameOf(ELoginType type) {
    // Indexed by the enum's value, so the order must follow ELoginType: Google is 1 and gives
    // "GooglePlayAuthProvider". The names are also Prefs keys, so changing one loses the flags
    // already stored under it.
    constexpr std::array kNames = {"AppleAuthProvider", "GooglePlayAuthProvider", "EmailPasswordAuthProvider"};
    return kNames.at(static_cast<std::size_t>(type));
}

NakamaAuthProvider::NakamaAuthProvider(ELoginType type, Wording wording, Shared<NakamaServer> nakama)
    : Nakama(std::move(nakama)), type(type), wording(wording) {}

bool NakamaAuthProvider::IsLinked() const {
    // A flag that was never written reads as -1, the same as unlinked.
    return Prefs::GetInt(NameOf(type), -1) > 0;
}

void NakamaAuthProvider::SetLinked() {
    Prefs::SetInt(NameOf(type), 1);
}

void NakamaAuthProvider::SetUnlinked() {
    Prefs::SetInt(NameOf(type), -1);
}

Task<LinkResult> NakamaAuthProvider::SendLink(Request request) {
    try {
        co_await request(*Nakama->Client());
    } catch (const nakama::ApiError& error) {
        // The identity already belongs to another account. This is no failure, as LinkProvider
        // goes on to a merge.
        if (error.grpcStatusCode == nakama::GrpcStatus::ALREADY_EXISTS) {
            NakamaLog::LogWarning("MERGE Accounts!");
            co_return LinkResult::AnotherAccountAlreadyExists;
        }
        NakamaLog::LogError(std::string(wording.linkFailed) + error.what());
        co_return LinkResult::Fail;
    } catch (const std::exception&) {
        co_return LinkResult::Fail;
    }
    NakamaLog::LogInfo(wording.linked);
    SetLinked();
    co_return LinkResult::Success;
}

Task<bool> NakamaAuthProvider::SendUnlink(Request request) {
    try {
        co_await request(*Nakama->Client());
    } catch (const std::exception& error) {
        NakamaLog::LogError(Format("Failed to unlink {0}.\n{1}", wording.identity, error.what()));
        co_return false;
    }
    SetUnlinked();
    NakamaLog::LogInfo(wording.unlinked);
    co_return true;
}

Task<NakamaAuthProvider::ApiClient> NakamaAuthProvider::SendSignIn(SignInRequest request) {
    try {
        const ApiClient client = Nakama->NewClient();
        // The answer itself is not used; MergeWithOtherAccount looks for the session on the
        // client.
        co_await request(*client);
        co_return client;
    } catch (const std::exception& error) {
        NakamaLog::LogError(Format("Failed to create session with {0}.\n{1}", wording.identity, error.what()));
        co_return nullptr;
    }
}

}  // namespace zolvane
