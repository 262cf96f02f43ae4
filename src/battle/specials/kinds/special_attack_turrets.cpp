/*
 * Places turrets around the hero's spawn point, one per use, up to a limit set by the level. Each
 * is cloned onto the field, grows from nothing and starts shooting once full size. The list of
 * standing turrets gives both the count and the next free place, and the end of the wave empties
 * it.
 */
#include "battle/specials/kinds/special_attack_turrets.h"

#include "battle/field/level.h"
#include "battle/field/parallax_element.h"
#include "battle/run/run_context.h"
#include "battle/specials/kinds/turret.h"
#include "battle/specials/special_attack_data.h"

namespace zolvane {

void SpecialAttackTurrets::Init(Shared<SpecialAttackData> attackData, int attackLevel, Ref<Hero> source) {
    SpecialAttack::Init(attackData, attackLevel, source);
    processedDMG = Raised(baseDMG, 1);
    // These parameters are plain counts, not percentages: the one at index 3 replaces the one at
    // index 0 from level 4 on.
    processedMaxTurretsAmount = RoundToInt(data->GetUpgradeValue(Has(3) ? 3 : 0));
}

Vec3 SpecialAttackTurrets::NextPosition() const {
    const std::array offsets{turret1position, turret2position, turret3position};
    const Vec2 offset = turrets.size() < offsets.size() ? offsets[turrets.size()] : Vec2();
    // The x offset is mirrored: the third turret stands at x - 0.4 for the player and x + 0.4 for
    // the opponent.
    return HeroSpawn()->Position() + Vec3(offset.x * Direction(), offset.y, 0);
}

void SpecialAttackTurrets::DoSpecialAttack() {
    if (Count(turrets) >= processedMaxTurretsAmount) return;

    // On the ground, so that it is left behind when the party walks on.
    const Ref<Turret> turret = Clone(turretPrefab, run::Field()->parallax.at(0)->object);
    turret->object->SetPosition(NextPosition());
    if (!IsPlayer()) turret->object->SetLocalRotation({0, 180, 0});
    // The damage is worked out once, so later changes to the hero's bonuses don't reach a standing
    // turret.
    turret->Init(heroSource, ComputeDamage(processedDMG), turretsAttackEveryXSeconds);
    turrets.push_back(turret);
    turret->object->SetLocalScale(0);
    Tween::Scale(turret->object, 1, 0.5f).Eased(Ease::OutBack).OnComplete([turret] { turret->StartAttacking(); });
}

void SpecialAttackTurrets::OnWaveOver() {
    constexpr float kLingerTime = 5;
    SpecialAttack::OnWaveOver();
    for (const Ref<Turret>& turret : std::exchange(turrets, {})) {
        // One that is still growing must not wake up afterwards.
        Tweens(turret->object).Complete();
        // Must follow Complete, which can run the StartAttacking callback and lift the pause.
        turret->OnWaveClear();
        turret->object->DestroyAfter(kLingerTime);
    }
}

}  // namespace zolvane
