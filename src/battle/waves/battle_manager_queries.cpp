#include "battle/field/level.h"
#include "battle/fighters/enemies_global_settings.h"
#include "battle/fighters/enemy.h"
#include "battle/fighters/hero.h"
#include "battle/fighters/kinds/enemy_flier.h"
#include "battle/fighters/kinds/enemy_hero.h"
#include "battle/run/run_context.h"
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

/// Keeps the first of those offered with the lowest score.
template <class Score>
class Lowest {
public:
    void Offer(const Ref<Enemy>& candidate, Score scored) {
        if (!std::exchange(offered, true) || scored < lowest) {
            best = candidate;
            lowest = scored;
        }
    }
    Ref<Enemy> Best() const { return best; }

private:
    Ref<Enemy> best;
    Score lowest{};
    bool offered = false;
};

template <class Score, class Scoring>
Ref<Enemy> LowestOf(const std::vector<Ref<Enemy>>& candidates, Scoring scoring) {
    Lowest<Score> lowest;
    for (const Ref<Enemy>& candidate : candidates) lowest.Offer(candidate, scoring(candidate));
    return lowest.Best();
}

/// A hero's proxy has no life of its own.
int LifeOf(const Ref<Enemy>& enemy) {
    if (const Ref<EnemyHero> proxy = enemy.As<EnemyHero>()) proxy->currentLife = proxy->heroRef->currentLife.Value();
    return enemy->currentLife;
}

/// Offers `take` each target that a side may aim at, with its distance from the side's hero, in the order of the list.
/// Each is placed once, as that climbs the whole tree and items aim at crowds of hundreds.
template <class Take>
void ForEachOnScreen(const BattleManager& battle, bool isPlayer, bool forAOEWeapon, Take take) {
    const std::vector<Ref<Enemy>>& targets = battle.TargetsOf(isPlayer);
    // A side with nothing to aim at may have no hero either: the monsters' side has none.
    if (targets.empty()) return;
    const float heroX = battle.HeroOf(isPlayer)->object->Position().x;
    const float range = R::get->GS->characterAttackRange;
    // Taken once, when first needed: finding where the camera is climbs the tree too.
    std::optional<Rect> view;
    for (std::size_t index = 0, count = targets.size(); index < count; ++index) {
        const Ref<Enemy>& enemy = targets[index];
        if (enemy->hiddenDead || !enemy->targetable || (forAOEWeapon && enemy.As<EnemyFlier>())) continue;
        const Vec3 position = enemy->object->Position();
        const float distance = std::abs(position.x - heroX);
        // Not `>`: a distance that is not a number is out of reach.
        if (!(distance <= range)) continue;
        if (!view) view = R::get->mainCamera->View();
        if (U::CheckIfPosIsInView(position, *view)) take(enemy, distance);
    }
}

}  // namespace

float BattleManager::Get2DDistance(Ref<Object> a, Ref<Object> b) {
    return std::abs(a->Position().x - b->Position().x);
}

std::vector<Ref<Enemy>> BattleManager::ScreenCandidates(bool isPlayer, bool forAOEWeapon) const {
    std::vector<Ref<Enemy>> candidates;
    ForEachOnScreen(*this, isPlayer, forAOEWeapon,
                    [&](const Ref<Enemy>& enemy, float) { candidates.push_back(enemy); });
    return candidates;
}

Ref<Enemy> BattleManager::GetClosestEnemyOnScreen(bool isPlayer, bool forAOEWeapon) const {
    Lowest<float> closest;
    ForEachOnScreen(*this, isPlayer, forAOEWeapon,
                    [&](const Ref<Enemy>& enemy, float distance) { closest.Offer(enemy, distance); });
    return closest.Best();
}

Ref<Enemy> BattleManager::GetLowestHPEnemyOnScreen(bool isPlayer, bool forAOEWeapon) const {
    return LowestOf<int>(ScreenCandidates(isPlayer, forAOEWeapon), LifeOf);
}

Ref<Enemy> BattleManager::GetHighestHPEnemyOnScreen(bool isPlayer, bool forAOEWeapon) const {
    return LowestOf<int>(ScreenCandidates(isPlayer, forAOEWeapon),
                         [](const Ref<Enemy>& enemy) { return -LifeOf(enemy); });
}

Ref<Enemy> BattleManager::GetHighestMaxHPEnemyOnScreen(bool isPlayer, bool forAOEWeapon) const {
    return LowestOf<int>(ScreenCandidates(isPlayer, forAOEWeapon),
                         [](const Ref<Enemy>& enemy) { return -enemy->maxLife; });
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
    const Vec3 spawn = run::Field()->AttackersSpawn(isPlayer)->Position();
    Vec3 point;
    for (int draw = 0; draw < kMaxDrawsForPosition; ++draw) {
        point.x = Lerp(nearX, spawn.x, Random::Value());
        point.y = spawn.y + run::EnemySettings().RandomLaneOffset();
        // Without the margin that targets are given: a strike there would not be seen.
        if (R::get->mainCamera->View().Contains(point)) break;
    }
    return point;
}

Vec3 BattleManager::GetPosOnBattlefieldForHexCircle(bool isPlayer) const {
    const float x = -Random::Range(kHexNearestToSpawn, kHexFurthestFromSpawn);
    return {x, run::Field()->AttackersSpawn(isPlayer)->Position().y + GetRandomPosYOnBattlefield(isPlayer), 0};
}

}  // namespace zolvane
