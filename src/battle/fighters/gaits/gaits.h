#pragma once

#include "battle/fighters/gaits/enemy_animation.h"
#include "foundation/prelude.h"

namespace zolvane {

/// Bounces along, squashing and stretching.
class SlimeAnimation : public EnemyAnimation {
protected:
    void AnimateHop(float seconds) override;
};

/// Rocks from one foot to the other.
class ZombieAnimation : public EnemyAnimation {
protected:
    void AnimateHop(float seconds) override;

private:
    int lastJumpDirection = -1;
};

/// Glides, with flapping wings.
class FlyingSlimeAnimation : public EnemyAnimation {
public:
    float wingFlapTime = 0.1f;
    /// The one behind the body, then the one in front.
    std::vector<Ref<SpriteRenderer>> wings;

    void Init(Ref<Enemy> owner) override;
    void Freeze() override;
    void ResetMovement() override;

protected:
    Ease HopEase() const override { return Ease::OutSine; }
    void AnimateHop(float seconds) override;

private:
    void StartWings();

    bool wingsMovementOn = false;
};

/// Travels underground before it hops like a slime.
class EnemyTunnelerAnimation : public SlimeAnimation {
public:
    /// World units a second.
    float tunnelSpeed = 1;

    void TryTunnelTo(Vec3 destination);
    void ComeOut();

private:
    std::string TunnelId() const;
};

}  // namespace zolvane
