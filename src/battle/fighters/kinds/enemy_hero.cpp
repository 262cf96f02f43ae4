/*
 * Relays what strikes the proxy to the hero behind it: damage and damage over time go to the hero
 * itself, a freeze goes to its bag, and a slow becomes a temporary stat modifier to be read
 * through GetStatBonusOrMalus.
 */
#include "battle/fighters/kinds/enemy_hero.h"

#include "bag/grid/bag.h"
#include "bag/grid/bag_zone.h"
#include "battle/fighters/hero.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "meta/pvp/pvp_manager.h"
#include "meta/pvp/pvp_settings.h"

namespace zolvane {

namespace {

Ref<Bag> BagOf(const Hero& hero) {
    return hero.isPlayer ? run::Game()->bagZone->bag : run::Game()->bagZone->opponentBag;
}

}  // namespace

void EnemyHero::Init() {
    refHolder->hat->object->SetActive(false);
    dotCharges.clear();
}

// The target is the hero on the other side, so the one represented here is its opposite: if the
// target is the player, heroRef becomes the opponent.
void EnemyHero::Init(Ref<Hero> target) {
    heroTarget = target;
    opponentEnemy = target->enemyHeroScript;
    heroRef = run::Battle()->HeroOf(!target->isPlayer);
    Init();
}

// A stat without a modifier gives 0, the neutral value for a bonus.
float EnemyHero::GetStatBonusOrMalus(StatType stat) const {
    const auto modifier = statsModifiers.find(stat);
    return modifier == statsModifiers.end() ? 0 : modifier->second;
}

HitReturnInfo EnemyHero::Hit(int dmg, bool, bool, bool, bool) {
    // The duel adjustment comes first, so the hero and the returned info get the same amount.
    dmg = WithDuelDamageReceived(dmg);
    heroRef->Hit(dmg, opponentEnemy);
    // The hero shows its own number.
    return {HitReturnType::Hidden, dmg, 0};
}

void EnemyHero::AddDOTEffect(int totalAmount, int ticsAmount, float ticEveryXSeconds, DOTType dotType) {
    heroRef->AddDOTEffect(totalAmount, ticsAmount, ticEveryXSeconds, dotType);
}

void EnemyHero::Freeze(float, Ref<Item>) {
    frozen = true;
    BagOf(*heroRef)->FreezeRandomItem();
}

void EnemyHero::UnFreeze() {
    frozen = false;
    BagOf(*heroRef)->UnFreezeAllItems();
}

void EnemyHero::Slow() {
    const PvpSettings& settings = *run::Game()->pvpManager->settings;
    // Without this, the timer of an earlier slow would end the new one early. With a duration of
    // 2, slows at seconds 0 and 1 end at 3. The modifier is overwritten, so slows do not add up.
    resetSlowTween.Kill();
    statsModifiers[StatType::AtkSpeed] = settings.slowEfficiency;
    resetSlowTween = After(settings.slowDuration, [this] { Unslow(); }).Unscaled();
}

void EnemyHero::Unslow() {
    statsModifiers.erase(StatType::AtkSpeed);
}

}  // namespace zolvane
