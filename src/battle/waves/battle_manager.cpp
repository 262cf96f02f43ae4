/*
 * Runs a story wave from the hero's set-up to the payout, as a chain of coroutines. StartBattle
 * starts BattleSequence, which awaits StoryModeWaveSequence; that one starts a RandomBlockSequence
 * for each block and goes on once no block is spawning and `enemies` is empty. Spawning fills that
 * list and the first half of the wave progress, and OnEnemyDeath empties it and adds the second
 * half. The payout comes before the last projectiles have landed, and EndBattle comes last, once
 * the hero is alive. Init must run before StartBattle, where PvP rounds branch off.
 */
#include "battle/waves/battle_manager.h"

#include "bag/actions/support_actions.h"
#include "bag/combat/item_battle.h"
#include "bag/combat/items_buffs_manager.h"
#include "bag/grid/bag.h"
#include "bag/grid/bag_zone.h"
#include "bag/items/item.h"
#include "bag/loot/paid_items_loot_zone.h"
#include "battle/field/level.h"
#include "battle/fighters/enemies_global_settings.h"
#include "battle/fighters/enemy.h"
#include "battle/fighters/gaits/enemy_animation.h"
#include "battle/fighters/hero.h"
#include "battle/fighters/kinds/enemy_boss.h"
#include "battle/fighters/kinds/enemy_flier.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "battle/specials/special_attacks_manager.h"
#include "battle/waves/spawn_block.h"
#include "foundation/boot/r.h"
#include "foundation/config/remote_balance_adjustments_manager.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/new_level_data.h"
#include "foundation/stats/character_data.h"
#include "meta/passives/fight_for_honor_indicator.h"
#include "meta/passives/hero_passive_manager.h"
#include "meta/progress_track/progress_track_manager.h"
#include "meta/quests/quests_manager.h"
#include "services/bridges/zolvane_analytics.h"
#include "ui_ingame/bars/boss_lifebar.h"
#include "ui_ingame/hud/menu_ingame.h"
#include "ui_ingame/hud/wave_bar.h"

namespace zolvane {

namespace {

constexpr int kFloatingTextPoolSize = 6;

/// A spawn point at the other end of the field, facing the other way.
Ref<Object> MirrorOf(Ref<Object> source, std::string name) {
    // Local x changes sign and the y angle gains 180, so a source at (6, 1, 0) gives (-6, 1, 0).
    // Both hang on the same parent, whose origin is the middle of the mirror.
    const Ref<Object> mirror = Object::Create(std::move(name), source->Parent());
    mirror->SetLocalPosition(source->LocalPosition() * Vec3(-1, 1, 1));
    mirror->SetLocalRotation(source->LocalRotation() + Vec3(0, 180, 0));
    mirror->SetLocalScale(source->LocalScale());
    return mirror;
}

// Points that the level brings itself are kept. The mirrors are made before the PvP shift, so a
// copy of `heroSpawn` starts from its unshifted height. Each call in PvP shifts both heroes'
// points again, so a level must pass through here once.
void PrepareSpawnPoints(Level& level) {
    if (!level.alliesSpawn) level.alliesSpawn = MirrorOf(level.enemiesSpawn, "alliesSpawn");
    if (!level.opponentSpawn) level.opponentSpawn = MirrorOf(level.heroSpawn, "opponentSpawn");
    if (!run::IsPvp()) return;
    level.opponentSpawn->SetLocalY(level.opponentSpawn->LocalPosition().y + 0.5f);
    level.heroSpawn->SetLocalY(level.heroSpawn->LocalPosition().y - 0.5f);
}

void ShowForBattle(Ref<Hero> hero) {
    hero->ShowUI();
    hero->passiveManager->fightForHonorIndicator->Show(false);
}

// The sum is made in 64 bits, where it cannot wrap: 2,000,000,000 + 2,000,000,000 gives
// 2,147,483,647.
int SaturatingAdd(int count, std::int64_t more) {
    return static_cast<int>(std::min<std::int64_t>(count + more, std::numeric_limits<int>::max()));
}

/// A payment that fails must not keep the wave from ending.
void TryWaveEndStep(std::string_view name, const Action& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Log::Error("[WAVE END] {}: {}", name, error.what());
    }
}

}  // namespace

