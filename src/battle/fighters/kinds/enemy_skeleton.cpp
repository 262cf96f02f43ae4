/*
 * Replaces the first deaths of this enemy with a collapse into a skull. Die starts
 * CollapseSequence, which drops the head, lets it mend if the hero is within reach, and then runs
 * ReviveSequence to stand it up again. The flags onAnimation, onGround and targetable tell the
 * overrides of Hit, Freeze, StartMoving and Die which stage it is in, so each step must set them
 * in order.
 */
#include "battle/fighters/kinds/enemy_skeleton.h"

#include "battle/fighters/enemy_build.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/content/game_assets.h"
#include "foundation/content/game_settings.h"
#include "foundation/effects/effects.h"
#include "foundation/services/fx.h"
#include "foundation/sorting_layers.h"
#include "ui_ingame/bars/enemy_ui.h"

namespace zolvane {

void EnemySkeleton::Equip(const Entry& entry, const EnemyBuild& build) {
    const Node bones = Node("Bones").Holds({
        WorldSprite("Pile", entry.collapseFX).Scale(build.scale).Sorted(layers::kBattlefield, 0),
        Node(Effects::Template("battle_bones", build.scale)).At(0, 0.2f),
    });
    build.figure.Holds({EnemyBuild::Picture("Skull", entry.head, build.scale, entry.headBasePos, 2).As(head)});
    build.status.Holds({
        EnemyBuild::Effect("CollapseFX", EnemyBuild::Kept(bones)).As(collapseFX),
        EnemyBuild::Effect("ReviveFX", GameAssets::Effect("battle_raise"), {0, 0.15f}).As(reviveFX),
    });
}

namespace {

/// A skull that has lain this many seconds rises, whatever its life.
constexpr int kMaxHealTicks = 10;

}  // namespace

void EnemySkeleton::Init(Ref<Hero> target) {
    Enemy::Init(target);
    // Remembered before any fall moves the head, as the place to which ReviveSequence returns it.
    headBasePos = head->object->LocalPosition();
    head->object->SetActive(false);
}

void EnemySkeleton::StartMoving() {
    if (!onAnimation && !onGround) Enemy::StartMoving();
}

HitReturnInfo EnemySkeleton::Hit(int dmg, bool isCrit, bool piercingWeapon, bool fromAOE, bool fromPoison) {
    if (onAnimation || !targetable) return {HitReturnType::Miss};
    return Enemy::Hit(dmg, isCrit, piercingWeapon, fromAOE, fromPoison);
}

void EnemySkeleton::DoHitFeedback(bool isCrit) {
    Enemy::DoHitFeedback(isCrit);
    if (onGround) Flash(head);
}

void EnemySkeleton::Freeze(float duration, Ref<Item> source) {
    if (!onAnimation && targetable) Enemy::Freeze(duration, source);
}

// With maxRevive at 2, the first two deaths end in a collapse and the third is final. A skull that
// is destroyed on the ground dies at once, whatever revivals are left.
void EnemySkeleton::Die() {
    if (dead || !targetable) return;
    if (onGround || maxRevive <= 0) {
        Enemy::Die();
    } else {
        PlaySound(Sound::Death);
        Collapse();
    }
}

void EnemySkeleton::Collapse() {
    StopMoving();
    attacksPaused = true;
    Run(CollapseSequence());
}

Sequence EnemySkeleton::CollapseSequence() {
    // Any freeze is ended first, so the skull does not start out frozen and miss its first healing
    // ticks.
    UnFreeze();
    targetable = false;
    onAnimation = true;
    ui->Hide();
    reviveFX->Hide();
    collapseFX->Show();
    refHolder->spriteRenderer->object->SetActive(false);
    head->object->SetActive(true);
    // The skull takes over the body's current tint, as it replaces the body on screen.
    head->color = refHolder->spriteRenderer->color;
    Tween::LocalMoveY(head->object, 0.5f, 0.4f).Eased(Ease::InBack);
    Tween::LocalRotate(head->object, {0, 0, Random::Range(-30.0f, 30.0f)}, 0.3f);
    // Slightly longer than the 0.4 second drop, so the skull has landed before it can be hit.
    co_await Seconds(0.45f);

    targetable = true;
    onAnimation = false;
    onGround = true;
    ui->Show();
    // With a maxLife of 100, the skull starts with 25. Ticks of 20 then bring it to 45, 65, 85 and
    // full, so it rises after four seconds if left alone.
    Heal(RoundToInt(skullStartingHealthRatio * static_cast<float>(maxLife)), true);
    // Out of the hero's reach, nobody could finish it off: it need not keep the wave waiting.
    if (DistanceToHero() <= R::get->GS->characterAttackRange) co_await MendSequence();
    if (!dead) co_await ReviveSequence();
}

Sequence EnemySkeleton::MendSequence() {
    for (int ticks = 1; !dead && currentLife < maxLife; ++ticks) {
        co_await Seconds(1);
        // A frozen second counts as a tick but heals nothing. It also skips the limit below, so a
        // skull frozen at the tenth tick waits for its first unfrozen second.
        if (frozen) continue;
        if (ticks <= kMaxHealTicks) Heal(RoundToInt(healRatioPerTick * static_cast<float>(maxLife)), false);
        if (ticks >= kMaxHealTicks) break;
    }
}

Sequence EnemySkeleton::ReviveSequence() {
    // Equality makes this report once, on the second rise.
    if (++revivedCount == 2) run::Battle()->OnSkeleRevivedTwice();
    --maxRevive;
    reviveFX->Show();
    // Hits miss from here on, while onGround stays set until the rise is complete.
    onAnimation = true;
    Tween::LocalMove(head->object, headBasePos, 1).Eased(Ease::InOutQuad);
    Tween::LocalRotate(head->object, {}, 0.7f).Eased(Ease::InOutQuad);
    co_await Seconds(1.05f);

    collapseFX->Hide();
    head->object->SetActive(false);
    refHolder->spriteRenderer->object->SetActive(true);
    // A skeleton that died during the wait must not have its flags reset or start walking.
    if (dead) co_return;
    // Cleared before StartMoving, which does nothing while onAnimation or onGround is set.
    onAnimation = onGround = attacksPaused = hiddenDead = false;
    StartMoving();
}

}  // namespace zolvane
