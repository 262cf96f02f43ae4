// SaveManager's accessors for the owned gear, which is saved by id and rebuilt from the gear catalogue.

#include "foundation/save/save_manager.h"
#include "foundation/save/serializable_save_data.h"
#include "meta/gear/gear_instance.h"

namespace zolvane {

OrderedMap<GearSlot, int> SaveManager::GetGeartSlotsLevels() const {
    return data->Gear()->slotLevels;
}

std::string SaveManager::GetGearInstanceDataID(int instanceID) const {
    return data->Gear()->SafeGetGearInstance(instanceID).dataID;
}

int SaveManager::GetGearInstanceLevel(int instanceID) const {
    return data->Gear()->SafeGetGearInstance(instanceID).level;
}

void SaveManager::SetGearInstanceLevel(int instanceID, int level) {
    data->Gear()->SetInstanceLevel(instanceID, level);
    SaveGear();
}

GearRarity SaveManager::GetGearInstanceRarity(int instanceID) const {
    return data->Gear()->SafeGetGearInstance(instanceID).rarity;
}

void SaveManager::SetGearInstanceRarity(int instanceID, GearRarity rarity) {
    data->Gear()->SetInstanceRarity(instanceID, rarity);
    SaveGear();
}

// Stores four plain values: the instance's id, its catalogue id, level and rarity. Both the
// instance and its data must be set, as neither is checked here.
void SaveManager::SaveNewGearInstance(const Shared<GearInstance>& instance) {
    data->Gear()->AddNewInstanceData(instance->ID, instance->data->ID, instance->level, instance->rarity);
    SaveGear();
}

void SaveManager::DestroyGearInstance(int instanceID) {
    data->Gear()->DestroyGearInstance(instanceID);
    SaveGear();
}

bool SaveManager::IsGearInstanceIDTaken(int instanceID) const {
    return data->Gear()->ownedGearInstances.contains(instanceID);
}

Shared<GearInstance> SaveManager::GetGearInstanceFromInstanceID(int instanceID) const {
    if (instanceID == GearSaveData::kNoInstance) return nullptr;
    const OneGearInstanceSaveData saved = data->Gear()->SafeGetGearInstance(instanceID);
    // The saved catalogue id is the only link to the definition, so an instance's slot comes from
    // the current catalogue and not from the save.
    const Shared<GearData> definition = gear->GetGearData(saved.dataID);
    return definition ? MakeShared<GearInstance>(saved.level, saved.rarity, definition, instanceID) : nullptr;
}

std::vector<Shared<GearInstance>> SaveManager::GetAllOwnedGear() const {
    std::vector<Shared<GearInstance>> owned;
    for (const auto& [id, saved] : data->Gear()->ownedGearInstances) {
        // A null instance is skipped without touching its record, so the list can be shorter than
        // the map of owned gear.
        if (const Shared<GearInstance> instance = GetGearInstanceFromInstanceID(id)) owned.push_back(instance);
    }
    return owned;
}

// Not const, because a mismatched slot is written back to the save while the result is built.
OrderedMap<GearSlot, Shared<GearInstance>> SaveManager::GetCurrentGearFromSave() {
    OrderedMap<GearSlot, Shared<GearInstance>> equipped;
    for (const GearSlot slot : EnumValues<GearSlot>()) {
        const Shared<GearInstance> instance = GetGearInstanceFromInstanceID(GetGearSlotEquippedID(slot));
        // With id 7 saved in slot A and its definition naming slot B, A is set to kNoInstance and
        // gets no key in the result. The instance itself is not destroyed.
        if (instance && instance->data->slot != slot) {
            Log::Error("{} gear saved in {} slot... emptying slot", instance->data->slot, slot);
            SetGearSlotEquippedID(slot, GearSaveData::kNoInstance);
        } else {
            // Also reached with null, for an empty slot or for gear the catalogue lacks, so the
            // key is present with a null value. In the second case the saved id is kept.
            equipped[slot] = instance;
        }
    }
    return equipped;
}

}  // namespace zolvane