void BattleManager::Init() {
    const Shared<CharacterData> data = R::get->GS->GetEquippedHero();
    hero = Clone(data->heroPrefab, run::Field()->heroSpawn);
    hero->data = data;
    hero->Init();
    PrepareSpawnPoints(*run::Field());

    // These count towards `floatingTextsMade`, so MakeFloatingTextsAhead adds nothing until the
    // crowd wants more than six.
    for (int made = 0; made < kFloatingTextPoolSize; ++made) poolFloatingText.push_back(CreateFloatingText());
    Run(MakeFloatingTextsAhead());
    specialAttacksManager->Init();
    remoteBalanceAdjustmentsManager->Init();
    itemsBuffsManager = object->Add<ItemsBuffsManager>();
    itemsBuffsManager->Init();
}

// Grows in a straight line over the level, and more steeply with each loop: in loop 2, at wave 5
// of 10 and with 3.2 per loop, it is 1 + 2 * 3.2 * 0.5 = 4.2. In loop 0 it stays 1.
float BattleManager::getSpawnValueMultiplier() const {
    const float progress = static_cast<float>(run::Game()->currentWave) / static_cast<float>(run::Game()->maxWave);
    return 1 + static_cast<float>(R::get->gameLoop) * perLoopEndOfLevelMultiplier * Clamp01(progress);
}

void BattleManager::StartBattle() {
    // OnPlayerDeath and OnPlayerRevive do nothing without this flag, so it goes up before any
    // sequence starts.
    isOn = true;
    ShowForBattle(hero);
    if (!run::IsPvp()) {
        Run(BattleSequence());
        return;
    }
    ShowForBattle(opponent);
    run::Game()->bagZone->bag->DestroyDraggingItems();
    Run(PVPBattleSequence());
}

Sequence BattleManager::BattleSequence() {
    co_await StoryModeWaveSequence();
    // The wave is paid by now, but a projectile still in flight can kill the hero, so the battle
    // stays on until the air is clear.
    co_await Until([this] { return enemies.empty() && currentlyOnScreenThrowables.empty(); });
    co_await While([] { return run::Game()->playerDead; });
    // Lowered only after the wait for a revive, because OnPlayerRevive returns at once when the
    // battle is off.
    isOn = false;
    // A revive from the wave's very last projectile has woken the special attacks again.
    specialAttacksManager->OnWaveOver();
    NotifyPassivesOfNewWave();
    hero->ResetShield();
    run::Game()->EndBattle();
}

Sequence BattleManager::StoryModeWaveSequence() {
    ZolvaneAnalytics::get->WaveStarted();
    OnWaveStart();
    specialAttacksManager->OnWaveStart();
    // Must come before the blocks start, since each of them adds its own share to
    // `totalWaveProgress`.
    totalHPThisWave = totalWaveProgress = currentWaveProgress = 0;

    const NewWaveData wave = run::Field()->data->GetWaveData(run::Game()->currentWave);
    for (const BlockData& block : wave.blockDatas) Run(RandomBlockSequence(SpawnBlock(wave, block)));
    // A block counts as spawning through its start delay and its pauses, so a field that is empty
    // between two spawns does not end the wave.
    co_await While([this] { return currentBlocksStillSpawning > 0 || !enemies.empty(); });

    run::Hud()->bossLifeBar->Hide(false);
    ReportWaveOver();
    PayStoryWave();
}

// The cap is `maxPower` if set, else `maxSpawnCount`, else the number picked. A power cap of 10
// adds 20 to the total; enemies of power 3, 3 and 4 then bring 10 by spawning and 10 by dying,
// which fills the bar.
Sequence BattleManager::RandomBlockSequence(SpawnBlock block) {
    const std::vector<Ref<Enemy>> picked = block.PickEnemies();
    const bool cappedByPower = block.maxPower != SpawnBlock::kNoCap;
    const int cap = cappedByPower ? block.maxPower : block.maxSpawnCount;
    // Each enemy moves the bar twice: when it spawns, and when it dies.
    totalWaveProgress =
        SaturatingAdd(totalWaveProgress, std::int64_t{2} * (cap == SpawnBlock::kNoCap ? Count(picked) : cap));

    // The two lines must stay paired: an exception between them would leave the count up and the
    // wave open for ever. SpawnWaveEnemy therefore logs a failed spawn and lets the block go on.
    ++currentBlocksStillSpawning;
    co_await SpawnEnemyListSequence(picked, cappedByPower, block.minSpawnDelay, block.maxSpawnDelay, block.startDelay);
    --currentBlocksStillSpawning;
}

