#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class Enemy;

/// Moves an enemy, hop by hop: each hop is a few tweens and a delayed call that starts the next, so a walking enemy has
/// no per-frame code. A gait adds only its own flourishes.
class EnemyAnimation : public Component {
public:
    /// A factor on every duration, the attack interval included: above 1 is slower.
    float moveSpeedMultiplier = 1;
    float jumpLength = 0.7f;
    float jumpTime = 0.6f;
    float delayBetweenJumps = 0.05f;

    virtual void Init(Ref<Enemy> owner);
    /// One hop.
    void ContinueMovement(Vec3 destination);
    virtual void DoAttackAnimation();
    virtual void StopMoving();
    virtual void Freeze();
    void Unfreeze();
    /// Ends every tween on the enemy and its body.
    virtual void ResetMovement();
    /// Sets the multiplier from a slowing factor; it does not stack.
    void MultiplySpeed(float factor);
    /// Back to the multiplier that it started with.
    void RestoreSpeed();

protected:
    virtual Ease HopEase() const { return Ease::OutQuad; }
    virtual void AnimateHop(float seconds) = 0;
    Ref<Object> Body() const;
    Ref<Object> Shadow() const;

    Ref<Enemy> enemy;
    std::vector<Ref<Object>> tweenedTransforms;

private:
    std::string WalkId() const;
    std::string AttackId() const;

    bool sentSpeedTo0ErrorAlready = false;
};

}  // namespace zolvane
