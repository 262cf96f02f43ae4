/*
 * Answers questions about the current run by looking them up in the registry, the remote settings
 * and the scene settings on each call. Nothing is cached, so an answer follows a change of mode or
 * scene at once, but the lookups go through several references unchecked and need the game scene
 * to be set up.
 */
#include "battle/run/run_context.h"

#include "bag/grid/bag_zone.h"
#include "bag/loot/paid_items_loot_zone.h"
#include "battle/field/level_manager.h"
#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_assets.h"
#include "foundation/content/game_settings.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/services/sound_manager.h"
#include "services/bridges/zolvane_iap.h"
#include "ui_ingame/ui_manager.h"

namespace zolvane {
namespace run {

bool IsPvp() {
    return ReloadSceneSettings::pvpMode;
}

bool UsesPaidItems() {
    return RemoteConfigsLoader::PaidIGItems.usesPaidItems;
}

bool LootHasPrices() {
    return IsPvp() || UsesPaidItems();
}

bool IsPaidStory() {
    return !IsPvp() && UsesPaidItems();
}

bool HasExtendableBags() {
    return RemoteConfigsLoader::BagExtensionConfig.usesExtendableBags;
}

bool HasPremium() {
    return ZolvaneIAP::get->HasPremium();
}

int Coins() {
    return R::get->economyManager->GetValue(CurrencyType::Ingame);
}

Ref<GameManager> Game() {
    return R::get->game;
}

Ref<BattleManager> Battle() {
    return R::get->game->battleManager;
}

Ref<Level> Field() {
    return R::get->levelManager->level;
}

Ref<MenuIngame> Hud() {
    return R::get->ui->menuIngame;
}

Ref<MenuBank> Bank() {
    return R::get->ui->menuBank;
}

Ref<MenuCards> StatCards() {
    return R::get->ui->menuCards;
}

const EnemiesGlobalSettings& EnemySettings() {
    return *R::get->GS->enemiesGlobalSettings;
}

Ref<Bag> PlayerBag() {
    return R::get->game->bagZone->bag;
}

// Follows the mode: the paid zone or the default one, as GameManager decides.
Ref<LootZone> Loot() {
    return R::get->game->LootZone();
}

// Goes to the paid zone directly, whichever zone is in use, so check IsPaidStory first.
Ref<TemporaryZone> Stock() {
    return R::get->game->pvpLootZone->tempZone;
}

Shared<ItemsSettings> Catalogue() {
    return GameAssets::Items();
}

void PlaySound(const std::string& name) {
    if (!name.empty()) SoundManager::get->Play(name);
}

}  // namespace run

// Switched off first, because activating an object that is already active changes nothing and
// would not restart its effect.
void Replay(Ref<Object> effect) {
    effect->SetActive(false);
    effect->SetActive(true);
}

}  // namespace zolvane
