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

/// Fights as a brawler does; the bestiary lists it apart.
class EnemyRanger : public Enemy {
protected:
    void Attack() override;
    float GetIdealStandingDistance() const override;
};

}  // namespace zolvane
