/*
 * Checks what owning, upgrading, fusing and wearing gear does to the player's bonuses, and that it
 * lasts. Levels belong to a slot in the save and pieces take theirs from it, while GearManager
 * adds up the bonuses of what is worn. Several tests call Restart, so that the checks after it see
 * what was saved and not what was left in memory.
 */
#include "battle/specials/special_attack_data.h"
#include "battle/specials/special_attacks_manager.h"
#include "foundation/stats/stats_settings.h"
#include "meta/gear/gear_manager.h"
#include "meta/meta_fixture.h"

namespace zolvane {
namespace {

using enum GearRarity;

class Gear : public MetaTest {
protected:
    void SetUp() override { StartInMenu(); }
    // Asks R::get on each call, so that a test gets the current manager after a Restart too.
    static Ref<GearManager> Manager() { return R::get->gearManager; }
    static Shared<GearInstance> Loot(const std::string& id, GearRarity rarity) {
        return Manager()->LootGear(Manager()->settings->GetGearData(id), rarity);
    }
};

TEST_F(Gear, AnUpgradeLiftsTheWholeSlotCountsAtOnceAndIsSaved) {
    Save()->SetGearSlotLevel(GearSlot::Head, 3);
    const auto worn = Loot("HeadCap", Common);
    const auto spare = Loot("HeadKnight", Rare);
    const auto body = Loot("BodyTunic", Common);
    Manager()->Equip(worn);
    const float before = Manager()->GetBonus(StatType::MaxHealth);

    // The upgraded piece is not the worn one. Both are for the head, so the worn cap goes from 3
    // to 4 with it, while the body piece stays at 1.
    Manager()->UpgradeGear(spare);
    // The step is that of the worn piece, which is Common, and not that of the Rare one that was
    // upgraded.
    const float after = before + Manager()->settings->GetRaritySettings(Common).healthStepBonus;
    EXPECT_EQ(worn->level, 4);
    EXPECT_EQ(body->level, 1);
    EXPECT_FLOAT_EQ(Manager()->GetBonus(StatType::MaxHealth), after);

    Restart();
    EXPECT_FLOAT_EQ(Manager()->GetBonus(StatType::MaxHealth), after);
    EXPECT_EQ(Manager()->allOwnedGear.at(0)->ID, spare->ID) << "the rarest comes first";
    EXPECT_EQ(Manager()->allOwnedGear.at(0)->level, 4);
}

TEST_F(Gear, ARarityCapsThePiecesLevelButNotTheSlots) {
    const int cap = Manager()->settings->GetRaritySettings(Common).levelMax;
    Save()->SetGearSlotLevel(GearSlot::Head, cap + 2);
    const auto common = Loot("HeadCap", Common);
    // The slot goes from cap + 2 to cap + 3 through the Legendary piece, while the Common one
    // stays at its own limit.
    Manager()->UpgradeGear(Loot("HeadCap", Legendary));
    EXPECT_EQ(common->level, cap);
    EXPECT_FALSE(common->CanBeUpgraded());
    EXPECT_EQ(Save()->GetGearSlotLevel(GearSlot::Head), cap + 3);
}

TEST_F(Gear, FusingWearsTheResultOnlyIfAnInputWasWorn) {
    // Loots new pieces on each call, since fusing uses up its inputs.
    const auto three = [] { return std::vector{Loot("BookHex", Rare), Loot("BookHex", Rare), Loot("BookHex", Rare)}; };
    EXPECT_FALSE(Manager()->Fuse(three())->IsEquipped());

    const auto inputs = three();
    // One worn input of three is enough, and it need not be the first.
    Manager()->Equip(inputs.at(1));
    const auto result = Manager()->Fuse(inputs);
    Restart();
    // Six pieces went in and the two results are left, also after loading the save.
    EXPECT_EQ(Count(Manager()->allOwnedGear), 2);
    EXPECT_TRUE(result->IsEquipped());
    EXPECT_EQ(Manager()->GetCurrentGearRarity(GearSlot::Book), Epic);
}

TEST_F(Gear, ASpecialAttacksLevelIsTheNumberOfUnlockedBoostsThatNameIt) {
    for (const GearRarity rarity : {Common, Uncommon, Legendary}) {
        const auto book = Loot("BookHex", rarity);
        Manager()->Equip(book);
        // Counts boosts that are special and open at this rarity or a lower one. The test reads
        // this from the book's data, so new boosts need no change here.
        const int named = CountIf(book->data->statBoosts,
                                  [&](const auto& boost) { return boost.isSpecial && boost.rarityUnlock <= rarity; });
        // With no open boost the attack may be missing from the map, which counts as 0.
        EXPECT_EQ(Manager()->GetSpecialAttacks().value_or(Manager()->GetSpecialEffectDataFromID("Hex"), 0), named);
    }
    Manager()->Unequip(GearSlot::Book);
    EXPECT_TRUE(Manager()->GetSpecialAttacks().empty());
    EXPECT_EQ(Manager()->GetBonus(StatType::Damage), 0);
}

TEST_F(Gear, IDsGoOnWhenTheUsualOnesAreAllTaken) {
    const Shared<GearData> cap = Manager()->settings->GetGearData("HeadCap");
    // Written straight to the save, so that the ids 0 to 9999 are all in use.
    for (int id = 0; id < 10000; ++id) Save()->SaveNewGearInstance(MakeShared<GearInstance>(1, Common, cap, id));
    EXPECT_EQ(Manager()->GetNewID(), 10000);
}

TEST_F(Gear, WhatIsWornFightsInTheNextRun) {
    const auto helm = Loot("HeadCap", Common);
    const auto book = Loot("BookHex", Rare);
    // The main bonus is a percentage: 10 would turn a base life of 100 into 110.
    const float extraLife = helm->GetMainBonus() / 100;
    Manager()->Equip(helm);
    Manager()->Equip(book);
    Restart();
    Script("dismiss\ntap Play");
    // An assertion that ends the test, because Player() and Battle() below need a running game.
    ASSERT_TRUE(game->WaitFor([] { return R::get && R::get->mode == Mode::Game; }));
    game->Wait(1);

    EXPECT_EQ(Player()->maxLife, RoundToInt(static_cast<float>(Player()->data->baseMaxLife) * (1 + extraLife)));
    EXPECT_EQ(Count(Battle()->specialAttacksManager->specialAttacksList), 1);
}

}  // namespace
}  // namespace zolvane
