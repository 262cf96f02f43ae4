#pragma once

#include "battle/fighters/kinds/enemy_brawler.h"
#include "foundation/prelude.h"

namespace zolvane {

/// Somersaults away after each blow, and walks up again.
class EnemyNinja : public EnemyBrawler {
protected:
    void Attack() override;
};

}  // namespace zolvane
