#pragma once

#include "backend/accounts/account_types.h"
#include "backend/storage/server_base_data.h"
#include "foundation/prelude.h"

namespace nakama::api {
struct LeaderboardPlayerDataRecordList;
struct PlayerData;
}  // namespace nakama::api

namespace zolvane {

class DataManager;
class IDataConfigurator;
class NakamaAuthProvider;
class NakamaServer;

/// The game's one door to the backend, kept across scenes. It holds the live save records and writes them once a
/// frame, with or without a backend, and offers what a backend adds: accounts, the leaderboard and the profile.
///
/// Signing out, deleting the account and taking another account's save destroy it, and the game starts again.
class NakamaManager : public Component {
public:
    using LeaderboardCallback = std::function<void(const nakama::api::LeaderboardPlayerDataRecordList&)>;
    using ProfileCallback = std::function<void(const std::optional<nakama::api::PlayerData>&)>;

    static inline Ref<NakamaManager> Instance;

    /// Reads assets/data/backend.json, and the environments of the settings.
    NakamaManager();
    void Fields(JsonFields& f);

    // Start and records

    /// Connects if it can, loads every record, then calls back once. Calling it again saves what is pending and starts
    /// over.
    void StartServer(Shared<IDataConfigurator> dataConfigurator, Action onInitComplete);
    bool DatasLoaded() const;

    template <class T>
    void CreateData() {
        CreateData(MakeShared<T>());
    }
    /// Not to be kept: the cloud may put another record in its place.
    template <class T>
    Shared<T> GetData() const {
        return GetData(T::kName).template As<T>();
    }
    void ReplaceData(const Shared<ServerBaseData>& newData);
    /// Another device's copy has replaced the record of that name in mid-game. Whoever keeps values of that record
    /// must read them again, or its next save writes the old ones back.
    Event<std::string> onRecordChangedElsewhere;

    // Accounts. One operation runs at a time; another asked for meanwhile fails.

    /// Whether the settings name a backend. Without one there are no accounts, and no leaderboard.
    bool HasBackend() const;
    /// Empty without a session.
    std::string UserId() const;
    /// The player's account id with the publisher, made on first use; it outlives a sign-out.
    static std::string QuorvanID();
    const std::vector<ELoginType>& GetSupportedPlatformLoginTypes() const { return _supportedProviders; }
    bool IsLoggedIn() const;
    bool IsAccountBusy() const { return !accountOperation.expired(); }
    void SetEmailCredentials(const std::string& email, const std::string& pass);
    Task<bool> LogIn(ELoginType type);
    /// Only once the cloud holds the whole save; otherwise it gives false and the player stays signed in.
    Task<bool> LogOut();
    void DeleteAccountAndRestart(std::function<void(int httpStatus, const std::string& message)> onResponseError,
                                 std::function<void(const std::exception&)> onGenericError);

    // Leaderboard and profile, only with a backend. Writes ignore their answers, and reads answer only while
    // the manager lives.

    void GetLeaderboardTop(const std::string& leaderboardID, int userCount, LeaderboardCallback successCallback,
                           Action failCallback);
    void GetLeaderboardAroundUser(const std::string& leaderboardID, int userCount, LeaderboardCallback successCallback,
                                  Action failCallback);
    void SetPersonalLeaderboardRecord(int score);
    void GetPlayerProfile(ProfileCallback successCallback, Action failCallback);
    void UpdatePlayerProfile(const std::string& name, const std::string& playerDetails);

    static constexpr const char* kPvpLeaderboard = "PVP";

    /// Below this difference in weight between two accounts, the player chooses which one to keep.
    int _maxMergeConflictWeight = std::numeric_limits<int>::max();
    std::vector<ELoginType> _supportedProviders;

private:
    void OnWake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void CreateData(Shared<ServerBaseData> record);
    Shared<ServerBaseData> GetData(const std::string& name) const;
    std::vector<Shared<NakamaAuthProvider>> GetSupportedPlatformAuthProviders() const;
    /// The operation lasts as long as what this returns; none while another is running.
    std::shared_ptr<void> BeginAccountOperation();
    void OnMergeConflict(const RecordList& otherData, MergeAnswer closeCallback);
    int GetArbitratingWeight(const RecordList& otherData) const;
    void ForgetPlayerAndRestart();
    void ReloadGame();

    Shared<NakamaServer> m_NakamaServer;
    Shared<DataManager> m_DataManager;
    Shared<IDataConfigurator> m_DataConfigurator;
    std::weak_ptr<void> accountOperation;
};

/// The loading scene's backend object: the manager and the server-synced clock.
Node BuildNakamaManager();

}  // namespace zolvane
