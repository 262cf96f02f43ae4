/*
 * Buys upgrades on the skills page and checks that price, upgrade and prize are settled at the
 * tap, whatever the animation or the player does next. The fixture opens the page with a fixed
 * purse, and the first four upgrades are plain while the fifth wins the jackpot, so tests about
 * prizes buy four and then tap once more. What the wallet should hold is worked out before that
 * tap, from the jackpot and the current price. Interruptions follow: a refresh, a change of page,
 * a restart or a killed game. The last tests cover the gift's opening, the prize windows, the
 * counter that guarantees a prize and the translated announcement.
 */
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_assets.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/items_settings.h"
#include "foundation/services/localization.h"
#include "foundation/stats/skin_data.h"
#include "support/kill.h"
#include "support/menu_fixture.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/bank/ressource_panel.h"
#include "ui_menu/frame/main_menu_panel_top.h"
#include "ui_menu/skills/item_unlock_widgets.h"
#include "ui_menu/skills/main_menu_upgrades.h"
#include "ui_menu/skills/prize_rewards_screen.h"
#include "ui_menu/widgets/gift_reveal.h"

namespace zolvane {
namespace {

using enum CurrencyType;

class SkillWheel : public MenuFixture {
protected:
    // Enough for the five upgrades up to the jackpot: 30 + 40 + 50 + 60 + 70 = 250.
    static constexpr int kPurse = 1000;

    void SetUp() override {
        OpenMenu(5);
        game->SetCurrency(Soft, kPurse);
        playtest::DismissPopups(*game);
        Script("tap TabSkills\nwait 1");
    }

    static int Upgrades() { return SaveManager::get->GetTotalSkillsCount(); }

    void BuyPlainUpgrades(int count) {
        for (int bought = 0; bought < count; ++bought) {
            game->Tap("Upgrade");
            // Waits for the button to come back, so that the next tap is not lost. This holds for
            // upgrades that win nothing; after a win the prize screen must first be left through
            // Continue.
            game->Until("Upgrade");
        }
    }

    /// What the fifth upgrade wins, added to the wallet of now.
    static std::map<CurrencyType, int> WalletWithJackpot() {
        // A currency enters the map with the wallet's present amount and the prize is added on
        // top, so one listed twice adds both prizes to a single balance. It has to be called
        // before the winning tap, or the prize would be counted twice.
        std::map<CurrencyType, int> expected;
        for (const auto& [currency, amount] : R::get->economyManager->LootsEconomy()->skillWheelJackpot)
            expected.try_emplace(currency, Wallet(currency)).first->second += amount;
        return expected;
    }

