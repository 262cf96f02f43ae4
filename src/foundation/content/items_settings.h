#pragma once

#include "bag/items/item_types.h"
#include "foundation/prelude.h"
#include "foundation/stats/dot_type.h"

namespace zolvane {

class Item;
class ItemSkinData;
class Summon;

struct ItemRaritySettings {
    ItemRarityTier rarity = ItemRarityTier::Common;
    /// A text key.
    std::string fullName;
    Color color;

    JSON_FIELDS(rarity, fullName, color);
};

/// An item that the skill wheel gives, and the upgrades that it takes.
struct ItemUnlock {
    Ref<Item> item;
    int upgradesNeeded = 0;
};

struct DOTInfos {
    DOTType type = DOTType::Poison;
    float ticEveryXSeconds = 0;
    int ticsAmount = 0;

    JSON_FIELDS(type, ticEveryXSeconds, ticsAmount);
};

/// The catalogue of items and their skins, with the tuning that belongs to no one item.
class ItemsSettings {
public:
    /// The first level of every item.
    std::vector<Ref<Item>> itemPrefabs;
    std::vector<Shared<ItemSkinData>> allItemSkins;
    /// For an item that a row of the items text turns into a summoner.
    Ref<Summon> defaultSummon;
    /// Empty: items come from the progress track.
    std::vector<ItemUnlock> itemUnlocks;

    std::vector<ItemRaritySettings> raritySettings;
    /// By loot tier: what Luck is multiplied by for the chance that an item comes at its second level.
    Curve chanceOfRarity2ByTier;
    /// The rarity of each tier, from tier 1.
    std::vector<ItemRarityTier> rarityByLevel;
    /// Multiplies the time that a slowed enemy takes for each hop and between attacks: above 1 slows it down.
    float slowMultiplier = 0.5f;
    int tapsToUnfreezeItem = 5;
    float OpponentFrozenDuration = 2;
    float maxItemFrozenDuration = 5;
    float kickbackStrength = 0.7f;
    float minCooldown = 0.2f;
    std::vector<DOTInfos> dotInfos;
    Curve throwItemOnSelfEaseCurve;
    /// The tints of a poisoned and of a slowed enemy.
    Color poisonFilter;
    Color slowFilter;

    // These three are empty when there is no such item.
    Ref<Item> GetItem(std::string_view name) const;
    Ref<Item> GetItemByBaseItemID(std::string_view ID) const;
    /// The level with that id of the item of that name, or its top level when none has it.
    Ref<Item> GetItemLevel(std::string_view name, std::string_view ID) const;

    ItemRarityTier GetItemRarityTier(int rarity) const;
    std::string GetRarityName(ItemRarityTier rarityTier) const;
    /// RRGGBB, without a "#".
    std::string GetRarityColorHex(ItemRarityTier rarityTier) const;
    /// Rolls whether a loot item comes at its second level.
    bool IsItemRarity2(int tier, bool fromLuckyChest) const;

    DOTInfos GetDotInfo(DOTType type) const;
    float GetDOTTicsEveryXSeconds(DOTType type) const { return GetDotInfo(type).ticEveryXSeconds; }
    int GetDOTTicsAmount(DOTType type) const { return GetDotInfo(type).ticsAmount; }
    float GetDOTDuration(DOTType type) const;
    float GetEnemySlowMultiplier() const { return slowMultiplier; }

    /// Shows an item in a square image: a small one smaller, a long one along the diagonal.
    void SetUpImage(Ref<Image> image, Ref<Item> item, Shared<ItemSkinData> skin, int level) const;

    JSON_FIELDS(raritySettings, chanceOfRarity2ByTier, rarityByLevel, slowMultiplier, tapsToUnfreezeItem,
                OpponentFrozenDuration, maxItemFrozenDuration, kickbackStrength, minCooldown, dotInfos,
                throwItemOnSelfEaseCurve, poisonFilter, slowFilter);
};

}  // namespace zolvane
