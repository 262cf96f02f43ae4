#pragma once

#include "foundation/prelude.h"
#include "meta/pvp/pvp_settings.h"

namespace zolvane {

class Item;
class ItemSkinData;
class ItemsSettings;

/// Says which skin an item wears: the one that the player chose, or, in a bot's bag, one that follows from its name.
class ItemsSkinsManager : public Component {
public:
    void Init(Shared<ItemsSettings> settings);

    Shared<ItemSkinData> GetItemSkin(const std::string& ID, Shared<ItemSkinData> fallback) const;
    Shared<ItemSkinData> GetPlayerEquippedItemSkin(const std::string& baseItemID) const;
    void EquipItemSkin(Shared<ItemSkinData> skin);
    /// Mostly the base skin, and always the same for one bot and item.
    Shared<ItemSkinData> GetOpponentEquippedItemSkin(Ref<Item> item, PvpSettings::PvpStrength strength) const;
    static int EnemyNameToInt(std::string_view text);

    std::vector<Shared<ItemSkinData>> GetAllUnlockedSkinsOfItem(const std::string& baseItemID) const;
    int GetTotalSkinsCount(const std::string& baseItemID, int& unlocked) const;

private:
    std::vector<Shared<ItemSkinData>> SkinsOf(const std::string& baseItemID) const;

    std::vector<Shared<ItemSkinData>> allSkins;
    std::map<std::string, Shared<ItemSkinData>> itemSkins;
    std::map<std::string, Shared<ItemSkinData>> fallbackItemSkins;
};

}  // namespace zolvane
