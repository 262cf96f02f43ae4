/*
 * Rolls a wave from the hero across the field, striking each living target its front has passed.
 * DoSpecialAttack starts one Sweep and, by chance, a delayed second one with its own effect
 * object. Each Sweep keeps its own record of who was hit, so a double wave can strike the same
 * enemy twice.
 */
#include "battle/specials/kinds/special_attack_wave.h"

#include "battle/fighters/enemy.h"
#include "battle/fighters/hero.h"
#include "battle/specials/special_attack_data.h"
#include "foundation/boot/r.h"
#include "foundation/services/sound_manager.h"
#include "foundation/services/u.h"

namespace zolvane {

void SpecialAttackWave::Init(Shared<SpecialAttackData> attackData, int attackLevel, Ref<Hero> source) {
    SpecialAttack::Init(attackData, attackLevel, source);
    processedDMG = Raised(baseDMG, 1);
    processedSpeed = baseSpeed * Raise(2);
    chanceToDoubleWave = Has(3) ? data->GetUpgradeValue(3) / 100 : 0;
    waveFX->SetLocalScale({Direction(), 1, 1});
}

void SpecialAttackWave::DoSpecialAttack() {
    const bool isDouble = Random::Value() < chanceToDoubleWave;
    // The copy is made at the first double wave and reused from then on.
    if (isDouble && !waveFX2) waveFX2 = Clone(waveFX, waveFX->Parent());
    Run(Sweep(waveFX, 0));
    if (isDouble) Run(Sweep(waveFX2, 0.3f));
}

Sequence SpecialAttackWave::Sweep(Ref<Object> effect, float delay) {
    // Set before the delay, so the second wave starts from where the hero stood then.
    effect->SetPosition(heroSource->object->Position());
    if (delay > 0) co_await Seconds(delay);
    effect->SetActive(true);
    effect->SetLocalScale({Direction(), 0, 1});
    Tween::ScaleY(effect, 1, 0.25f).Eased(Ease::OutBack);
    SoundManager::get->Play("item_splash");

    const int damage = ComputeDamage(processedDMG);
    std::set<int> alreadyHit;
    // It rolls on for a second past the screen's edge, over those about to come in.
    for (float leftover = 1; leftover > 0;) {
        const Vec3 front = effect->Position() + Vec3(Direction() * processedSpeed * Time::Delta(), 0, 0);
        for (const Ref<Enemy>& enemy : Enemies()) {
            // Multiplying by the direction makes one test serve both sides: front 3 and enemy 2
            // pass for the player, front 2 and enemy 3 for the opponent.
            const bool passed = (front.x - enemy->object->Position().x) * Direction() > 0;
            // insert reports false for an id already in the set, which keeps later frames from
            // striking the same enemy again.
            if (passed && !enemy->dead && alreadyHit.insert(enemy->InstanceId()).second) Strike(enemy, damage, false);
        }
        effect->SetPosition(front);
        if (!U::CheckIfPosIsOnScreen(front, R::get->mainCamera)) leftover -= Time::Delta();
        co_await NextFrame();
    }
    effect->SetActive(false);
}

}  // namespace zolvane