Sequence BattleManager::SpawnEnemyListSequence(std::vector<Ref<Enemy>> enemiesWeWillSpawn, bool usePowerForWaveProgress,
                                               float minSpawnDelay, float maxSpawnDelay, float startDelay) {
    co_await Seconds(startDelay);
    for (const Ref<Enemy>& prefab : enemiesWeWillSpawn) {
        // Spawning pauses while the hero is dead and goes on with the same list after a revive.
        co_await While([] { return run::Game()->playerDead; });
        SpawnWaveEnemy(prefab, usePowerForWaveProgress);
        co_await Seconds(Random::Range(minSpawnDelay, maxSpawnDelay));
        UpdateWaveBar();
    }
}

void BattleManager::SpawnWaveEnemy(Ref<Enemy> prefab, bool usePowerForWaveProgress) {
    Ref<Enemy> enemy;
    try {
        enemy = SpawnEnemy(prefab);
        enemy->StartGame();
        UpdateAgentsOrder();
        // OnEnemyDeath adds this same value a second time, so it must not change while the enemy
        // lives.
        enemy->SetProgressValue(usePowerForWaveProgress ? enemy->powerLevel : 1);
        currentWaveProgress = SaturatingAdd(currentWaveProgress, enemy->progressValue);
        if (enemy->isBoss()) {
            run::Hud()->bossLifeBar->Init(enemy, enemy->nameKey);
            run::Hud()->bossLifeBar->Show(false);
        }
    } catch (const std::exception& error) {
        Log::Error("Error spawning new enemy caught. Details: {}", error.what());
        // `enemy` is set only when SpawnEnemy has returned, which means it is already listed. Left
        // standing half started, it would keep `enemies` from emptying.
        if (enemy) enemy->Die();
    }
}

Ref<Enemy> BattleManager::SpawnEnemy(Ref<Enemy> prefab) {
    const Ref<Enemy> enemy = Clone(prefab, run::Field()->enemiesSpawn);
    if (enemy->type != EnemyType::Boss) {
        // Bosses stay exactly on the spawn point. Fliers, and monsters in PvP, get a random height
        // but keep the point's x.
        enemy->object->SetLocalY(GetRandomPosYOnBattlefield(true));
        if (!run::IsPvp() && !enemy.As<EnemyFlier>()) PlaceEnemyAtScreenEdge(enemy);
    }
    // Listed only once it is whole: one that failed here could never die, and would hold the wave for ever.
    enemy->Init(hero);
    enemies.push_back(enemy);
    return enemy;
}

void BattleManager::PlaceEnemyAtScreenEdge(Ref<Enemy> enemy) const {
    const float halfWidth = enemy->refHolder->spriteRenderer->WorldBounds().Width() / 2;
    // Out of step, so that a crowd does not land its hops on the same spots.
    const float stagger = enemy->enemyAnimation->jumpLength * Random::Range(0.05f, 0.95f);
    // Works in world space, so the height set before is read back and kept. With the view ending
    // at x = 9, a half width of 0.5 and a jump of 2, the enemy lands between 9.6 and 11.4.
    Vec3 position = enemy->object->Position();
    position.x = R::get->mainCamera->View().max.x + halfWidth + stagger;
    enemy->object->SetPosition(position);
}

// With a range of 4, a story enemy gets -2 to 2. In PvP the player's side gets -2 to -1 and the
// opponent's 1 to 2, which leaves the middle free between the two lanes.
float BattleManager::GetRandomPosYOnBattlefield(bool isPlayer) const {
    const float range = run::EnemySettings().enemiesYRange;
    if (!run::IsPvp()) return Random::Range(-0.5f * range, 0.5f * range);
    return isPlayer ? Random::Range(-0.5f * range, -0.25f * range) : Random::Range(0.25f * range, 0.5f * range);
}

void BattleManager::UpdateWaveBar() const {
    // Keeps the division from a zero total, as it stands between the reset and the first block.
    if (totalWaveProgress <= 0) return;
    run::Hud()->waveBar->UpdateFill(static_cast<float>(currentWaveProgress) / static_cast<float>(totalWaveProgress));
}

