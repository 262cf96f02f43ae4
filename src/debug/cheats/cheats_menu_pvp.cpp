// The cheats that set a PvP standing, or a whole profile to test matches with.

#include "backend/leaderboard/nakama_leaderboard_manager.h"
#include "debug/cheats/cheat_checks.h"
#include "debug/cheats/cheats_menu.h"
#include "engine/platform/prefs.h"
#include "foundation/boot/r.h"
#include "foundation/content/game_settings.h"
#include "foundation/economy/progress_track_data.h"
#include "foundation/save/save_manager.h"
#include "foundation/stats/character_data.h"
#include "foundation/stats/gear_global_settings.h"
#include "meta/gear/gear_manager.h"
#include "meta/pvp/pvp_ranking_manager.h"

namespace zolvane {

using namespace cheats;

namespace {

// Saves the level in two places of the same record, next to the highest level reached. Only the
// top is bounded here: with 30 unlocks a level of 45 becomes 30. The floor of 0 comes from
// ProfileLevel, so another caller has to keep negatives out itself.
void SetProgressTrack(int level) {
    level = std::min(level, Count(GameAssets::ProgressTrack()->levelUnlocks));
    SaveManager::get->SaveProgressTrackData(level, 0, 0, R::get->maxLevelGlobal, level);
}

void SetHeroes(int shownLevel) {
    // The check comes before the loop, so a refused level changes no hero.
    if (!NeedSaneLevel(shownLevel)) return;
    const Shared<GameSettings> settings = R::get->GS;
    // Whole division, so a part step earns no ascension: at 10 upgrades per ascension, level 25
    // gives 2.
    const int ascension = shownLevel / settings->charactersSkillUpgradesPerAscend;
    for (const Shared<CharacterData>& hero : settings->heroesData) {
        // Levels are shown from 1 but saved from 0, so a shown 5 is saved as 4. A shown 0 is saved
        // as 0 too, not as -1.
        SaveManager::get->SetCharacterLevel(hero->ID, std::max(shownLevel - 1, 0));
        SaveManager::get->SetCharacterAscendLevel(hero->ID, std::min(ascension, settings->charactersMaxAscends));
    }
    Log::Info("Ascencion level is {}", ascension);
}

void WearNewGear(int level, GearRarity rarity) {
    const Ref<GearManager> gear = R::get->gearManager;
    const int levelMax = gear->settings->GetRaritySettings(rarity).levelMax;
    // A level that is too high is reported and then lowered to the rarity's maximum, not refused,
    // so the gear is still handed out.
    if (level > levelMax)
        Log::Warning("Level {} is too high for rarity {}, setting to maxLevelForRarity", level, rarity);
    for (const GearSlot slot : {GearSlot::Head, GearSlot::Body, GearSlot::Jewel, GearSlot::Book}) {
        // The level belongs to the slot, not to the piece in it. The piece is picked at random for
        // the slot, and has to be looted first because Equip takes what LootGear returns.
        SaveManager::get->SetGearSlotLevel(slot, std::min(level, levelMax));
        gear->Equip(gear->LootGear(gear->settings->GetRandomGearOfType(slot), rarity));
    }
}

/// Nothing for a field that is left empty, or holds no integer.
std::optional<int> ProfileLevel(Ref<TextField> field) {
    const std::optional<int> level = TryParseInt(field->GetText());
    // A typed "-4" counts as 0, while an empty field gives no value at all. PvpStatsApply relies
    // on that difference to tell a reset from a setting to leave alone.
    return level ? std::optional(std::max(*level, 0)) : std::nullopt;
}

}  // namespace

void CheatsMenu::SetPvPRank() {
    // Ranks are typed from 1 and saved from 0. With 12 ranks, 20 is clamped to 12 and saved as 11,
    // and 0 is clamped to 1 and saved as 0.
    if (const std::optional<int> rank = TypedNumber(pvpRankText))
        SaveManager::get->SetPvpRankIndex(Clamp(*rank, 1, Count(GameAssets::Pvp()->ranks)) - 1);
}

void CheatsMenu::AddPvPMedals() {
    const std::optional<int> medals = TypedNumber(pvpMedalsToAddText);
    if (!medals) return;
    R::get->pvpRankingManager->AddScore(*medals);
    // Writes the toggle's present state to the prefs, even if nobody has touched the toggle.
    OnPvPIsCheatingToggleValueChange();
}

void CheatsMenu::OnPvPIsCheatingToggleValueChange() {
    Prefs::SetInt(NakamaLeaderboardManager::kDontSendScoreKey, pvpIsCheatingToggle->IsOn() ? 1 : 0);
}

// Each field is applied on its own, so a profile can be changed in part. The scene is reloaded at
// the end whether or not a field was filled.
void CheatsMenu::PvpStatsApply() {
    if (const auto level = ProfileLevel(pvpSkillWheelLvlIF); level && NeedSaneLevel(*level))
        SaveManager::get->SetTotalSkillsCount(*level);
    if (const auto level = ProfileLevel(pvpProgressTrackLvlIF)) SetProgressTrack(*level);
    if (const auto level = ProfileLevel(pvpHeroUpgradeLvlIF)) SetHeroes(*level);
    if (const auto level = ProfileLevel(pvpGearLvlIF))
        WearNewGear(*level, EnumValues<GearRarity>().at(pvpGearRarityDropdown->Value()));
    ReloadCurrentScene();
}

}  // namespace zolvane
