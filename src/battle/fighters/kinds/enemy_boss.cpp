/*
 * Drives an enemy that throws a projectile with each attack and, on some attacks, also opens
 * portals from which minions step. Each minion has its own sequence, which shows a portal, waits,
 * and then spawns the minion on that spot. The portals and sequences still pending are kept in two
 * lists, so that the boss's death can cancel them.
 */
#include "battle/fighters/kinds/enemy_boss.h"

#include "battle/field/level.h"
#include "battle/fighters/enemies_global_settings.h"
#include "battle/fighters/enemy_build.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/economy/loots_economy_data.h"
#include "foundation/effects/effects.h"
#include "foundation/services/u.h"
#include "foundation/sorting_layers.h"

namespace zolvane {

void EnemyBoss::Equip(const Entry& entry, const EnemyBuild& build) {
    EnemyThrower::Equip(entry, build);
    enemySpawnFX = EnemyBuild::Kept(WorldSprite("Portal", entry.enemySpawnFX)
                                        .Sorted(layers::kBattlefield, -3)
                                        .Holds({Effects::Template("battle_portal")}));
}

namespace {

constexpr int kMinionsPerCall = 3;
constexpr float kMinionDelay = 1;

}  // namespace

// Takes the far end of the range from which EnemyShooter draws, with no randomness.
float EnemyBoss::GetIdealStandingDistance() const {
    return run::EnemySettings().shootersAttackMinDistance * run::EnemySettings().shootersAttackDistanceRandomFactorMax;
}

void EnemyBoss::Attack() {
    // The count before this attack decides: with an interval of 3, minions come at attacks 1, 4
    // and 7, where it is 0, 3 and 6. The test against 0 also keeps the remainder from dividing by
    // zero.
    const int earlierAttacks = countAttacks++;
    if (earlierAttacks == 0 || (minionsEveryXattack != 0 && earlierAttacks % minionsEveryXattack == 0)) {
        SpawnMinion(kMinionsPerCall);
    }
    Shoot();
}

void EnemyBoss::Shoot() {
    Run(ShotSequence(object->Position() + Vec3(-0.1f, 0.1f, 0)));
}

void EnemyBoss::SpawnMinion(int nb) {
    if (minionsPrefabs.empty()) return;
    // Drops the handles of sequences that are over, so the list does not grow with every call.
    std::erase_if(spawnSequences, [](const SequenceHandle& sequence) { return !sequence; });
    for (int called = 0; called < nb; ++called) spawnSequences.push_back(Run(MinionSequence()));
}

Sequence EnemyBoss::MinionSequence() {
    Vec3 spot = run::Field()->enemiesSpawn->Position();
    // Lands 0.5 to 1 to either side of the boss: from x = 2, a draw of 0.7 with a negative sign
    // gives 1.3. The spot is fixed now, even if the boss moves during the wait.
    spot.x = object->Position().x + Random::Range(0.5f, 1.0f) * static_cast<float>(U::RandomSign());
    spot.y += run::EnemySettings().RandomLaneOffset();
    Log::Info("Spawn minion y: {}", spot.y);

    const Ref<Object> portal = Clone(enemySpawnFX, Scenes::Root());
    portal->SetPosition(spot);
    Tween::Scale(portal, 0, 0.3f).From().Eased(Ease::OutBack);
    spawnFXs.push_back(portal);
    co_await Seconds(kMinionDelay);
    // Off the list before it is destroyed, so that Die cannot destroy it a second time.
    Remove(spawnFXs, portal);
    portal->Destroy();

    const Ref<Enemy> minion = run::Battle()->SpawnEnemy(Random::Pick(minionsPrefabs));
    minion->object->SetPosition(spot);
    // It keeps to the lane that it appeared in, which is what it is sorted by.
    minion->localY = minion->object->LocalPosition().y;
    minion->destination.y = spot.y;
    minion->StartGame();
    run::Battle()->UpdateAgentsOrder();
}

void EnemyBoss::Die() {
    if (dead) return;
    // The sequences must stop along with their portals: one left waiting would go on to destroy
    // its portal again and spawn a minion for a dead boss. Shots are not in the list, so they
    // still land.
    for (const Ref<Object>& portal : spawnFXs) portal->Destroy();
    for (const SequenceHandle& sequence : spawnSequences) sequence.Stop();
    run::Battle()->GainHardOnKill(R::get->economyManager->LootsEconomy()->hardPerBossKilled, this);
    Enemy::Die();
    run::Battle()->OnBossKilled(this);
}

}  // namespace zolvane
