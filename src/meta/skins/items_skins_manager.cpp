/*
 * Resolves item skins from tables that Init builds, so Init must run before any lookup. For the
 * player, the equipped skin ID comes from the save and is looked up by ID, with the item's base
 * skin as the fallback. For a bot, nothing is stored: a generator seeded from its name and the
 * item gives the same answer each time.
 */
#include "meta/skins/items_skins_manager.h"

#include "bag/items/item.h"
#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "foundation/content/items_settings.h"
#include "foundation/save/save_manager.h"
#include "foundation/stats/skin_data.h"
#include "meta/pvp/pvp_manager.h"

namespace zolvane {

namespace {

/// A bot's item wears a skin on a roll, from 0 to 99, of at most this.
int SkinThreshold(PvpSettings::PvpStrength strength) {
    // A roll equal to the threshold still counts, so Strong gives a skin on 13 rolls of 100,
    // Medium on 8 and the rest on 6.
    switch (strength) {
        case PvpSettings::PvpStrength::Strong: return 12;
        case PvpSettings::PvpStrength::Medium: return 7;
        default: return 5;
    }
}

}  // namespace

void ItemsSkinsManager::Init(Shared<ItemsSettings> settings) {
    allSkins = settings->allItemSkins;
    // Both maps are emptied first, so a repeated Init leaves no entries from earlier settings.
    itemSkins.clear();
    fallbackItemSkins.clear();
    for (const auto& skin : allSkins) itemSkins[skin->ID] = skin;
    for (const auto& item : settings->itemPrefabs) fallbackItemSkins[item->baseItemID] = item->fallbackBaseSkin;
}

Shared<ItemSkinData> ItemsSkinsManager::GetItemSkin(const std::string& ID, Shared<ItemSkinData> fallback) const {
    if (const auto found = itemSkins.find(ID); found != itemSkins.end()) return found->second;
    Log::Warning("Skin data not found at ID {}", ID);
    return fallback;
}

Shared<ItemSkinData> ItemsSkinsManager::GetPlayerEquippedItemSkin(const std::string& baseItemID) const {
    // The fallback is looked up before GetItemSkin runs, so a base item that is not among the
    // prefabs throws even when its equipped skin exists.
    return GetItemSkin(SaveManager::get->GetEquippedItemSkinID(baseItemID), fallbackItemSkins.at(baseItemID));
}

void ItemsSkinsManager::EquipItemSkin(Shared<ItemSkinData> skin) {
    SaveManager::get->SetEquippedItemSkinID(skin->parentItemID, skin->ID);
}

Shared<ItemSkinData> ItemsSkinsManager::GetOpponentEquippedItemSkin(Ref<Item> item,
                                                                    PvpSettings::PvpStrength strength) const {
    const auto bot = R::get->game->pvpManager->enemyConfig;
    if (!bot) return item->fallbackBaseSkin;

    // The first draw decides whether there is a skin and the second which one, so their order
    // matters. Strength moves only the threshold: a roll of 10 gives a skin to a Strong bot and
    // the base skin to a Medium one.
    RandomGenerator draws(EnemyNameToInt(bot->name + item->baseItemID));
    if (draws.Range(0, 100) > SkinThreshold(strength)) return item->fallbackBaseSkin;
    std::vector<Shared<ItemSkinData>> skins = SkinsOf(item->baseItemID);
    // Without the base skin in the list, a winning roll shows a different skin, unless the item
    // has no other.
    Remove(skins, item->fallbackBaseSkin);
    return skins.empty() ? item->fallbackBaseSkin : draws.Pick(skins);
}

int ItemsSkinsManager::EnemyNameToInt(std::string_view text) {
    // The sum of the low bytes of its UTF-16 units.
    int sum = 0;
    for (const char32_t character : DecodeUtf8(text)) {
        // A character above 0xffff takes two UTF-16 units, and this adds the low byte of the
        // first. U+1F600 gives 0x3d here and 0 below, 61 in all; "Bo" gives 66 + 111 = 177.
        if (character > 0xffff) sum += static_cast<int>((character - 0x10000) >> 10 & 0xff);
        sum += static_cast<int>(character & 0xff);
    }
    return sum;
}

std::vector<Shared<ItemSkinData>> ItemsSkinsManager::GetAllUnlockedSkinsOfItem(const std::string& baseItemID) const {
    return Where(SkinsOf(baseItemID), [](const auto& skin) { return skin->IsUnlocked(); });
}

int ItemsSkinsManager::GetTotalSkinsCount(const std::string& baseItemID, int& unlocked) const {
    unlocked = Count(GetAllUnlockedSkinsOfItem(baseItemID));
    return Count(SkinsOf(baseItemID));
}

// Keeps the order of allSkins, on which a bot's seeded pick depends.
std::vector<Shared<ItemSkinData>> ItemsSkinsManager::SkinsOf(const std::string& baseItemID) const {
    return Where(allSkins, [&](const auto& skin) { return skin->parentItemID == baseItemID; });
}

}  // namespace zolvane
