#include "ui_menu/league/event_end_popup.h"
#include "meta/league/social_mode_manager.h"
#include "support/menu_fixture.h"

namespace zolvane {
namespace {

using EventEnd = MenuFixture;

TEST_F(EventEnd, PaysAndPromotesOnceAndLetsTheNextEventStart) {
    options.now = {2024, 1, 6, 12};
    OpenMenu(12);
    SaveManager::get->SetPlayerLeague(3);
    Give(CurrencyType::EventScore, 1000000);
    const int keys = Wallet(CurrencyType::GoldKey);
    const int gems = Wallet(CurrencyType::Hard);

    Clock::Fix({2024, 1, 9, 12});
    ReloadMenu();
    Script("until PopupEventEnd/Claim");
    EXPECT_EQ(TextOf("PopupEventEnd/Number"), "1");
    EXPECT_TRUE(TextOf("PopupEventEnd/League").starts_with("Promoted to "));
    Script("tap PopupEventEnd/Claim");
    Menu()->popupSocialModeEventEnd->GetRewards();

    Clock::Fix({2024, 1, 11, 12});
    ReloadMenu();
    EXPECT_FALSE(game->Find("PopupEventEnd"));
    EXPECT_EQ(Wallet(CurrencyType::GoldKey), keys + 2);
    EXPECT_EQ(Wallet(CurrencyType::Hard), gems + 150);
    EXPECT_EQ(SaveManager::get->GetPlayerLeague(), 4);
    EXPECT_EQ(Wallet(CurrencyType::EventScore), 0);
}

}  // namespace

}  // namespace zolvane
