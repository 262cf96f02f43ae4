/*
 * Checks the popups that sell, refund, pay out or list odds, both in the menu and in a run. The
 * offer is chosen when the menu starts, so the tests first set what was bought, the level or the
 * start counter, then reload and read OfferShown. Purchases take the player's path: tap Purchase,
 * wait for the Buy button, tap it, and then look at the wallet or at what was unlocked.
 */
#include "engine/platform/prefs.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/content/game_settings.h"
#include "foundation/economy/costs_economy_data.h"
#include "foundation/economy/shop_economy_data.h"
#include "foundation/stats/character_data.h"
#include "meta/summons/gatcha_manager.h"
#include "services/bridges/zolvane_iap.h"
#include "support/menu_fixture.h"
#include "ui_ingame/ui_manager.h"
#include "ui_ingame/widgets/currency_widgets.h"
#include "ui_menu/popups/compensation_popups.h"
#include "ui_menu/popups/popup_special_offer.h"
#include "ui_menu/popups/popup_summon_odds.h"
#include "ui_menu/popups/run_offer_popups.h"
#include "ui_menu/shop/lootbox_odds_popup.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {
namespace {

using enum CurrencyType;

class MenuPopups : public MenuFixture {
protected:
    static const ShopEconomyData& Offers() { return *R::get->economyManager->ShopEconomy(); }
    static std::string OfferShown() {
        const Ref<PopupSpecialOffer> popup = Menu()->specialOfferPopup;
        // currentConfig is read only while the popup is open, so a closed popup does not report
        // its last offer.
        return popup->IsOpen() ? popup->currentConfig->ID : "";
    }

