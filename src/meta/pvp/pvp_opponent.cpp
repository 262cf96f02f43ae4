/*
 * Builds the bot for a round and answers what it carries. GenerateRandomOpponent draws a level and
 * a power, picks a stored game that suits the rank, then fills in special attacks and stats. The
 * getters read the current round of that stored game through GetCurrentBag, so they need a bot to
 * have been generated first. Values stored as kSameAsPlayer are replaced by the player's own.
 */
#include "meta/pvp/pvp_manager.h"

#include "battle/fighters/hero.h"
#include "battle/run/game_manager.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/content/game_settings.h"
#include "foundation/save/save_manager.h"
#include "foundation/stats/character_data.h"
#include "meta/gear/gear_manager.h"
#include "meta/league/social_mode_manager.h"
#include "meta/pvp/pvp_ranking_manager.h"

namespace zolvane {

namespace {

/// How far a bot's level may be from the player's, before the rank's band narrows it.
constexpr int kLevelSpread = 15;
// Marks a stored level that is to be taken from the player.
constexpr int kSameAsPlayer = PvpSettings::BagRound::kSameAsPlayer;

}  // namespace

void PvpManager::GenerateRandomOpponent() {
    const float power = Random::Range(0.0f, 1.0f);
    Log::Info("BOT POWER = {}", power);
    const PvpSettings::RankData& rank = R::get->pvpRankingManager->GetCurrentRank();
    const int playerLevel = SaveManager::get->GetProgresstrackLevel();
    // For a player at level 20 and a band of 25 to 30, a draw of 12 becomes 25 and a draw of 33
    // becomes 30.
    const int botLevel =
        Clamp(Random::Range(playerLevel - kLevelSpread, playerLevel + kLevelSpread), rank.minLevel, rank.maxLevel);

    enemyConfig = MakeShared<EnemyConfig>();
    enemyConfig->playerDetails.playerLevel = botLevel;
    enemyConfig->name = R::get->socialModeManager->settings->GetRandomName();
    // Must come before GiveOpponentSpecialAttacks, which reads the book level from the stored game
    // through GetCurrentBag.
    enemyConfig->pvpSave = PickStoredGame(rank.strength, botLevel);
    GiveOpponentSpecialAttacks();
    GiveOpponentStats(rank, power);
}

Shared<OpponentPvpSaveScriptable> PvpManager::PickStoredGame(PvpSettings::PvpStrength strength, int botLevel) const {
    const int round = GetPvpWave();
    // A game suits if it has the rank's strength, comes from a player strictly below the bot's
    // level, and has a bag with items for this very round.
    const auto candidates = Where(settings->opponentPvpSaves, [&](const Shared<OpponentPvpSaveScriptable>& game) {
        return game && game->strength == strength && game->playerLevel < botLevel && round < Count(game->bagRounds) &&
               !game->bagRounds.at(round).saveItems.empty();
    });
    // The fallback ignores all these conditions, and at() throws if there are no stored games.
    return candidates.empty() ? settings->opponentPvpSaves.at(0) : Random::Pick(candidates);
}

/// A bot carries a book at least as good as the player's, for its special attack alone.
void PvpManager::GiveOpponentSpecialAttacks() {
    const Ref<GearManager> gear = R::get->gearManager;
    const int storedLevel = GetCurrentBag().bookLevel;
    const auto book = MakeShared<GearInstance>(
        storedLevel == kSameAsPlayer ? SaveManager::get->GetGearSlotLevel(GearSlot::Book) : storedLevel,
        std::max(gear->GetCurrentGearRarity(GearSlot::Book), GearRarity::Uncommon),
        gear->settings->GetRandomGearOfType(GearSlot::Book), 0);
    // Filled by the call but dropped: the bot's stats come from the rank in GiveOpponentStats.
    GearManager::StatBonuses unusedStats;
    gear->ProcessBonusesFromGear({{GearSlot::Book, book}}, unusedStats, enemyConfig->specialAttackDatasAndLevels);
}

void PvpManager::GiveOpponentStats(const PvpSettings::RankData& rank, float power) {
    for (const auto& [type, baseValue] : rank.statBonuses) {
        const auto config = std::ranges::find(settings->statsCopyConfig, type, &PvpSettings::StatCopyConfig::type);
        // A stat without a config gets no spread and keeps the rank's value; a negative range
        // counts as 0.
        const float range = config == settings->statsCopyConfig.end() ? 0 : std::max(config->rangePercent, 0.0f);
        // A base of 50 with range 0.2 and power 0.75 gives a factor of 1.1, so 55. The same power
        // serves all stats, so one bot leans high or low in all that have a range.
        enemyConfig->statBonuses[type] = baseValue * Lerp(1 - range, 1 + range, power);
    }
}

const PvpSettings::BagRound& PvpManager::GetCurrentBag() const {
    const auto& rounds = enemyConfig->pvpSave->bagRounds;
    // The fallback game may be shorter than the match, so later rounds repeat its last bag: round
    // 7 of a game with 5 rounds reads index 4.
    return rounds.at(Clamp(GetPvpWave(), 0, Count(rounds) - 1));
}

int PvpManager::GetAscendLevel() const {
    const int stored = GetCurrentBag().ascendLevel;
    return stored == kSameAsPlayer ? R::get->game->battleManager->hero->data->AscendLevel() : stored;
}

Shared<CharacterSkinData> PvpManager::GetCurrentSkin() const {
    const PvpSettings::BagRound& round = GetCurrentBag();
    const Shared<CharacterData> named = R::get->GS->GetCharacterData(round.heroID);
    // An ID without character data falls back to the first hero.
    const Shared<CharacterData> hero = named ? named : R::get->GS->heroesData.at(0);
    if (!round.skinID.empty()) return hero->GetSkinData(round.skinID);

    // Drawn once, so that the bot looks the same on every screen.
    const std::vector<Shared<CharacterSkinData>> skins = hero->GetAllSkins();
    // A reference, so the draw is kept in enemyConfig although the method is const. A new bot
    // starts undrawn.
    int& index = enemyConfig->randomSkinIndex;
    if (index == EnemyConfig::kSkinNotDrawn) index = Random::Range(0, Count(skins));
    return skins.at(index);
}

}  // namespace zolvane
