/*
 * Generates the player's rivals, moves their points along as the event goes on and ranks the
 * player among them. GenerateNewFakePlayers replaces the list and then has UpdatePlayerScores
 * score, sort and save it; on later days the saved list is loaded and scored again. The player is
 * never stored in that list: the standings and the rank add the current score when asked.
 */
#include "meta/league/social_mode_manager.h"

#include "bag/items/item.h"
#include "foundation/boot/r.h"
#include "foundation/content/game_settings.h"
#include "foundation/save/save_manager.h"
#include "foundation/stats/character_data.h"

namespace zolvane {

namespace {

void SortByPoints(std::vector<FakePlayerInfo>& players) {
    // Being stable, the sort leaves players with equal points in their previous order.
    std::ranges::stable_sort(players, std::greater(), &FakePlayerInfo::currentPoints);
}

}  // namespace

void SocialModeManager::LoadSavedFakePlayers() {
    fakePlayers = SaveManager::get->GetFakePlayersInfos();
    if (!fakePlayers.empty()) return;
    Log::Warning("Error when loading event.");
    GenerateNewFakePlayers();
}

std::vector<FakePlayerType> SocialModeManager::DrawPlayerTypes() const {
    std::vector<FakePlayerType> types;
    types.insert(types.end(), Random::Range(0, 2), FakePlayerType::Whale);
    types.insert(types.end(), Random::Range(2, 4), FakePlayerType::Dolphin);
    types.insert(types.end(), Random::Range(0, 3) + settings->peopleInLeaderboard / 3, FakePlayerType::Nullos);
    // Fills the remaining places with Normal, or cuts the end if there are too many. For 30
    // people, a draw of 1 Whale, 3 Dolphin and 1 + 30 / 3 = 11 Nullos leaves 15 Normal.
    types.resize(settings->peopleInLeaderboard, FakePlayerType::Normal);
    return types;
}

void SocialModeManager::GenerateNewFakePlayers() {
    fakePlayers.clear();
    for (const FakePlayerType type : DrawPlayerTypes()) {
        FakePlayerInfo& player = fakePlayers.emplace_back();
        player.type = type;
        player.fullName = settings->GetRandomName();
        player.pointsCurveIndex = settings->GetRandomPointsCurveIndex();
        for (const auto& item : settings->GetRandomInventory()) player.inventory.push_back(item->ID);
        const Shared<CharacterData> hero = R::get->GS->GetRandomCharacterData();
        player.characterID = hero->ID;
        player.skinID = hero->GetRandomSkinID();
    }
    // Passing true skips the daily limit; without it, players generated after today's refresh
    // would get no points and not be saved.
    UpdatePlayerScores(true);
}

void SocialModeManager::UpdatePlayerScores(bool justGenerated) {
    const Ref<SaveManager> save = SaveManager::get;
    const DateTime today = GetTodayDateTime();
    // Without a readable saved date, yesterday stands in, which makes a refresh due at once.
    const DateTime lastUpdate =
        GetDateTimeFromBinaryString(save->GetLastDateTimeScoreRefreshDayBinary(), today.AddDays(-1));
    if (!justGenerated && GetNowDateTime() < lastUpdate.AddDays(1)) return;

    // Days count from 0, so one is added: in a four-day event the first day evaluates the curve at
    // 0.25 and the last at 1.
    const int scoreDay = GetDayInCycleToday() + 1;
    Log::Info("ScoreDay:{}", scoreDay);
    const float shareOfEvent = static_cast<float>(scoreDay) / static_cast<float>(settings->eventDurationInDays);
    for (FakePlayerInfo& player : fakePlayers) {
        const float points = settings->GetPointsCurve(player.pointsCurveIndex).Evaluate(shareOfEvent) *
                             static_cast<float>(settings->GetPlayerTypeMultiplier(player.type));
        // Spreads players who share a curve and type: 100 points become something from 80 to 120.
        player.currentPoints = RoundToInt(points * Random::Range(0.8f, 1.2f));
    }
    SortByPoints(fakePlayers);
    save->SaveFakePlayersInfo(fakePlayers);
    save->SetLastDateTimeScoreRefreshBinary(today.ToBinaryText());
}

std::vector<FakePlayerInfo> SocialModeManager::GetFullOrderedPlayersList() const {
    const Shared<CharacterData> hero = R::get->GS->GetEquippedHero();
    std::vector<FakePlayerInfo> players = fakePlayers;
    players.push_back({.fullName = SaveManager::get->GetPlayerName(),
                       .characterID = hero->ID,
                       .skinID = hero->GetCurrentSkin()->ID,
                       .currentPoints = GetCurrentPlayerScore(),
                       .isRealPlayer = true});
    // The player was added last, so the stable sort puts them after rivals with the same score, as
    // GetCurrentPlayerRank does.
    SortByPoints(players);
    return players;
}

int SocialModeManager::GetCurrentPlayerRank() const {
    const int score = GetCurrentPlayerScore();
    // Against rivals with 50, 40 and 40 points, a score of 40 gives rank 1 + 3 = 4.
    return 1 + CountIf(fakePlayers, [score](const FakePlayerInfo& player) { return player.currentPoints >= score; });
}

}  // namespace zolvane
