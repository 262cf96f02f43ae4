/*
 * Turns the game's present condition into JSON for scripts, and decides when a run has ended.
 * State only reads, and leaves out whatever does not exist yet, so it can be asked for during
 * loading too. CountRunEnd is called by Step after each frame and feeds the won and lost counts
 * that State later reports.
 */
#include <unistd.h>

#include <fstream>

#include "bag/grid/bag.h"
#include "bag/grid/bag_zone.h"
#include "bag/items/item.h"
#include "battle/fighters/hero.h"
#include "battle/run/game_manager.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"
#include "meta/pvp/pvp_manager.h"
#include "meta/pvp/pvp_ranking_manager.h"
#include "playtest/session.h"
#include "ui_ingame/popups/run_end/popup_win_lose.h"
#include "ui_ingame/pvp/pvp_end_final_screen.h"
#include "ui_ingame/ui_manager.h"

// What a script can read of the game.

namespace zolvane::playtest {
namespace {

Json Wallet() {
    Json wallet = Json::Object();
    for (const CurrencyType type : EnumValues<CurrencyType>())
        wallet.Set(EnumName(type), R::get->economyManager->GetValue(type));
    return wallet;
}

void AddRun(Json& state, const GameManager& game) {
    state.Set("wave", game.currentWave);
    if (PvpManager::IsInPvp()) state.Set("lives", game.pvpManager->healthLeft);
    state.Set("phase", EnumName(game.phase));
    Json bag = Json::Array();
    for (const Ref<Item>& item : game.bagZone->bag->currentItems) bag.Add(item->ID);
    state.Set("bag", bag);
    state.Set("enemies", Count(game.battleManager->enemies));
    // Without a hero both keys are absent, rather than 0.
    if (const Ref<Hero> hero = game.battleManager->hero) {
        state.Set("life", hero->currentLife.Value());
        state.Set("maxLife", hero->maxLife);
    }
}

/// The process's resident memory, in megabytes.
double ResidentMegabytes() {
    // The second number in this Linux file counts resident pages: 25600 pages of 4096 bytes make
    // 100 MB. Where the file cannot be opened, both numbers stay 0 and so does the result.
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

Json Session::State() const {
    Json state = Json::Object({{"scene", Scenes::CurrentName()}});
    if (R::get) {
        state.Set("maxLevel", R::get->maxLevelGlobal);
        state.Set("level", R::get->currentLevelGlobal);
        state.Set("pvpRank", R::get->pvpRankingManager->GetRankIndex());
        state.Set("medals", R::get->pvpRankingManager->GetCurrentScore());
        if (R::get->game) AddRun(state, *R::get->game);
        state.Set("wallet", Wallet());
    }
    state.Set("timeScale", Time::scale);
    state.Set("runsWon", tally.runsWon);
    state.Set("runsLost", tally.runsLost);
    state.Set("frames", tally.frames);
    state.Set("faults", FaultCount());
    state.Set("rssMB", ResidentMegabytes());
    return state;
}

void Session::CountRunEnd() {
    // A result screen stays up for many frames. The key of the run already counted keeps it from
    // being added again on each of them.
    if (!R::get || !R::get->ui || R::get.Key() == countedRun) return;
    const UIManager& ui = *R::get->ui;
    const auto shows = [](const Ref<Component>& screen) { return screen && screen->object->IsActiveInScene(); };
    // The lives are read only once this is true, so other runs never touch the PvP manager here. A
    // match that is over with 0 lives left counts as lost.
    const bool matchOver = shows(ui.pvpEndFinalScreen);
    // A league run always ends in the hero's fall: reaching its result counts as a win.
    const bool won =
        shows(ui.menuWin) || shows(ui.menuWinSocialMode) || (matchOver && R::get->game->pvpManager->healthLeft > 0);
    // Until some result shows, countedRun is left alone and the next frame looks again.
    if (!won && !matchOver && !shows(ui.menuLose)) return;
    ++(won ? tally.runsWon : tally.runsLost);
    countedRun = R::get.Key();
}

}  // namespace zolvane::playtest
