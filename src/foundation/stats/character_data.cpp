/*
 * Joins a hero's fixed definition with the player's saved progress. Levels, ascensions and skins
 * are read from SaveManager at each question and written straight back, which is why even the
 * methods that change progress are const. The perk level drives much of the rest: the split
 * between damage and health, the global upgrades and the level skins. Unlock, LevelUp and Ascend
 * check neither price nor limit, so callers ask IsUnlockable, IsUpgradeable or IsAscendable first.
 */
#include "foundation/stats/character_data.h"

#include "foundation/boot/r.h"
#include "foundation/content/asset_references.h"
#include "foundation/content/content_builders.h"
#include "foundation/content/game_assets.h"
#include "foundation/content/game_settings.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/localization.h"
#include "foundation/stats/bag_settings.h"
#include "foundation/stats/stats_settings.h"
#include "meta/quests/quests_manager.h"

namespace zolvane {

void CharacterData::Fields(JsonFields& f) {
    f("ID", ID);
    f("fullName", fullName);
    f("fullName_key", fullName_key);
    f("description_key", description_key);
    f("isPremium", isPremium);
    f("unlockPrice", unlockPrice);
    f("ascendCurrency", ascendCurrency);
    f("baseMaxLife", baseMaxLife);
    f("stat1", stat1);
    f("globalUpgradeTypes", globalUpgradeTypes);
    ReadNamed(f, "passive", passive, LoadHeroPassive);
    f("startingItem", startingItem);
    f("StartItemBackground", StartItemBackground);
    // The data names the bag skin by id only. Looking it up in the bag settings means that those
    // settings must be available when heroes are read.
    ReadNamed(f, "baseBagSkin", baseBagSkin, [](const std::string& id) { return GameAssets::Bags()->FindSkin(id); });
    f("levelUnlockedSkins", levelUnlockedSkins);
    f("specialSkins", specialSkins);
}

std::string CharacterData::Name() const {
    return Localization::GetTranslation(fullName_key);
}

std::string CharacterData::Description() const {
    return Localization::GetTranslation(description_key);
}

std::string CharacterData::ToString() const {
    return Format("ID: {0}, name {1}, is unlocked : {2}", ID, fullName, IsUnlocked());
}

bool CharacterData::IsUnlocked() const {
    return SaveManager::get->IsCharacterUnlocked(ID);
}

bool CharacterData::IsUnlockable() const {
    const Ref<EconomyManager> wallet = R::get->economyManager;
    // This compares money only; it does not tell whether the hero is already unlocked.
    return wallet->GetValue(wallet->GlobalConfig->unlockHeroesCurrency) >= UnlockPrice();
}

void CharacterData::Unlock() const {
    SaveManager::get->UnlockCharacter(ID);
}

void CharacterData::Select() const {
    SaveManager::get->SelectCharacter(ID);
}

int CharacterData::Level() const {
    return SaveManager::get->GetCharacterLevel(ID);
}

int CharacterData::MaxLevelWithCurrentAscension() const {
    // After the last ascension the cap is lifted. With 10 upgrades per ascension the caps are 10,
    // then 20 and so on, until this line takes over.
    if (IsAscendMaxed()) return std::numeric_limits<int>::max();
    return GameAssets::GS()->charactersSkillUpgradesPerAscend * (AscendLevel() + 1);
}

bool CharacterData::IsUpgradeable() const {
    return IsUnlocked() && !IsLevelMaxedWithCurrentAscension() &&
           R::get->economyManager->CanAffordCharacterPerkUpgrade(Level());
}

void CharacterData::LevelUp() const {
    R::get->questsManager->OnHeroUpgrade();
    // The new level is saved before the stats are refreshed, because global upgrades are counted
    // from the saved levels.
    SaveManager::get->SetCharacterLevel(ID, Level() + 1);
    GameAssets::Stats()->UpdateGlobalUpgradeLevels();
}

void CharacterData::ResetLevels() const {
    SaveManager::get->SetCharacterLevel(ID, 0);
}

int CharacterData::AscendLevel() const {
    return SaveManager::get->GetCharacterAscendLevel(ID);
}

bool CharacterData::IsAscendMaxed() const {
    return AscendLevel() >= GameAssets::GS()->charactersMaxAscends;
}

bool CharacterData::IsAscendable() const {
    return IsUnlocked() && !IsAscendMaxed() &&
           R::get->economyManager->CanAffordCharacterAscensionUpgrade(ascendCurrency, AscendLevel());
}

void CharacterData::Ascend() const {
    SaveManager::get->SetCharacterAscendLevel(ID, AscendLevel() + 1);
}

StatType CharacterData::GetNextUpgrade(int level) const {
    // `level` is the number of perks already bought, so the first perk, at level 0, raises damage
    // and the second raises health.
    return level % 2 == 0 ? StatType::Damage : StatType::MaxHealth;
}

int CharacterData::GetPerksCountForStat(StatType type) const {
    // Must agree with the order in GetNextUpgrade, where damage comes first and so gets the odd
    // perk: level 5 means 3 for damage and 2 for health.
    if (type == StatType::Damage) return (Level() + 1) / 2;
    return type == StatType::MaxHealth ? Level() / 2 : 0;
}

StatType CharacterData::GetGlobalUpgradeAtLevel(int heroLevel) const {
    const int every = GameAssets::GS()->charactersGlobalUpgradesEveryXLevels;
    // An interval of 0 would divide by zero in the remainder. Level 0 is excluded by hand, as it
    // would pass for a multiple of any interval.
    if (every <= 0 || heroLevel <= 0 || heroLevel % every != 0) return StatType::Empty;
    if (globalUpgradeTypes.empty()) {
        Log::Warning("Error in CharacterData GetGlobalUpgradeLevels");
        return StatType::Empty;
    }
    // The types are handed out in turn and start over. With an interval of 5 and three types,
    // levels 5, 10 and 15 give types 0, 1 and 2, and level 20 gives type 0 again.
    return globalUpgradeTypes.at((heroLevel / every - 1) % Count(globalUpgradeTypes));
}

OrderedMap<StatType, int> CharacterData::GetGlobalUpgradeLevels() {
    // Going by the definitions leaves alone a saved hero that this version does not know.
    const Shared<GameSettings> settings = GameAssets::GS();
    OrderedMap<StatType, int> levels;
    for (const Shared<CharacterData>& hero : settings->heroesData) {
        if (!hero->IsUnlocked()) continue;
        // Enters the stats of an unlocked hero at 0, so they are listed before the first upgrade
        // is reached. Counts from earlier heroes stay, as try_emplace does not overwrite.
        for (const StatType type : hero->globalUpgradeTypes) levels.try_emplace(type, 0);
        // Each level passed is checked again, since the save holds no list of upgrades. A hero at
        // level 12 with an interval of 5 adds those of levels 10 and 5.
        for (int level = hero->Level(); level > 0; --level) {
            const StatType type = hero->GetGlobalUpgradeAtLevel(level);
            if (type != StatType::Empty) ++levels[type];
        }
    }
    return levels;
}

std::string CharacterData::GetCurrentEquippedSkinID() const {
    const std::string saved = SaveManager::get->GetCurrentEquippedSkinID(ID);
    // With nothing saved, this getter also writes: it equips the base skin, so the next call finds
    // it in the save. The hero needs at least one level skin.
    if (!saved.empty()) return saved;
    const std::string& base = levelUnlockedSkins.at(0)->ID;
    EquipSkin(base);
    return base;
}

Shared<CharacterSkinData> CharacterData::GetSkinData(const std::string& skinID) const {
    const auto matches = [&](const auto& skin) { return skin->ID == skinID; };
    if (const auto skin = FindFirst(levelUnlockedSkins, matches)) return skin;
    if (const auto skin = FindFirst(specialSkins, matches)) return skin;
    // An unknown id gives the base skin instead of an empty pointer, so a caller that must tell
    // the two apart has to compare the ids.
    return levelUnlockedSkins.at(0);
}

std::vector<Shared<CharacterSkinData>> CharacterData::GetAllSkins() const {
    std::vector<Shared<CharacterSkinData>> skins = levelUnlockedSkins;
    Append(skins, specialSkins);
    return skins;
}

void CharacterData::EquipSkin(const std::string& skinID) const {
    SaveManager::get->SetCurrentEquippedSkinID(ID, skinID);
}

bool CharacterData::IsSkinUnlocked(const std::string& skinID) const {
    const Shared<CharacterSkinData> skin = GetSkinData(skinID);
    // GetSkinData answers an unknown id with the base skin, which would then be judged in its
    // place.
    if (skin->ID != skinID) return false;
    const int levelIndex = IndexOf(levelUnlockedSkins, skin);
    // A level skin is unlocked by its position in the list, measured against the hero's level, and
    // nothing is saved for it. Only special skins, which are not in that list, are looked up in
    // the save.
    if (levelIndex >= 0) return levelIndex <= GameAssets::GS()->GetMaxIndexUnlockedHeroSkins(Level());
    return SaveManager::get->IsSpecialSkinUnlocked(ID, skinID);
}

void CharacterData::UnlockSpecialSkin(const std::string& skinID) const {
    // The check keeps a level skin that the hero has already reached from being recorded as a
    // special one.
    if (!IsSkinUnlocked(skinID)) SaveManager::get->UnlockSpecialSkin(ID, skinID);
}

bool CharacterData::NeedsNotificationForSkin(const std::string& skinID) const {
    // The base skin is left out, as it is no news to the player. Any other skin counts while it is
    // unlocked and not yet marked as seen.
    return skinID != levelUnlockedSkins.at(0)->ID && IsSkinUnlocked(skinID) &&
           !SaveManager::get->GetSawCharacterSkinAfterUnlock(ID, skinID);
}

bool CharacterData::NeedsNotificationForSkins() const {
    return Any(GetAllSkins(), [this](const auto& skin) { return NeedsNotificationForSkin(skin->ID); });
}

void CharacterData::MarkSkinAsSeenAfterUnlock(const std::string& skinID) const {
    SaveManager::get->SetSawCharacterSkinAfterUnlockToSeen(ID, skinID);
}

std::string CharacterData::GetRandomSkinID() const {
    constexpr float kBaseSkinFrom = 0.5f;
    constexpr float kSecondSkinFrom = 0.15f;
    const auto levelSkin = [this](int index) {
        // A hero with fewer level skins falls back on the last one: with two skins, index 2 gives
        // the second.
        return levelUnlockedSkins.at(std::min(index, Count(levelUnlockedSkins) - 1));
    };

    // With an even draw, half of the results are the base skin and 35 percent the second. The
    // remaining 15 percent are shared by the third skin and the special ones, so two special skins
    // leave about 5 percent for each of the three.
    const float draw = Random::Value();
    if (draw >= kBaseSkinFrom) return levelSkin(0)->ID;
    if (draw >= kSecondSkinFrom) return levelSkin(1)->ID;
    std::vector<Shared<CharacterSkinData>> rareSkins = {levelSkin(2)};
    Append(rareSkins, specialSkins);
    return Random::Pick(rareSkins)->ID;
}

}  // namespace zolvane
