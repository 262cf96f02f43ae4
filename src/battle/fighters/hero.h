#pragma once

#include "battle/fighters/agent.h"
#include "foundation/prelude.h"
#include "foundation/stats/dot_type.h"
#include "foundation/stats/stat_type.h"

namespace zolvane {

class CharacterData;
class CharacterUI;
class Enemy;
class EnemyHero;
class HeroBody;
class HeroPassiveManager;
class Item;
struct HeroSave;

/// The fighter that a bag serves. It has life and a shield, takes hits, curses and poison, heals, dies and is revived.
/// In PvP a second one stands for the opponent.
class Hero : public Agent {
public:
    Ref<CharacterUI> ui;
    /// One template serves every hero: this is set on the copy, before Init.
    Shared<CharacterData> data;
    /// What is punched and toppled; its origin is at the feet.
    Ref<Object> visual;
    /// The animated figure inside `visual`.
    Ref<HeroBody> body;
    Ref<Object> healFX;
    Ref<Object> healFXDoctor;
    Ref<Object> curseFX;
    Ref<Object> dodgeFX;
    Ref<Object> poisonFX;
    /// In world units, at the feet.
    Ref<Object> evolutionFXParent;
    /// What the other side aims at in PvP.
    Ref<EnemyHero> enemyHeroScript;
    Ref<HeroPassiveManager> passiveManager;

    Observable<int> currentLife;
    int maxLife = 0;
    Observable<int> currentShield;
    bool dead = false;
    bool isPlayer = true;

    Event<> OnStoleFromBat;
    /// On every Heal, with the life that it gave.
    Event<int> OnHealAmount;

    void Init() override;
    void InitOpponent();

    /// The stat engine, for this hero's side.
    float GetComputedFloat(StatType stat, Ref<Item> sourceItem, float baseValue) const;
    int GetComputedInt(StatType stat, Ref<Item> sourceItem, float baseValue) const;
    bool IsMaxLife() const { return currentLife.Value() == maxLife; }
    float GetLifePercent() const;

    /// An enemy's blow; `source` may be empty.
    void Hit(int dmg, Ref<Enemy> source);
    virtual void AddDOTEffect(int totalAmount, int ticsAmount, float ticEveryXSeconds, DOTType type);
    /// Never kills.
    void CurseHit(float maxLifePart, Ref<Item> source);
    /// Whether life reached 0.
    bool ApplyDamage(int dmg, std::string_view source);
    void StealLife(int amount, Ref<Enemy> from);
    void Heal(float healPercent, bool cannotHurt = false);
    void Shield(int shieldAmount, Ref<Item> from);
    void ResetShield();
    void Die();
    void Revive();
    /// Keeps the share of life that is left.
    void RefreshMaxHealth();

    HeroSave GetCurrentState() const;
    void SetCurrentState(const HeroSave& state);

    void DoAttackAnimation();
    void DoHealAnimation();
    void SetOnWalk();
    void StopWalk();
    void ShowUI();
    void HideUI();

    // For the debug tools.
    static inline bool heroDoesNotGetHit = false;
    void TakeHitEditor();
    void GiveLotsOfLife();

private:
    void InitImpl();
    void WearSkin();
    int ComputeMaxLife() const;
    bool TryDodge(Ref<Enemy> source);
    void CheckAutoKill(Ref<Enemy> source);
    void TakeBlow(int dmg, Ref<Enemy> source);
    /// Gives the damage that the shield could not take.
    int AbsorbWithShield(int dmg, Ref<Enemy> source);
    void MirrorDamage(int absorbed, Ref<Enemy> source);
    void CountHit(bool lifeChanged, std::string_view sourceTypeID);
    void CreditPvpDamage(int dmg) const;
    Sequence DOTSequence(int totalAmount, int ticsAmount, float ticEveryXSeconds, DOTType type);
    void ReceiveStolenLife(int amount);
    void GainLife(int amount);
    Vec3 FloatingTextPosition(float height) const;

    DOTMap<int> dotCharges;
    /// The fraction of a point left over from the last gain.
    float shieldOverlow = 0;
    int dodgeInARowCount = 0;
    int continuousHitNoDamage = 0;
    int spiderHits = 0;
};

}  // namespace zolvane
