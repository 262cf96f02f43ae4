/*
 * Sends the enemy towards the hero underground, hidden behind a mound effect, and brings it up to
 * fight as a normal walker. StartGame hides the body and starts the tunnel, GoBackOnGround begins
 * the emergence, and FinishComingOutAnim hands control back to the base class.
 */
#include "battle/fighters/kinds/enemy_tunneler.h"

#include "battle/fighters/enemy_build.h"
#include "battle/fighters/gaits/gaits.h"
#include "battle/fighters/hero.h"
#include "foundation/effects/effects.h"
#include "foundation/services/fx.h"
#include "foundation/sorting_layers.h"

namespace zolvane {

void EnemyTunneler::Equip(const Entry& entry, const EnemyBuild& build) {
    const Node mound = Node("Mound").Holds({
        WorldSprite("Earth", entry.tunnelFX).Scale(build.scale).Sorted(layers::kBattlefield, 0),
        Node(Effects::Template("battle_dust")).At(0.1f, 0.1f),
    });
    build.status.Holds({EnemyBuild::Effect("TunnelFX", EnemyBuild::Kept(mound)).As(tunnelFX)});
    playerDistanceComeOut = entry.playerDistanceComeOut;
}

void EnemyTunneler::Init(Ref<Hero> target) {
    Enemy::Init(target);
    // Stays so until FinishComingOutAnim, so it cannot be aimed at on its way.
    targetable = false;
}

void EnemyTunneler::StartGame() {
    gameStarted = true;
    SetUnderground();
    Vec3 exit = object->Position();
    // The exit lies on the side given by the orientation: a hero at x = -2, a distance of 1.5 and
    // a multiplier of 1 give -0.5. The height stays its own.
    exit.x = heroTarget->object->Position().x + playerDistanceComeOut * orientationMultiply();
    enemyAnimation.As<EnemyTunnelerAnimation>()->TryTunnelTo(exit);
}

void EnemyTunneler::Update() {
    if (!isUnderground) Enemy::Update();
}

HitReturnInfo EnemyTunneler::Hit(int dmg, bool isCrit, bool piercingWeapon, bool fromAOE, bool fromPoison) {
    // An area hit forces it up early, and its damage still goes to the base class.
    if (fromAOE && isUnderground) GoBackOnGround();
    return Enemy::Hit(dmg, isCrit, piercingWeapon, fromAOE, fromPoison);
}

void EnemyTunneler::ShowBody(bool shown) {
    refHolder->spriteRenderer->object->SetActive(shown);
    refHolder->shadow->object->SetActive(shown);
}

void EnemyTunneler::SetUnderground() {
    isUnderground = true;
    ShowBody(false);
    tunnelFX->Show();
}

void EnemyTunneler::GoBackOnGround() {
    // It still counts as underground while it emerges, so another area hit can call this again.
    // The flag keeps the animation from restarting.
    if (std::exchange(comingOut, true)) return;
    ShowBody(true);
    enemyAnimation.As<EnemyTunnelerAnimation>()->ComeOut();
}

void EnemyTunneler::FinishComingOutAnim() {
    comingOut = false;
    if (!dead) StartMoving();
    tunnelFX->Hide();
    isUnderground = false;
    targetable = true;
}

}  // namespace zolvane