void BattleManager::EndItemBuffs() {
    itemsBuffsManager->OnWaveOver();
    if (opponentItemsBuffsManager) opponentItemsBuffsManager->OnWaveOver();
}

void BattleManager::ReportWaveOver() {
    EndItemBuffs();
    // Reached more than once for a wave, since BattleSequence, ClearPvpField and OnPlayerDeath
    // call it too, so it has to bear repeats.
    specialAttacksManager->OnWaveOver();
    R::get->questsManager->OnWaveComplete();
    R::get->progressTrackManager->OnWaveOver();
    turrets.clear();
}

void BattleManager::PayStoryWave() {
    CheckIfFreeRerollsResetThisWave();
    run::Game()->ResetRerollCountThisWave();
    // Each step is guarded by itself, so a failure in the gold actions still lets the loot zone
    // pay out.
    TryWaveEndStep("HandleGoldActions", [this] { HandleGoldActions(); });
    if (run::UsesPaidItems())
        TryWaveEndStep("WaveSpawnCurrency", [] { run::Game()->pvpLootZone->WaveSpawnCurrency(true); });
}

// Counts from `currentWave` + 1: an interval of 3 restores the rerolls at 2, 5 and 8. An interval
// of 0 or less turns this off and keeps the modulo from a zero divisor.
void BattleManager::CheckIfFreeRerollsResetThisWave() {
    const int interval = RemoteConfigsLoader::EconomySettings.freeRerollsEachXWaves;
    if (interval > 0 && (run::Game()->currentWave + 1) % interval == 0) run::Game()->RestoreRerolls();
}

void BattleManager::HandleGoldActions() {
    if (!run::UsesPaidItems()) return;
    for (const Ref<Item>& item : run::Game()->bagZone->bag->currentItems) {
        // A bad entry is logged and skipped, so the items after it still pay.
        if (!item || !item->itemBattle) {
            Log::Warning("[GOLD] item invalide: {}", item ? item->ID : "null");
            continue;
        }
        for (const auto& action : item->itemBattle->GetActions()) {
            if (const Ref<ActionGold> gold = action.As<ActionGold>()) gold->GiveGoldOnWaveEnd();
        }
    }
}

void BattleManager::NotifyPassivesOfNewWave() {
    hero->passiveManager->OnNewWave();
    if (opponent) opponent->passiveManager->OnNewWave();
}

void BattleManager::OnBattleEnd(bool isSuccess) {
    // Comes first, so that listeners of OnWaveComplete find `IsNextWaveHard` up to date.
    CheckIfNextIsHard();
    OnWaveComplete(isSuccess);
}

void BattleManager::CheckIfNextIsHard() {
    if (run::IsPvp()) return;
    // Looks at `currentWave` itself, not the one after it, so the run must have moved its counter
    // on before. After the last wave no data is looked up.
    IsNextWaveHard = !run::Game()->WavesLastWave() && run::Field()->data->GetWaveData(run::Game()->currentWave).isHard;
}

void BattleManager::OnPlayerDeath() {
    if (!isOn) return;
    // A copy, because stopping a bomber kills it.
    std::vector<Ref<Enemy>> fighters = enemies;
    Append(fighters, allies);
    for (const Ref<Enemy>& fighter : fighters) {
        // Stopping one fighter can kill another later in the copy, so each is checked when its
        // turn comes.
        if (fighter->dead) continue;
        fighter->OnPlayerDeath();
        if (run::Game()->inSocialMode) fighter->gameStarted = false;
    }
    specialAttacksManager->OnWaveOver();
    EndItemBuffs();
}

// Undoes OnPlayerDeath in a story wave: the special attacks start again and the enemies move on.
// In PvP only the hero is revived.
void BattleManager::OnPlayerRevive(Ref<Hero> heroRevived) {
    if (!isOn) return;
    heroRevived->Revive();
    if (run::IsPvp()) return;
    specialAttacksManager->OnWaveStart();
    for (const Ref<Enemy>& enemy : CopyOf(TargetsOf(heroRevived->isPlayer))) {
        if (enemy->dead) continue;
        // A league death has held them all still; a boss left so, out of reach, would never let the wave end.
        enemy->gameStarted = true;
        if (!enemy->isBoss()) enemy->OnPlayerRevive();
    }
}

}  // namespace zolvane
