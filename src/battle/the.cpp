/*
 * Offers short ways to reach the running game's main objects and a few mode flags. The accessors
 * go through R::get at each call and keep nothing, so the objects along the way must already
 * exist.
 */
#include "battle/the.h"

#include "battle/field/level_manager.h"
#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_settings.h"
#include "ui_ingame/ui_manager.h"

namespace zolvane {

Ref<GameManager> The::Game() {
    return R::get->game;
}

Ref<BattleManager> The::Battle() {
    return R::get->game->battleManager;
}

Ref<Level> The::Field() {
    return R::get->levelManager->level;
}

Ref<MenuIngame> The::Hud() {
    return R::get->ui->menuIngame;
}

Ref<MenuBank> The::Bank() {
    return R::get->ui->menuBank;
}

const EnemiesGlobalSettings& The::EnemySettings() {
    return *R::get->GS->enemiesGlobalSettings;
}

bool IsPvp() {
    return ReloadSceneSettings::pvpMode;
}

bool UsesPaidItems() {
    return RemoteConfigsLoader::PaidIGItems.usesPaidItems;
}

void Replay(Ref<Object> effect) {
    // Switching an active effect on again would change nothing, so it goes off first to start
    // over.
    effect->SetActive(false);
    effect->SetActive(true);
}

}  // namespace zolvane
