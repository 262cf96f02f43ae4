#pragma once

#include "battle/fighters/enemy.h"
#include "foundation/prelude.h"

namespace zolvane {

/// Walks up to the hero and strikes.
class EnemyBrawler : public Enemy {
protected:
    void Attack() override;
    float GetIdealStandingDistance() const override;
};

/// A kind of its own in the enemy data, which fights just as a brawler does.
class EnemyRanger : public Enemy {
protected:
    void Attack() override;
    float GetIdealStandingDistance() const override;
};

}  // namespace zolvane
