#pragma once

#include "foundation/prelude.h"
#include "foundation/stats/skin_data.h"

namespace zolvane {

class Bag;

/// The bag's templates and skins.
class BagSettings {
public:
    static Shared<BagSettings> Load();

    /// Empty when there is none of that id.
    Shared<BagSkinData> FindSkin(const std::string& ID) const;
    /// The special skin that the player chose, or else the equipped hero's own.
    Shared<BagSkinData> GetEquippedBagSkin() const;
    Sprite GetBagSprite(int level) const { return GetEquippedBagSkin()->bagBackgrounds.at(level); }
    Color GetBagSlotColor() const { return GetEquippedBagSkin()->slotsColor; }

    JSON_FIELDS(characterBaseBagSkins, specialSkins);

    std::vector<Ref<Bag>> bags;
    std::vector<Shared<BagSkinData>> characterBaseBagSkins;
    std::vector<Shared<BagSkinData>> specialSkins;
    Ref<Item> lootSlotPrefab;
    Ref<Item> lootSlot2x1Prefab;
    Ref<Item> lootSlot1x2Prefab;
};

}  // namespace zolvane
