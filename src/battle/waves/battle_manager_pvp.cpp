/*
 * Runs a PvP round, in which the two heroes fight each other and each faces monsters of its own.
 * ReplaceOpponent must come before StartBattle, as the round uses the opponent, its bag and its
 * scripts. PVPWaveSequence then ticks until a hero is down or time is up: FightClock says whether
 * the fight goes on and SpawnPace when a pair of monsters is due. Afterwards the field is cleared,
 * the wave reported and the run told. The duel's slow motion stands apart and runs on real time.
 */
#include "bag/combat/items_buffs_manager.h"
#include "bag/grid/bag_zone.h"
#include "battle/field/level.h"
#include "battle/field/level_manager.h"
#include "battle/fighters/enemy.h"
#include "battle/fighters/hero.h"
#include "battle/fighters/kinds/enemy_hero.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "battle/specials/special_attacks_manager.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/level_data.h"
#include "foundation/stats/character_data.h"
#include "meta/pvp/pvp_manager.h"
#include "meta/pvp/pvp_settings.h"
#include "services/bridges/zolvane_analytics.h"
#include "ui_ingame/hud/menu_ingame.h"
#include "ui_ingame/hud/wave_bar.h"
#include "ui_ingame/pvp/time_up_screen.h"
#include "ui_ingame/ui_manager.h"

namespace zolvane {

namespace {

constexpr float kTickInterval = 0.2f;

/// Shows a fight's time: the bar fills once up to the apocalypse and once up to the end, then comes a countdown.
class FightClock {
public:
    // Keeps a reference to the settings, which must outlive the clock.
    explicit FightClock(const PvpSettings& settings) : settings(settings), nextMainStep(settings.waveApocalypseDelay) {}

    /// False once time is up.
    bool Tick(float time) {
        // With the apocalypse at 30, the end at 60 and a `TimeUpDelay` of 5, the first tick from
        // 30 on announces the apocalypse and moves the step to 60. After 55 the countdown shows,
        // and the first tick from 60 on returns false.
        run::Hud()->waveBar->UpdateFill(Fill(time));
        const Ref<TimeUpScreen> timer = run::Hud()->timeUpScreen;
        if (time < nextMainStep) {
            if (settings.waveDuration < time + settings.TimeUpDelay) timer->Show(settings.waveDuration - time);
        } else if (time >= settings.waveDuration) {
            timer->Show(-1);
            return false;
        } else {
            // Reached once, since the step then moves to the end of the fight and the branch above
            // takes over from there.
            run::Hud()->DisplayApocalypse();
            nextMainStep = settings.waveDuration;
            run::Hud()->waveBar->GoToNextReward();
        }
        return true;
    }

private:
    // Drops the fractions, so the bar moves once a second although it is ticked more often. With
    // the apocalypse at 30 and the end at 60, time 45.6 gives 15 / 30 = 0.5.
    float Fill(float time) const {
        const float apocalypse = settings.waveApocalypseDelay;
        if (time <= apocalypse) return apocalypse > 0 ? std::trunc(time) / apocalypse : 0;
        return std::trunc(time - apocalypse) / (settings.waveDuration - apocalypse);
    }

    const PvpSettings& settings;
    float nextMainStep;
};

/// Says when the next pair of monsters is due. The pace steps through the level's configs, and stays on the last.
class SpawnPace {
public:
    // Needs at least one config, or `at` throws.
    explicit SpawnPace(const PvpLevelData& level)
        : configs(level.monsterSpawnConfigs), nextConfigTime(static_cast<float>(configs.at(0).duration)) {}

