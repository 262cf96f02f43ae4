/*
 * Checks how a stat's bonus is built up and turned into a value, and how heroes, skins, items and
 * loot boxes take part. The fixture starts a run and keeps its StatsSettings and the equipped
 * hero. The tests overwrite fields on these shared objects or in the save, then ask for a bonus, a
 * computed value or an item's rate per second. Where a test calls stats->Init(), the upgrade list
 * and the saved counts are set before it and run upgrades are added after it. The loot box test
 * starts no run and works on GearGlobalSettings.
 */
#include <gmock/gmock.h>

#include "bag/actions/action_dot.h"
#include "bag/actions/support_actions.h"
#include "bag/combat/item_battle.h"
#include "bag/grid/bag.h"
#include "bag/grid/bag_zone.h"
#include "bag/items/item.h"
#include "bag/shop/upgrades_manager.h"
#include "battle/fighters/hero.h"
#include "battle/run/game_manager.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_assets.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/items_settings.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/localization.h"
#include "foundation/stats/bag_settings.h"
#include "foundation/stats/character_data.h"
#include "foundation/stats/gear_global_settings.h"
#include "foundation/stats/loot_probability_provider.h"
#include "foundation/stats/stats_settings.h"
#include "support/error_log.h"
#include "support/game_fixture.h"
#include "support/stage.h"

namespace zolvane {
namespace {

using testing::AllOf, testing::ElementsAre, testing::Not, testing::Pair, testing::UnorderedElementsAre;

using enum StatType;

class Stats : public GameTest {
protected:
    // GoogleTest builds a new fixture for each test, so no test inherits the run of another.
    // StartRun comes first because the two reads below take their objects from R::get.
    Stats() {
        StartRun();
        stats = R::get->stats;
        hero = R::get->GS->GetEquippedHero();
    }

    /// An item in play, which is not in the bag.
    static Ref<Item> MakeItem(std::string_view id) {
        // Cloned, so that Init works on a copy under the scene root and not on the item that
        // GetItemByBaseItemID hands out.
        const Ref<Item> item = Clone(GameAssets::Items()->GetItemByBaseItemID(id), Scenes::Root());
        item->Init(R::get->game->battleManager->hero, false);
        return item;
    }
    // Returned by reference: a push_back here puts an item in the bag without finding it a place
    // on the grid.
    static std::vector<Ref<Item>>& BagItems() { return R::get->game->bagZone->bag->currentItems; }

