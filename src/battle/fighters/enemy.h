#pragma once

#include "battle/fighters/agent.h"
#include "battle/fighters/fighter_types.h"
#include "foundation/prelude.h"
#include "foundation/stats/dot_type.h"

namespace zolvane {

class EnemyAnimation;
class EnemyBuild;
class EnemyUI;
class FX;
class Hero;
class Item;

struct DOTFXRef {
    DOTType type = DOTType::Poison;
    Ref<FX> fx;
};

/// The visible parts of an enemy.
class EnemyRefHolder : public Component {
public:
    Ref<Object> visual;
    Ref<FX> deathFX;
    /// The body.
    Ref<SpriteRenderer> spriteRenderer;
    Ref<SpriteRenderer> shadow;
    Ref<Object> freezeCont;
    Ref<Object> shieldCont;
    Ref<FX> shieldShatterFX;
    Ref<SpriteRenderer> barrierSpriteRenderer;
    Ref<FX> barrierShatterFX;
    Ref<FX> slowFX;
    std::vector<DOTFXRef> dotFXs;
    /// Where projectiles land and numbers appear.
    Ref<Object> targetForHit;
    /// Worn by the target of a duel.
    Ref<SpriteRenderer> hat;
};

/// One enemy on the battlefield, cloned from its template. It hops to its standing point, attacks from there on a
/// timer, takes hits and status effects, and reports its own death. The kinds, in kinds/, hold only what differs from
/// this.
///
/// Its life cycle is in enemy.cpp; hits and status effects are in enemy_hits.cpp.
class Enemy : public Agent {
public:
    /// The sounds every enemy makes, each named after its kind's `enemySoundName`.
    enum class Sound { Hit, Crit, Death };

    /// A kind's own members of its entry in assets/data/enemies.json, and how it equips its template with them and
    /// with parts of its own: a kind that has either declares it, and is registered in enemy_templates.cpp. A kind
    /// equips itself as its base kind does first.
    struct Entry {
        template <class Archive>
        void Fields(Archive& /*archive*/) {}
    };
    void Equip(const Entry& /*entry*/, const EnemyBuild& /*build*/) {}

    // Set on the template.
    EnemyType type = EnemyType::Base;
    std::string nameKey;
    /// The base life, until Init scales it to the level and wave.
    int maxLife = 0;
    bool hasShield = false;
    int maxShield = 0;
    bool hasBarrier = false;
    int maxBarrier = 0;
    float attacksEveryXSeconds = 0;
    int damage = 0;
    std::string enemySoundName = "blob";
    /// Its weight in a wave's budget.
    int powerLevel = 0;
    std::string typeID;
    /// The whole figure, for screens that show it.
    Sprite picture;
    /// The bestiary's kill counts and rewards: integers separated by commas.
    std::string collectionThresholds;
    std::string collectionRewards;
    Ref<EnemyRefHolder> refHolder;
    Ref<EnemyAnimation> enemyAnimation;
    Ref<EnemyUI> ui;

    // Its state in the fight.
    /// Unique; its tween ids are built from it.
    int ID = 0;
    Ref<Hero> heroTarget;
    bool gameStarted = false;
    bool dead = false;
    /// Those hits are enough to kill it, so nothing more is aimed at it.
    bool hiddenDead = false;
    bool targetable = true;
    int currentLife = 0;
    /// The life left once every hit already on its way has landed.
    int hiddenLife = 0;
    /// Points: a smaller hit only lowers them, any other breaks the shield and lands in full.
    int currentShield = 0;
    /// Charges: each swallows one hit, freeze or tick, whatever its size.
    int currentBarrier = 0;
    bool moving = false;
    bool inKickback = false;
    bool attacksPaused = false;
    bool frozen = false;
    float freezeTimer = 0;
    float attackDistance = 0;
    Vec3 destination;
    /// The height of its lane, to which it is put back when a walk stops.
    float localY = 0;
    /// How far its spawn, and then its death, each move the wave bar.
    int progressValue = 0;
    /// Running effects of each kind. An entry stays once it is made.
    DOTMap<int> dotCharges;

