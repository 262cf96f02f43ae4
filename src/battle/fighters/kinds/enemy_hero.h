#pragma once

#include "battle/fighters/enemy.h"
#include "foundation/prelude.h"
#include "foundation/stats/stat_type.h"

namespace zolvane {

/// A hero in the shape of an enemy, so that in PvP the other side's items can aim at it like any other. It passes on
/// what hits it, and does nothing of its own.
class EnemyHero : public Enemy {
public:
    /// The hero that it stands for.
    Ref<Hero> heroRef;
    /// The other hero's proxy.
    Ref<Enemy> opponentEnemy;

    Ref<Hero> HeroRef() const { return heroRef; }
    /// What its status effects add to a stat of its hero.
    float GetStatBonusOrMalus(StatType stat) const;

    void Init() override;
    void Init(Ref<Hero> target) override;
    HitReturnInfo Hit(int dmg, bool isCrit, bool piercingWeapon, bool fromAOE, bool fromPoison) override;
    void AddDOTEffect(int totalAmount, int ticsAmount, float ticEveryXSeconds, DOTType dotType) override;
    /// Freezes an item of its hero's bag.
    void Freeze(float duration, Ref<Item> source) override;
    void UnFreeze() override;
    /// Slows its hero's items for a moment.
    void Slow() override;
    void Unslow() override;

    int GetDamage() const override { return 0; }
    bool ShouldGiveMoneyOnGoldActionHit() const override { return false; }
    void StartGame() override {}
    void StartMoving() override {}
    void ContinueMovement() override {}
    void StopMoving() override {}
    void ResetMovement() override {}
    void HiddenHit(int, bool, bool) override {}
    void FlashPoison() override {}
    void Kickback(float) override {}
    void AutoKill() override {}
    void Die() override {}

protected:
    void Update() override {}

private:
    std::map<StatType, float> statsModifiers;
    Tween resetSlowTween;
};

}  // namespace zolvane
