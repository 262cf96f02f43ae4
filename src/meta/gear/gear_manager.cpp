/*
 * Keeps the owned list and the worn pieces in step with the save, and derives stat bonuses and
 * special attack levels from what is worn. Init loads the worn pieces in every mode but the owned
 * list just for the menu; elsewhere LootGear loads it on first need. Equipping, unequipping and
 * upgrading write to the save and then rebuild the totals through ProcessBonuses. After a reload
 * of the worn gear the totals are merely marked stale, and the next GetBonus or GetSpecialAttacks
 * rebuilds them.
 */
#include "meta/gear/gear_manager.h"

#include "battle/specials/special_attack_data.h"
#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/stats/stats_settings.h"
#include "meta/announcements.h"
#include "meta/quests/quests_manager.h"

namespace zolvane {

namespace {

// Saved in place of a piece's id. GetNewID returns no negative id, so a new piece cannot be
// mistaken for an empty slot.
constexpr int kEmptySlot = -1;
constexpr int kRandomIDs = 10000;

}  // namespace

void GearManager::Init() {
    LoadEquippedGearFromSave();
    // The level must exceed the configured one: with 5 configured, gear unlocks at 6.
    if (R::get->currentLevelGlobal > RemoteConfigsLoader::GearConfig.gearUnlockLevel && !IsGearUnlocked()) UnlockGear();
    if (R::get->mode == Mode::Menu) LoadAllOwnedGear();
}

bool GearManager::IsGearUnlocked() const {
    return SaveManager::get->IsGearUnlocked();
}

void GearManager::UnlockGear() {
    SaveManager::get->SetGearUnlocked(true);
}

void GearManager::LoadEquippedGearFromSave() {
    const GearBySlot saved = SaveManager::get->GetCurrentGearFromSave();
    // Writing every slot, even those the save leaves out, also clears pieces from an earlier load.
    for (const GearSlot slot : EnumValues<GearSlot>()) currentGear[slot] = saved.value_or(slot, {});
    bonusesProcessed = false;
}

void GearManager::LoadAllOwnedGear() {
    allOwnedGear = SaveManager::get->GetAllOwnedGear();
    ownedGearLoaded = true;
    SortOwnedGear();
}

void GearManager::SortOwnedGear() {
    std::ranges::stable_sort(allOwnedGear, [](const Shared<GearInstance>& a, const Shared<GearInstance>& b) {
        // Rarity and level have a and b swapped, so they run from high to low, while slot and name
        // run from low to high. At equal rarity, level 3 comes before level 2.
        return std::tie(b->rarity, b->level, a->data->slot, a->data->fullName) <
               std::tie(a->rarity, a->level, b->data->slot, b->data->fullName);
    });
}

GearRarity GearManager::GetCurrentGearRarity(GearSlot slot) const {
    const Shared<GearInstance> worn = currentGear.value_or(slot, {});
    return worn ? worn->rarity : GearRarity::Common;
}

int GearManager::GetGearEquippedCount() const {
    return CountIf(currentGear, [](const auto& entry) { return static_cast<bool>(entry.second); });
}

int GearManager::GetBlueprintAmount(GearSlot slot) const {
    return R::get->economyManager->GetValue(GearGlobalSettings::GetBlueprintCurrencyType(slot));
}

void GearManager::AddBlueprint(GearSlot slot, int amount, PlacementTransaction placement, bool sendAnalytics) {
    const CurrencyType blueprint = GearGlobalSettings::GetBlueprintCurrencyType(slot);
    R::get->economyManager->AddCurrency(blueprint, amount, placement, sendAnalytics);
}

// The lootbox type decides the rarity but not the slot or the piece. The announcement comes last,
// so that the screen receives gear that is already owned and saved.
void GearManager::LootRandomGear(LootboxType type, bool fromOneMore) {
    const GearRarity rarity = settings->GetRandomLootboxRarity(type);
    const Shared<GearData> data = settings->GetRandomGearOfRandomSlot();
    R::get->questsManager->OnChestOpened(type);
    const Shared<GearInstance> gear = LootGear(data, rarity);
    SaveManager::get->SetOpenedASilverChestAlready(true);
    announce::LootboxOpened(gear, type, fromOneMore);
}

Shared<GearInstance> GearManager::LootGear(Shared<GearData> data, GearRarity rarity) {
    // Loading replaces the whole list, so it has to happen before the new piece is added.
    if (!ownedGearLoaded) LoadAllOwnedGear();
    // New gear joins at its slot's level, cut to its rarity's cap: slot level 12 with a cap of 10
    // gives 10.
    const int level =
        std::min(settings->GetRaritySettings(rarity).levelMax, SaveManager::get->GetGearSlotLevel(data->slot));
    const auto gear = MakeShared<GearInstance>(level, rarity, data, GetNewID());
    allOwnedGear.push_back(gear);
    SortOwnedGear();
    SaveManager::get->SaveNewGearInstance(gear);
    return gear;
}

// Starts at a random id and tries each following one, wrapping at the end: from 9998 it goes on to
// 9999, 0 and 1. Nothing is reserved here, so the caller must save its piece before asking for
// another id.
int GearManager::GetNewID() const {
    // The save also knows the ids of gear that this version cannot load.
    const auto isFree = [](int id) { return !SaveManager::get->IsGearInstanceIDTaken(id); };
    const int first = Random::Range(0, kRandomIDs);
    for (int step = 0; step < kRandomIDs; ++step) {
        if (const int id = (first + step) % kRandomIDs; isFree(id)) return id;
    }
    // Reached when all ids from 0 to 9999 are taken; the search then goes upward without a limit.
    int id = kRandomIDs;
    while (!isFree(id)) ++id;
    return id;
}

void GearManager::UpgradeGear(Shared<GearInstance> gear) {
    const GearSlot slot = gear->data->slot;
    // A piece below its cap stands at the slot's level, so one more is the slot's next level.
    // Callers should check CanBeUpgraded first, since a capped piece may be behind its slot.
    const int slotLevel = gear->level + 1;
    SaveManager::get->SetGearSlotLevel(slot, slotLevel);

    // The piece given and the one worn may be other objects than those in the list.
    SetLevel(*gear, slotLevel);
    for (const auto& piece : allOwnedGear) {
        if (piece->data->slot == slot) SetLevel(*piece, slotLevel);
    }
    if (const Shared<GearInstance> worn = currentGear.value_or(slot, {})) SetLevel(*worn, slotLevel);
    ProcessBonuses();
}

// Each piece stops at its own cap: when the slot reaches 11, a piece capped at 10 stays at 10 and
// one capped at 20 gets 11. During an upgrade the same id may be written more than once, through
// different objects.
void GearManager::SetLevel(GearInstance& piece, int slotLevel) const {
    piece.level = std::min(settings->GetRaritySettings(piece.rarity).levelMax, slotLevel);
    SaveManager::get->SetGearInstanceLevel(piece.ID, piece.level);
}

void GearManager::Equip(Shared<GearInstance> gear) {
    // The piece worn before loses its place here but stays in the owned list.
    currentGear[gear->data->slot] = gear;
    SaveManager::get->SetGearSlotEquippedID(gear->data->slot, gear->ID);
    ProcessBonuses();
}

void GearManager::Unequip(GearSlot slot) {
    currentGear[slot] = nullptr;
    SaveManager::get->SetGearSlotEquippedID(slot, kEmptySlot);
    ProcessBonuses();
}

// The first input decides the data and the rarity of the result, so the list must not be empty,
// the inputs should be alike, and their rarity must have a next one. The result takes the slot's
// level under its higher cap: with the slot at 15, inputs capped at 10 can yield a piece of level
// 15.
Shared<GearInstance> GearManager::Fuse(std::vector<Shared<GearInstance>> inputs) {
    const Shared<GearData> data = inputs.at(0)->data;
    const auto nextRarity = static_cast<GearRarity>(static_cast<int>(inputs.at(0)->rarity) + 1);
    const bool wasWorn = Any(inputs, [](const auto& input) { return input->IsEquipped(); });
    for (const auto& input : inputs) {
        // Matches by id because an input may be another object than the one listed. If the list is
        // not loaded yet this removes nothing, and LootGear then loads it from the save.
        std::erase_if(allOwnedGear, [&](const auto& owned) { return owned->ID == input->ID; });
        SaveManager::get->DestroyGearInstance(input->ID);
    }
    const Shared<GearInstance> result = LootGear(data, nextRarity);
    // Equip also replaces the destroyed piece, which currentGear still holds until now.
    if (wasWorn) Equip(result);
    return result;
}

float GearManager::GetBonus(StatType type) {
    if (!bonusesProcessed) ProcessBonuses();
    // A stat that no worn piece raises gives 0.
    return currentStatBonuses.value_or(type, 0);
}

const GearManager::SpecialAttackLevels& GearManager::GetSpecialAttacks() {
    if (!bonusesProcessed) ProcessBonuses();
    return specialAttackDatasAndLevels;
}

void GearManager::ProcessBonuses() {
    bonusesProcessed = true;
    // Both maps are emptied first because ProcessBonusesFromGear adds to what they hold; otherwise
    // each rebuild would count the worn gear again.
    currentStatBonuses.clear();
    specialAttackDatasAndLevels.clear();
    ProcessBonusesFromGear(currentGear, currentStatBonuses, specialAttackDatasAndLevels);
}

void GearManager::ProcessBonusesFromGear(const GearBySlot& gear, StatBonuses& statBonuses,
                                         SpecialAttackLevels& specialAttacks) const {
    for (const auto& [slot, piece] : gear) {
        if (!piece) continue;
        Log::Info("Processing bonuses of {}", piece->data->fullName);
        // Pieces with the same main stat add up: a Head giving 20 and a Body giving 30 make 50
        // MaxHealth.
        statBonuses[piece->GetMainStat()] += piece->GetMainBonus();
        for (const GearStatBoostInfo& boost : piece->GetActiveStatBoosts()) {
            if (!boost.isSpecial) {
                // The amount comes from the stat's settings, so the piece's level does not change
                // it; its rarity decides whether the boost is active at all.
                statBonuses[boost.type] += R::get->stats->GetStat(boost.type)->gearValue;
            } else if (const auto attack = GetSpecialEffectDataFromID(boost.specialEffectID)) {
                // The level of an attack is the number of active boosts that grant it, so two worn
                // pieces with the same one give level 2.
                ++specialAttacks[attack];
            } else {
                Log::Error("Special attack data for {} not found", boost.specialEffectID);
            }
        }
    }
}

Shared<SpecialAttackData> GearManager::GetSpecialEffectDataFromID(const std::string& ID) const {
    const auto attack = FindFirst(settings->specialAttackDatas, [&](const auto& data) { return data->ID == ID; });
    if (!attack) Log::Error("Special effect data for :{} not found", ID);
    return attack;
}

std::string GearManager::ComputeUpgradeDesc(const std::string& upgradeID, int paramNumber) const {
    const auto attack = GetSpecialEffectDataFromID(upgradeID);
    return attack ? attack->GetUpgradeDesc(paramNumber) : "Gear special effect data not found";
}

}  // namespace zolvane