    Shared<StatsSettings> stats;
    Shared<CharacterData> hero;
};

TEST_F(Stats, EachKindOfStatAppliesItsBonusItsOwnWay) {
    struct Case {
        StatType type;
        float bonus, cap, base, expected;
    };
    // For Damage the bonus is a percentage, and a cap of 0 means no cap. A cap of 300 limits both
    // the percentage and the result: 10 becomes 10 * (1 + 3) = 40, while 150 would become 600 and
    // stops at 300. Dodge takes the bonus itself and ignores the base. AtkSpeed and LessCursed
    // lower the base: the first stops at 0.4, where a full 95% would leave 0.1, the second at 0
    // and not below. SlotDropChance adds its 20 as 0.2.
    const Case cases[] = {
        {Damage, 50, 0, 10, 15},
        {Damage, 400, 300, 150, 300},
        {Damage, 400, 300, 10, 40},
        {Dodge, 12, 0, 99, 12},
        {AtkSpeed, 95, 0, 2, 0.4f},
        {LessCursed, 120, 0, 5, 0},
        {SlotDropChance, 20, 0, 0.1f, 0.3f},
    };
    for (const Case& test : cases) {
        stats->GetStat(test.type)->startingValue = test.bonus;
        stats->GetStat(test.type)->capValue = test.cap;
        EXPECT_FLOAT_EQ(stats->GetComputedFloat(test.type, true, {}, test.base), test.expected) << EnumName(test.type);
    }
    EXPECT_EQ(stats->GetStatBonus(Empty), 0);
}

TEST_F(Stats, EverySourceAddsToThePlayersBonus) {
    // One digit for each source.
    *stats->GetStat(Damage) = {.type = Damage,
                               .startingValue = 1,
                               .characterValue = 10,
                               .skillValue = 100,
                               .upgradeValue = 1e3f,
                               .globalValue = 1e4f};
    stats->characterTreePerkStatBonus = 100000;
    hero->GetCurrentSkin()->skinBonus = {Damage, 1e6f};
    hero->stat1 = Damage;
    hero->globalUpgradeTypes = {Damage};
    // With three skills owned, the first three entries count: Damage, Luck, Damage. That is two
    // Damage skills, so the skill digit becomes 2.
    stats->SetUpgrades({Damage, Luck, Damage, Damage});
    SaveManager::get->SetTotalSkillsCount(3);
    SaveManager::get->SetCharacterLevel(hero->ID, 5);
    stats->Init();
    R::get->game->upgradesManager->AddUpgrade("Damage");

    // From the left: skin 1, tree perk 3 at hero level 5, global 1, run upgrade 1, skills 2,
    // character 1, starting value 1. The sum is small enough for a float to hold exactly, so
    // EXPECT_EQ will do.
    EXPECT_EQ(stats->GetStatBonus(Damage), 1311211);
    // The third argument leaves out the run upgrade, which is the digit for 1000.
    EXPECT_EQ(stats->GetStatBonus(Damage, true, true), 1310211);
    // With false as the second argument, the starting value and the run upgrade are what remains.
    EXPECT_EQ(stats->GetStatBonus(Damage, false), 1001);
}

TEST_F(Stats, ExtendableBagsReplaceTwoStatsOfTheWheel) {
    RemoteConfigsLoader::BagExtensionConfig.usesExtendableBags = true;
    stats->SetUpgrades({Damage, Slowness, FreezeEliteBoss});
    // More skills than the list has entries, so all three upgrades count as owned.
    SaveManager::get->SetTotalSkillsCount(99);
    stats->Init();

    EXPECT_EQ(stats->GetSkillLevel(Slowness), 0);
    EXPECT_EQ(stats->GetSkillLevel(SlotDropChance), 1);
    EXPECT_EQ(stats->GetStatBonus(FreezeEliteBoss), stats->GetStat(SlownessAndFreeze)->skillValue);
    EXPECT_THAT(stats->GetStatsOfTierForWheel(StatTier::Rare),
                AllOf(testing::Contains(SlownessAndFreeze), Not(testing::Contains(Slowness))));
    // The list is used up by now, and the next upgrade must still be a valid stat.
    EXPECT_EQ(stats->GetStat(stats->GetNextUpgrade())->tier, StatTier::Common);
}

TEST_F(Stats, TheWheelHasPricesAndLocks) {
    EXPECT_EQ(stats->GetSkillPrice(0), 30);
    EXPECT_EQ(stats->GetSkillPrice(1), 40);
    stats->SetUpgrades({Luck, Damage, Dodge, Damage});
    EXPECT_EQ(stats->CalculateMinimumLevelFor(Damage, 1), 2);
    // The list holds two Damage entries, at places 2 and 4. Asking for a third gives 4, the end of
    // the list.
    EXPECT_EQ(stats->CalculateMinimumLevelFor(Damage, 3), 4);

    stats->upgradeLocks = {{10, 5}, {25, 12}};
    // The level reached counts from zero: the lock of level 5 still holds at 3 and is open at 4.
    // Past the last lock the limit is the length of the upgrade list, here 4, and -1 says that no
    // further level opens more.
    for (const auto& [reached, allowed, next] : {std::array{3, 10, 5}, {4, 25, 12}, {11, 4, -1}}) {
        R::get->maxLevelGlobal = reached;
        int level = 0;
        EXPECT_EQ(stats->GetCurrentMaxUpgrade(level), allowed);
        EXPECT_EQ(level, next);
    }
}

TEST_F(Stats, HeroLevelsGivePerksSkinsAndUpgradesForEveryHero) {
    const Shared<CharacterData> other = R::get->GS->GetCharacterData("Chara2");
    hero->globalUpgradeTypes = {Dodge};
    other->globalUpgradeTypes = {Dodge, CritRate, Luck};
    SaveManager::get->SetCharacterLevel(other->ID, 16);
    // An ID in the save that matches no hero must be passed over and not break the count.
    SaveManager::get->UnlockCharacter("HeroOfALaterVersion");
    // The other hero has level 16 but is still locked, so its upgrades are missing from the map.
    EXPECT_THAT(CharacterData::GetGlobalUpgradeLevels(), ElementsAre(Pair(Dodge, 0)));

    other->Unlock();
    other->LevelUp();
    EXPECT_THAT(CharacterData::GetGlobalUpgradeLevels(),
                UnorderedElementsAre(Pair(Dodge, 1), Pair(CritRate, 1), Pair(Luck, 1)));
    EXPECT_EQ(stats->GetGlobalSkillLevel(CritRate), 1);
    // Three upgrades have been given by level 17, so the one at level 20 is the fourth and starts
    // the list of three again.
    EXPECT_EQ(other->GetGlobalUpgradeAtLevel(20), Dodge);
    // The 17 levels are shared out in turn between two stats, 9 to one and 8 to the other.
    EXPECT_EQ(other->GetPerksCountForStat(Damage), 9);
    EXPECT_EQ(other->GetPerksCountForStat(MaxHealth), 8);

    const auto skins = other->GetAllSkins();
    EXPECT_TRUE(skins.at(1)->IsUnlocked());
    EXPECT_FALSE(skins.at(2)->IsUnlocked());
    EXPECT_TRUE(other->NeedsNotificationForSkins());
    other->MarkSkinAsSeenAfterUnlock(skins.at(1)->ID);
    EXPECT_FALSE(other->NeedsNotificationForSkins());
    // A skin can be unlocked directly, even while the one before it is still locked.
    skins.at(3)->Unlock();
    skins.at(3)->Equip();
    EXPECT_TRUE(skins.at(3)->IsUnlocked());
    EXPECT_EQ(other->GetCurrentSkin(), skins.at(3));

    EXPECT_EQ(other->MaxLevelWithCurrentAscension(), 10);
    for (int ascension = 0; ascension < 4; ++ascension) other->Ascend();
    EXPECT_EQ(other->MaxLevelWithCurrentAscension(), std::numeric_limits<int>::max());
}

TEST_F(Stats, SkinsGiveTheirBonuses) {
    const Ref<Item> buckler = GameAssets::Items()->GetItemByBaseItemID("buckler");
    // A reference into the item that the skin finds through parentItemID, so writing to it changes
    // what the bonus is computed from.
    int& amount = buckler->object->Get<ActionShield>()->ActionData()->shieldAmount;
    ItemSkinData skin;
    skin.parentItemID = "buckler";
    // 5% of 8 is 0.4 and still gives 1, while 25% of 10 is 2.5 and gives 2.
    for (const auto& [percent, of, bonus] : {std::array{5, 8, 1}, {25, 10, 2}}) {
        skin.mainStatBonusPercent = static_cast<float>(percent);
        amount = of;
        EXPECT_EQ(skin.GetMainStatFlatBonus(), bonus);
    }
    EXPECT_EQ(buckler->fallbackBaseSkin->GetMainStatFlatBonus(), 0);
    skin.bonusType = ItemSkinBonusType::Cooldown;
    skin.cooldownReductionPercent = 10;
    buckler->maxCooldown = 3;
    EXPECT_FLOAT_EQ(skin.GetCooldownFlatBonus(), 0.3f);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((SkinBonus{Damage, 3}.GetStatBonusText()), "Damage+3%");

    const Shared<BagSettings> bags = R::get->GS->bagsSettings;
    // Until a special bag skin is equipped, the hero's own base skin is used.
    EXPECT_EQ(bags->GetEquippedBagSkin(), hero->baseBagSkin);
    bags->specialSkins.at(1)->Equip();
    EXPECT_EQ(bags->GetEquippedBagSkin(), bags->specialSkins.at(1));
}

TEST_F(Stats, ABagSkinThatUnlocksAnotherWaySaysWhatIsNotAvailable) {
    BagSkinData skin;
    skin.unlockMethod = SkinUnlockMethod::Other;
    EXPECT_EQ(skin.GetNotUnlockableMessage(), "Skin not available yet");
}

TEST_F(Stats, DamagePerSecondCountsTicksAndCompoundsFoods) {
    const Ref<Item> dart = MakeItem("dart");
    const Ref<ActionDOT> poison = dart->object->Get<ActionDOT>();
    // Removes the skin's share, so that the 60 set below is the whole effect.
    poison->mainStatSkinFlatBonus = 0;
    poison->ActionData()->effects = {{DOTType::Poison, 60}};
    // A reference to the shared table: each new value below is seen by the next GetItemDPS with no
    // other call.
    std::vector<DOTInfos>& timing = GameAssets::Items()->dotInfos;
    timing = {};
    const float withoutPoison = stats->GetItemDPS(dart);
    timing = {{DOTType::Poison, 2, 6}};
    EXPECT_EQ(stats->GetItemDPS(dart), withoutPoison);
    timing = {{DOTType::Poison, 0.3f, 6}};
    const float plain = stats->GetItemDPS(dart);
    EXPECT_FLOAT_EQ(plain, withoutPoison + 30);

    float factor = 1;
    for (int count = 0; count < 2; ++count) {
        BagItems().push_back(MakeItem("pepper"));
        // Each pepper multiplies what the one before it gave. Two buffs of 0.1 would make 1.21 and
        // not 1.2.
        factor *= 1 + BagItems().back()->itemBattle->GetItemBuffMultiplierDPS();
    }
    // Without this, peppers with no buff would let the last check pass while proving nothing.
    EXPECT_GT(factor, 1);
    EXPECT_FLOAT_EQ(stats->GetItemDPS(dart), plain * factor);
}

TEST_F(Stats, AShieldPerSecondIsWhatTheHeroGetsFromItWithItsShieldPower) {
    const Ref<Item> shield = MakeItem("shield");
    const Ref<Hero> fighter = R::get->game->battleManager->hero;
    // Taken before Defense is changed. Multiplying the rate per second by it gives back the shield
    // of one use.
    const float cooldown = stats->GetComputedFloat(AtkSpeed, true, shield, shield->GetMaxCooldown());
    const int amount = shield->object->Get<ActionShield>()->GetShieldAmount();
    stats->GetStat(Defense)->upgradeValue = 25;
    stats->GetStat(Defense)->capValue = 0;
    for (int bought = 0; bought < 3; ++bought) {
        SCOPED_TRACE(bought);
        constexpr int kUses = 4;
        // Clears the shield of the round before, so that perUse averages these four uses alone.
        fighter->ResetShield();
        for (int use = 0; use < kUses; ++use) fighter->Shield(amount, shield);
        const float perUse = static_cast<float>(fighter->currentShield.Value()) / kUses;
        EXPECT_NEAR(stats->GetItemDefPS(shield) * cooldown, perUse, 0.5f);
        // Comes after the check, so the rounds measure zero, one and two upgrades.
        R::get->game->upgradesManager->AddUpgrade("Defense");
    }
}

using Lootbox = Stage;

TEST_F(Lootbox, RollsFollowTheWeightsAndTheOddsSaySo) {
    using enum GearRarity;
    const auto gear = LoadData<Shared<GearGlobalSettings>>("data/gear");
    gear->allGearData.resize(20);
    gear->lootboxTypeSettings = {{LootboxType::Silver, {{Common, 12}, {Uncommon, 0}, {Rare, 7}, {Legendary, 1}}}};
    // The weights add up to 20, so Common covers 0 to 60, Rare 60 to 95 and Legendary the rest. A
    // roll on a border belongs to the next rarity, a weight of 0 is passed over, and 100 still
    // finds the last one.
    const std::pair<float, GearRarity> rolls[] = {
        {0, Common}, {59.99f, Common}, {60, Rare}, {95, Legendary}, {100, Legendary}};
    for (const auto& [roll, rarity] : rolls)
        EXPECT_EQ(gear->GetLootboxRarity(LootboxType::Silver, roll), rarity) << roll;

    // Legendary has 1 of 20, or 5%, shared among the 20 pieces of gear: 0.25% for one piece. The
    // rarest entry stands last in the table.
    const double rarest = LootProbabilityProvider::Build(gear, LootboxType::Silver).back().probability;
    EXPECT_EQ(LootProbabilityProvider::FormatPercentCompact(rarest, 2), "0.25%");
    EXPECT_EQ(LootProbabilityProvider::FormatPercentCompact(1.0 / 3, 4), "33.3333%");

    std::string error;
    // Gold has no weights in the settings above, so its table comes out empty.
    EXPECT_FALSE(LootProbabilityProvider::Validate(gear, LootboxType::Gold, "EN", error));
    EXPECT_EQ(error, "Gold : empty probability table");
    EXPECT_FALSE(LootProbabilityProvider::Validate(gear, LootboxType::Silver, "XX", error));
    EXPECT_EQ(error, "missing XX translation for key Store.ChestOdds");
}

}  // namespace
}  // namespace zolvane
