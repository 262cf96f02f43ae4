#pragma once

#include "foundation/prelude.h"
#include "foundation/stats/stat_type.h"
#include "meta/passives/fight_for_honor_indicator.h"

namespace zolvane {

class CharacterPassiveBaseData;
class Enemy;
class Hero;
class Throwable;
struct ItemBuffIconInfo;

/// Applies one hero's passive during a run. The battle, the items and the stat engine call every hook and query on
/// every hero; each does nothing, or gives its neutral value, unless its own kind of passive is in force.
///
/// Each kind has its file in kinds/.
class HeroPassiveManager : public Component {
public:
    void Init(Ref<Hero> source);
    /// When a wave has ended.
    void OnNewWave();

    // LuckyBoy.
    /// Succeeds at most once a run, or once a round in PvP.
    bool TryRevive();

    // Duel.
    bool IsInDuel(Ref<Enemy>& enemy) const;
    bool IsDuelingEnemy(Ref<Enemy> enemy) const;
    Ref<Enemy> GetDuelTarget() const { return duelingEnemy; }
    float GetDuelSelfDamageMultiplier(Ref<Enemy> enemy) const;
    float GetDuelEnemyDamageReceivedMultiplier(Ref<Enemy> enemy) const;

    // Sickly.
    float GetStatBonusOrMalus(StatType type) const;
    float GetHealingMultiplier() const;
    bool ShouldHaveSpecialHealFX() const;
    bool ShouldHaveSpecialMaxLifeColor(Color& color) const;
    ItemBuffIconInfo GetDoctorSicklyBuffIconInfo() const;

    // Shatter.
    void OnFrozenEnemyHitByNonFreezingItem(Ref<Enemy> enemy);

    // DarkMagic.
    void OnEnemyDeathFromPoison(Ref<Enemy> deadEnemy);

    // FightForHonor.
    bool ShouldShowHonorStacks() const;
    void OnGetHitButTakeNoDamage();
    void RestoreHonorStacks(int amount);

    // HoloWeapons.
    void OnUseItem();

    Ref<FightForHonorIndicator> fightForHonorIndicator;
    int honorStacks = 0;

private:
    /// A projectile's flight.
    struct Lob {
        Ref<Throwable> projectile;
        std::string endEffect;
        float baseDamage = 0;
        float height = 0;
        float seconds = 0;
        /// Degrees a second, clockwise.
        float spin = 0;
    };

    void Update() override { timeSinceLastStartedDuel += Time::Delta(); }
    void OnDestroy() override;

    /// The passive's data when it is of that kind and in force; otherwise empty.
    template <class Kind>
    Shared<Kind> InForce() const {
        return currentPassiveData.As<Kind>();
    }
    bool IsPlayer() const;
    int ComputeDamage(float baseDamage) const;
    void Throw(Ref<Enemy> target, const Lob& lob);

    Sequence WaitForDuels();
    Sequence Duel(Ref<Enemy> target);
    Sequence ThrowCoinVolleys();
    Sequence PoisonBlast();
    void StrikeForHonor();
    void OnSwordHit();
    Sequence Punch(Ref<Enemy> target, int damage, float throwback, float delay);
    static void CompleteJump(Ref<Enemy> target);
    Sequence AnimOnUseItem();
    Sequence ThrowHoloWeapon(Ref<Enemy> target);

    Ref<Hero> heroSource;
    /// Empty until the hero has ascended.
    Shared<CharacterPassiveBaseData> currentPassiveData;
    int heroAscensionLevel = 0;
    bool revivedAlready = false;
    Ref<Enemy> duelingEnemy;
    float timeSinceLastStartedDuel = 0;
};

/// The manager with its honor pips: an inert tree in world units, to be put at a hero's feet.
Ref<HeroPassiveManager> BuildHeroPassiveManager();

}  // namespace zolvane
