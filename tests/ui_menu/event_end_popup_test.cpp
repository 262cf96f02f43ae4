/*
 * Moves the clock past the end of a league event and checks the popup that reports the result.
 * Each test starts during an event, gives the player a score meant to win it, then sets a later
 * time and reloads the menu, which brings the popup up.
 */
#include "ui_menu/league/event_end_popup.h"
#include "meta/league/social_mode_manager.h"
#include "support/menu_fixture.h"
#include "ui_ingame/widgets/currency_widgets.h"

namespace zolvane {
namespace {

using EventEnd = MenuFixture;

TEST_F(EventEnd, PaysAndPromotesOnceAndLetsTheNextEventStart) {
    // The start time has to be in the options before OpenMenu starts the game.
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
    // Asks for the rewards a second time, past the button. The keys, gems and league checked below
    // must have moved only once.
    Menu()->popupSocialModeEventEnd->GetRewards();

    // Two days on, the old result must not come up again, and the score is back at zero.
    Clock::Fix({2024, 1, 11, 12});
    ReloadMenu();
    EXPECT_FALSE(game->Find("PopupEventEnd"));
    EXPECT_EQ(Wallet(CurrencyType::GoldKey), keys + 2);
    EXPECT_EQ(Wallet(CurrencyType::Hard), gems + 150);
    EXPECT_EQ(SaveManager::get->GetPlayerLeague(), 4);
    EXPECT_EQ(Wallet(CurrencyType::EventScore), 0);
}

TEST_F(EventEnd, EveryRewardOfThePlaceHasItsBadgeEvenAnEmptyOne) {
    options.now = {2024, 1, 6, 12};
    OpenMenu(12);
    SaveManager::get->SetPlayerLeague(0);
    Give(CurrencyType::EventScore, 1000000);

    Clock::Fix({2024, 1, 9, 12});
    ReloadMenu();
    Script("until PopupEventEnd/Claim");
    // The first league's first place wins no key and 30 gems: two badges all the same.
    const auto& badges = Menu()->popupSocialModeEventEnd->currencyRewards;
    // Stops the test here if the list is too short, as the lines below index into it.
    ASSERT_GE(badges.size(), 3u);
    EXPECT_TRUE(badges[0]->object->IsActiveSelf());
    EXPECT_TRUE(badges[1]->object->IsActiveSelf());
    EXPECT_FALSE(badges[2]->object->IsActiveSelf());
}

}  // namespace

}  // namespace zolvane
