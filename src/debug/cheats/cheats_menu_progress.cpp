// The cheats that change what is saved: levels, heroes, the wallet and gear.

#include "battle/run/game_manager.h"
#include "debug/cheats/cheat_checks.h"
#include "debug/cheats/cheats_menu.h"
#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/content/game_settings.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/stats/character_data.h"
#include "foundation/stats/gear_global_settings.h"
#include "meta/gear/gear_manager.h"
#include "meta/progress_track/progress_track_manager.h"
#include "meta/pvp/pvp_manager.h"
#include "ui_kit/popup_base.h"
#include "ui_menu/collection/collection_screen.h"
#include "ui_menu/collection/enemies_tab.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/map/main_menu_map.h"

namespace zolvane {

using namespace cheats;

namespace {

// The Gain10 methods and the labels of their buttons state this amount, so they have to change
// with it.
constexpr int kHandful = 10;

void SaveGlobalLevel(int level) {
    // The first pass goes through every level; later ones leave out the first, as winning them one by one would.
    const int laterPassLength = std::max(Count(R::get->GS->levels) - 1, 1);
    // With 50 levels, a later pass has 49. Level 49 gives 48 / 49 = 0 loops and stays at 49; level
    // 50 gives 1 loop and lands on 1, skipping 0; level 99 gives 2 loops and lands on 1 again. The
    // lower bounds keep level 0 at no loops and the divisor above zero when there is a single
    // level.
    const int loops = std::max(level - 1, 0) / laterPassLength;
    SaveManager::get->SetLevelValues(level - loops * laterPassLength, level, loops, level);
}

/// A story run is rebuilt from the level that it was given when it started, and a resumed one from the saved run; the
/// run that follows a jump is the level jumped to, from its start. The reloaded scene's registry reads its level index
/// from the global level, as the map's play button then would.
void PlayLevelAfterReload(int level) {
    // The mode is tested first, so the run is not touched from the menu. PvP and social runs leave
    // the reload settings as they were.
    const bool inStoryRun = R::get->mode == Mode::Game && !PvpManager::IsInPvp() && !R::get->game->inSocialMode;
    if (!inStoryRun) return;
    ReloadSceneSettings::currentLevelData = R::get->GS->levels.at(level % Count(R::get->GS->levels));
    ReloadSceneSettings::resumePreviousGame = false;
}

// Only the available experience changes; the other four values are loaded so that they can be
// written back as they were.
void AddAvailableExperience(int amount) {
    int level = 0, validated = 0, available = 0, lastChapter = 0, lastRewardLevel = 0;
    SaveManager::get->LoadProgressTrackData(level, validated, available, lastChapter, lastRewardLevel);
    // Added in 64 bits, as the sum of two ints may not fit in one, then clamped: 200 with -500
    // becomes 0, and 2147483000 with 1000 becomes 2147483647.
    available = static_cast<int>(std::clamp<int64_t>(int64_t{available} + amount, 0, std::numeric_limits<int>::max()));
    SaveManager::get->SaveProgressTrackData(level, validated, available, lastChapter, lastRewardLevel);
    R::get->progressTrackManager->Init();
}

}  // namespace

void CheatsMenu::ProgressByOneLevel() {
    Guarded([] { R::get->CompleteCurrentLevel(); });
    Refresh();
}

// Any negative level means that the popup's field is read. Without a usable number, or with a
// level that NeedSaneLevel refuses, nothing is saved or reloaded.
void CheatsMenu::JumpToLevel(int level) {
    const std::optional<int> target = level >= 0 ? level : TypedCount(selectLevelToGoToText);
    if (!target || !NeedSaneLevel(*target)) return;
    // The reload comes last, because the new scene takes its level from what the two calls before
    // it have written.
    Guarded([&] {
        SaveGlobalLevel(*target);
        PlayLevelAfterReload(*target);
        ReloadCurrentScene();
    });
}

void CheatsMenu::JumpToSkillWheelLevel(int level) {
    const std::optional<int> target = level >= 0 ? level : TypedCount(selectSkillWheelLevelInputField);
    if (!target || !NeedSaneLevel(*target)) return;
    Guarded([&] {
        SaveManager::get->SetTotalSkillsCount(*target);
        ReloadCurrentScene();
    });
}

// The tab is reached through the main menu, hence the check before anything else. Text that gives
// no count changes nothing.
void CheatsMenu::SetEnemyKillCount() {
    if (!NeedMenu()) return;
    const std::optional<int> kills = TypedCount(nbKillsEnemiesText);
    if (kills) R::get->mainMenu->map->collectionScreen->enemiesTab->UnlockAll(*kills);
}

void CheatsMenu::UnlockAllHeroes() {
    Guarded([] {
        for (const Shared<CharacterData>& hero : R::get->GS->heroesData) hero->Unlock();
    });
}

void CheatsMenu::SetCharactersLevel() {
    const std::optional<int> shownLevel = TypedNumber(charactersLevelText);
    if (!shownLevel || !NeedSaneLevel(*shownLevel)) return;
    // Levels are typed from 1 and saved from 0: 5 is saved as 4, while 0 and 1 both become 0.
    for (const Shared<CharacterData>& hero : R::get->GS->heroesData)
        SaveManager::get->SetCharacterLevel(hero->ID, std::max(*shownLevel, 1) - 1);
}

void CheatsMenu::ClickGainCurrencyButton() {
    const CurrencyType type = EnumValues<CurrencyType>().at(currencyDropdown->Value());
    const Ref<EconomyManager> economy = R::get->economyManager;
    // A minus sign empties a currency, whatever follows it.
    const bool empties = type != CurrencyType::XP && currencyAmountText->GetText().starts_with('-');
    // Emptying is done by adding the negated balance: with 300 held, the amount is -300.
    // Experience has no such shortcut, so there a typed -50 is read as a number and takes 50 away.
    const std::optional<int> amount = empties ? -economy->GetValue(type) : TypedNumber(currencyAmountText);
    if (!amount) return;

    // Experience is kept with the progress track's data, so it does not go through the economy.
    if (type == CurrencyType::XP) {
        AddAvailableExperience(*amount);
    } else {
        economy->AddCurrency(type, *amount, PlacementTransaction::Cheat, true);
    }
    // Reached only when an amount was accepted; otherwise the popup stays open for another try.
    gainCurrencyPopup->Hide();
}

void CheatsMenu::AddAmountHardCurrency(int amount) {
    Guarded([amount] {
        R::get->economyManager->AddCurrency(CurrencyType::Hard, amount, PlacementTransaction::NotSpecified, false);
    });
}

void CheatsMenu::Gain10OfEachBlueprint() {
    for (const GearSlot slot : EnumValues<GearSlot>())
        R::get->gearManager->AddBlueprint(slot, kHandful, PlacementTransaction::Cheat, false);
}

// Goes by hero and not by currency, so a shard shared by two heroes would be added twice, 20 in
// all.
void CheatsMenu::Gain10OfEachHeroShard() {
    for (const Shared<CharacterData>& hero : R::get->GS->heroesData)
        R::get->economyManager->AddCurrency(hero->ascendCurrency, kHandful, PlacementTransaction::Cheat, false);
}

void CheatsMenu::AddGearToLoot() {
    if (!NeedMenu()) return;
    // The dropdowns' positions are used directly as indices. This holds because FillDropdowns
    // lists the same two collections in the same order, with no extra option in front.
    R::get->gearManager->LootGear(GameAssets::Gear()->allGearData.at(gearDropDown->Value()),
                                  EnumValues<GearRarity>().at(gearRarityDropdown->Value()));
}

std::optional<GearRarity> CheatsMenu::ParseRarity(std::string_view text) {
    const std::optional<int> number = TryParseInt(text);
    if (!number) return ParseEnum<GearRarity>(Trim(text));
    // The enum is based on int, so the cast is defined for any number typed; IsEnumMember then
    // turns away those that name no rarity.
    const auto rarity = static_cast<GearRarity>(*number);
    return IsEnumMember(rarity) ? std::optional(rarity) : std::nullopt;
}

// The rarity is checked before the gear is looked up by its exact ID. Either failure is logged and
// nothing is given.
void CheatsMenu::TryLootGear(const std::string& ID, const std::string& rarityStr) {
    const std::optional<GearRarity> rarity = ParseRarity(rarityStr);
    if (!rarity) return Log::Error("Caught error while trying to cheat loot gear:\"{}\" is not a rarity", rarityStr);
    const Shared<GearData> gear =
        FindFirst(GameAssets::Gear()->allGearData, [&](const Shared<GearData>& data) { return data->ID == ID; });
    if (!gear) return Log::Warning("Data {} not found", ID);
    R::get->gearManager->LootGear(gear, *rarity);
}

}  // namespace zolvane
