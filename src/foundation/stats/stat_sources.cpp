/*
 * Fetches single contributions to a stat from the gear, the run, the bag and the fighters, for the
 * stat engine to add up. Each function looks its source up through R when it is called and keeps
 * nothing between calls, so the answer follows the current state. PlayerHero and HeavyItemHaste
 * test for a missing game manager themselves. The other run sources go straight through it, so
 * their caller first makes sure that a run is on.
 */
#include "foundation/stats/stat_sources.h"

#include "bag/combat/items_buffs_manager.h"
#include "bag/grid/bag.h"
#include "bag/grid/bag_zone.h"
#include "bag/items/item.h"
#include "bag/shop/upgrades_manager.h"
#include "battle/fighters/hero.h"
#include "battle/fighters/kinds/enemy_hero.h"
#include "battle/run/game_manager.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/items_settings.h"
#include "meta/gear/gear_manager.h"
#include "meta/league/social_mode_manager.h"
#include "meta/passives/hero_passive_manager.h"
#include "meta/pvp/pvp_manager.h"

namespace zolvane::stat_sources {

namespace {

/// Empty while the run is being set up, when the bag and the hero already ask for their stats.
Ref<Hero> Fighter(bool isPlayer) {
    return R::get->game->battleManager->HeroOf(isPlayer);
}

}  // namespace

Shared<CharacterData> PlayerHero() {
    const Ref<GameManager> game = R::get->game;
    // The equipped hero also stands in during a run whose characterData is not set yet.
    return game && game->characterData ? game->characterData : R::get->GS->GetEquippedHero();
}

float Gear(StatType type) {
    return R::get->gearManager->GetBonus(type);
}

float MinCooldownFactor() {
    return R::get->GS->itemsSettings->minCooldown;
}

float Opponent(StatType type) {
    const auto& opponent = R::get->game->pvpManager->enemyConfig;
    // Without an opponent's config, or without an entry for this stat in it, the bonus is 0.
    return opponent ? opponent->statBonuses.value_or(type, 0) : 0;
}

int RunUpgradeLevel(StatType type) {
    return R::get->game->upgradesManager->GetStatUpgradeLevel(type);
}

float League(StatType type) {
    return R::get->game->inSocialMode ? R::get->socialModeManager->GetStatBonusOrMalusInPercent(type) : 0;
}

float ItemBuffs(StatType type, bool isPlayer) {
    const Ref<BattleManager> battle = R::get->game->battleManager;
    // Each side has its own buffs manager.
    const Ref<ItemsBuffsManager> buffs = isPlayer ? battle->itemsBuffsManager : battle->opponentItemsBuffsManager;
    return buffs ? buffs->GetStatBonus(type) : 0;
}

float Passive(StatType type, bool isPlayer) {
    const Ref<Hero> hero = Fighter(isPlayer);
    return hero && hero->passiveManager ? hero->passiveManager->GetStatBonusOrMalus(type) : 0;
}

float PvpModifiers(StatType type, bool isPlayer) {
    const Ref<Hero> hero = Fighter(isPlayer);
    return hero && hero->enemyHeroScript ? hero->enemyHeroScript->GetStatBonusOrMalus(type) : 0;
}

// Multiplies the per-cell value by the level and by the empty cells, then limits it. With
// parameters 2 and 30, level 3 and 4 empty cells give 2 * 3 * 4 = 24, while 6 cells give 36, cut
// to 30. The limit does not grow with the level.
float HeavyItemHaste(Ref<Item> item) {
    constexpr char kUpgrade[] = "HeavyEmptyBoost";
    const Ref<GameManager> game = R::get->game;
    // An empty item is a normal input here: GetComputedFloat hands on its sourceItem unchecked,
    // also for values that belong to no item.
    if (!game || !item || !item->IsHeavy()) return 0;
    const int level = game->upgradesManager->GetUpgradeLevel(kUpgrade);
    if (level == 0) return 0;

    const Shared<ShopUpgradeData> upgrade = game->upgradesManager->dicoUpgrades.at(kUpgrade);
    const float perEmptyCell = upgrade->GetParam(0).value * static_cast<float>(level);
    return std::min(upgrade->GetParam(1).value,
                    perEmptyCell * static_cast<float>(game->bagZone->bag->GetNbOfEmptySlot()));
}

}  // namespace zolvane::stat_sources
