/*
 * Puts together the objects of a run on two nodes: one with the run controller and the managers
 * for dragging, achievements and PvP, the other with the wave engine and its own helpers. Each
 * manager is stored in its owner's field as soon as it is added.
 */
#include "battle/battle_layout.h"

#include "battle/run/controller.h"
#include "battle/run/game_manager.h"
#include "battle/specials/special_attacks_manager.h"
#include "battle/waves/battle_manager.h"
#include "foundation/config/remote_balance_adjustments_manager.h"
#include "foundation/effects/effects.h"
#include "meta/achievements/achievements_manager.h"
#include "meta/pvp/pvp_manager.h"
#include "ui_ingame/pvp/pvp_matchmaking_bags.h"

namespace zolvane {

Ref<GameManager> BuildGameManager() {
    const Node root("GameManager");
    const auto game = root.Add<GameManager>();
    game->controls = root.Add<DragAndDropController>();
    game->achievementManager = root.Add<AchievementsManager>();
    game->pvpManager = root.Add<PvpManager>();

    const Node waves("BattleManager");
    const auto battle = game->battleManager = waves.Add<BattleManager>();
    battle->floatingTextPrefab = BuildFloatingText();
    battle->specialAttacksManager = waves.Add<SpecialAttacksManager>();
    battle->remoteBalanceAdjustmentsManager = waves.Add<RemoteBalanceAdjustmentsManager>();

    // Here the pieces come under the root. The win effect starts inactive, so it stays unseen
    // until something activates it.
    root.Holds({
        waves,
        Node(BuildPvpMatchmakingBags()).As(game->matchmakingBags),
        Node(Effects::Template("battle_win")).At(0, 2).Inactive().As(game->winFX),
    });
    return game;
}

}  // namespace zolvane
