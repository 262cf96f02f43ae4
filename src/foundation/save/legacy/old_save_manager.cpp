/*
 * Upgrades a store of separate Prefs keys to the last legacy layout and reads values out of it for
 * the one-time move. Init has to run first: it either fills a new store or passes an old one
 * through BringForward, and only then do the readers find the keys they expect. Apart from the
 * content lists handed to the constructor, the class holds no state, as everything is read from
 * and written to Prefs directly. Two of the readers also repair: LoadLevelInfoSafely and
 * GetCurrentGearFromSave write corrected values back.
 */
#include "foundation/save/legacy/old_save_manager.h"

#include "engine/platform/prefs.h"
#include "foundation/save/save_ranges.h"

namespace zolvane {
namespace {

// Versions are compared for equality and never ordered. A new text here sends each initialised
// store that has another one through BringForward at its next Init.
constexpr const char* currentVersionID = "1.2.0_Gear";
// Soft currency paid for each unlock or skill level that RefundOldestSkills takes back.
constexpr int kRefundPerUpgrade = 100;

// Only a stored 1 counts as true; any other number reads as false.
bool Flag(const std::string& key) {
    return Prefs::GetInt(key) == 1;
}

// Locks were read by an item's name and written by its id. Stores in the wild were made that way.
std::string LockToRead(const LegacyContent::Item& item) {
    return item.nameKey + "Locked";
}

void SetLocked(const LegacyContent::Item& item, bool locked) {
    Prefs::SetInt(item.ID + "Locked", locked ? 1 : 0);
}

}  // namespace

// The version is written last, so a step that throws leaves the old one in place and the next Init
// starts the steps again.
void OldSaveManager::Init() {
    const std::string version = Prefs::GetString("VersionID");
    if (Prefs::GetInt("HasInit") == 0) {
        SetUpNewStore();
    } else if (version != currentVersionID) {
        BringForward(version);
    }
    Prefs::SetString("VersionID", currentVersionID);
}

// SaveManager goes on using HasMusic, HasSFX and HasHaptic after the move, so these starting
// values also decide its first device settings.
void OldSaveManager::SetUpNewStore() const {
    Prefs::SetInt("HasInit", 1);
    Prefs::SetInt("HasHaptic", 0);
    Prefs::SetInt("HasMusic", 1);
    Prefs::SetInt("HasSFX", 1);
    Prefs::SetInt("Score", 0);
    Prefs::SetInt("WavesUntilAirplaneCheck", content.airplaneFightCheckEveryXWaves);
    Log::Info("Settings airplane waves : {}", content.airplaneFightCheckEveryXWaves);
}

// Each step renames its local version to the one the next step tests, so an old store passes
// through all later steps. An empty version is refunded, gets its furthest level and then its
// critical damage level; "0.4.0_SoftLaunch" gets only the last of these. Whatever the version, the
// locks are repaired at the end.
void OldSaveManager::BringForward(std::string version) const {
    if (version.empty()) {
        RefundOldestSkills();
        version = "First_RV_Version";
    }
    if (version == "First_RV_Version") {
        // The move reads attempts only for levels below MaxLevelGlobal, so this value must be
        // filled in before the progression is read.
        Prefs::SetInt("MaxLevelGlobal", Prefs::GetInt("CurrentLevelGlobal"));
        version = "New_Content_022024";
    }
    if (version == "New_Content_022024" || version == "0.4.0_SoftLaunch") {
        Prefs::SetInt("SkillLevelCritDmg", Prefs::GetInt("SkillLevelCritDamage"));
    }
    RepairItemLocks();
    Prefs::SetInt("LeftDuringGame", 0);
}

/// The oldest layout's skills and unlocks have no counterpart: they are taken back and paid for.
void OldSaveManager::RefundOldestSkills() const {
    for (const LegacyContent::Hero& hero : content.heroes) {
        if (Prefs::GetInt("Level" + hero.ID) != 0 || Prefs::GetInt("Level" + hero.fullName) != 0) {
            Log::Warning("{} had some upgrades from previous version so fully upgrading them", hero.fullName);
        }
    }

    // Counted in 64 bits, so that neither the sum nor its product with the refund overflows before
    // the cap below.
    std::int64_t upgrades = 0;
    for (const LegacyContent::Item& item : content.itemUnlocks) {
        // An item that is still locked has nothing to pay back. A key that is present without
        // being 1 marks an unlock and counts once; an absent key counts nothing, but the lock is
        // written all the same.
        if (Flag(LockToRead(item))) continue;
        if (Prefs::HasKey(LockToRead(item))) ++upgrades;
        SetLocked(item, true);
    }
    Prefs::SetInt("BigUpgradesUnlocked", 0);
    for (const auto& [type, statID] : content.statIDs) {
        if (type == StatType::Empty) continue;
        // The clamp bounds what a damaged level can pay out, and a negative level cannot reduce
        // the refund. The level must be read before the next line clears it.
        upgrades += Clamp(GetSkillLevel(statID), 0, saved::kMostUpgrades);
        Prefs::SetInt("SkillLevel" + statID, 0);
    }
    // A negative balance starts from 0. With 250 in the wallet, two unlocks and three skill
    // levels, the result is 250 + 5 * 100 = 750. The cap keeps the cast to int within range.
    const std::int64_t soft = std::max(GetCurrencyValue(content.softCurrencyKey), 0) + upgrades * kRefundPerUpgrade;
    Prefs::SetInt(content.softCurrencyKey,
                  static_cast<int>(std::min<std::int64_t>(soft, std::numeric_limits<int>::max())));
}

// Brings locks into line with the present unlock conditions. A locked item without a condition
// could not be earned, so it is opened; an item with exactly one condition and no stored lock is
// locked. A stored unlock stays, and so does an item with two or more conditions.
void OldSaveManager::RepairItemLocks() const {
    for (const LegacyContent::Item& item : content.items) {
        const int conditions = CountIf(content.itemUnlocks, [&item](const auto& entry) { return entry.ID == item.ID; });
        if (Flag(LockToRead(item)) && conditions == 0) {
            SetLocked(item, false);
        } else if (!Prefs::HasKey(LockToRead(item)) && conditions == 1) {
            SetLocked(item, true);
        }
    }
}

void OldSaveManager::LoadLevelInfoSafely(int& currentLevel, int& currentLevelGlobal, int& gameLoop,
                                         int& maxLevelGlobal) const {
    currentLevel = Prefs::GetInt("CurrentLevel");
    currentLevelGlobal = Prefs::GetInt("CurrentLevelGlobal");
    maxLevelGlobal = Prefs::GetInt("MaxLevelGlobal");
    gameLoop = Prefs::GetInt("GameLoop");
    // The move walks every level up to the furthest, so a hand-edited store must not name one beyond play.
    for (int* level : {&currentLevelGlobal, &maxLevelGlobal, &gameLoop}) saved::Keep(*level, 0, saved::kLastLevel);
    // Also guards the division: with no levels known, the stored index is kept. With 10 levels and
    // a global level of 23, an index out of range becomes loop 2, level 3.
    if (content.levelCount > 0 && (currentLevel < 0 || currentLevel >= content.levelCount)) {
        gameLoop = currentLevelGlobal / content.levelCount;
        currentLevel = currentLevelGlobal % content.levelCount;
        Log::Warning("Got a level too high for our levels list, trying to fix it");
    }
    Prefs::SetInt("CurrentLevel", currentLevel);
    Prefs::SetInt("CurrentLevelGlobal", currentLevelGlobal);
    Prefs::SetInt("GameLoop", gameLoop);
}

// clang-format off
using Id = const std::string&;
// The key texts below are the stored layout. Changing one, or renaming an enumerator that EnumName
// puts into a key, would cut the reader off from values already stored.
int OldSaveManager::GetLevelAttempt(int level)        { return Prefs::GetInt("Level_" + ToText(level) + "_Attempts"); }
bool OldSaveManager::GetFirstTutoShown()              { return Flag("FirstTutoShown"); }
std::string OldSaveManager::GetCurrentCharID()        { return Prefs::GetString("CurrentlySelectedCharacter", "Chara1"); }
int OldSaveManager::GetCharacterLevel(Id heroID)      { return Prefs::GetInt("TotalLevel" + heroID); }
bool OldSaveManager::IsCharacterUnlocked(Id heroID)   { return Flag("Unlock" + heroID); }
int OldSaveManager::GetSkillsItemsUnlockedCount()     { return Prefs::GetInt("BigUpgradesUnlocked"); }
int OldSaveManager::GetTotalSkillsCount()             { return Prefs::GetInt("TotalSkillsCount"); }
int OldSaveManager::GetGlobalStatLevel(StatType type) { return Prefs::GetInt("GlobalHeroStatUpgrades" + EnumName(type)); }
int OldSaveManager::GetSkillLevel(Id statID)          { return Prefs::GetInt("SkillLevel" + statID); }
bool OldSaveManager::HasPlayedWithItem(Id itemID)     { return Flag(itemID + "PlayerWith"); }
bool OldSaveManager::GotCollectionReward(Id itemID)   { return Flag(itemID + "GotCollectionReward"); }
int OldSaveManager::GetCurrencyValue(Id key)          { return Prefs::GetInt(key); }
bool OldSaveManager::IsPopupGearSeen()                { return Flag("GearPopupGearSeen"); }
bool OldSaveManager::IsGearUnlocked()                 { return Flag("GearUnlocked"); }
// A slot without a stored level counts as level 1, which is also what SaveManager starts a slot
// with.
int OldSaveManager::GetGearSlotLevel(GearSlot slot)   { return Prefs::GetInt("GearSlot" + EnumName(slot) + "Level", 1); }
int OldSaveManager::GetWavesUntilAirplaneCheck()      { return Prefs::GetInt("WavesUntilAirplaneCheck"); }
// clang-format on

std::string OldSaveManager::GetLastAirplaneTimePurchaseTimeString() {
    return Prefs::GetString("LastAirplaneTimePurchaseTimeString");
}

std::vector<std::string> OldSaveManager::GetAllOwnedGearIDStrings() {
    const std::string ids = Prefs::GetString("AllOwnedGear");
    // A store without gear gives an empty list here, which the move takes as the sign to skip the
    // gear.
    return ids.empty() ? std::vector<std::string>() : Split(ids, ',');
}

// The id is part of each key: instance 12 is read from "Gear12DataID", "Gear12Rarity" and
// "Gear12Level".
std::optional<OneGearInstanceSaveData> OldSaveManager::GetGearInstanceFromInstanceID(int id) const {
    const std::string prefix = "Gear" + ToText(id);
    const std::string dataID = Prefs::GetString(prefix + "DataID");
    // Checked before the rarity is parsed, so an empty slot or gear no longer in the content gives
    // none instead of throwing.
    if (id == GearSaveData::kNoInstance || !content.gearSlots.contains(dataID)) return std::nullopt;

    const std::string rarityName = Prefs::GetString(prefix + "Rarity");
    const std::optional<GearRarity> rarity = ParseEnum<GearRarity>(rarityName);
    if (!rarity) throw std::invalid_argument("\"" + rarityName + "\" is no gear rarity");
    return OneGearInstanceSaveData{Prefs::GetInt(prefix + "Level"), *rarity, dataID, id};
}

OrderedMap<GearSlot, int> OldSaveManager::GetCurrentGearFromSave() const {
    OrderedMap<GearSlot, int> equipped;
    for (const GearSlot slot : EnumValues<GearSlot>()) {
        const std::string key = "GearOn" + EnumName(slot);
        const auto instance = GetGearInstanceFromInstanceID(Prefs::GetInt(key, GearSaveData::kNoInstance));
        if (!instance) continue;
        // The lookup with at() cannot miss, as an instance is returned only when gearSlots
        // contains its data ID.
        if (const GearSlot ownSlot = content.gearSlots.at(instance->dataID); ownSlot != slot) {
            Log::Error("{} gear saved in {} slot... emptying slot", ownSlot, slot);
            // Stored at once, so the next read finds the slot empty and does not report it again.
            Prefs::SetInt(key, GearSaveData::kNoInstance);
        } else {
            equipped[slot] = instance->ID;
        }
    }
    return equipped;
}

}  // namespace zolvane
