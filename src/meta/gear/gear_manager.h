#pragma once

#include "foundation/content/game_assets.h"
#include "foundation/economy/placement_transaction.h"
#include "foundation/prelude.h"
#include "meta/gear/gear_instance.h"

namespace zolvane {

class SpecialAttackData;

/// The player's gear: what is owned, what is worn, and what that adds up to. A level belongs to a slot, and every piece
/// of the slot has it, as far as its rarity allows. Each change is saved at once; paying is the caller's job.
class GearManager : public Component {
public:
    using GearBySlot = OrderedMap<GearSlot, Shared<GearInstance>>;
    using StatBonuses = OrderedMap<StatType, float>;
    using SpecialAttackLevels = OrderedMap<Shared<SpecialAttackData>, int>;

    void Init();
    bool IsGearUnlocked() const;
    void UnlockGear();
    void LoadEquippedGearFromSave();
    void LoadAllOwnedGear();

    /// Common for an empty slot.
    GearRarity GetCurrentGearRarity(GearSlot slot) const;
    int GetGearEquippedCount() const;
    int GetBlueprintAmount(GearSlot slot) const;
    void AddBlueprint(GearSlot slot, int amount, PlacementTransaction placement, bool sendAnalytics);

    /// Opens a lootbox, and has the shop show what was in it.
    void LootRandomGear(LootboxType type, bool fromOneMore);
    Shared<GearInstance> LootGear(Shared<GearData> data, GearRarity rarity);
    int GetNewID() const;
    void UpgradeGear(Shared<GearInstance> gear);
    void Equip(Shared<GearInstance> gear);
    void Unequip(GearSlot slot);
    /// Trades copies of one piece for one of the next rarity, which is worn if any of them was.
    Shared<GearInstance> Fuse(std::vector<Shared<GearInstance>> inputs);

    float GetBonus(StatType type);
    /// Those that the worn gear grants.
    const SpecialAttackLevels& GetSpecialAttacks();
    void ProcessBonuses();
    /// Adds what any set of gear gives to the two maps.
    void ProcessBonusesFromGear(const GearBySlot& gear, StatBonuses& statBonuses,
                                SpecialAttackLevels& specialAttacks) const;
    /// Empty when there is none of that id.
    Shared<SpecialAttackData> GetSpecialEffectDataFromID(const std::string& ID) const;
    std::string ComputeUpgradeDesc(const std::string& upgradeID, int paramNumber) const;

    Shared<GearGlobalSettings> settings = GameAssets::Gear();
    /// Best first. In a run it is loaded only when a piece is won.
    std::vector<Shared<GearInstance>> allOwnedGear;
    /// Every slot has an entry, which may be empty.
    GearBySlot currentGear;

private:
    void SortOwnedGear();
    void SetLevel(GearInstance& piece, int slotLevel) const;

    StatBonuses currentStatBonuses;
    SpecialAttackLevels specialAttackDatasAndLevels;
    bool bonusesProcessed = false;
    bool ownedGearLoaded = false;
};

}  // namespace zolvane
