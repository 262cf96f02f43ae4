/*
 * Answers lookups on the item catalogue and turns the shared tuning into values for loot, damage
 * over time and item pictures. Items are found by linear search, and their higher levels are
 * reached by following the upgrade links. Rarity looks and tic settings fall back to a default
 * when the list has no entry. Only the loot roll needs the running game, as it reads the Luck
 * stat.
 */
#include "foundation/content/items_settings.h"

#include "bag/items/item.h"
#include "foundation/boot/r.h"
#include "foundation/services/localization.h"
#include "foundation/services/u.h"
#include "foundation/stats/skin_data.h"
#include "foundation/stats/stats_settings.h"

namespace zolvane {

Ref<Item> ItemsSettings::GetItem(std::string_view name) const {
    return FindFirst(itemPrefabs, [name](const Ref<Item>& item) { return item->itemName_key == name; });
}

Ref<Item> ItemsSettings::GetItemByBaseItemID(std::string_view ID) const {
    return FindFirst(itemPrefabs, [ID](const Ref<Item>& item) { return item->baseItemID == ID; });
}

Ref<Item> ItemsSettings::GetItemLevel(std::string_view name, std::string_view ID) const {
    Ref<Item> item = GetItem(name);
    while (item && item->ID != ID && item->upgrade) item = item->upgrade;
    return item;
}

// Rarities count from 1 and are clamped to the table: with 4 entries, 0 gives the first and 9 the
// last. An empty table makes at() throw.
ItemRarityTier ItemsSettings::GetItemRarityTier(int rarity) const {
    return rarityByLevel.at(Clamp(rarity - 1, 0, Count(rarityByLevel) - 1));
}

std::string ItemsSettings::GetRarityName(ItemRarityTier rarityTier) const {
    const auto entry = std::ranges::find(raritySettings, rarityTier, &ItemRaritySettings::rarity);
    return entry == raritySettings.end() ? "" : Localization::GetTranslation(entry->fullName);
}

std::string ItemsSettings::GetRarityColorHex(ItemRarityTier rarityTier) const {
    const auto entry = std::ranges::find(raritySettings, rarityTier, &ItemRaritySettings::rarity);
    // An unlisted tier comes out black. Cutting at six characters keeps only the RRGGBB part.
    return U::ColorToHex(entry == raritySettings.end() ? kBlack : entry->color).substr(0, 6);
}

bool ItemsSettings::IsItemRarity2(int tier, bool fromLuckyChest) const {
    const float luck = R::get->stats->GetComputedFloat(StatType::Luck, true, {}, 1);
    // Luck counts in hundredths: 20 Luck with a curve value of 0.5 gives 0.1, or 0.2 from a lucky
    // chest.
    const float chance = luck / 100 * chanceOfRarity2ByTier.Evaluate(static_cast<float>(tier));
    return Random::Value() < (fromLuckyChest ? chance * 2 : chance);
}

DOTInfos ItemsSettings::GetDotInfo(DOTType type) const {
    const auto entry = std::ranges::find(dotInfos, type, &DOTInfos::type);
    // The fallback has 0 tics at 0 seconds, so its duration is 0; its type is Poison, whatever was
    // asked for.
    return entry == dotInfos.end() ? DOTInfos() : *entry;
}

float ItemsSettings::GetDOTDuration(DOTType type) const {
    return static_cast<float>(GetDOTTicsAmount(type)) * GetDOTTicsEveryXSeconds(type);
}

void ItemsSettings::SetUpImage(Ref<Image> image, Ref<Item> item, Shared<ItemSkinData> skin, int level) const {
    // Integer division sorts the shapes: 3x1 gives 3 (wide), 2x2 and 3x2 give 1 (squarish), 1x2
    // gives 0 (tall). The height must not be 0.
    const int ratio = item->GetWidth() / item->GetHeight();
    // The slot count is tested first, so a single-slot item gets 0.6 rather than the 0.8 of
    // squarish shapes.
    const float scale = item->listSlots.size() == 1 ? 0.6f : ratio == 1 ? 0.8f : 1;
    const float angle = ratio == 1 ? 0 : ratio == 0 ? -45 : 45;
    image->sprite = skin->portraits.at(level);
    image->object->SetLocalScale(scale * item->uiScaleFactor);
    image->object->SetLocalRotation({0, 0, angle});
}

}  // namespace zolvane
