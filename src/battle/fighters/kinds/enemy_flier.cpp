/*
 * Filters area damage out of both the hidden and the visible hit, and turns any freeze into a fall
 * that ends in shattering.
 */
#include "battle/fighters/kinds/enemy_flier.h"

#include "battle/fighters/enemy_build.h"
#include "battle/fighters/gaits/gaits.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/content/game_assets.h"
#include "foundation/services/fx.h"

namespace zolvane {

void EnemyFlier::Equip(const Entry& /*entry*/, const EnemyBuild& build) {
    build.anchors.Holds(
        {EnemyBuild::Effect("ShatterFX", GameAssets::Effect("battle_ice_shatter"), {0, 0.1f}).As(shatterFX)});
}

// Area hits are dropped here as in Hit, so that hidden life does not fall for damage that never
// lands.
void EnemyFlier::HiddenHit(int dmg, bool piercingWeapon, bool fromAOE) {
    if (!fromAOE) Enemy::HiddenHit(dmg, piercingWeapon, false);
}

HitReturnInfo EnemyFlier::Hit(int dmg, bool isCrit, bool piercingWeapon, bool fromAOE, bool fromPoison) {
    if (fromAOE) return {HitReturnType::Miss};
    return Enemy::Hit(dmg, isCrit, piercingWeapon, false, fromPoison);
}

void EnemyFlier::DoHitFeedback(bool isCrit) {
    Enemy::DoHitFeedback(isCrit);
    for (const auto& wing : enemyAnimation.As<FlyingSlimeAnimation>()->wings) Flash(wing);
}

void EnemyFlier::Freeze(float, Ref<Item> source) {
    // The requested duration is ignored: this one only has to outlast the 0.2 second fall.
    constexpr float kUntilItLands = 100;
    const Ref<Object> body = refHolder->spriteRenderer->object;
    Tweens(body).Kill();
    Enemy::Freeze(kUntilItLands, source);
    // Takes the whole hidden life at once, ahead of the real death in Shatter. It must not be
    // marked as area damage, which HiddenHit would discard.
    HiddenHit(maxLife, true, false);
    // The ice becomes a child of the body so that it falls with it.
    refHolder->freezeCont->SetParent(body, Keep::World);
    Tween::LocalMoveY(body, 0, 0.2f).Eased(Ease::InBack).OnComplete([this] { Shatter(); });

    if (typeID == "Seagull" && ++run::Battle()->seagullsFrozen == 3) run::Battle()->On3SeagullFrozen();
}

void EnemyFlier::Shatter() {
    refHolder->deathFX->object->SetPosition(shatterFX->object->Position());
    Release(shatterFX);
    AutoKill();
}

}  // namespace zolvane
