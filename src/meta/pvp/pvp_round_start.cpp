/*
 * Plays the opening of a round as one coroutine: clean up, fill the opponent's bag, show the
 * banner and both bags, move the view up, then start the battle.
 */
#include "meta/pvp/pvp_manager.h"

#include "bag/grid/bag.h"
#include "bag/grid/bag_zone.h"
#include "bag/loot/loot_zone.h"
#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "ui_ingame/hud/menu_ingame.h"
#include "ui_ingame/pvp/pvp_matchmaking_bags.h"
#include "ui_ingame/pvp/pvp_matchmaking_ui.h"
#include "ui_ingame/ui_manager.h"

namespace zolvane {

namespace {

/// Where the copies of the bags end up, in the battle's view.
constexpr float kBagsHeightInBattleView = 5.825f;

}  // namespace

void PvpManager::StartRound() {
    // A handle that is still set blocks a second start.
    if (!roundStart) roundStart = Run(RoundStartRoutine());
}

Sequence PvpManager::RoundStartRoutine() {
    const Ref<GameManager> game = R::get->game;
    const Ref<PvpMatchmakingUI> banner = R::get->ui->menuIngame->pvpMatchmakingUI;
    const Ref<PvpMatchmakingBags> bags = game->matchmakingBags;
    const float quarter = banner->animDuration * 0.25f;

    co_await game->CleanBeforeBattle();
    // Filled after the cleanup and before the bags are shown.
    game->bagZone->opponentBag->Restore(GetCurrentBag().saveItems, {});
    banner->Show();
    co_await NextFrame();
    bags->Show();
    co_await Seconds(quarter);

    game->LootZone()->object->SetActive(false);
    game->MoveViewUp();
    // Not awaited: the move runs during the wait below.
    Tween::LocalMoveY(bags->object, kBagsHeightInBattleView, 0.7f).Eased(Ease::InOutQuad);
    // Together with the first wait this makes up the whole animDuration: 2 s splits into 0.5 and
    // 1.5.
    co_await Seconds(3 * quarter);

    banner->Hide();
    bags->Hide();
    co_await game->StartPvpBattle();
}

}  // namespace zolvane
