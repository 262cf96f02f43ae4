/*
 * Joins the server connection, the player's records and the account operations in one component
 * that is kept across scenes. The constructor reads the settings, StartServer makes the data
 * manager and starts the connection, and the records are loaded once the server reports that it
 * has finished. When the player's records are replaced or cleared as a whole, the object destroys
 * itself and the game reloads. The leaderboard and profile methods use the client without a test,
 * so callers check HasBackend first.
 */
#include "backend/nakama_manager.h"

#include "backend/accounts/email_password_auth_provider.h"
#include "backend/accounts/nakama_account_merge_handler.h"
#include "backend/session/nakama_server.h"
#include "backend/storage/data_configurator.h"
#include "backend/storage/data_manager.h"
#include "backend/time/trusted_time.h"
#include "backend_api/messages/accounts.h"
#include "backend_api/messages/leaderboards.h"
#include "engine/platform/device.h"
#include "engine/platform/prefs.h"
#include "services/sdk/pelmora.h"

namespace zolvane {
namespace {

constexpr const char* kQuorvanIdKey = "QuorvanID";

/// The failure callback of a read, for errors of both kinds.
auto ReadFailed(Action failCallback) {
    // One callback fits both error parameters of a client call: an ApiError is logged through
    // ToString, anything else through what(). The failCallback may be empty.
    return [failCallback](const std::exception& error) {
        const auto* refusal = dynamic_cast<const nakama::ApiError*>(&error);
        Log::Error("Failed to retrieve TOP leaderboard {}", refusal ? refusal->ToString() : error.what());
        if (failCallback) failCallback();
    };
}

}  // namespace

// Both components must sit on the same node, since OnWake looks for the clock on its own object.
Node BuildNakamaManager() {
    return Node("NakamaManager").With<NakamaManager>().With<TrustedTime>();
}

// The server is made in the initializer list because Fields binds logLevel to a member of it.
NakamaManager::NakamaManager() : m_NakamaServer(MakeShared<NakamaServer>()) {
    PopulateFromData("data/backend", *this);
    m_NakamaServer->environments = NakamaEnvironmentDefinition::FromSettings();
    m_NakamaServer->isDevelopmentBuild = Device::IsDebugBuild();
}

void NakamaManager::Fields(JsonFields& f) {
    f("logLevel", m_NakamaServer->logLevel);
    f("maxMergeConflictWeight", _maxMergeConflictWeight);
    f("supportedProviders", _supportedProviders);
}

void NakamaManager::OnWake() {
    // A duplicate returns before it has subscribed to any event.
    if (Instance) return object->Destroy();
    Instance = this;
    object->KeepAcrossScenes();

    const auto environment = m_NakamaServer->GetCurrentEnvironment();
    const Ref<TrustedTime> clock = object->Get<TrustedTime>();
    if (clock && environment) clock->ServerEndpoint = environment->TimeEndpoint();

    // Only KeepOther replaces the local records, so only then do the scene's objects hold values
    // of the wrong account.
    m_NakamaServer->OnAccountMerged.Add(this, [this](AccountMergeOption decision) {
        if (decision == AccountMergeOption::KeepOther) ReloadGame();
    });
    Engine::quitting.Add(this, [this] {
        // The game can quit before StartServer has made the data manager.
        if (m_DataManager) m_DataManager->StopGathering();
    });
}

// Late, so that a frame's saves are on their way to the disk when it ends.
void NakamaManager::LateUpdate() {
    if (m_DataManager) m_DataManager->Tick();
}

void NakamaManager::OnDestroy() {
    if (m_DataManager) m_DataManager->Dispose();
    m_NakamaServer->Dispose();
}

// Start and records

void NakamaManager::StartServer(Shared<IDataConfigurator> dataConfigurator, Action onInitComplete) {
    if (!dataConfigurator) {
        NakamaLog::LogError(
            "DataConfigurator is null, please assign a DataConfigurator to the NakamaManager when calling "
            "StartServer()");
        // With the dummy in place, later calls through m_DataConfigurator need no null test.
        dataConfigurator = MakeShared<DummyDataConfig>();
    }
    m_DataConfigurator = dataConfigurator;

    // On a repeated start the old data manager is shut down before its successor is made.
    if (m_DataManager) m_DataManager->Dispose();
    m_DataManager = MakeShared<DataManager>(m_NakamaServer);
    // The scene's managers still hold the stand-in's values, and would write them over what has just come back.
    m_DataManager->onLostRecordRestored.Add(this, [this] { ReloadGame(); });
    m_DataManager->onRecordChangedElsewhere.Add(this,
                                                [this](const std::string& name) { onRecordChangedElsewhere(name); });
    // Comes after the data manager is made, because CreateData uses it untested, and before
    // LoadAll, so that the records are installed by the time they are loaded.
    m_DataConfigurator->InstallData(*this);

    m_NakamaServer->StartServer(QuorvanID(), GetSupportedPlatformAuthProviders());
    // onInitComplete is passed on to LoadAll and not called here, so the end of the connection's
    // start alone does not trigger it.
    m_NakamaServer->SubscribeOnInitFinishedEvent(
        Weak(this, [this, onInitComplete] { m_DataManager->LoadAll(onInitComplete); }));
}

bool NakamaManager::DatasLoaded() const {
    return m_DataManager && m_DataManager->HasLoadedData();
}

void NakamaManager::CreateData(Shared<ServerBaseData> record) {
    m_DataManager->AddDataToSystem(std::move(record));
}

// Gives null without a log line before StartServer, and with one for a name that is not installed.
Shared<ServerBaseData> NakamaManager::GetData(const std::string& name) const {
    if (!m_DataManager) return nullptr;
    const Shared<ServerBaseData> record = m_DataManager->GetData(name);
    if (!record) NakamaLog::LogError("Data of type " + name + " not installed.");
    return record;
}

void NakamaManager::ReplaceData(const Shared<ServerBaseData>& newData) {
    m_DataManager->ReplaceData(newData);
}

// Accounts

bool NakamaManager::HasBackend() const {
    return static_cast<bool>(m_NakamaServer->Client());
}

std::string NakamaManager::UserId() const {
    return m_NakamaServer->UserId();
}

// Made at the first call and kept in Prefs, so that later starts give the server the same id.
std::string NakamaManager::QuorvanID() {
    if (Prefs::GetString(kQuorvanIdKey).empty()) Prefs::SetString(kQuorvanIdKey, NewGuid());
    return Prefs::GetString(kQuorvanIdKey);
}

// Makes new objects at each call. That is enough for IsLoggedIn, because the linked flag lies in
// Prefs, but an address and password set on one of them would not reach the server's own provider.
std::vector<Shared<NakamaAuthProvider>> NakamaManager::GetSupportedPlatformAuthProviders() const {
    std::vector<Shared<NakamaAuthProvider>> providers;
    for (const ELoginType type : _supportedProviders) {
        providers.push_back(NakamaAuthProvider::ToNakamaAuthProvider(type, m_NakamaServer));
    }
    return providers;
}

bool NakamaManager::IsLoggedIn() const {
    return Any(GetSupportedPlatformAuthProviders(), [](const auto& provider) { return provider->IsLinked(); });
}

void NakamaManager::SetEmailCredentials(const std::string& email, const std::string& pass) {
    // Needs a started server with Email among the supported providers.
    m_NakamaServer->GetAuthProvider(ELoginType::Email)
        .As<EmailPasswordAuthProvider>()
        ->SetEmailAndPassword(email, pass);
}

// Gives null when there is no backend or another operation is under way. Otherwise the caller
// keeps the returned token for as long as its operation lasts; the bool in it has no meaning of
// its own.
std::shared_ptr<void> NakamaManager::BeginAccountOperation() {
    if (!HasBackend() || IsAccountBusy()) return nullptr;
    const auto operation = std::make_shared<bool>();
    accountOperation = operation;
    return operation;
}

Task<bool> NakamaManager::LogIn(ELoginType type) {
    const auto operation = BeginAccountOperation();
    // A value outside the enum has to be stopped here, because NameOf would throw on it when
    // LinkProvider logs the missing provider.
    if (!operation || !IsEnumMember(type)) co_return false;

    // Each login gets its own handler, as it holds the other account's records of a single merge.
    const auto mergeHandler = MakeShared<NakamaAccountMergeHandler>(
        m_DataManager,
        Weak(this, [this](const RecordList& otherData, MergeAnswer answer) { OnMergeConflict(otherData, answer); }));
    // Keeping the other account destroys the manager, so nothing after this may touch it.
    if (!co_await m_NakamaServer->LinkProvider(type, mergeHandler)) co_return false;
    Pelmora::TrackCustomEventWithContext("log_in", {}, "custom", {Pelmora::AnalyticsProvider::QuorvanAnalytics});
    co_return true;
}

// A clear result is decided here and a close one is left to the player. With a limit of 10, a
// weight of -4 opens the popup, -10 keeps the other account and 12 keeps the current one. With a
// limit of 0 the popup never opens, and a weight of 0 keeps the current account.
void NakamaManager::OnMergeConflict(const RecordList& otherData, MergeAnswer closeCallback) {
    const int weight = GetArbitratingWeight(otherData);
    Log::Info("Merge conflict score: {}", weight);
    if (std::abs(weight) < _maxMergeConflictWeight) {
        return m_DataConfigurator->OpenCloudSaveSelectAccountPopUp(otherData, std::move(closeCallback));
    }
    const AccountMergeOption decision = weight < 0 ? AccountMergeOption::KeepOther : AccountMergeOption::KeepCurrent;
    Log::Info("Merge conflict {}! ", decision);
    closeCallback(decision);
}

/// Negative when the other account is the better one.
int NakamaManager::GetArbitratingWeight(const RecordList& otherData) const {
    int weight = 0;
    for (const Shared<ServerBaseData>& other : otherData) {
        // Each record counts with its own weight, against the current account only if the other's
        // is strictly better, so a tie favours the current one. A better record of weight 5 and a
        // worse one of weight 3 give -5 + 3 = -2. Kinds that the other account lacks add nothing.
        const bool otherIsBetter = other->CompareTo(*m_DataManager->Current(other->Name())) > 0;
        weight += otherIsBetter ? -other->GetArbitratingWeight() : other->GetArbitratingWeight();
    }
    return weight;
}

Task<bool> NakamaManager::LogOut() {
    const Ref<NakamaManager> self = this;
    const auto operation = BeginAccountOperation();
    if (!operation) co_return false;
    // The upload comes first because ForgetPlayerAndRestart clears the local records, and progress
    // that has not reached the backend would be lost. The manager may be destroyed during the
    // wait, so self is tested before any member is used again.
    if (!co_await m_DataManager->UploadAll() || !self) {
        NakamaLog::LogError("The save could not be uploaded, so the player stays signed in.");
        co_return false;
    }
    ForgetPlayerAndRestart();
    co_return true;
}

void NakamaManager::DeleteAccountAndRestart(std::function<void(int, const std::string&)> onResponseError,
                                            std::function<void(const std::exception&)> onGenericError) {
    const auto operation = BeginAccountOperation();
    if (!operation) return onGenericError(std::runtime_error("The account cannot be reached now"));
    // The request outlives this method, so the success callback captures the token to hold it
    // until the answer. Only success clears the player's data; both kinds of error go to the
    // caller and leave it as it is.
    m_NakamaServer->Client()->DeleteAccount(
        {}, Weak(this, [this, operation](const nakama::api::DeleteAccountResponse&) { ForgetPlayerAndRestart(); }),
        [onResponseError](const nakama::ApiError& error) { onResponseError(error.statusCode, error.what()); },
        std::move(onGenericError));
}

// Both are cleared before the reload, so that the new start does not pick up the old player.
void NakamaManager::ForgetPlayerAndRestart() {
    m_DataManager->ClearData();
    m_NakamaServer->ClearUserData();
    ReloadGame();
}

// The object is kept across scenes and would survive the reload. Left alive, it would make the
// next manager destroy itself in OnWake.
void NakamaManager::ReloadGame() {
    object->Destroy();
    m_DataConfigurator->ReloadGame();
}

// Leaderboard and profile

void NakamaManager::GetLeaderboardTop(const std::string& leaderboardID, int userCount,
                                      LeaderboardCallback successCallback, Action failCallback) {
    // ReadFailed is passed twice because the call takes one callback for the backend's refusals
    // and another for other exceptions.
    m_NakamaServer->Client()->ListLeaderboardPlayerDataRecords(
        {.OwnerIds = {UserId()}, .LeaderboardId = leaderboardID, .SortOrder = "desc", .Limit = userCount, .Offset = 0},
        Weak(this, std::move(successCallback)), ReadFailed(failCallback), ReadFailed(failCallback));
}

void NakamaManager::GetLeaderboardAroundUser(const std::string& leaderboardID, int userCount,
                                             LeaderboardCallback successCallback, Action failCallback) {
    m_NakamaServer->Client()->ListLeaderboardPlayerDataRecordsAroundOwner(
        {.LeaderboardId = leaderboardID, .Limit = userCount, .OwnerId = UserId()},
        Weak(this, std::move(successCallback)), ReadFailed(failCallback), ReadFailed(failCallback));
}

void NakamaManager::SetPersonalLeaderboardRecord(int score) {
    // A score below 1 is sent as 1, so 0 and -5 both arrive as 1. The success callback is empty,
    // as nothing waits for the answer.
    m_NakamaServer->Client()->WriteLeaderboardRecord({.LeaderboardId = kPvpLeaderboard, .Score = std::max(score, 1)},
                                                     {});
}

void NakamaManager::GetPlayerProfile(ProfileCallback successCallback, Action failCallback) {
    // Hands on only the profile, which may be empty; KeepServerUpToDate then writes a first one.
    const auto onAnswer = [successCallback](const nakama::api::GetPlayerProfileResp& answer) {
        if (successCallback) successCallback(answer.PlayerProfile);
    };
    m_NakamaServer->Client()->GetPlayerProfile({}, Weak(this, onAnswer), ReadFailed(failCallback),
                                               ReadFailed(failCallback));
}

// playerDetails is JSON text, which the leaderboard's ReadDetails parses again when the profile
// comes back.
void NakamaManager::UpdatePlayerProfile(const std::string& name, const std::string& playerDetails) {
    m_NakamaServer->Client()->UpdatePlayerProfile({.DisplayName = name, .PlayerDetails = playerDetails}, {});
}

}  // namespace zolvane
