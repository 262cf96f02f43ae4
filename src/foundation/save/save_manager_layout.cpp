/*
 * Builds the SaveManager node and wires its parts together. The settings come straight from
 * GameAssets, while the old save manager gets a LegacyContent: the IDs, names, keys and counts
 * gathered from those assets into one description. It is taken while the node is built, so
 * GameAssets must already be able to supply its settings when BuildSaveManager is called.
 */
#include "bag/items/item.h"
#include "foundation/content/game_assets.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/items_settings.h"
#include "foundation/economy/economy_global_config.h"
#include "foundation/economy/progress_track_data.h"
#include "foundation/save/legacy/old_save_manager.h"
#include "foundation/save/legacy/transition_manager.h"
#include "foundation/save/save_json.h"
#include "foundation/save/save_manager.h"
#include "foundation/stats/character_data.h"
#include "foundation/stats/gear_global_settings.h"
#include "foundation/stats/stat_data.h"
#include "foundation/stats/stats_settings.h"

namespace zolvane {
namespace {

LegacyContent::Item DescribeItem(Ref<Item> item) {
    LegacyContent::Item described{item->ID, item->itemName_key};
    // Follows the upgrade links to the end, leaving out the item itself: if A upgrades to B and B
    // to C, A gets the IDs of B and C, in that order. The chain must end in null, or the loop
    // never ends.
    for (Ref<Item> next = item->upgrade; next; next = next->upgrade) described.upgradeIDs.push_back(next->ID);
    return described;
}

LegacyContent DescribeContent() {
    const Shared<GameSettings> GS = GameAssets::GS();
    LegacyContent content{.levelCount = Count(GS->levels),
                          .airplaneFightCheckEveryXWaves = GS->airplaneFightCheckEveryXWaves};
    for (const auto& hero : GS->heroesData) content.heroes.push_back({hero->ID, hero->fullName});
    for (const auto& item : GameAssets::Items()->itemPrefabs) content.items.push_back(DescribeItem(item));
    for (const auto& reward : GameAssets::ProgressTrack()->levelUnlocks) {
        // DescribeItem reads through its argument at once, so a reward without an item must be
        // passed over here.
        if (reward.item) content.itemUnlocks.push_back(DescribeItem(reward.item));
    }
    for (const auto& stat : GameAssets::Stats()->StatsData()) content.statIDs.emplace(stat->type, stat->ID);
    for (const auto& gear : GameAssets::Gear()->allGearData) content.gearSlots.emplace(gear->ID, gear->slot);
    for (const Currency& currency : GameAssets::Economy()->currenciesSetup) {
        content.currencyKeys.push_back(currency.playerPrefs);
        // Its key is in the full list as well; among several soft currencies the last would be
        // kept.
        if (currency.type == CurrencyType::Soft) content.softCurrencyKey = currency.playerPrefs;
    }
    return content;
}

}  // namespace

Node BuildSaveManager() {
    const Node root("SaveManager");
    const auto save = root.Add<SaveManager>();
    save->GS = GameAssets::GS();
    save->gear = GameAssets::Gear();
    save->economy = GameAssets::Economy();
    save->saveJSON = root.Add<SaveJSON>();
    save->transitionManager = root.Add<SaveFromPlayerprefsToJSONTransitionManager>();
    save->transitionManager->oldSaveManager = MakeShared<OldSaveManager>(DescribeContent());
    return root;
}

}  // namespace zolvane
