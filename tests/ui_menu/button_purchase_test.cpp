/*
 * Puts purchase buttons on a canvas over a running game and checks what a tap takes from the
 * wallet and which callback it runs. Each test builds one button, gives it a price and taps it by
 * name. The buy and refuse callbacks only count, so a purchase shows in two places that must
 * agree: the counters and the wallet.
 */
#include "ui_menu/widgets/button_purchase.h"

#include "foundation/boot/r.h"
#include "foundation/economy/costs_economy_data.h"
#include "foundation/economy/economy_manager.h"
#include "support/game_fixture.h"
#include "ui_kit/kit.h"
#include "ui_menu/widgets/upgrade_buttons.h"

namespace zolvane {
namespace {

using enum CurrencyType;
constexpr auto kPlacement = PlacementTransaction::Shop;

class PurchaseButtons : public GameTest {
protected:
    void SetUp() override { StartRun(); }

    template <class T>
    Ref<T> OnScreen(Ref<T> button) {
        // Whatever the builder called it, the node is renamed to Button, the name that the scripts
        // and CanPress look for.
        OverlayCanvas("Test", kit::kLoadingOrder).Holds({Node(button).Named("Button")}).Under(Scenes::Root());
        game->Frames(1);
        return button;
    }
    static int Wallet(CurrencyType type) { return R::get->economyManager->GetValue(type); }

    int bought = 0;
    int refused = 0;
    Action buy = [this] { ++bought; };
    Action refuse = [this] { ++refused; };
};

TEST_F(PurchaseButtons, OneThatWasNeverSetUpTakesNothing) {
    OnScreen(BuildButtonPurchase({}));
    Script("set Soft 50 \n tap Button \n expect wallet.Soft == 50");
}

TEST_F(PurchaseButtons, APriceIsPaidOrRefusedOrGreysTheButtonOut) {
    const auto button = OnScreen(BuildButtonPurchase({}));
    // The price is 30 and the wallet 50: the first tap leaves 20, which is too little for the
    // second, so that one is refused and takes nothing.
    button->SetCurrencyPrice(30, Soft, buy, refuse, "Buy", kPlacement, false);
    EXPECT_EQ(button->priceText->GetText(), "Buy 30<sprite name=Soft>");
    Script("set Soft 50 \n tap Button \n tap Button \n expect wallet.Soft == 20");
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(refused, 1);

    // With the last argument true, a wallet of 20 makes the button unpressable, where before it
    // could be tapped and refused. Exactly 30 is enough to bring it back.
    button->SetCurrencyPrice(30, Soft, buy, refuse, "Buy", kPlacement, true);
    EXPECT_FALSE(game->CanPress("Button"));
    game->SetCurrency(Soft, 30);
    button->Refresh();
    EXPECT_TRUE(game->CanPress("Button"));
}

TEST_F(PurchaseButtons, AShortWalletPaysByAVideoWatchedToItsEndUntilTheNextSetUp) {
    const auto button = OnScreen(BuildButtonPurchase({}));
    game->SetCurrency(Soft, 0);
    button->SetToCurrencyOrRV(30, Soft, buy, {}, kPlacement);
    // The choice of payment was made at set-up with an empty wallet, so coins that arrive later do
    // not change it and the tap still opens a video. Closing that video early buys nothing.
    Script("set Soft 30 \n tap Button \n until PlaceholderAd/Close \n tap PlaceholderAd/Close \n wait 4");
    EXPECT_EQ(bought, 0);
    Script("tap Button \n wait 4 \n expect wallet.Soft == 30");
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(button->lastPurchasePaymentType, ButtonPurchase::LastPurchasePaymentType::RV);

    // Setting up again looks at the wallet anew. It now holds 30, so this tap takes coins.
    button->SetToCurrencyOrRV(30, Soft, buy, {}, kPlacement);
    Script("tap Button \n expect wallet.Soft == 0");
    EXPECT_EQ(bought, 2);
}

TEST_F(PurchaseButtons, AGearUpgradeTakesBothItsCostsOrNeither) {
    const auto button = OnScreen(BuildPurchaseButtonGearUpgrade());
    button->SetCurrencyPrice(GearSlot::Book, 3, 100, Soft, buy, refuse, kPlacement, {}, false);
    // The upgrade costs 100 coins and 6 blueprints. With 5 blueprints the coins would do, but they
    // must stay untouched; with 7, one is left.
    Script("set Soft 100 \n set BookBlueprint 5 \n tap Button \n expect wallet.Soft == 100");
    EXPECT_EQ(refused, 1);
    Script("set BookBlueprint 7 \n tap Button \n expect wallet.Soft == 0 \n expect wallet.BookBlueprint == 1");
    EXPECT_EQ(bought, 1);
}

TEST_F(PurchaseButtons, AHeroUpgradeTakesBothItsCostsOrNeither) {
    const auto button = OnScreen(BuildButtonPurchaseCharacterPerk());
    button->heroLevel = [] { return 4; };
    const int tokens = R::get->economyManager->CostsEconomy()->GetCharacterPerkUpgradeHeroTokenPrice(4);
    button->SetCurrencyPrice(100, Soft, buy, refuse, {}, kPlacement, false);
    // One token short, then exactly enough. Both currencies are set afresh each round, so neither
    // round depends on the other.
    for (const int owned : {tokens - 1, tokens}) {
        game->SetCurrency(Soft, 100);
        game->SetCurrency(HeroToken, owned);
        game->Tap("Button");
        EXPECT_EQ(Wallet(Soft), owned == tokens ? 0 : 100);
        EXPECT_EQ(Wallet(HeroToken), owned == tokens ? 0 : owned);
    }
}

}  // namespace
}  // namespace zolvane
