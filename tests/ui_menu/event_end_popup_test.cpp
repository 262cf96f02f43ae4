#include "ui_menu/league/event_end_popup.h"
#include "meta/league/social_mode_manager.h"
#include "support/menu_fixture.h"

namespace zolvane {
namespace {

using EventEnd = MenuFixture;

TEST_F(EventEnd, PaysAndPromotesOnceAndLetsTheNextEventStart) {
    options.now = {2024, 1, 6, 12};
    OpenMenu(12);
    Give(CurrencyType::EventScore, 1000000);
    const CurrencyWithAmount prize = R::get->socialModeManager->GetRewardsForRank(0, 0).at(0);
    const int before = Wallet(prize.currency);

    Clock::Fix({2024, 1, 11, 12});
    ReloadMenu();
    Script("until PopupEventEnd/Claim");
    EXPECT_EQ(TextOf("PopupEventEnd/Number"), "1");
    EXPECT_TRUE(TextOf("PopupEventEnd/League").starts_with("Promoted to "));
    Script("tap PopupEventEnd/Claim");
    Menu()->popupSocialModeEventEnd->GetRewards();

    ReloadMenu();
    EXPECT_FALSE(game->Find("PopupEventEnd"));
    EXPECT_EQ(Wallet(prize.currency), before + prize.amount);
    EXPECT_EQ(SaveManager::get->GetPlayerLeague(), 1);
    EXPECT_EQ(Wallet(CurrencyType::EventScore), 0);
}

}  // namespace

}  // namespace zolvane
