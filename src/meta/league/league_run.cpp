/*
 * Launches a league run and tells the battle what the run's modifier changes. PlaySocialMode
 * leaves the level data in ReloadSceneSettings before it loads the game scene. The getters ask
 * InForce, which is empty unless isOn is set and the modifier matches, and then return a neutral 0
 * or 1.
 */
#include "meta/league/social_mode_manager.h"

#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"

namespace zolvane {

namespace {

using Modifier = SocialModeGameplayModifierType;

}  // namespace

void SocialModeManager::PlaySocialMode() {
    const Ref<R> registry = R::get;
    registry->Clean();
    // The dodge damage bonus grows with this count, so each run has to start from 0.
    dodgesCount = 0;
    ReloadSceneSettings::currentLevelData = MakeShared<SocialModeLevelData>(
        settings->decor(), modifier, settings->waves, GetCurrentLeagueData()->difficultyModifier);
    registry->LoadScene(kGameScene);
}

std::string SocialModeManager::GetModifierGameplayDescription() const {
    return settings->GetModifierData(modifier)->GetDescription();
}

Shared<SocialModeModifierData> SocialModeManager::InForce(SocialModeGameplayModifierType type) const {
    return isOn && modifier == type ? settings->GetModifierData(type) : nullptr;
}

float SocialModeManager::GetStatBonusOrMalusInPercent(StatType type) const {
    if (type == StatType::MaxHealth) {
        const auto frailty = InForce(Modifier::LessMaxHealthMoreHealing);
        // The loss comes out negative whichever sign the settings use.
        if (frailty) return -std::abs(frailty->lessHealthMoreHealingHealthLossPercent);
    } else if (type == StatType::Damage) {
        if (const auto dodging = InForce(Modifier::DodgeIncreaseDamage)) {
            // At 2 percent per dodge and a maximum of 30, 5 dodges give 10 and 20 dodges give 30.
            return std::min(dodging->extraDamagePercentPerDodge * static_cast<float>(dodgesCount),
                            dodging->maxExtraDamagePercentPerDodge);
        }
    }
    return 0;
}

float SocialModeManager::GetEnemyMovementSpeedMultiplier() const {
    const auto haste = InForce(Modifier::EnemiesMoveFaster);
    // A multiplier of 1.25 gives 1 / 1.25 = 0.8 of the normal time.
    return haste ? 1 / haste->enemiesMoveSpeedMultiplier : 1;
}

float SocialModeManager::GetHealingMultiplier() const {
    const auto frailty = InForce(Modifier::LessMaxHealthMoreHealing);
    // A bonus of 50 percent gives 1.5.
    return frailty ? 1 + frailty->lessHealthMoreHealingHealingBonusPercent / 100 : 1;
}

}  // namespace zolvane