    // Reloads as if the player had just left a level, which picks offers differently from a plain
    // start. The flag is set again for each return and must be there before the reload.
    void ComeHome() {
        ReloadSceneSettings::clickedHomeAfterPlayingLevel = true;
        ReloadMenu();
    }
};

TEST_F(MenuPopups, StartsTakeTheOffersInTurnUntilAllAreBought) {
    OpenMenu(1);
    // The counter decides whose turn it is: at 7 the start shows "noads" and moves it to 8, and
    // the next start shows "heroesbundle".
    Prefs::SetInt(PopupSpecialOffer::TimesStartupPopupWasShown, 7);
    ReloadMenu();
    EXPECT_EQ(OfferShown(), "noads");
    EXPECT_EQ(Prefs::GetInt(PopupSpecialOffer::TimesStartupPopupWasShown), 8);
    ReloadMenu();
    EXPECT_EQ(OfferShown(), "heroesbundle");

    // It holds no-ads too.
    Script("tap HeroesCartel/Prices/Purchase\nuntil Buy\ntap Buy\nwait 2");
    EXPECT_TRUE(R::get->IsHeroesUnlocked());
    // The next offer follows the purchase without a reload. It is the variant without no-ads,
    // since the player now owns that.
    EXPECT_EQ(OfferShown(), "welcomebundlewithoutnoads");
    Script("tap WelcomeCartel/Prices/Purchase\nuntil Buy\ntap Buy\nwait 0.5");
    EXPECT_EQ(OfferShown(), "");
    ReloadMenu();
    EXPECT_EQ(OfferShown(), "");
}

TEST_F(MenuPopups, AStartNeverOffersAChapterPackThatIsSoldOut) {
    SetRemoteConfig(R"({"StartupOffersConfig": {"ShowPremiumOffers": true}})");
    OpenMenu(1);
    Offers().ChapterBundle->SetAlreadyBoughtChapter(1, true);
    // Two starts in a row, so that a turn that would fall to the sold pack is skipped as well.
    for (int start = 0; start < 2; ++start) {
        ReloadMenu();
        EXPECT_EQ(OfferShown(), "robotbundle");
    }
}

TEST_F(MenuPopups, ComingHomeOffersTheWelcomeBundleEarlyOnAndGemsWhenNothingIsLeft) {
    OpenMenu(3);
    ComeHome();
    EXPECT_EQ(OfferShown(), "welcomebundle");

    game->SetLevel(4);
    // With these bundles bought and the welcome bundle no longer offered at level 4, the chapter
    // pack is next. Index 4 gives "Chapter 5".
    for (const auto& offer : {Offers().HeroesBundle, Offers().RobotBundle, Offers().KnightBundle}) {
        offer->SetAlreadyBought(true);
    }
    ComeHome();
    EXPECT_EQ(Menu()->specialOfferPopup->titleText->GetText(), "Chapter 5 Pack");
    Offers().ChapterBundle->SetAlreadyBoughtChapter(4, true);
    ComeHome();
    EXPECT_EQ(OfferShown(), "gemsoffer");
}

TEST_F(MenuPopups, ARefundTakesItsPriceAndReturnsTokensAndPartOfTheGold) {
    OpenMenu(3);
    CostsEconomyData& costs = *R::get->economyManager->CostsEconomy();
    // Fixed prices make the gold returned below a fixed number, whatever the game's own price data
    // says.
    costs.characterPerkBaseUpgradePrice = 100;
    costs.characterStepUpgradePrice = 50;
    const Shared<CharacterData> hero = R::get->GS->GetEquippedHero();
    for (int level = 0; level < 3; ++level) hero->LevelUp();
    // The skill tree opens with the first token.
    Give(HeroToken, 1);
    const auto askForRefund = [this] {
        Script("wait 1\ntap TabHeroes\nwait 1\ntap Details\nwait 1\ntap TabSkillTree\nwait 1\ntap Refund");
        Script("wait 0.5\ntap Content/Refund");
    };

    askForRefund();
    // Without the gems to pay for it, the request leads to the gold packs and the hero keeps his
    // levels.
    game->Until("smallgold");
    EXPECT_EQ(hero->Level(), 3);

    // Exactly the price is given, so the gems must end at 0.
    Give(Hard, costs.GetRefundCost(3));
    // Read after the gift and before the refund, so the difference is what the refund returns.
    const int tokens = Wallet(HeroToken);
    askForRefund();
    EXPECT_EQ(hero->Level(), 0);
    EXPECT_EQ(Wallet(Hard), 0);
    EXPECT_EQ(Wallet(Soft), 272);
    EXPECT_EQ(Wallet(HeroToken), tokens + costs.GetCharacterRefund(3).heroTokens);
}

TEST_F(MenuPopups, SummonOddsReuseTheirRows) {
    OpenMenu(3);
    const Ref<PopupSummonOdds> popup = Menu()->popupGachaSummonsOdds;
    // The first showing fills the list from the game's own settings. The second has three
    // outcomes, and rows left over from the first must be hidden.
    popup->ShowOdds();
    const auto outcome = MakeShared<GatchaLootConfig>(GatchaLootConfig{Soft, 50, 1});
    R::get->gatchaManager->settings->configs = {outcome, outcome, outcome};
    popup->ShowOdds();

    const auto rows = Where(popup->scrollContent->Children(), [](Ref<Object> row) { return row->IsActiveSelf(); });
    ASSERT_EQ(rows.size(), 3u);
    // Three equal outcomes share the odds evenly: 100 / 3, written with four decimals.
    EXPECT_EQ(rows.back()->Get<MainMenuShopLootboxOddsRow>()->cells.at(1)->GetText(), "33.3333%");
}

TEST_F(MenuPopups, NoticesForAReturningPlayerAreClaimedOneAfterAnother) {
    OpenMenu(1);
    const auto popup = Menu()->popupOldPlayersFeatureUnlock;
    popup->ShowFeature({"First", "", {{Soft, 1}, {Hard, 2}, {GoldKey, 3}}});
    // Called while the first notice is open: it must wait its turn and not replace the title.
    popup->ShowFeature({"Second", "", {{Soft, 10}}});
    EXPECT_EQ(popup->titleText->GetText(), "First");
    Script("wait 0.5\ntap Claim");
    EXPECT_EQ(Wallet(GoldKey), 3);
    EXPECT_EQ(popup->titleText->GetText(), "Second");
    Script("wait 0.5\ntap Claim");
    // One coin from the first notice and ten from the second; neither may be lost or paid twice.
    EXPECT_EQ(Wallet(Soft), 11);
    EXPECT_FALSE(popup->IsOpen());
}

// The offers of a run.

TEST_F(MenuPopups, MissingGemsAreSoldInARunUntilThereAreEnough) {
    StartRun();
    Script("until Start\ntap Start\nuntil Fight");
    const Ref<PopupPurchaseHard> popup = R::get->ui->popupPurchaseHard;
    // The button is built by the test, so it has to be placed under the run's UI by hand.
    const auto button = BuildButtonPurchase("Dear");
    button->object->SetParent(R::get->ui->object);
    int purchases = 0;
    button->SetGemPriceInRun(120, [&] { ++purchases; }, {}, PlacementTransaction::NotSpecified);
    button->OnClick();
    EXPECT_EQ(popup->contentText->GetText(),
              "You need 120<sprite name=Hard>.\nGet 80<sprite name=Hard> now and carry on!");

    // One pack brings 80 gems, fewer than 120, so the popup stays open and nothing is bought yet.
    Script("until Purchase\ntap Purchase\nuntil Buy\ntap Buy\nwait 1");
    EXPECT_EQ(purchases, 0);
    // The second pack makes 160. The waiting purchase then goes through by itself, without another
    // click on the button, and leaves 160 - 120 = 40.
    Script("tap Purchase\nuntil Buy\ntap Buy\nwait 1");
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(Wallet(Hard), 40);
    EXPECT_FALSE(popup->object->IsActiveSelf());
}

TEST_F(MenuPopups, TheFastForwardOfferHoldsTheRunUntilItIsBought) {
    SetRemoteConfig(R"({"StoreConfig": {"fastForwardIAP": true}})");
    StartRun();
    Script(
        "until Start\ntap Start\nuntil Fight\ntap FastForward\nuntil Purchase\ntap Purchase\nuntil Cancel\ntap "
        "Cancel\nwait 0.5");
    // Cancelling the payment does not let the run go on: the offer stays open with time stopped,
    // so Purchase can be tapped again.
    EXPECT_EQ(Time::scale, 0);
    Script("tap Purchase\nuntil Buy\ntap Buy\nwait 0.5");
    EXPECT_TRUE(ZolvaneIAP::get->HasFastForward());
    EXPECT_EQ(Time::scale, 1);
}

}  // namespace
}  // namespace zolvane