    // Reads the text on screen, which may lag behind the wallet. If the counter is missing, the
    // same fallback comes back both times and the check for a change fails.
    static std::string HardCounter() {
        for (const Ref<RessourcePanel>& panel : Menu()->panelTop->menuBank->ressourcePanels) {
            if (panel->type == Hard) return panel->text->GetText();
        }
        return "(no counter)";
    }
};

TEST_F(SkillWheel, PricesRiseAndTheFifthUpgradeWinsTheJackpot) {
    for (const int price : {30, 40, 50, 60}) {
        const int before = Wallet(Soft);
        BuyPlainUpgrades(1);
        EXPECT_EQ(before - Wallet(Soft), price);
    }
    const int gems = Wallet(Hard);
    const int softPrize = WalletWithJackpot()[Soft] - Wallet(Soft);
    game->Tap("Upgrade");
    // Read straight after the tap, before the prize screen: the four plain upgrades cost 180 and
    // this one 70, and the gold of the jackpot is already in.
    EXPECT_EQ(Wallet(Soft), kPurse - 250 + softPrize);

    Script("until PrizeScreen/Continue\ntap PrizeScreen/Continue\nuntil Upgrade\nwait 2");
    EXPECT_GT(Wallet(Hard), gems);
    EXPECT_EQ(Upgrades(), 5);
}

TEST_F(SkillWheel, AnUpgradeIsKeptFromTheTapAndCannotBeBoughtTwice) {
    game->Tap("Upgrade");
    game->Wait(0.3f);
    // New gold and a refresh both arrive in the middle of the animation, and neither may bring the
    // button back.
    Give(Soft, 1);
    Menu()->upgrades->Refresh();
    EXPECT_FALSE(game->Find("Upgrade"));

    Restart();
    EXPECT_EQ(Upgrades(), 1);
    // One upgrade was paid for and the gift of 1 kept: 1000 + 1 - 30 = 971.
    EXPECT_EQ(Wallet(Soft), kPurse + 1 - 30);
}

TEST_F(SkillWheel, PagingAwayLosesNeitherTheUpgradeNorItsPrize) {
    BuyPlainUpgrades(4);
    const int gems = Wallet(Hard);
    game->Tap("Upgrade");
    game->Wait(0.3f);
    // The page is left 0.3 seconds after the tap, and the prize screen still has to appear over
    // the battle tab.
    Script("tap TabBattle\nuntil PrizeScreen/Continue\ntap PrizeScreen/Continue\nwait 3\ntap TabSkills\nuntil Upgrade");
    EXPECT_GT(Wallet(Hard), gems);
    EXPECT_EQ(Upgrades(), 5);
}

TEST_F(SkillWheel, APrizeIsThePlayersFromTheTapWhileItsCounterWaitsForContinue) {
    BuyPlainUpgrades(4);
    std::map<CurrencyType, int> expected = WalletWithJackpot();
    // The price is taken before the tap, as the next upgrade costs more.
    expected[Soft] -= Menu()->upgrades->GetCurrentUpgradePrice();
    // The counter checked below shows gems, so the jackpot must contain some for it to change.
    ASSERT_TRUE(expected.contains(Hard));
    const std::string counter = HardCounter();
    game->Tap("Upgrade");
    game->Frames(1);
    for (const auto& [currency, amount] : expected) EXPECT_EQ(Wallet(currency), amount) << EnumName(currency);

    Script("until PrizeScreen/Continue");
    EXPECT_EQ(HardCounter(), counter);
    Script("tap PrizeScreen/Continue\nwait 3");
    EXPECT_NE(HardCounter(), counter);
    // Continue only lets the counter catch up; the wallet must hold the same amounts as right
    // after the tap.
    for (const auto& [currency, amount] : expected)
        EXPECT_EQ(Wallet(currency), amount) << "paid twice: " << EnumName(currency);
}

TEST_F(SkillWheel, AGameKilledJustAfterAWinningTapKeepsThePriceTheUpgradeAndThePrize) {
    BuyPlainUpgrades(4);
    std::map<CurrencyType, int> expected = WalletWithJackpot();
    expected[Soft] -= Menu()->upgrades->GetCurrentUpgradePrice();
    game->Tap("Upgrade");
    game->Frames(1);
    // One frame after the tap the game is ended and started again from its save, so everything
    // must have been written by then.
    KillGame(game, folder);
    Start();
    EXPECT_EQ(Upgrades(), 5);
    for (const auto& [currency, amount] : expected) EXPECT_EQ(Wallet(currency), amount) << EnumName(currency);
}

TEST_F(SkillWheel, AnEarlyTapOpensTheGiftAtOnceAndItOpensAgainAtItsTimeButTakesNoLaterTap) {
    const Ref<MainMenuUpgradesPrizeRewardsScreen> screen = Menu()->upgrades->prizesScreen;
    const Ref<GiftReveal> gift = screen->gift;
    const Ref<Object> reward = gift->rewardImage->object->Parent();
    const std::vector<Shared<ItemSkinData>>& skins = GameAssets::Items()->allItemSkins;
    ASSERT_GE(Count(skins), 2);

    screen->ShowAsSkin(skins[0]);
    game->Wait(0.25f);
    ASSERT_TRUE(gift->gift->IsEnabled()) << "still closed";
    game->Tap("PrizeScreen/Gift/Tap");
    // The closed gift is one image and its opened top another, so which of them is enabled tells
    // the state.
    EXPECT_FALSE(gift->gift->IsEnabled()) << "opened at the tap";
    EXPECT_TRUE(gift->giftTop->IsEnabled());
    EXPECT_FALSE(gift->giftButton->IsEnabled());
    game->Wait(0.68f);
    EXPECT_TRUE(screen->buttonContinue->IsActiveSelf());

    // Opened by itself 0.7 s after the start, the gift raises its reward once more.
    game->Wait(0.1f);
    EXPECT_LT(reward->LocalScale().x, 0.9f);
    EXPECT_LT(reward->LocalPosition().y, 100);
    game->Wait(1);
    EXPECT_FLOAT_EQ(reward->LocalScale().x, 1);
    Script("tap PrizeScreen/Continue");

    // The same screen is shown a second time with the gift closed again, but its button stays off
    // after the first early tap. The gift then opens by its own timing alone.
    screen->ShowAsSkin(skins[1]);
    game->Wait(0.3f);
    EXPECT_FALSE(gift->giftButton->IsEnabled());
    EXPECT_FALSE(game->CanPress("PrizeScreen/Gift/Tap"));
    Script("until PrizeScreen/Continue 2");
    EXPECT_FALSE(gift->gift->IsEnabled());
}

TEST_F(SkillWheel, PrizesStayForTheirSixHours) {
    const auto prizesNow = [] {
        std::vector<std::string> names;
        for (const SkillWheelPrize& prize : R::get->economyManager->LootsEconomy()->GetCurrentPrizes())
            names.push_back(prize.skin ? prize.skin->ID
                                       : ToText(prize.currency.currency) + ToText(prize.currency.amount));
        return names;
    };
    // The game starts at noon, as does a window.
    std::set seen{prizesNow()};
    // 17:00 is still inside the window from noon to 18:00. The steps of six hours below then land
    // at 23:00, 5:00, 11:00 and 17:00, each in the next window.
    Script("clock +5");
    EXPECT_TRUE(seen.contains(prizesNow()));
    for (int window = 0; window < 4; ++window) {
        Script("clock +6");
        seen.insert(prizesNow());
    }
    // Two windows may draw the same prizes by chance, so a single difference among the five is
    // enough.
    EXPECT_GT(Count(seen), 1);
}

TEST_F(SkillWheel, APrizeIsCertainAfterFiftyOneUpgradesWithoutOne) {
    // A chance below zero and an index that no upgrade has rule out the other ways to win, which
    // leaves the counter alone to bring the prize.
    RemoteConfigsLoader::SkillsProgressionConfig.chanceInPercentToGetPrize = -1;
    RemoteConfigsLoader::SkillsProgressionConfig.indexInWhichToForceJackpot = -1;
    SaveManager::get->SetTotalPithyCounter(50);
    // Takes the counter from 50 to 51 without a prize; the next upgrade must win and set it back
    // to 0.
    BuyPlainUpgrades(1);
    Script("tap Upgrade\nuntil PrizeScreen/Continue");
    EXPECT_EQ(SaveManager::get->GetTotalPithyCounter(), 0);
}

TEST_F(SkillWheel, AnUnlockedItemIsAnnouncedInThePlayersLanguage) {
    const Ref<MainMenuItemUnlockedScreen> screen = Menu()->upgrades->rewardPopup;
    const Ref<Item> sword = R::get->GS->FindItem("sword", "");
    for (const auto& [language, announcement] : {std::pair{"EN", "Trusty Sword unlocked!"},
                                                 {"DE", "Treues Schwert freigeschaltet!"},
                                                 {"JA", "愛用の剣解放！"}}) {
        // The language is set before Show, which puts the item's name into that language's
        // sentence.
        Localization::SetLanguage(language);
        screen->Show(sword);
        EXPECT_EQ(screen->nameText->GetText(), announcement) << language;
    }
    Localization::SetLanguage("EN");
}

}  // namespace
}  // namespace zolvane