    virtual bool isBoss() const { return false; }
    /// The direction away from its hero: +1 when it attacks the player, -1 otherwise.
    float orientationMultiply() const;
    bool IsHiddenDead() const { return hiddenDead; }
    bool CanAttack() const;
    bool IsCloseEnoughToAttack() const;
    virtual int GetDamage() const;
    virtual bool ShouldGiveMoneyOnGoldActionHit() const { return true; }

    using Agent::Init;
    virtual void Init(Ref<Hero> target);
    virtual void StartGame();
    void SetProgressValue(int value) { progressValue = value; }
    void OnPlayerDeath();
    void OnPlayerRevive() { Die(); }
    void ShowDuelHat();

    virtual void StartMoving();
    virtual void ContinueMovement();
    virtual void StopMoving();
    /// Thaws and stops it, and ends every tween that moves it.
    virtual void ResetMovement();

    /// Reserves damage that is on its way.
    virtual void HiddenHit(int dmg, bool piercingWeapon, bool fromAOE);
    virtual HitReturnInfo Hit(int dmg, bool isCrit, bool piercingWeapon, bool fromAOE, bool fromPoison);
    /// Whether that killed it.
    bool ApplyRawDamage(int dmg);
    void Heal(int amount, bool instant);
    virtual void AddDOTEffect(int totalAmount, int ticsAmount, float ticEveryXSeconds, DOTType dotType);
    virtual void FlashPoison();
    virtual void Freeze(float duration, Ref<Item> source);
    virtual void UnFreeze();
    virtual void Slow();
    virtual void Unslow();
    virtual void Kickback(float amount);
    /// Kills it through any shield and barrier.
    virtual void AutoKill();
    virtual void Die();

protected:
    void Update() override;
    virtual float GetAttackEveryXSeconds() const { return attacksEveryXSeconds; }
    virtual void Attack() {}
    virtual float GetIdealStandingDistance() const { return 0; }
    virtual Vec3 GetDestination() const;
    virtual void DoHitFeedback(bool isCrit);
    void DoAttackAnimation();
    /// The blow of every enemy that fights at close quarters.
    void MeleeAttack();
    /// Has another part flash with the body, in the flash that this hit's feedback started.
    void Flash(Ref<SpriteRenderer> part);
    void PlaySound(Sound sound) const;
    float DistanceToHero() const;
    int WithDuelDamageReceived(int dmg);
    /// Leaves an effect behind where it is, and plays it.
    static void Release(Ref<FX> effect);
    /// Plays one of the effects that are kept inactive until first needed.
    static void ShowEffect(Ref<FX> effect);

private:
    void InitLife();
    void InitProtections();
    void UpdateAttack();
    Sequence DeathSequence();
    void RollKillDrop();
    void SpreadPoison();
    void Vanish();

    void HitBarrier();
    void ShatterShield();
    void ShowLife(bool instant, bool forceTweenRed);
    /// Keeps the alpha, which an invisible enemy blinks with.
    void TintBody(Color color);
    Sequence DOTSequence(int totalAmount, int ticsAmount, float ticEveryXSeconds, DOTType dotType);
    void BeginDOT(int totalAmount, int ticsAmount, DOTType dotType);
    void TickDOT(int tick, DOTType dotType);
    void EndDOT(DOTType dotType);
    Sequence EndKickback();

    float attackTimer = 0;
    float hiddenDeadCounter = 0;
    DOTMap<int> dotTicksRemaining;
    DOTMap<int> dotDamageRemaining;
    DOTMap<Ref<FX>> dotFXs;
    /// The body and the point that hits aim at, from `refHolder`, which never changes them: kept here too, as every
    /// hit and poison tick reads them.
    Ref<SpriteRenderer> bodyRenderer;
    Ref<Object> hitTarget;
    /// The last hit's flash, which the next hit ends, and the parts that take the body's flash from it: one tween for
    /// all the parts, as a crowded frame lands hundreds of hits.
    Tween hitFlash;
    std::vector<Ref<SpriteRenderer>> flashedParts;
    /// Ended by the next one, and by the poison's start and end.
    Tween poisonFlash;
    /// Its sounds' names, by `Sound`, each made on first use: a crowded frame plays hundreds of hits.
    mutable std::array<std::string, 3> soundNames;
    int freezeCount = 0;
};

}  // namespace zolvane
