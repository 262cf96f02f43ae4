/*
 * Connects each achievement to the battle event or observed value that can earn it. Watch
 * subscribes one handler per achievement, which either completes it at once or marks it as pending
 * until the wave ends. The conditions are small functions that read the bag, the gear, the level
 * and the battle when the event fires, not when the handler is added. The hero and the battle
 * manager must therefore exist before Watch is called.
 */
#include "meta/achievements/achievements_manager.h"

#include "bag/grid/bag.h"
#include "bag/grid/bag_zone.h"
#include "bag/items/item.h"
#include "battle/field/level.h"
#include "battle/field/level_manager.h"
#include "battle/fighters/hero.h"
#include "battle/fighters/kinds/enemy_boss.h"
#include "battle/run/game_manager.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/content/new_level_data.h"
#include "foundation/stats/character_data.h"
#include "foundation/stats/stats_settings.h"
#include "meta/gear/gear_manager.h"

namespace zolvane {

namespace {

using enum AchievementType;

const std::vector<Ref<Item>>& BagItems() {
    return R::get->game->bagZone->bag->currentItems;
}

// Matches a part of the name key, so one word covers a whole family of items, and each copy in the
// bag counts.
int CountItemsNamed(std::string_view part) {
    return CountIf(BagItems(), [&](const auto& item) { return ContainsText(item->itemName_key, part); });
}

// Every listed value needs at least one item whose field equals it exactly. Other items in the bag
// do no harm, and two copies of one value do not make up for a missing one. The member pointer
// lets the same search run on the name key or on the ID.
bool HoldsAll(std::string Item::* field, std::initializer_list<std::string_view> values) {
    return std::ranges::all_of(values, [&](std::string_view value) {
        return Any(BagItems(), [&](const auto& item) { return (*item).*field == value; });
    });
}

bool Wears(GearSlot slot, std::string_view gearID) {
    // A slot with nothing in it yields an empty pointer, which counts as not wearing the gear.
    const Shared<GearInstance> worn = R::get->gearManager->currentGear.value_or(slot, {});
    return worn && worn->data->ID == gearID;
}

bool PlaysIn(std::string_view heroName, std::initializer_list<WorldType> worlds) {
    return R::get->game->battleManager->hero->data->fullName == heroName &&
           Contains(worlds, R::get->levelManager->level->data->world);
}

bool CheckForCursedItem() {
    return CountItemsNamed("Cursed") > 0;
}

bool CheckForCursedSet() {
    return HoldsAll(&Item::itemName_key, {"Item.CursedPad", "Item.CursedScythe", "Item.CursedSword"});
}

bool CheckForLightsabers() {
    return HoldsAll(&Item::ID, {"lightsaber", "lightsaber2", "lightsaber3"});
}

bool CheckForSingleDamageItem() {
    // At most one weapon, so a bag without any weapon qualifies too.
    return CountIf(BagItems(), [](const auto& item) { return item->CheckIfWeapon(); }) <= 1;
}

// Takes the flag that OnWaveComplete passes. Comparing the count with the size of the bag means
// that a single item of another name fails the check.
bool CheckForBmovie(bool survived) {
    return survived && ContainsText(R::get->levelManager->level->object->name, "Night") &&
           CountItemsNamed("Shotgun") == Count(BagItems());
}

bool CheckFor6Gloves() {
    return CountItemsNamed("Glove") >= 6;
}

bool CheckForSabinaInSwamp() {
    return PlaysIn("Sabina", {WorldType::Swamp});
}

bool CheckForFreyaInWinter() {
    return PlaysIn("Freya", {WorldType::IceLake, WorldType::WinterForest});
}

bool CheckForCoolGear() {
    return Wears(GearSlot::Head, "HeadRainbow") && Wears(GearSlot::Body, "BodyRainbow");
}

bool CheckForTwoFirearms() {
    const auto isFirearm = [](const Ref<Item>& item) { return Contains(item->tags, ItemTag::Firearm); };
    // The size must be exactly two: a pair of firearms beside any third item does not count.
    return Count(BagItems()) == 2 && std::ranges::all_of(BagItems(), isFirearm);
}

bool CheckForSlimeShooterBoss(const Ref<EnemyBoss>& boss) {
    return boss->typeID == "MiniBossSlimeShooter" && Wears(GearSlot::Head, "HeadAngel");
}

bool CheckForDodgeKills() {
    return R::get->game->battleManager->dodgeKills >= 5;
}

bool CheckForReroll() {
    const Ref<GameManager> game = R::get->game;
    // Neither a counted reroll nor a free one may have been used. With FreeReroll at level 2,
    // having 2 free rerolls left passes and 1 fails.
    return game->rerollCount == 0 && game->freeRerollLeft >= R::get->stats->GetSkillLevel(StatType::FreeReroll);
}

/// The action, but only the first time that it is called.
Action Once(Action action) {
    // The flag is shared because the action is copied into handlers, and with a plain bool each
    // copy could fire once. It is set before the action runs, so a call made from inside the
    // action does nothing.
    return [action, done = std::make_shared<bool>(false)] {
        if (!std::exchange(*done, true)) action();
    };
}

}  // namespace

void AchievementsManager::Watch(const Achievement& achievement) {
    const Ref<BattleManager> battle = R::get->game->battleManager;
    const Ref<Hero> hero = battle->hero;
    // Captures the achievement by value, since the handler runs long after this call has returned.
    const Action complete = Once([this, achievement] { ValidateAchievementAndShowCongrats(achievement); });
    // Not wrapped in Once: a lost wave empties the pending list, and the feat can then be earned
    // again in a later wave. AddPending ignores repeats within a wave.
    const Action pend = [this, achievement] { AddPending(achievement); };

    const auto on = [this](auto& event, const Action& action) { event.Add(this, action); };
    // A condition may take the event's argument.
    const auto onIf = [this, complete](auto& event, auto condition) {
        event.Add(this, [condition, complete](const auto&... argument) {
            // A condition that can be called without arguments ignores what the event sends, as
            // CheckForCursedSet does. The others get the argument: CheckForBmovie the result of
            // the wave, CheckForSlimeShooterBoss the boss.
            if constexpr (std::is_invocable_v<decltype(condition)>) {
                if (condition()) complete();
            } else {
                if (condition(argument...)) complete();
            }
        });
    };
    // The condition sees the single values reported, not what lies between them.
    const auto onValue = [this](Observable<int>& value, std::function<bool(int)> condition, const Action& action) {
        value.Subscribe(this, [condition, action](int current) {
            if (condition(current)) action();
        });
    };

    switch (achievement.type) {
        // More than 7 means that the eighth poisoned enemy earns it.
        case Pandemic: return onValue(battle->enemiesCurrentlyPoisoned, [](int count) { return count > 7; }, complete);
        case Investor: return onValue(battle->goldGainedFromItems, [](int gold) { return gold >= 500; }, complete);
        // Needs the exact value: a shield that jumps from 60 to 80 does not count.
        case Nice: return onValue(hero->currentShield, [](int shield) { return shield == 69; }, complete);
        case Doctor: return WatchHealing(complete);

        case Resurrection: return on(battle->OnSkeleRevivedTwice, complete);
        case IceStatue: return on(battle->OnEnemyFrozen3Times, complete);
        case SolidSnake: return on(battle->OnSnakeFrozen, complete);
        case VampireLord: return on(hero->OnStoleFromBat, complete);

        case Jedi: return onIf(battle->OnWaveStart, CheckForLightsabers);
        case CursedKnight: return onIf(battle->OnWaveComplete, CheckForCursedSet);
        case Bmovie: return onIf(battle->OnWaveComplete, CheckForBmovie);
        case InsectWithStyle: return onIf(battle->OnWaveComplete, CheckFor6Gloves);
        case CounterAttack: return onIf(battle->OnWaveComplete, CheckForDodgeKills);
        case Duel: return onIf(battle->OnBossKilled, CheckForTwoFirearms);
        case SacredDuty: return onIf(battle->OnBossKilled, CheckForSlimeShooterBoss);
        case Specialist: return onIf(battle->OnLevelComplete, CheckForSingleDamageItem);
        case BogQueen: return onIf(battle->OnLevelComplete, CheckForSabinaInSwamp);
        case IceQueen: return onIf(battle->OnLevelComplete, CheckForFreyaInWinter);
        case CoolKid: return onIf(battle->OnLevelComplete, CheckForCoolGear);
        case GetLucky: return onIf(battle->OnLevelComplete, CheckForReroll);

        // These count only if the wave is survived.
        case CursedKing:
            // The bag is searched at the moment when the life is reported as 1, so the cursed item
            // has to be there then, not at the end of the wave.
            return onValue(hero->currentLife, [](int life) { return life == 1 && CheckForCursedItem(); }, Once(pend));
        case BudgetSpiderman: return on(battle->OnSpiderHits, pend);
        case PerfectDefense: return on(battle->OnHit30TimeNoDamage, pend);
        case Over9000: return on(battle->On9000Damage, pend);
        case ClimateChange: return on(battle->On3SeagullFrozen, pend);
        case Acrobat: return on(battle->OnDodge3TimeInARow, pend);

        // These have no condition.
        case NinjaMaster:
        // The switch names every type and has no default, so a compiler that warns about unhandled
        // enum values will point out a newly added one.
        case Overreaction:
        case CulinaryDelicacy:
        case CleverCounter:
        case OnePunchMan:
        case RattingOut:
        case Slowmo: return;
    }
}

// Sums the heals since the last wave start and earns once they reach twice the maximum life: with
// 100, heals of 120 and 80 are enough. The total is only reset when the next wave starts, so
// healing between two waves belongs to the earlier one.
void AchievementsManager::WatchHealing(Action earn) {
    const Ref<BattleManager> battle = R::get->game->battleManager;
    battle->OnWaveStart.Add(this, [this] { HPamountHealedThisWave = 0; });
    battle->hero->OnHealAmount.Add(this, [this, hero = battle->hero, earn](int amount) {
        // Nothing counts before the first wave.
        if (!HPamountHealedThisWave) return;
        *HPamountHealedThisWave += amount;
        // Stays true for later heals of the same wave, so the action passed in has to tolerate
        // repeated calls. Watch passes one wrapped in Once.
        if (*HPamountHealedThisWave >= 2 * hero->maxLife) earn();
    });
}

}  // namespace zolvane
