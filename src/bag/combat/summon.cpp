/*
 * Runs a summon from its spawn beside the hero to its single hit. Update moves it forward each
 * frame until it leaves the field, the player dies or FindPrey finds a target. DashOn then sets
 * inDash, which ends the steering by Update, and the end of the move tween calls HitEnemy. Both
 * ways out report to the battle manager through OnSummonDeath before the object goes.
 */
#include "bag/combat/summon.h"

#include "bag/items/item.h"
#include "battle/field/level.h"
#include "battle/field/level_manager.h"
#include "battle/fighters/enemies_global_settings.h"
#include "battle/fighters/hero.h"
#include "battle/fighters/kinds/enemy_hero.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/content/game_settings.h"

namespace zolvane {

namespace {

constexpr float kFlapDegrees = 12;
constexpr float kDashSeconds = 0.3f;
constexpr float kTurnSeconds = 0.15f;
/// Time for the effect of its hit to fade.
constexpr float kLingerSeconds = 2;

}  // namespace

// The wings start at 12 and -12 degrees and each swings to the other's angle, so they mirror each
// other. A swing takes wingFlapTime and the way back as long, so one bob of twice that time
// matches a full flap.
void SummonAnim::StartWingAnim() {
    float angle = kFlapDegrees;
    for (const auto& wing : wings) {
        wing->object->SetLocalRotation({0, 0, angle});
        angle = -angle;
        Tween::LocalRotate(wing->object, {0, 0, angle}, wingFlapTime)
            .Eased(Ease::InOutQuad)
            .Loops(kEndless, LoopType::Yoyo);
    }
    bobbing = Tween::PunchPosition(body, {0, 0.4f * kFighterScale, 0}, 2 * wingFlapTime, 1, 0)
                  .Eased(Ease::InOutSine)
                  .Loops(kEndless);
}

void SummonAnim::SetOnDash() {
    // The endless loops must go first, or they would go on writing the same rotations as the
    // tweens below.
    bobbing.Kill();
    for (const auto& wing : wings) Tweens(wing->object).Kill();
    Tween::LocalRotate(wings.at(0)->object, {0, 0, 30}, 0.2f);
    Tween::LocalRotate(wings.at(1)->object, {0, 0, 10}, 0.2f);
}

void Summon::Init(Ref<Item> parentItem, int rolledDamage, bool crit, bool boosted) {
    // The side comes first, since LaneOffset uses it through Heading.
    isPlayer = parentItem->heroSource->isPlayer;
    damage = rolledDamage;
    isCrit = crit;
    isBoosted = boosted;
    object->SetPosition(parentItem->heroSource->object->Position() + Vec3(0, LaneOffset(), 0));
    run::Battle()->OnSummonSpawn(this, isPlayer);

    if (!isPlayer) visual->SetLocalRotation({0, 180, 0});
    boostedFX->SetActive(boosted);
    anim->body->SetLocalScale(0);
    Tween::Scale(anim->body, 1, 0.5f).Eased(Ease::OutBack);
    anim->StartWingAnim();
}

// With a half height of 2, a summon starts anywhere from -2 to 2. In PvP the player's start from 0
// to 2 and the rival's from -2 to 0.
float Summon::LaneOffset() const {
    const float half = R::get->GS->enemiesGlobalSettings->enemiesYRange * kFighterScale / 2;
    if (!run::IsPvp()) return Random::Range(-half, half);
    return Random::Range(0.0f, half) * Heading();
}

void Summon::Update() {
    // A dash runs to its end even when its target dies meanwhile.
    if (dead || inDash) return;
    object->Translate({Heading() * moveSpeed * Time::Delta(), 0, 0});
    if (R::get->game->playerDead || HasLeftTheField()) {
        run::Battle()->OnSummonDeath(this, isPlayer);
        object->Destroy();
    } else if (const auto prey = FindPrey()) {
        DashOn(prey);
    }
}

// Takes the first valid candidate, not the nearest. The rival hero is added last, so it is chosen
// only when no other candidate qualifies.
Ref<Enemy> Summon::FindPrey() const {
    auto candidates = run::Battle()->GetEnemiesAroundPos(isPlayer, object->Position(), detectionRange);
    const auto rival = run::Battle()->HeroOf(!isPlayer);
    if (run::IsPvp() && rival && BattleManager::Get2DDistance(rival->object, object) < detectionRange) {
        candidates.push_back(rival->enemyHeroScript);
    }
    return FindFirst(candidates, [](const Ref<Enemy>& enemy) { return enemy && enemy->targetable && !enemy->dead; });
}

bool Summon::HasLeftTheField() const {
    const float end = R::get->levelManager->level->AttackersSpawn(isPlayer)->Position().x;
    // Heading flips the sign for the rival: with the end at -10, a summon at -10.5 gives -0.5 * -1
    // = 0.5 and is out.
    return (object->Position().x - end) * Heading() > 0;
}

void Summon::DashOn(Ref<Enemy> enemy) {
    inDash = true;
    anim->SetOnDash();
    enemy->HiddenHit(damage, false, false);

    // The target's place is read once, so the dash does not follow an enemy that moves on.
    const Vec3 anchor = enemy->refHolder->targetForHit->Position();
    const Vec3 course = anchor - anim->body->Position();
    // The rival's visual is turned by 180 degrees, so x is mirrored before the angle is taken: a
    // course of (-3, 3) gives it 45 degrees, not 135.
    const float angle = std::atan2(course.y, course.x * Heading()) / kDegreesToRadians;
    Tween::LocalRotate(anim->body, {0, 0, angle}, kTurnSeconds);
    Tween::ScaleY(anim->body, 0.8f, kTurnSeconds).Eased(Ease::InBack);
    Tween::Move(object, object->Position() + course, kDashSeconds).Eased(Ease::InBack).OnComplete([this, enemy] {
        HitEnemy(enemy);
    });
}

// Damage needs a living target, but the summon is used up either way. A crit's text wins over a
// boosted one.
void Summon::HitEnemy(Ref<Enemy> enemy) {
    if (!R::get->game->playerDead && enemy && !enemy->dead) {
        const FloatingTextType plain = isBoosted ? FloatingTextType::Boosted : FloatingTextType::Normal;
        run::Battle()->HitEnemy(enemy, damage, isCrit ? FloatingTextType::Crit : plain, false, false, false);
    }
    dead = true;
    onHitFX->SetActive(true);
    visual->Destroy();
    run::Battle()->OnSummonDeath(this, isPlayer);
    object->DestroyAfter(kLingerSeconds);
}

}  // namespace zolvane
