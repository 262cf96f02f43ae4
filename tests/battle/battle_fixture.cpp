/*
 * Stages battles in the real game and drives them forward. A run has to be started before the
 * other helpers work, because they reach the manager, the field and the hero through it. OpenArena
 * builds on BeginRun and Engage on Place, while Block and SetWaves rewrite the content data that
 * waves are made from. WinWave and WalkToLoot are meant to alternate: one goes from a loot phase
 * to the end of a wave, the other from there to the next loot phase.
 */
#include "battle/battle_fixture.h"
#include "bag/loot/loot_zone.h"
#include "bag/shop/upgrades_manager.h"
#include "battle/field/chests.h"
#include "battle/field/level.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/content/game_settings.h"

namespace zolvane {

void BattleTest::BeginRun(int level) {
    StartRun(level);
    run()->StartGame();
    game->Wait(1);
}

void BattleTest::OpenArena() {
    BeginRun(0);
    // Setting the phase by hand gives the battle state without StartBattle, which is what starts a
    // wave in WinWave.
    run()->phase = GamePhase::Battle;
    run()->MoveViewUp();
    game->Wait(1);
    battle()->isOn = true;
}

void BattleTest::OpenPvp() {
    StartRun(12);
    // The flag is set before the game scene is loaded again, so the scene that comes up is the PvP
    // one.
    ReloadSceneSettings::pvpMode = true;
    Scenes::Load(kGameScene);
    game->Frames(2);
    run()->StartGame();
    run()->GoToLoot(false);
    ASSERT_TRUE(game->WaitFor([] { return static_cast<bool>(battle()->opponent); }));
}

Ref<Enemy> BattleTest::Prefab(const std::string& id) {
    return R::get->GS->GetEnemyPrefabFromID(id);
}

Ref<Enemy> BattleTest::Place(const std::string& id, float distance, int life) {
    const Ref<Enemy> enemy = battle()->SpawnEnemy(Prefab(id));
    // hiddenLife has to match as well, since targeting goes by it and not by currentLife.
    enemy->maxLife = enemy->currentLife = enemy->hiddenLife = life;
    enemy->object->SetPosition({hero()->object->Position().x + distance, enemy->destination.y, 0});
    return enemy;
}

Ref<Enemy> BattleTest::Engage(const std::string& id, int life) {
    const Ref<Enemy> enemy = Place(id, 1, life);
    // Replaces the position that Place chose, so the distance of 1 passed to it has no effect.
    enemy->object->SetPosition(enemy->destination);
    enemy->gameStarted = true;
    return enemy;
}

float BattleTest::DistanceOf(Ref<Enemy> enemy) {
    return BattleManager::Get2DDistance(enemy->object, hero()->object);
}

void BattleTest::Buy(const std::string& upgrade, int levels) {
    // at() throws for a name that is not in the table, so a misspelt upgrade fails loudly instead
    // of adding an entry.
    run()->upgradesManager->dicoUpgradesLevel.at(upgrade) += levels;
}

BlockData BattleTest::Block(const std::vector<std::string>& ids, int maxAmount, float every) {
    const auto preset = MakeShared<SpawnPreset>();
    preset->everyMin = preset->everyMax = every;
    for (const std::string& id : ids) preset->datas.push_back({id, 1});

    std::vector<std::string>& names = run::Field()->data->spawnPresetsInLevel;
    // The number of presets makes the name: with 12 stored it is "Test12", and the next call, with
    // 13, gives "Test13".
    names.push_back("Test" + ToText(Count(R::get->GS->spawnPresets)));
    R::get->GS->spawnPresets[names.back()] = preset;
    return {.maxAmount = maxAmount, .spawnPresetIndex = Count(names) - 1};
}

void BattleTest::SetWaves(const NewWaveData& wave, int count) {
    run::Field()->data->waveDatas.assign(count, wave);
}

bool BattleTest::SlayUntil(const std::function<bool()>& condition, float limitSeconds) {
    return game->WaitFor(
        [&] {
            // Walks a copy, because a death takes the enemy out of the list being read.
            for (const Ref<Enemy>& enemy : CopyOf(battle()->enemies)) enemy->Die();
            return condition();
        },
        limitSeconds);
}

void BattleTest::WinWave() {
    const int wave = run()->currentWave;
    run()->StartBattle();
    ASSERT_TRUE(SlayUntil([wave] { return run()->currentWave > wave; }));
}

bool BattleTest::WalkToLoot() {
    const auto chest = [] {
        return FindFirst(run()->LootZone()->object->GetAllInChildren<ChestBattle>(),
                         [](auto chest) { return chest->onLoot; });
    };
    EXPECT_TRUE(game->WaitFor([&] { return run()->phase == GamePhase::Shop || chest(); }));
    // Noted before the shop is hidden, as the phase moves on afterwards.
    const bool shopped = run()->phase == GamePhase::Shop;
    if (shopped) {
        game->Wait(2);
        run()->upgradesManager->HideShop();
        EXPECT_TRUE(game->WaitFor([&] { return static_cast<bool>(chest()); }));
    }
    game->Wait(1.5f);
    game->Tap(chest()->object);
    game->Wait(1);
    EXPECT_EQ(run()->phase, GamePhase::Loot);
    return shopped;
}

}  // namespace zolvane
