/*
 * Fills the banner shown before a PvP round with fresh values each time it opens. The player's
 * side comes from the hero in battle, the save and the progress track, the bot's from the PvP
 * manager and its enemy config, so both must be set up before `Show` is called.
 */
#include "ui_ingame/pvp/pvp_matchmaking_ui.h"

#include "battle/fighters/hero.h"
#include "battle/run/game_manager.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/save/save_manager.h"
#include "foundation/stats/character_data.h"
#include "meta/progress_track/progress_track_manager.h"
#include "meta/pvp/pvp_manager.h"
#include "ui_ingame/pvp/pvp_player_ui.h"
#include "ui_ingame/pvp/pvp_texts.h"

namespace zolvane {

void PvpMatchmakingUI::Show() {
    const Ref<GameManager> game = R::get->game;
    const Ref<PvpManager> pvp = game->pvpManager;
    object->SetActive(true);
    // Waves count from 0, so wave 0 is announced as round 1.
    matchText->SetText(Numbered("Pvp.round", game->currentWave + 1));
    playerUI->Refresh(game->battleManager->hero->data->GetCurrentSkin(), SaveManager::get->GetPlayerName(),
                      R::get->progressTrackManager->playerLevel);
    opponentUI->Refresh(pvp->GetCurrentSkin(), pvp->enemyConfig->name, pvp->enemyConfig->playerDetails.playerLevel);
}

void PvpMatchmakingUI::Hide() {
    object->SetActive(false);
}

}  // namespace zolvane
