/*
 * Answers questions about the current run by asking the global managers at each call. Nothing is
 * kept here, so a change of mode, config or coins shows in the next answer. The getters that go
 * through R::get need the objects on their way to be set up already.
 */
#include "bag/run_context.h"

//INC bag_zone paid_items_loot_zone game_manager r reload_scene_settings remote_configs_loader game_assets economy_manager sound_manager zolvane_iap ui_manager

namespace zolvane::run {

bool IsPvp() { return ReloadSceneSettings::pvpMode; }

bool LootHasPrices() { return IsPvp() || RemoteConfigsLoader::PaidIGItems.usesPaidItems; }

// In PvP this is false even with paid items configured, while LootHasPrices is true there in
// either case.
bool IsPaidStory() { return !IsPvp() && RemoteConfigsLoader::PaidIGItems.usesPaidItems; }

bool HasExtendableBags() { return RemoteConfigsLoader::BagExtensionConfig.usesExtendableBags; }

bool HasPremium() { return ZolvaneIAP::get->HasPremium(); }

int Coins() { return R::get->economyManager->GetValue(CurrencyType::Ingame); }

Ref<Bag> PlayerBag() { return R::get->game->bagZone->bag; }

Ref<LootZone> Loot() { return R::get->game->LootZone(); }

// The stock hangs on the PvP loot zone, whatever the mode.
Ref<TemporaryZone> Stock() { return R::get->game->pvpLootZone->tempZone; }

Ref<BattleManager> Battle() { return R::get->game->battleManager; }

Ref<MenuIngame> Hud() { return R::get->ui->menuIngame; }

Ref<MenuCards> StatCards() { return R::get->ui->menuCards; }

Shared<ItemsSettings> Catalogue() { return GameAssets::Items(); }

void PlaySound(const std::string& name) {
    if (!name.empty()) SoundManager::get->Play(name);
}

}  // namespace zolvane::run
