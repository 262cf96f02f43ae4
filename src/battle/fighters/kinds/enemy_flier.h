#pragma once

#include "battle/fighters/kinds/enemy_brawler.h"
#include "foundation/prelude.h"

namespace zolvane {

/// Out of reach of area weapons; but any freeze makes it drop and shatter.
class EnemyFlier : public EnemyBrawler {
public:
    Ref<FX> shatterFX;

    void Equip(const Entry& entry, const EnemyBuild& build);

    void HiddenHit(int dmg, bool piercingWeapon, bool fromAOE) override;
    HitReturnInfo Hit(int dmg, bool isCrit, bool piercingWeapon, bool fromAOE, bool fromPoison) override;
    void Freeze(float duration, Ref<Item> source) override;
    void Shatter();

protected:
    void DoHitFeedback(bool isCrit) override;
};

}  // namespace zolvane
