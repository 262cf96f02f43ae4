/*
 * Checks that achievements are earned by the right deed, at the right moment, and that the game's
 * content lets a player earn them. The fixture's helpers drive the battle directly: they fill the
 * bag, wear gear, hit, freeze or kill dummies and end waves, and Has then reads the result from
 * the save. Some achievements are granted at once, others wait until a wave is survived or a level
 * is complete, so the order of these calls matters. The last tests look at item locks, upgrades,
 * level enemies and late game numbers instead of staged deeds.
 */
#include "bag/actions/actions.h"
#include "bag/grid/bag.h"
#include "bag/grid/bag_zone.h"
#include "bag/items/item.h"
#include "bag/items/items_manager.h"
#include "bag/shop/upgrades_manager.h"
#include "battle/fighters/kinds/enemy_boss.h"
#include "battle/fighters/kinds/enemy_skeleton.h"
#include "foundation/services/localization.h"
#include "foundation/stats/stats_settings.h"
#include "meta/achievements/achievements_manager.h"
#include "meta/gear/gear_manager.h"
#include "meta/meta_fixture.h"
#include "meta/progress_track/progress_track_manager.h"
#include "playtest/player.h"

namespace zolvane {
namespace {

using enum AchievementType;

class Achievements : public MetaTest {
protected:
    // The save files completion under the enumerator's name, so renaming an AchievementType
    // changes the key that is looked up.
    static bool Has(AchievementType type) { return Save()->GetAchievementCompletionStatus(EnumName(type)); }
    /// What the watchers see in the bag; each id is followed by its level, from the second on.
    static void Hold(const std::vector<std::string>& ids) {
        auto& items = Game()->bagZone->bag->currentItems;
        // The new list replaces the old one: a case holds exactly the ids it names.
        items.clear();
        for (const std::string& id : ids) {
            items.push_back(Clone(R::get->GS->FindItem(id, ""), Scenes::Root()));
            items.back()->Init(Player(), false);
        }
    }
    static void Wear(const std::string& id) {
        const Ref<GearManager> gear = R::get->gearManager;
        // LootGear makes an owned piece from the gear's data first, and Equip then wears that
        // piece.
        gear->Equip(gear->LootGear(gear->settings->GetGearData(id), GearRarity::Common));
    }
    // Reports the end of a wave straight to the battle, whatever enemies are left.
    static void EndWave(bool survived = true) { Battle()->OnWaveComplete(survived); }
    static void Hit(int damage) { Battle()->HitEnemy(Dummy(0), damage, FloatingTextType::Normal, false, false, false); }
    static void Kill(const std::string& boss) { Dummy(0, 1, boss)->AutoKill(); }
    static void Freeze(Ref<Enemy> enemy) {
        // A freeze that is no longer than what is left of the last one is resisted.
        enemy->Freeze(enemy->freezeTimer + 1, {});
        // Ends the freeze at once, so that a second call on the same enemy is a new freeze.
        enemy->UnFreeze();
    }
};

TEST_F(Achievements, AllHaveTheirTextsAndOnlyThoseWithAConditionAreActive) {
    Start();
    const std::set<AchievementType> unwatched{NinjaMaster, Overreaction, CulinaryDelicacy, CleverCounter, OnePunchMan,
                                              RattingOut,  Slowmo};
    std::set<AchievementType> listed;
    for (const Achievement& achievement : GameAssets::Achievements()->achievements) {
        listed.insert(achievement.type);
        EXPECT_TRUE(Localization::KeyExist(achievement.titleKey) && Localization::KeyExist(achievement.descriptionKey));
        // Two booleans that must differ: an achievement is active exactly when it is not in the
        // set above.
        EXPECT_NE(achievement.active, unwatched.contains(achievement.type));
    }
    // A set drops duplicates, so equal sizes mean that no type is missing from the list.
    EXPECT_EQ(listed.size(), EnumValues<AchievementType>().size());
}

TEST_F(Achievements, AGreatHitCountsOnlyIfTheWaveIsSurvived) {
    StartRun();
    Hit(9000);
    // The wave is lost, so the hit of 9000 is forgotten. If it were kept, the next wave, survived
    // with 8999, would wrongly earn the achievement.
    EndWave(false);
    Hit(8999);
    EndWave();
    EXPECT_FALSE(Has(Over9000));
    // Exactly 9000 is enough, though the hit earns nothing until the wave ends.
    Hit(9000);
    EXPECT_FALSE(Has(Over9000));
    EndWave();
    EXPECT_TRUE(Has(Over9000));
}

TEST_F(Achievements, EachIsEarnedByItsDeedAndNotByANearMiss) {
    // The near miss runs first and the deed follows in the same run, so the deed may build on what
    // the near miss left behind.
    struct Case {
        AchievementType type;
        Action nearMiss;
        Action deed;
    };
    const auto poison = [](int count) {
        for (int i = 0; i < count; ++i) Dummy(0)->AddDOTEffect(10, 5, 1, DOTType::Poison);
    };
    const auto endWaveWith = [](std::vector<std::string> ids) -> Action {
        // Takes ids by value, because the action runs long after endWaveWith has returned. The bag
        // is filled before OnWaveStart, so the wave begins with these items.
        return [ids] {
            Hold(ids);
            Battle()->OnWaveStart();
            EndWave();
        };
    };
    const auto heal = [](int times) {
        // Starts a new wave on every call: heal(1) twice is one heal in each of two waves, heal(2)
        // is two heals in one.
        Battle()->OnWaveStart();
        for (int i = 0; i < times; ++i) Player()->OnHealAmount(Player()->maxLife);
    };
    const auto endLevel = [] { Battle()->OnLevelComplete(); };
    const auto fallToOneLife = [] {
        // The near miss has already brought life down to 1. Going by way of 2 makes the deed a
        // fall to 1 as well.
        Player()->currentLife.Set(2);
        Player()->currentLife.Set(1);
        EndWave();
    };
    const std::vector<std::string> gloves(6, "glove");

    // A night level, for the sake of one of them.
    StartRun(20);
    // Kept in a variable because IceStatue needs the same enemy frozen three times, twice in the
    // near miss and once in the deed.
    const Ref<Enemy> statue = Dummy(0);
    // Several rows count across both steps: seven poisons and one make eight, and two seagulls and
    // one make three, even with a wave's end between them. Others need an exact state: a shield of
    // 69, no reroll, or lightsabers of three different levels. All rows share one run, its bag and
    // its worn gear, so moving a row can change what its near miss starts from.
    const Case cases[] = {
        {Pandemic, [&] { poison(7); }, [&] { poison(1); }},
        {Investor, [] { Battle()->goldGainedFromItems.Set(499); }, [] { Battle()->goldGainedFromItems.Set(500); }},
        {Nice, [] { Player()->currentShield.Set(70); }, [] { Player()->currentShield.Set(69); }},
        {Doctor, [&] { heal(1), heal(1); }, [&] { heal(2); }},
        {CursedKing, fallToOneLife, [&] { Hold({"cursedpad"}), fallToOneLife(); }},
        {CursedKnight, endWaveWith({"cursedpad", "cursedsword"}),
         endWaveWith({"cursedpad", "cursedsword2", "cursedscythe"})},
        {Jedi, endWaveWith({"lightsaber", "lightsaber2", "lightsaber2"}),
         endWaveWith({"lightsaber", "lightsaber2", "lightsaber3"})},
        {Bmovie, endWaveWith({"shotgun", "pistol"}), endWaveWith({"shotgun", "shotgun2"})},
        {InsectWithStyle, endWaveWith({gloves.begin() + 1, gloves.end()}), endWaveWith(gloves)},
        {Duel, [] { Hold({"pistol", "sword"}), Kill("BossToad"); },
         [] { Hold({"pistol", "rifle"}), Kill("BossToad"); }},
        {SacredDuty, [] { Kill("MiniBossSlimeShooter"); }, [] { Wear("HeadAngel"), Kill("MiniBossSlimeShooter"); }},
        {GetLucky, [&] { Game()->rerollCount = 1, endLevel(); }, [&] { Game()->rerollCount = 0, endLevel(); }},
        {Specialist, endLevel, [&] { Hold({"sword", "potion"}), endLevel(); }},
        {CoolKid, [&] { Wear("HeadRainbow"), endLevel(); }, [&] { Wear("BodyRainbow"), endLevel(); }},
        {CounterAttack, [] { Battle()->dodgeKills = 4, EndWave(); }, [] { Battle()->dodgeKills = 5, EndWave(); }},
        {IceStatue, [&] { Freeze(statue), Freeze(statue); }, [&] { Freeze(statue); }},
        {SolidSnake, [] { Freeze(Dummy(0)); }, [] { Freeze(Dummy(0, 100, "SandSnake")); }},
        {ClimateChange, [] { Freeze(Dummy(0, 100, "Seagull")), Freeze(Dummy(0, 100, "Seagull")), EndWave(); },
         [] { Freeze(Dummy(0, 100, "Seagull")), EndWave(); }},
        {VampireLord, [] { Player()->StealLife(1, Dummy(0)); }, [] { Player()->StealLife(1, Dummy(0, 100, "Bat")); }},
    };
    for (const auto& [type, nearMiss, deed] : cases) {
        nearMiss();
        // Gives the game time to notice. The wait is as long as the one after the deed, so a
        // failed near miss is not just a check made too early.
        game->Wait(0.6f);
        EXPECT_FALSE(Has(type)) << EnumName(type);
        deed();
        game->Wait(0.6f);
        EXPECT_TRUE(Has(type)) << EnumName(type);
    }
    Game()->bagZone->bag->currentItems.clear();
}

TEST_F(Achievements, TheTwoQueensEachNeedTheirOwnWorld) {
    // The hero is selected before StartRun, so that the run is played with that hero.
    const auto finish = [&](const std::string& hero, int level) {
        Save()->UnlockCharacter(hero);
        Save()->SelectCharacter(hero);
        StartRun(level);
        Battle()->OnLevelComplete();
    };
    constexpr int kSwamp = 2;
    constexpr int kIceLake = 3;
    Start();
    // Both heroes finish a level first, each in the other's world, which must earn neither title.
    finish("Chara6", kIceLake);
    finish("Chara7", kSwamp);
    EXPECT_FALSE(Has(BogQueen) || Has(IceQueen));
    finish("Chara6", kSwamp);
    finish("Chara7", kIceLake);
    EXPECT_TRUE(Has(BogQueen) && Has(IceQueen));
}

TEST_F(Achievements, BlowsTakenCountOnceTheWaveIsSurvived) {
    StartRun();
    // No wave is started here, so the battle is switched on by hand.
    Battle()->isOn = true;
    const Ref<Enemy> spider = Dummy(0, 100, "Spider");
    // More than the 40 blows of 1 can use up, so the shield takes them all.
    Player()->currentShield.Set(1000);
    for (int blow = 0; blow < 40; ++blow) Player()->Hit(1, spider);
    Battle()->OnDodge3TimeInARow();
    Battle()->OnSkeleRevivedTwice();
    // Granted at once, unlike the other three, which wait for the wave to be survived.
    EXPECT_TRUE(Has(Resurrection));
    EXPECT_FALSE(Has(BudgetSpiderman) || Has(PerfectDefense) || Has(Acrobat));
    EndWave();
    EXPECT_TRUE(Has(BudgetSpiderman) && Has(PerfectDefense) && Has(Acrobat));
}

TEST_F(Achievements, WhatTheyAskForCanBeMetInTheGame) {
    Start();
    const int trackLevels = R::get->progressTrackManager->levelMaximum();
    // Puts the progress track at its last level before the run starts, so an item still locked
    // below could not be unlocked by the track.
    Save()->SaveProgressTrackData(trackLevels, 0, 0, 0, trackLevels);
    StartRun();
    // Ids that the deeds above rely on. One that stayed locked would put its achievement out of a
    // player's reach.
    for (const char* id : {"cursedpad", "cursedsword", "cursedscythe", "lightsaber", "shotgun", "glove", "pistol",
                           "snowball", "dart", "fangs", "shield", "potion"}) {
        EXPECT_FALSE(R::get->itemsManager->IsItemLocked(id)) << id;
    }
    EXPECT_TRUE(Game()->upgradesManager->dicoUpgrades.contains("DodgeKill"));

    std::vector<Ref<Enemy>> met;
    // Gathers the enemies of all levels, so it is enough that an enemy appears in one of them.
    for (const auto& level : R::get->GS->levels) Append(met, level->GetEnemiesInLevel());
    for (const char* id : {"Bat", "Seagull", "SandSnake", "Spider", "MiniBossSlimeShooter"}) {
        EXPECT_TRUE(Any(met, [&](const Ref<Enemy>& enemy) { return enemy->typeID == id; })) << id;
    }
    EXPECT_TRUE(Any(met, [](const Ref<Enemy>& enemy) {
        // Earning Resurrection takes a skeleton that can come back at least twice.
        return enemy.As<EnemySkeleton>() && enemy.As<EnemySkeleton>()->maxRevive >= 2;
    }));
}

TEST_F(Achievements, TheGreatHitIsWithinReachOfALateGamePlayer) {
    Start();
    Save()->SetTotalSkillsCount(R::get->stats->GetMaxUpgradesAmount());
    const Shared<GearGlobalSettings> gear = GameAssets::Gear();
    for (const GearSlot slot : EnumValues<GearSlot>()) {
        // The slot's level goes up to the Epic maximum before the piece is looted and worn.
        Save()->SetGearSlotLevel(slot, gear->GetRaritySettings(GearRarity::Epic).levelMax);
        const auto piece = FindFirst(gear->allGearData, [slot](const auto& data) { return data->slot == slot; });
        R::get->gearManager->Equip(R::get->gearManager->LootGear(piece, GearRarity::Epic));
    }
    Save()->SetCharacterLevel(Save()->GetCurrentCharID(), 40);
    StartRun(20);
    // Set after StartRun, because these levels belong to the run and not to the save.
    Game()->upgradesManager->dicoUpgradesLevel["Damage"] = 5;
    Game()->upgradesManager->dicoUpgradesLevel["CritDmg"] = 3;

    const auto base =
        static_cast<float>(R::get->GS->FindItem("rifle", "3")->object->Get<ActionDamage>()->ActionData()->damage);
    // The rifle's damage goes through Damage first, and that result through CritDmg, as a critical
    // hit would. The product has to reach the 9000 that Over9000 asks for.
    const float hit = Player()->GetComputedFloat(StatType::Damage, {}, base);
    EXPECT_GE(Player()->GetComputedFloat(StatType::CritDmg, {}, hit), 9000);
}

TEST_F(Achievements, ABagOfPouchesMakesAnInvestorWithinAChapter) {
    Start();
    Save()->SetTotalSkillsCount(R::get->stats->GetMaxUpgradesAmount());
    StartRun(4);
    const Ref<Bag> bag = Game()->bagZone->bag;
    // Four cells that form a two by two block, one for each pouch.
    for (const Vec2& cell : {Vec2(3, 1), Vec2(3, 2), Vec2(4, 1), Vec2(4, 2)}) {
        const Ref<Item> pouch = Clone(R::get->GS->FindItem("pouch", "3"), bag->itemsCont);
        // The pouch is a child of itemsCont while the cell is counted in slotsCont, so the
        // position goes through world space.
        pouch->object->SetPosition(bag->slotsCont->ToWorld(Vec3(cell, 0)));
        pouch->currentZone = ItemZoneType::Bag;
        pouch->Init(Player(), false);
        pouch->InitStartingItem(true);
    }
    // Play also stops at the menu, so a run that ends too early fails the check below instead of
    // going on. R::get is tested before it is used, as it can be null on the way.
    playtest::PlayUntil(*game, [] { return Has(Investor) || (R::get && R::get->mode == Mode::Menu); });
    EXPECT_TRUE(Has(Investor));
}

}  // namespace
}  // namespace zolvane
