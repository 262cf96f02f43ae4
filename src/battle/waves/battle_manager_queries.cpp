#include "battle/field/level.h"
#include "battle/fighters/enemies_global_settings.h"
#include "battle/fighters/enemy.h"
#include "battle/fighters/hero.h"
#include "battle/fighters/kinds/enemy_flier.h"
#include "battle/fighters/kinds/enemy_hero.h"
#include "battle/the.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/content/game_settings.h"
#include "foundation/services/u.h"

namespace zolvane {

namespace {

constexpr int kMaxDrawsForPosition = 100;
// In the units of a spawn point.
constexpr float kHexNearestToSpawn = 13;
constexpr float kHexFurthestFromSpawn = 26;

bool IsOnScreen(Vec3 position) {
    return U::CheckIfPosIsOnScreen(position, R::get->mainCamera);
}

/// The first of those with the lowest score. Each is scored once: a score looks up positions through the whole tree,
/// and items aim at crowds of hundreds.
template <class Score>
Ref<Enemy> Lowest(const std::vector<Ref<Enemy>>& candidates, Score score) {
    Ref<Enemy> best;
    std::optional<decltype(score(candidates.front()))> lowest;
    for (const Ref<Enemy>& candidate : candidates) {
        const auto scored = score(candidate);
        if (!lowest || scored < *lowest) {
            lowest = scored;
            best = candidate;
        }
    }
    return best;
}

/// A hero's proxy has no life of its own.
int LifeOf(const Ref<Enemy>& enemy) {
    if (const Ref<EnemyHero> proxy = enemy.As<EnemyHero>()) proxy->currentLife = proxy->heroRef->currentLife.Value();
    return enemy->currentLife;
}

}  // namespace

float BattleManager::Get2DDistance(Ref<Object> a, Ref<Object> b) {
    return std::abs(a->Position().x - b->Position().x);
}

std::vector<Ref<Enemy>> BattleManager::ScreenCandidates(bool isPlayer, bool forAOEWeapon) const {
    const std::vector<Ref<Enemy>>& targets = TargetsOf(isPlayer);
    if (targets.empty()) return {};
    const float heroX = HeroOf(isPlayer)->object->Position().x;
    const float range = R::get->GS->characterAttackRange;
    return Where(targets, [&](const Ref<Enemy>& enemy) {
        if (enemy->hiddenDead || !enemy->targetable || (forAOEWeapon && enemy.As<EnemyFlier>())) return false;
        const Vec3 position = enemy->object->Position();
        return std::abs(position.x - heroX) <= range && IsOnScreen(position);
    });
}

Ref<Enemy> BattleManager::GetClosestEnemyOnScreen(bool isPlayer, bool forAOEWeapon) const {
    const std::vector<Ref<Enemy>> candidates = ScreenCandidates(isPlayer, forAOEWeapon);
    // A side with nothing to aim at may have no hero either: the monsters' side has none.
    if (candidates.empty()) return {};
    const float heroX = HeroOf(isPlayer)->object->Position().x;
    return Lowest(candidates, [&](const Ref<Enemy>& enemy) { return std::abs(enemy->object->Position().x - heroX); });
}

Ref<Enemy> BattleManager::GetLowestHPEnemyOnScreen(bool isPlayer, bool forAOEWeapon) const {
    return Lowest(ScreenCandidates(isPlayer, forAOEWeapon), LifeOf);
}

Ref<Enemy> BattleManager::GetHighestHPEnemyOnScreen(bool isPlayer, bool forAOEWeapon) const {
    return Lowest(ScreenCandidates(isPlayer, forAOEWeapon), [](const Ref<Enemy>& enemy) { return -LifeOf(enemy); });
}

Ref<Enemy> BattleManager::GetHighestMaxHPEnemyOnScreen(bool isPlayer, bool forAOEWeapon) const {
    return Lowest(ScreenCandidates(isPlayer, forAOEWeapon), [](const Ref<Enemy>& enemy) { return -enemy->maxLife; });
}

Ref<Enemy> BattleManager::GetRandomEnemyOnScreen(bool isPlayer, bool forAOEWeapon) const {
    const std::vector<Ref<Enemy>> candidates = ScreenCandidates(isPlayer, forAOEWeapon);
    return candidates.empty() ? Ref<Enemy>() : Random::Pick(candidates);
}

std::vector<Ref<Enemy>> BattleManager::GetEnemiesAroundTarget(bool isPlayer, Ref<Enemy> target, float range) const {
    std::vector<Ref<Enemy>> around = GetEnemiesAroundPos(isPlayer, target->object->Position(), range);
    Remove(around, target);
    return around;
}

std::vector<Ref<Enemy>> BattleManager::GetEnemiesAroundPos(bool isPlayer, Vec3 position, float range) const {
    return Where(TargetsOf(isPlayer),
                 [&](const Ref<Enemy>& enemy) { return Distance(enemy->object->Position(), position) <= range; });
}

int BattleManager::GetTotalLivingEnemiesPL() const {
    int total = 0;
    for (const Ref<Enemy>& enemy : enemies) {
        if (enemy && !enemy->dead) total += enemy->powerLevel;
    }
    return total;
}

Vec3 BattleManager::GetRandomPosOnBattleField(bool isPlayer) const {
    const float nearX = HeroOf(isPlayer)->object->Position().x + (isPlayer ? 1.0f : -1.0f);
    const Vec3 spawn = The::Field()->AttackersSpawn(isPlayer)->Position();
    Vec3 point;
    for (int draw = 0; draw < kMaxDrawsForPosition; ++draw) {
        point.x = Lerp(nearX, spawn.x, Random::Value());
        point.y = spawn.y + The::EnemySettings().RandomLaneOffset();
        // Without the margin that targets are given: a strike there would not be seen.
        if (R::get->mainCamera->View().Contains(point)) break;
    }
    return point;
}

Vec3 BattleManager::GetPosOnBattlefieldForHexCircle(bool isPlayer) const {
    const float x = -Random::Range(kHexNearestToSpawn, kHexFurthestFromSpawn);
    return {x, The::Field()->AttackersSpawn(isPlayer)->Position().y + GetRandomPosYOnBattlefield(isPlayer), 0};
}

}  // namespace zolvane
