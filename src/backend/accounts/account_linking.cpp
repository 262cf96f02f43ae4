// NakamaServer's side of linking an identity, and of merging the two accounts when it has one already.

#include "backend/accounts/nakama_account_merge_handler.h"
#include "backend/accounts/nakama_auth_provider.h"
#include "backend/session/nakama_server.h"
#include "backend_api/messages/accounts.h"

namespace zolvane {

Shared<NakamaAuthProvider> NakamaServer::GetAuthProvider(ELoginType type) const {
    // An empty result means that the server was started without a provider of this type. Nothing
    // is logged here, so callers that need the provider go through RequireAuthProvider.
    return FindFirst(_authProviders, [type](const auto& provider) { return provider->Type() == type; });
}

Shared<NakamaAuthProvider> NakamaServer::RequireAuthProvider(ELoginType type) const {
    const Shared<NakamaAuthProvider> provider = GetAuthProvider(type);
    if (!provider) NakamaLog::LogError("Auth Provider not found: " + NakamaAuthProvider::NameOf(type));
    return provider;
}

Task<bool> NakamaServer::LinkProvider(ELoginType type, Shared<NakamaAccountMergeHandler> mergeHandler) {
    // The coroutine holds the server until it ends. After a merge into the other account,
    // OnAccountMerged leads NakamaManager to destroy its object, and with it may go the last other
    // reference.
    const auto keepAlive = shared_from_this();
    const Shared<NakamaAuthProvider> provider = RequireAuthProvider(type);
    if (!provider) co_return false;
    try {
        switch (co_await provider->Link()) {
            case LinkResult::Success: co_return true;
            case LinkResult::Cancel: co_return false;
            case LinkResult::AnotherAccountAlreadyExists:
                // Awaited inside the try block, so that an exception from reading the other
                // account's records is logged below and ends in the Unlink.
                co_return co_await MergeWithOtherAccount(provider, mergeHandler);
            case LinkResult::Fail: break;
        }
    } catch (const std::exception& error) {
        NakamaLog::LogError("Failed to link with " + NakamaAuthProvider::NameOf(type) + "\n: " + error.what());
    }
    // Reached after Fail and after an exception. Cancel has returned by now, so a player who backs
    // out keeps the link state as it was.
    co_await provider->Unlink();
    co_return false;
}

Task<bool> NakamaServer::UnlinkProvider(ELoginType type) {
    const Shared<NakamaAuthProvider> provider = RequireAuthProvider(type);
    if (!provider) co_return false;
    try {
        co_return co_await provider->Unlink();
    } catch (const std::exception& error) {
        NakamaLog::LogError("Failed to unlink with " + NakamaAuthProvider::NameOf(type) + "\n: " + error.what());
        co_return false;
    }
}

namespace {

// The survivor's client sends the request, and the account to be given up is named by its session
// token. A missing session throws in value() and, like a refusal, comes back as false.
Task<bool> RequestMerge(NakamaServer::ApiClient survivor, NakamaServer::ApiClient givenUp,
                        AccountMergeOption decision) {
    try {
        co_await survivor->MergeAccountAsync({.FromAccountSessionToken = givenUp->Session().value().AuthToken()});
        co_return true;
    } catch (const std::exception& error) {
        NakamaLog::LogError("Can't merge accounts. Decision was " + EnumName(decision) + " Error: " + error.what());
        co_return false;
    }
}

}  // namespace

Task<bool> NakamaServer::MergeWithOtherAccount(Shared<NakamaAuthProvider> provider,
                                               Shared<NakamaAccountMergeHandler> mergeHandler) {
    // Taken before the first wait, so that the merge works on the same two clients whatever
    // happens to the member meanwhile.
    const ApiClient currentClient = client;
    const ApiClient otherClient = co_await provider->Authenticate();
    if (!otherClient || !otherClient->Session()) co_return false;

    const AccountMergeOption decision = co_await mergeHandler->MergeAccounts(otherClient);
    const bool keepOther = decision == AccountMergeOption::KeepOther;
    const auto [survivor, givenUp] =
        keepOther ? std::pair(otherClient, currentClient) : std::pair(currentClient, otherClient);
    // KeepOther makes otherClient the survivor and currentClient the one given up. Cancel is
    // tested first, so no merge is requested for it.
    if (decision == AccountMergeOption::Cancel || !co_await RequestMerge(survivor, givenUp, decision)) {
        co_await provider->Unlink();
        co_return false;
    }

    if (keepOther) {
        // The local save and the client change only after the backend has accepted the merge; a
        // refused one leaves both alone.
        mergeHandler->TakeOtherSave();
        client = otherClient;
        SessionCreated();
    }
    // SendLink left the flag unset when it met the existing account. It has to be set before
    // OnAccountMerged, whose listeners may reload the game.
    provider->SetLinked();
    OnAccountMerged(decision);
    co_return true;
}

}  // namespace zolvane