    bool TakeDuePair(float time) {
        if (time >= nextConfigTime) {
            // Durations add up to points in time: with 20 and 30, the second config starts at 20.
            // At 50 there is no third, so the second stays.
            index = std::min(index + 1, Count(configs) - 1);
            nextConfigTime += static_cast<float>(configs[index].duration);
        }
        if (time < nextEnemyTime) return false;

        const Ref<PvpManager> pvp = run::Game()->pvpManager;
        // Multiplies the wait, so a factor below 1 speeds things up: 0.5 turns 2 to 4 seconds into
        // 1 to 2.
        const float factor =
            pvp->settings->EnemiesSpawnAcceleratorPerWave.Evaluate(static_cast<float>(pvp->GetPvpWave()));
        const Vec2 interval = configs[index].spawnEveryXYSeconds * factor;
        // Counts from when the pair was due, not from now, so late ticks do not add up: a pair due
        // at 4.0 and taken at 4.1 with a wait of 2 puts the next at 6.0. The first is due at 0.
        nextEnemyTime += Random::Range(interval.x, interval.y);
        return true;
    }

private:
    const std::vector<PvpLevelData::MonstersSpawnConfig>& configs;
    int index = 0;
    float nextConfigTime;
    float nextEnemyTime = 0;
};

}  // namespace

void BattleManager::ReplaceOpponent() {
    if (opponent) opponent->object->Destroy();
    const Ref<PvpManager> pvp = run::Game()->pvpManager;
    pvp->GenerateRandomOpponent();

    Shared<CharacterData> data = R::get->GS->GetCharacterData(pvp->GetCurrentHeroID());
    // A hero ID without data falls back to the first hero.
    if (!data) data = R::get->GS->heroesData.at(0);
    opponent = Clone(data->heroPrefab, run::Field()->opponentSpawn);
    opponent->data = data;
    opponent->InitOpponent();
    // Both heroes grow with the rounds.
    hero->RefreshMaxHealth();
    // Each hero has a script that lets it stand among the other side's targets, so each is set up
    // with the opposing hero.
    hero->enemyHeroScript->Init(opponent);
    opponent->enemyHeroScript->Init(hero);

    run::Game()->bagZone->ReplaceOpponentBag();
    if (opponentItemsBuffsManager) opponentItemsBuffsManager->RemoveFromObject();
    opponentItemsBuffsManager = object->Add<ItemsBuffsManager>();
    opponentItemsBuffsManager->Init();
    // The bag zone must have replaced the opponent's bag before this, or the new manager would
    // hold the one of the last round.
    opponentItemsBuffsManager->bag = run::Game()->bagZone->opponentBag;
    specialAttacksManager->ReplaceOpponent();
}

// The counterpart of SpawnEnemy: it attacks the opponent, takes the upper lane and is listed only
// after Init. It too waits for StartGame.
Ref<Enemy> BattleManager::SpawnAlly(Ref<Enemy> prefab) {
    const Ref<Enemy> ally = Clone(prefab, run::Field()->alliesSpawn);
    ally->object->SetLocalY(GetRandomPosYOnBattlefield(false));
    ally->Init(opponent);
    allies.push_back(ally);
    return ally;
}

float BattleManager::ElapsedTime() const {
    // Subtracts in double and narrows only the small result, so a long session does not make the
    // clock coarse.
    return static_cast<float>(Time::Now() - currentWaveStartTime);
}

Sequence BattleManager::PVPBattleSequence() {
    const Ref<GameManager> game = run::Game();
    // The last round may have left this raised, and the wave loop would then end before its first
    // tick.
    game->playerDead = false;
    game->pvpManager->playerDamageDone = 0;
    game->pvpManager->opponentDamageDone = 0;
    co_await PVPWaveSequence();

    co_await Seconds(1);
    CheckIfFreeRerollsResetThisWave();
    HandleGoldActions();
    if (!game->playerDead) {
        // Time is up with both heroes standing; this flag is what stops their items.
        game->playerDead = true;
        co_await Seconds(1);
    }
    run::Hud()->timeUpScreen->Hide();
    NotifyPassivesOfNewWave();
    game->EndBattlePvp();
}

Sequence BattleManager::PVPWaveSequence() {
    ZolvaneAnalytics::get->WaveStarted();
    OnWaveStart();
    totalHPThisWave = 0;
    currentWaveStartTime = Time::Now();
    // Crossed on purpose: `enemies` holds what attacks the player, so the opponent goes there and
    // the player's hero among `allies`. ClearPvpField takes both out again.
    enemies.push_back(opponent->enemyHeroScript);
    allies.push_back(hero->enemyHeroScript);
    run::Hud()->waveBar->ResetBar({WaveBarIconType::Apocalypse, WaveBarIconType::Trophy});
    run::Hud()->waveBar->Show();

    // Held for the whole sequence, because SpawnPace keeps a reference into its configs.
    const Shared<PvpLevelData> level = R::get->GS->pvpLevels.at(0);
    const Shared<WaveData> forPlayer = level->GetWaveData(run::Game()->currentWave);
    const Shared<WaveData> forOpponent = level->GetEnemiesWaveData(run::Game()->currentWave);
    FightClock clock(*run::Game()->pvpManager->settings);
    SpawnPace pace(*level);
    // The clock is not ticked once a hero is down, so a death does not bring up the time-up
    // screen.
    while (!run::Game()->playerDead && clock.Tick(ElapsedTime())) {
        if (pace.TakeDuePair(ElapsedTime())) SpawnPvpPair(*forPlayer, *forOpponent);
        co_await Seconds(kTickInterval);
    }

    co_await ClearPvpField();
    ReportWaveOver();
}

void BattleManager::SpawnPvpPair(WaveData& forPlayer, WaveData& forOpponent) {
    Ref<Enemy> enemy;
    try {
        enemy = SpawnEnemy(forPlayer.GetRandomEnemy());
        enemy->StartGame();
        SpawnAlly(forOpponent.GetRandomEnemy())->StartGame();
        UpdateAgentsOrder();
    } catch (const std::exception& error) {
        Log::Error("Error spawning new enemy caught. Details: {}", error.what());
        // If the ally cannot be made, the enemy already on the field goes too, so the player does
        // not face a monster without a counterpart.
        if (enemy) enemy->Die();
    }
}

Sequence BattleManager::ClearPvpField() {
    // The heroes' scripts leave first, because the loop below kills whatever is still listed.
    Remove(enemies, opponent->enemyHeroScript);
    Remove(allies, hero->enemyHeroScript);
    specialAttacksManager->OnWaveOver();
    isOn = false;
    // More than once, because a skeleton only collapses at first.
    while (!enemies.empty() || !allies.empty()) {
        // A copy, because a death takes the monster out of the list being walked.
        std::vector<Ref<Enemy>> monsters = enemies;
        Append(monsters, allies);
        for (const Ref<Enemy>& monster : monsters) {
            if (!monster->dead) monster->Die();
        }
        co_await Seconds(0.1f);
    }
}

// A duel on the opponent's side shows only the hat. For the player, game time slows to a tenth, so
// the waits are in real seconds: 0.3 to the hat and 0.5 more to the end.
Sequence BattleManager::ShowDuel(Ref<Enemy> dueled) {
    if (!dueled->heroTarget->isPlayer) {
        dueled->ShowDuelHat();
        co_return;
    }
    R::get->levelManager->ShowDuelStripes(0.5f);
    duelSlowMotion = Tween::Value(this, Time::scale, 0.1f, 0.5f, [](float scale) { Time::scale = scale; }).Unscaled();
    co_await RealSeconds(0.3f);
    // Checked again, since the enemy may have gone during the wait.
    if (dueled) dueled->ShowDuelHat();
    co_await RealSeconds(0.5f);
    HideDuel();
}

void BattleManager::HideDuel() {
    // Must come first: a tween still running would go on writing the time scale after it was
    // restored.
    duelSlowMotion.Kill();
    R::get->levelManager->HideDuelStripes(0.3f);
    R::get->RestoreTimeScale();
}

}  // namespace zolvane
