#pragma once

#include "battle/fighters/kinds/enemy_shooter.h"
#include "foundation/prelude.h"

namespace zolvane {

/// Throws from afar and calls minions. Its death pays hard currency.
class EnemyBoss : public EnemyThrower {
public:
    struct Entry : EnemyThrower::Entry {
        std::string enemySpawnFX;

        JSON_FIELDS_WITH_BASE(EnemyThrower::Entry, enemySpawnFX);
    };

    std::vector<Ref<Enemy>> minionsPrefabs;
    /// Marks the ground where a minion is about to appear.
    Ref<Object> enemySpawnFX;
    /// Minions come with the first attack, and then at this interval; with 0, never again.
    int minionsEveryXattack = 0;

    bool isBoss() const override { return true; }
    void Equip(const Entry& entry, const EnemyBuild& build);
    void SpawnMinion(int nb);
    void Shoot();
    void Die() override;

protected:
    void Attack() override;
    float GetIdealStandingDistance() const override;

private:
    Sequence MinionSequence();

    int countAttacks = 0;
    std::vector<Ref<Object>> spawnFXs;
    std::vector<SequenceHandle> spawnSequences;
};

}  // namespace zolvane
