#pragma once

#include "battle/fighters/kinds/enemy_brawler.h"
#include "foundation/prelude.h"

namespace zolvane {

/// Travels underground, where it cannot be aimed at, and comes out near the hero or when a blast finds it.
class EnemyTunneler : public EnemyBrawler {
public:
    struct Entry {
        /// The mound that it throws up as it travels.
        std::string tunnelFX;
        float playerDistanceComeOut = 3;

        JSON_FIELDS(tunnelFX, playerDistanceComeOut);
    };

    Ref<FX> tunnelFX;
    float playerDistanceComeOut = 3;
    bool isUnderground = true;

    void Equip(const Entry& entry, const EnemyBuild& build);
    using Enemy::Init;
    void Init(Ref<Hero> target) override;
    void StartGame() override;
    HitReturnInfo Hit(int dmg, bool isCrit, bool piercingWeapon, bool fromAOE, bool fromPoison) override;
    void SetUnderground();
    void GoBackOnGround();
    void FinishComingOutAnim();

protected:
    void Update() override;

private:
    void ShowBody(bool shown);

    bool comingOut = false;
};

}  // namespace zolvane
