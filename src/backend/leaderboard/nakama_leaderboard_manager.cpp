/*
 * Sends the player's PvP score and profile to the backend and turns the top of its leaderboard
 * into topRecords. Refresh starts the three jobs without waiting for one before the next. The
 * profile is read first and written only where it differs from the save, and the rows are rebuilt
 * when the list arrives.
 */
#include "backend/leaderboard/nakama_leaderboard_manager.h"

#include "backend/nakama_manager.h"
#include "backend_api/messages/leaderboards.h"
#include "engine/platform/prefs.h"
#include "foundation/boot/r.h"
#include "foundation/content/game_settings.h"
#include "foundation/save/save_manager.h"
#include "foundation/stats/character_data.h"
#include "meta/pvp/pvp_ranking_manager.h"

namespace zolvane {
namespace {

constexpr int kTopCount = 100;

// Unreadable details give nullopt and not an exception, so one bad profile cannot stop the whole
// list.
std::optional<PvpSettings::PlayerDetails> ReadDetails(const nakama::api::PlayerData& player) {
    try {
        return FromJson<PvpSettings::PlayerDetails>(player.PlayerDetails.value_or(""));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

PvpSettings::PlayerDetails SavedDetails() {
    const SaveManager& save = *SaveManager::get;
    const std::string heroID = save.GetCurrentCharID();
    return {heroID, save.GetCurrentEquippedSkinID(heroID), save.GetProgresstrackLevel()};
}

}  // namespace

void NakamaLeaderboardManager::OnWake() {
    // A second instance gives way to the first, which keeps its rows.
    if (Instance) return object->Destroy();
    Instance = this;
    object->KeepAcrossScenes();
}

void NakamaLeaderboardManager::Start() {
    Refresh();
}

void NakamaLeaderboardManager::Refresh() {
    // The methods called below use the manager and its client without a test of their own, so this
    // check has to come before them.
    if (!NakamaManager::Instance || !NakamaManager::Instance->HasBackend()) return;
    SendLeaderboardScore();
    GatherPlayerProfile();
    GatherLeaderboardTop();
}

void NakamaLeaderboardManager::SendLeaderboardScore() {
    const Ref<PvpRankingManager> ranking = R::get->pvpRankingManager;
    // The score goes out only at the last rank.
    if (!ranking->IsLastRank() || Prefs::GetInt(kDontSendScoreKey) == 1) return;
    NakamaManager::Instance->SetPersonalLeaderboardRecord(ranking->GetCurrentScore());
}

void NakamaLeaderboardManager::GatherPlayerProfile() {
    NakamaManager::Instance->GetPlayerProfile(Weak(this, [this](const auto& profile) { KeepServerUpToDate(profile); }),
                                              {});
}

void NakamaLeaderboardManager::KeepServerUpToDate(const std::optional<nakama::api::PlayerData>& profile) {
    const std::string name = SaveManager::get->GetPlayerName();
    const std::string details = ToJson(SavedDetails());
    const auto stored = profile ? ReadDetails(*profile) : std::nullopt;
    // The stored details are parsed and written out again before the comparison, so a different
    // spacing or field order in the stored text causes no update. A missing profile or unreadable
    // details always do.
    if (stored && profile->DisplayName == name && ToJson(*stored) == details) return;
    NakamaManager::Instance->UpdatePlayerProfile(name, details);
}

void NakamaLeaderboardManager::GatherLeaderboardTop() {
    const auto onAnswer = [this](const nakama::api::LeaderboardPlayerDataRecordList& list) {
        // An empty answer leaves the earlier rows in place.
        if (!list.Records.empty()) ComputePlayerList(list.Records);
    };
    NakamaManager::Instance->GetLeaderboardTop(NakamaManager::kPvpLeaderboard, kTopCount, Weak(this, onAnswer), {});
}

void NakamaLeaderboardManager::ComputePlayerList(const std::vector<nakama::api::LeaderboardPlayerDataRecord>& records) {
    // Refresh can be called again, and the new rows must not be added to the old ones.
    topRecords.clear();
    for (const nakama::api::LeaderboardPlayerDataRecord& record : records) {
        // A record without player data still gets a row, made from a default player.
        const nakama::api::PlayerData player = record.PlayerData.value_or(nakama::api::PlayerData{});
        FakePlayerInfo& row = topRecords.emplace_back();
        row.currentPoints = player.Points;
        row.isRealPlayer = player.UserId == NakamaManager::Instance->UserId();
        // Points and isRealPlayer are set before this and hold in both cases. Without readable
        // details the display name is passed over too, and the row gets a name such as
        // "Player4711" and a random character, so that it can still be shown.
        if (const auto details = ReadDetails(player)) {
            row.fullName = player.DisplayName.value_or("");
            row.characterID = details->heroID;
            row.skinID = details->skinID;
        } else {
            row.fullName = "Player" + ToText(Random::Range(0, 9999));
            row.characterID = SaveManager::get->GS->GetRandomCharacterData()->ID;
        }
    }
}

}  // namespace zolvane
