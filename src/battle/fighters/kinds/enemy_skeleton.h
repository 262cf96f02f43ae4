#pragma once

#include "battle/fighters/kinds/enemy_brawler.h"
#include "foundation/prelude.h"

namespace zolvane {

/// Collapses into a skull instead of dying. The skull heals and stands up again, unless it is destroyed first.
class EnemySkeleton : public EnemyBrawler {
public:
    struct Entry {
        /// The skull, and where it lies in world units from the feet.
        std::string head;
        Vec2 headBasePos;
        /// The bones left as it collapses.
        std::string collapseFX;

        JSON_FIELDS(head, headBasePos, collapseFX);
    };

    Ref<SpriteRenderer> head;
    float healRatioPerTick = 0.2f;
    float skullStartingHealthRatio = 0.25f;
    /// Revivals left.
    int maxRevive = 2;
    Ref<FX> collapseFX;
    Ref<FX> reviveFX;
    /// Falling or rising: hits miss.
    bool onAnimation = false;
    /// Lying as a skull.
    bool onGround = false;

    void Equip(const Entry& entry, const EnemyBuild& build);
    using Enemy::Init;
    void Init(Ref<Hero> target) override;
    void StartMoving() override;
    HitReturnInfo Hit(int dmg, bool isCrit, bool piercingWeapon, bool fromAOE, bool fromPoison) override;
    void Freeze(float duration, Ref<Item> source) override;
    void Die() override;
    void Collapse();

protected:
    void DoHitFeedback(bool isCrit) override;

private:
    Sequence CollapseSequence();
    Sequence MendSequence();
    Sequence ReviveSequence();

    Vec3 headBasePos;
    int revivedCount = 0;
};

}  // namespace zolvane
