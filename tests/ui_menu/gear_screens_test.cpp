/*
 * Plays through the gear screens by taps: wearing, upgrading and fusing pieces and reading their
 * popup. Tests put loot and currency straight into the game, then call OpenGear, which reloads the
 * menu so that the new pieces are on show. Where the result has to last, the game is restarted
 * before the checks, so they read what was saved and not what was in memory.
 */
#include "foundation/stats/stats_settings.h"
#include "meta/gear/gear_manager.h"
#include "support/menu_fixture.h"
#include "ui_menu/gear/gear_fusion_screen.h"
#include "ui_menu/gear/gear_info_popup.h"
#include "ui_menu/gear/main_menu_gear.h"

namespace zolvane {
namespace {

using enum CurrencyType;

class GearScreens : public MenuFixture {
protected:
    void SetUp() override { OpenMenu(12); }
    void OpenGear() {
        ReloadMenu();
        playtest::DismissPopups(*game);
        Script("tap TabGear\nwait 1");
    }
    static Ref<GearManager> Manager() { return R::get->gearManager; }
    // Adds a piece to the player's gear without wearing it. Tests that need it worn tap Equip or
    // call the manager.
    static Shared<GearInstance> Loot(const std::string& id, GearRarity rarity) {
        return Manager()->LootGear(Manager()->settings->GetGearData(id), rarity);
    }
};

TEST_F(GearScreens, APieceIsWornAndUpgradedFromItsPopup) {
    Loot("HeadCap", GearRarity::Common);
    game->SetCurrency(Soft, 150);
    game->SetCurrency(HeadBlueprint, 3);
    OpenGear();
    // Once worn, the piece is reached through its slot, hence the tap on Head before the upgrade.
    // That costs 100 coins and 2 blueprints, leaving 50 and 1.
    Script("tap HeadCap\nwait 1\ntap Equip\nwait 1\ntap Head\nwait 1\ntap Upgrade\nwait 1");

    Restart();
    EXPECT_EQ(Manager()->currentGear[GearSlot::Head]->level, 2);
    EXPECT_EQ(Wallet(Soft), 50);
    EXPECT_EQ(Wallet(HeadBlueprint), 1);
}

TEST_F(GearScreens, ADearerUpgradeLiftsEveryPieceOfTheSlot) {
    // The level belongs to the slot and not to a piece. One payment of 120 coins and 6 blueprints
    // therefore takes both head pieces from 3 to 4, though neither is worn.
    SaveManager::get->SetGearSlotLevel(GearSlot::Head, 3);
    Loot("HeadCap", GearRarity::Common);
    Loot("HeadKnight", GearRarity::Rare);
    game->SetCurrency(Soft, 120);
    game->SetCurrency(HeadBlueprint, 6);
    OpenGear();
    Script("tap HeadCap\nwait 1\ntap Upgrade\nwait 1");
    EXPECT_EQ(Wallet(Soft), 0);
    EXPECT_EQ(Wallet(HeadBlueprint), 0);
    for (const auto& piece : Manager()->allOwnedGear) EXPECT_EQ(piece->level, 4);
}

TEST_F(GearScreens, APieceAtItsCapSaysSoInItsPopup) {
    // Puts the slot at the highest level that a common piece allows, so the popup has no further
    // level to offer.
    SaveManager::get->SetGearSlotLevel(GearSlot::Head,
                                       Manager()->settings->GetRaritySettings(GearRarity::Common).levelMax);
    Loot("HeadCap", GearRarity::Common);
    OpenGear();
    Script("tap HeadCap\nwait 1");
    EXPECT_EQ(Menu()->popupGearInfo->levelText->GetText(), "MAX");
}

TEST_F(GearScreens, APiecesPopupNamesEachBoostWithItsRaise) {
    Loot("HeadCap", GearRarity::Common);
    OpenGear();
    Script("tap HeadCap\nwait 1");
    std::vector<std::string> rows;
    // The rows are found as siblings of one known row. Inactive ones are left out, since their
    // text is not on show.
    for (const Ref<Object>& row : Menu()->popupGearInfo->statBoostCartel->Parent()->Children()) {
        if (row->IsActiveSelf()) rows.push_back(row->GetInChildren<Text>()->GetText());
    }
    for (const GearStatBoostInfo& boost : Manager()->settings->GetGearData("HeadCap")->statBoosts) {
        const Shared<StatData> stat = R::get->stats->GetStat(boost.type);
        EXPECT_THAT(rows, testing::Contains(stat->GetName() + "+" + ToText(stat->gearValue) + "%"));
    }
}

TEST_F(GearScreens, ThreeCopiesFuseIntoOneThatStaysWorn) {
    Manager()->Equip(Loot("BookHex", GearRarity::Epic));
    for (int copy = 0; copy < 2; ++copy) Loot("BookHex", GearRarity::Epic);
    OpenGear();
    Script("tap Fuse\nwait 1");
    EXPECT_FALSE(game->CanPress("Fuse")) << "before a piece is chosen";
    Script("tap BookHex\nwait 1");
    // Tapped by its place on the screen, to try the preview of the result. No popup with Equip may
    // open, because the piece does not exist yet.
    game->Tap(Menu()->fusionScreen->resultSlot->object->WorldRect().Center());
    game->Wait(1);
    EXPECT_FALSE(game->Find("Equip")) << "the preview is nobody's";
    Script("tap Fuse\nwait 2");

    Restart();
    EXPECT_EQ(Count(Manager()->allOwnedGear), 1);
    // Only the first copy was worn. The slot must hold the fused piece without anyone equipping
    // it, or fusing would undress the hero.
    EXPECT_EQ(Manager()->GetCurrentGearRarity(GearSlot::Book), GearRarity::Legendary);
}

}  // namespace
}  // namespace zolvane
