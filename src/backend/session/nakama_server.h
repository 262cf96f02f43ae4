#pragma once

#include "backend/accounts/account_types.h"
#include "backend/nakama_log.h"
#include "backend/session/nakama_environment.h"
#include "backend/session/nakama_login_state.h"
#include "backend_api/nakama_http_client.h"
#include "foundation/prelude.h"

namespace zolvane {

class NakamaAccountMergeHandler;
class NakamaAuthProvider;
class NakamaTimer;

/// The connection to the backend. It signs in with the device's identity, or resumes the stored session, and keeps a
/// session alive from then on. A start is over after the first session or the first failure, so that the game never
/// waits for a backend that is down or was never configured.
class NakamaServer : public nakama::INakamaCallbacks, public std::enable_shared_from_this<NakamaServer> {
public:
    using ApiClient = Shared<nakama::NakamaHttpClient>;

    /// Ends any earlier start. The listeners of the end of the start may run inside this call.
    void StartServer(std::string quorvanId, std::vector<Shared<NakamaAuthProvider>> supportedAuthProviders,
                     std::optional<NakamaEnvironmentType> env = {});
    /// Runs once: at the end of the start, or at once if that is over.
    void SubscribeOnInitFinishedEvent(Action onInitFinished);
    void Dispose();
    void ReAuthenticate() override;

    /// None when the settings do not define it.
    std::optional<NakamaEnvironmentDefinition> GetCurrentEnvironment() const;
    /// Empty when there is no backend.
    const ApiClient& Client() const { return client; }
    /// A client of the current environment, without a session.
    ApiClient NewClient();
    bool IsUserAuthenticated() const { return isUserAuthenticated; }
    std::string UserId() const;
    const std::string& DeviceId() const { return _loginState.DeviceID(); }
    Ref<NakamaTimer> Timer() const { return timer; }

    Shared<NakamaAuthProvider> GetAuthProvider(ELoginType type) const;
    /// True when the identity ends up linked, which takes a merge if it had an account already.
    Task<bool> LinkProvider(ELoginType type, Shared<NakamaAccountMergeHandler> mergeHandler);
    Task<bool> UnlinkProvider(ELoginType type);

    /// Forgets the links, the session and the device's identity.
    void ClearUserData();
    /// Has the next start be a new player's. Call it after emptying the key-value store, whose loss alone is repaired.
    static void DEBUG_ClearUserTokens();

    std::vector<NakamaEnvironmentDefinition> environments;
    NakamaLog::LogLevel logLevel = NakamaLog::LogLevel::Info;
    /// Only a development build lets the key-value store choose the environment.
    bool isDevelopmentBuild = false;

    Event<> OnUserAuthenticated;
    Event<AccountMergeOption> OnAccountMerged;

private:
    NakamaEnvironmentType CurrentEnvironmentType() const;
    std::optional<NakamaEnvironmentDefinition> GetEnvironment(NakamaEnvironmentType type) const;
    void ReportMissingEnvironments() const;
    Task<> Authenticate();
    void OnAuthenticationFailed(const std::string& reason);
    void SessionCreated();
    void ReAuthenticateAfter(double seconds);
    void FinishInit();

    Shared<NakamaAuthProvider> RequireAuthProvider(ELoginType type) const;
    Task<bool> MergeWithOtherAccount(Shared<NakamaAuthProvider> provider,
                                     Shared<NakamaAccountMergeHandler> mergeHandler);

    ApiClient client;
    Ref<NakamaTimer> timer;
    bool IsInitFinished = false;
    bool isUserAuthenticated = false;
    std::string _quorvanId;
    NakamaLoginState _loginState;
    std::vector<Shared<NakamaAuthProvider>> _authProviders;
    std::vector<Action> _onInitFinishedEvent;
    int _authenticationAttempts = 0;
    std::optional<NakamaEnvironmentType> _customEnv;
};

}  // namespace zolvane
