#include "foundation/content/game_settings.h"
#include "foundation/stats/character_data.h"
#include "support/menu_fixture.h"
#include "ui_menu/wardrobe/wardrobe_screen.h"

namespace zolvane {
namespace {

class Wardrobe : public MenuFixture {
protected:
    void SetUp() override { OpenMenu(14); }
    void OpenWardrobe() {
        playtest::DismissPopups(*game);
        Script("tap Wardrobe\nwait 1");
    }
};

TEST(WardrobePacks, TakeTurnsByTheDay) {
    for (const auto& [day, pack] : {std::pair{1, 0}, {7, 6}, {8, 0}, {9, 1}})
        EXPECT_EQ(MainMenuWardrobeOffersTab::PackIndexOn(DateTime(2024, 1, day), 7), pack) << day;
}

TEST_F(Wardrobe, BuyingASkinChargesEquipsAndRevealsIt) {
    const auto skin = R::get->GS->GetEquippedHero()->GetSkinData("Chara1_Deluxe");
    game->SetCurrency(skin->unlockCurrency, skin->unlockCost + 7);
    OpenWardrobe();
    Script("tap Wardrobe/TabHeroes\nwait 1\ntap Chara1_Deluxe\nwait 0.5\ntap Unlock");
    Script("until SkinUnlocked/Next\ntap SkinUnlocked/Next\nwait 1");
    EXPECT_FALSE(game->Find("SkinUnlocked"));
    EXPECT_FALSE(game->Find("Unlock"));

    Restart();
    EXPECT_EQ(Wallet(skin->unlockCurrency), 7);
    EXPECT_EQ(R::get->GS->GetEquippedHero()->GetCurrentEquippedSkinID(), "Chara1_Deluxe");
}

TEST_F(Wardrobe, APackRevealsEachOfItsSkinsAndIsSoldOnce) {
    OpenWardrobe();
    Script("tap TabOffers\nwait 1\ntap Purchase\nuntil Buy\ntap Buy");
    for (int skin = 0; skin < 5; ++skin) Script("until SkinUnlocked/Next\ntap SkinUnlocked/Next\nwait 0.5");
    game->Wait(1);
    EXPECT_FALSE(game->Find("SkinUnlocked"));
    EXPECT_FALSE(game->CanPress("Purchase"));
}

}  // namespace
}  // namespace zolvane
