#include "battle/fighters/hero.h"
#include "battle/run/game_manager.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"
#include "playtest/session.h"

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
    state.Set("phase", EnumName(game.phase));
    state.Set("enemies", Count(game.battleManager->enemies));
    if (const Ref<Hero> hero = game.battleManager->hero) {
        state.Set("life", hero->currentLife.Value());
        state.Set("maxLife", hero->maxLife);
    }
}

}  // namespace

Json Session::State() const {
    Json state = Json::Object({{"scene", Scenes::CurrentName()}});
    if (R::get) {
        state.Set("maxLevel", R::get->maxLevelGlobal);
        state.Set("level", R::get->currentLevelGlobal);
        if (R::get->game) AddRun(state, *R::get->game);
        state.Set("wallet", Wallet());
    }
    state.Set("timeScale", Time::scale);
    state.Set("runsWon", tally.runsWon);
    state.Set("runsLost", tally.runsLost);
    state.Set("frames", tally.frames);
    state.Set("faults", FaultCount());
    return state;
}

void Session::CountRunEnd() {}

}  // namespace zolvane::playtest
