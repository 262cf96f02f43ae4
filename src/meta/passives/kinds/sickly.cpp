/*
 * Answers queries about a passive that trades maximum health for critical damage at full life and
 * for a different healing factor. Nothing is stored here: each answer is worked out from the
 * passive's data and the hero's current life, with a neutral value when the passive is not in
 * force.
 */
#include "meta/passives/hero_passive_manager.h"

#include "bag/items/item_types.h"
#include "battle/fighters/hero.h"
#include "meta/passives/character_passive_data.h"
#include "ui_ingame/bars/character_ui.h"

namespace zolvane {

float HeroPassiveManager::GetStatBonusOrMalus(StatType type) const {
    const auto sickly = InForce<CharacterPassiveSicklyData>();
    if (!sickly) return 0;
    // The reduction is stored as an amount to take away, hence the sign.
    if (type == StatType::MaxHealth) return -sickly->HPReduction;
    if (type == StatType::CritDmg && heroSource->IsMaxLife()) return sickly->GetCritDamage(heroAscensionLevel);
    return 0;
}

float HeroPassiveManager::GetHealingMultiplier() const {
    const auto sickly = InForce<CharacterPassiveSicklyData>();
    // The percentage is the whole factor, not an addition: 150 gives 1.5.
    return sickly ? sickly->GetHealingBoost(heroAscensionLevel) / 100 : 1;
}

bool HeroPassiveManager::ShouldHaveSpecialHealFX() const {
    return static_cast<bool>(InForce<CharacterPassiveSicklyData>());
}

bool HeroPassiveManager::ShouldHaveSpecialMaxLifeColor(Color& color) const {
    const auto sickly = InForce<CharacterPassiveSicklyData>();
    // The color is written even when the result is false.
    color = sickly ? sickly->maxLifeLifebarColor : kWhite;
    return static_cast<bool>(sickly);
}

ItemBuffIconInfo HeroPassiveManager::GetDoctorSicklyBuffIconInfo() const {
    const auto sickly = InForce<CharacterPassiveSicklyData>();
    // Uses the same full-life condition as the CritDmg bonus above, so keep the two in step.
    if (!sickly || !heroSource->IsMaxLife()) return {StatType::Damage, 0, BuffDurationType::Wave};
    return {StatType::CritDmg, sickly->GetCritDamage(heroAscensionLevel), BuffDurationType::Wave};
}

}  // namespace zolvane
