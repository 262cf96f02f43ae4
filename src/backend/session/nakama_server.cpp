/*
 * Signs in to the backend and renews the session by timer. StartServer loads the identity, picks
 * an environment, and either resumes the stored token or calls Authenticate. A session goes
 * through SessionCreated and a failure through OnAuthenticationFailed; both schedule the next
 * ReAuthenticate and then call FinishInit, which releases the waiting listeners. The client
 * pointer also marks the current start: a sign-in that comes back to find another client, or none,
 * is dropped.
 */
#include "backend/session/nakama_server.h"

#include "backend/accounts/nakama_auth_provider.h"
#include "backend/session/nakama_timer.h"
#include "backend/time/trusted_time.h"
#include "backend_api/messages/sign_in.h"
#include "engine/platform/device.h"
#include "engine/platform/prefs.h"

namespace zolvane {
namespace {

constexpr const char* EnvironmentKey = "Environment";
constexpr StoredToken kSessionToken("nakama.token");
constexpr int InitialSecondsToWait = 2;
constexpr int MaxSecondsToWait = 120;
/// The first number of doublings that passes the longest wait.
constexpr int kMaxDoublings = 6;
constexpr int kTimeoutSeconds = 15;
constexpr const char* kReAuthenticateId = "ReAuthenticate";

int UtcOffsetInWholeHours() {
    const DateTime now = Clock::UtcNow();
    return (now.ToLocalTime() - now).Hours();
}

}  // namespace

void NakamaServer::StartServer(std::string quorvanId, std::vector<Shared<NakamaAuthProvider>> supportedAuthProviders,
                               std::optional<NakamaEnvironmentType> env) {
    // This drops the former client, so a sign-in still under way from an earlier start cannot
    // report into this one.
    Dispose();
    _quorvanId = std::move(quorvanId);
    _authProviders = std::move(supportedAuthProviders);
    _customEnv = env;
    NakamaLog::logLevel = logLevel;
    _loginState = NakamaLoginState::Load();

    ReportMissingEnvironments();
    // Without an environment there is neither a client nor a timer. The identity has been loaded
    // by now, so DeviceId works offline as well.
    if (!GetCurrentEnvironment()) return FinishInit();

    timer = Object::Create("NakamaTimer", Scenes::KeptRoot())->Add<NakamaTimer>();
    client = NewClient();
    for (const Shared<NakamaAuthProvider>& provider : _authProviders) provider->Init();

    if (const std::string token = kSessionToken.Get(); !token.empty()) {
        client->AssignSession(nakama::Session(token));
        // A stored session that is still valid needs no sign-in request. An expired one falls
        // through to Authenticate.
        if (!client->Session()->IsExpired()) return SessionCreated();
    }
    // The task is not awaited: the caller learns of the outcome through FinishInit's listeners.
    Authenticate();
}

void NakamaServer::SubscribeOnInitFinishedEvent(Action onInitFinished) {
    if (IsInitFinished) return onInitFinished();
    _onInitFinishedEvent.push_back(std::move(onInitFinished));
}

void NakamaServer::FinishInit() {
    IsInitFinished = true;
    // FinishInit runs again at each renewal or failed retry. Emptying the list first means that a
    // listener is called once, and one that subscribes from inside a callback runs at once, as the
    // flag is already set.
    for (const Action& listener : std::exchange(_onInitFinishedEvent, {})) listener();
}

// The waiting listeners are kept on purpose of order: StartServer calls this first, and those who
// subscribed before it must still hear the end of the start.
void NakamaServer::Dispose() {
    client = nullptr;
    IsInitFinished = false;
    isUserAuthenticated = false;
    _authenticationAttempts = 0;
    // Providers hold the server.
    _authProviders.clear();
    if (timer) timer->object->Destroy();
}

// Environments

NakamaEnvironmentType NakamaServer::CurrentEnvironmentType() const {
    using enum NakamaEnvironmentType;
    if (_customEnv) return *_customEnv;
    if (!isDevelopmentBuild) return Prod;
    // A settings file that names production alone works in every build.
    const NakamaEnvironmentType usual = GetEnvironment(Dev) ? Dev : Prod;
    // A stored number without a matching definition is not replaced by the usual one:
    // GetEnvironment then finds nothing and the start ends without a client.
    return static_cast<NakamaEnvironmentType>(Prefs::GetInt(EnvironmentKey, static_cast<int>(usual)));
}

std::optional<NakamaEnvironmentDefinition> NakamaServer::GetEnvironment(NakamaEnvironmentType type) const {
    const auto found = std::ranges::find(environments, type, &NakamaEnvironmentDefinition::type);
    return found == environments.end() ? std::nullopt : std::optional(*found);
}

std::optional<NakamaEnvironmentDefinition> NakamaServer::GetCurrentEnvironment() const {
    return GetEnvironment(CurrentEnvironmentType());
}

void NakamaServer::ReportMissingEnvironments() const {
    if (environments.empty()) return NakamaLog::LogInfo("No backend is configured: the save stays on this device.");
    // The set holds production once when it is also the current type, so its absence is not
    // reported twice by this loop.
    for (const NakamaEnvironmentType type : std::set{NakamaEnvironmentType::Prod, CurrentEnvironmentType()}) {
        if (!GetEnvironment(type)) NakamaLog::LogError("No environment found for the type of " + EnumName(type));
    }
    if (!GetEnvironment(NakamaEnvironmentType::Prod)) {
        NakamaLog::LogError(
            "No production server defined. Your mobile build Will Not Work unless one exists (define it in the Nakama "
            "environment).");
    }
}

NakamaServer::ApiClient NakamaServer::NewClient() {
    // Throws when the current environment is not defined, so check GetCurrentEnvironment first, as
    // StartServer does.
    const NakamaEnvironmentDefinition where = GetCurrentEnvironment().value();
    return MakeShared<nakama::NakamaHttpClient>(where.scheme, where.host, where.port, where.serverKey, weak_from_this(),
                                                kTimeoutSeconds, Device::AppVersion(), Device::PlatformName());
}

// The session

std::string NakamaServer::UserId() const {
    return client && client->Session() ? client->Session()->UserId() : "";
}

void NakamaServer::ReAuthenticate() {
    // A call of an ended start may still be refused.
    if (!client) return;
    isUserAuthenticated = false;
    Authenticate();
}

Task<> NakamaServer::Authenticate() {
    // Holds the server across the await, since its last owner may let go meanwhile.
    const auto keepAlive = shared_from_this();
    const ApiClient asked = client;
    // A retry that is still scheduled would start a second sign-in beside this one.
    timer->CancelCallback(kReAuthenticateId);

    std::optional<std::string> failure;
    try {
        co_await asked->AuthenticateDeviceAsync({.Account = nakama::api::AccountDevice{DeviceId()},
                                                 .QuorvanId = _quorvanId,
                                                 .UtcOffset = UtcOffsetInWholeHours()});
        if (!asked->Session() || asked->Session()->UserId().empty()) failure = "Session is null";
    } catch (const std::exception& error) {
        // The error text may quote the device id, which is enough to sign in, so it is masked
        // before it reaches the log.
        failure = Replace(error.what(), DeviceId(), NakamaLog::kMasked);
    }

    // A sign-out, a merge or a new start came in between.
    if (asked != client) co_return;
    if (failure) {
        OnAuthenticationFailed(*failure);
    } else {
        SessionCreated();
    }
}

void NakamaServer::OnAuthenticationFailed(const std::string& reason) {
    if (Device::IsInternetReachable()) {
        _authenticationAttempts = std::min(_authenticationAttempts + 1, kMaxDoublings);
        NakamaLog::LogError("Failed to log in. \n" + reason);
    } else {
        // Being offline does not count as a failed attempt, so the wait stays short and the
        // sign-in follows soon after the network returns.
        _authenticationAttempts = 0;
    }
    // The first failure online waits 2 << 1 = 4 seconds, the next ones 8, 16, 32 and 64, and from
    // the sixth on 128 is cut to 120. Offline the wait is 2 << 0 = 2 seconds.
    ReAuthenticateAfter(std::min(InitialSecondsToWait << _authenticationAttempts, MaxSecondsToWait));
    FinishInit();
}

void NakamaServer::SessionCreated() {
    // Callers make sure that the client has a session; value() throws otherwise.
    const nakama::Session session = client->Session().value();
    kSessionToken.Set(session.AuthToken());
    // Set before the event, so that its listeners already see an authenticated user.
    isUserAuthenticated = true;
    _authenticationAttempts = 0;
    OnUserAuthenticated();

    // By a clock that is far ahead every new session has expired already; that must not ask for one each frame.
    const std::int64_t delay = session.ExpireTime() - TrustedTime::Timestamp();
    // With an expiry of 1000 and a clock at 400 the renewal comes after 600 seconds; with the
    // clock at 1500 the delay is -500 and 120 is used.
    ReAuthenticateAfter(delay > 0 ? static_cast<double>(delay) : MaxSecondsToWait);
    NakamaLog::LogInfo(Format("Session expires in {0} seconds, at {1}", delay, session.ExpireTime()));
    NakamaLog::LogInfo("Logged in with id. " + session.UserId());
    FinishInit();
}

void NakamaServer::ReAuthenticateAfter(double seconds) {
    // The timer does not replace an entry of the same id, so the old one has to go first.
    timer->CancelCallback(kReAuthenticateId);
    timer->DelayedCallback(kReAuthenticateId, seconds, [server = weak_from_this()] {
        if (const auto alive = server.lock()) alive->ReAuthenticate();
    });
}

void NakamaServer::ClearUserData() {
    for (const Shared<NakamaAuthProvider>& provider : _authProviders) provider->Forget();
    DEBUG_ClearUserTokens();
}

// Touches only the stored values. A running server keeps its client and its loaded identity until
// the next StartServer.
void NakamaServer::DEBUG_ClearUserTokens() {
    kSessionToken.Delete();
    NakamaLoginState::Forget();
}

}  // namespace zolvane
