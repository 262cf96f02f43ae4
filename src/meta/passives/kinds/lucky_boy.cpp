/*
 * Decides by a random draw whether the hero revives, and refuses once revivedAlready is set.
 */
#include "meta/passives/hero_passive_manager.h"

#include "battle/field/level_manager.h"
#include "battle/fighters/hero.h"
#include "foundation/boot/r.h"
#include "foundation/effects/effects.h"
#include "meta/passives/character_passive_data.h"

namespace zolvane {

bool HeroPassiveManager::TryRevive() {
    const auto luck = InForce<CharacterPassiveLuckyBoyData>();
    if (!luck || revivedAlready) return false;

    const float chance = luck->GetReviveChance(heroAscensionLevel) / 100;
    // A chance of 30 becomes 0.3, so a draw of 0.2 revives. A failed draw leaves revivedAlready
    // unset, so a later call draws again.
    if (!(chance > Random::Value())) {
        Log::Info("Applied FAIL revive chance");
        return false;
    }
    Log::Info("Applied SUCCESS Revive at {} chance", chance);
    Effects::Play(luck->reviveFX, heroSource->object->Position());
    R::get->levelManager->DoScreenShake(0.2f);
    revivedAlready = true;
    return true;
}

}  // namespace zolvane
