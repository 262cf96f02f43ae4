/*
 * Runs the game with its store, ad and analytics bridges and checks what reaches the wallet, the
 * save and the tracked events. A test starts a run or the menu, buys through the store's dialog or
 * asks for an ad, and lets frames pass until the answer has come through. Store, ad and remote
 * settings are set before the start. Kill starts again from the disk alone, which separates what
 * was saved from what was only in memory.
 */
#include <filesystem>

#include "battle/field/level.h"
#include "battle/field/level_manager.h"
#include "battle/run/game_manager.h"
#include "engine/platform/settings.h"
#include "foundation/boot/r.h"
#include "foundation/content/new_level_data.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/economy/shop_economy_data.h"
#include "foundation/services/date_time_manager.h"
#include "services/bridges/zolvane_ads.h"
#include "services/bridges/zolvane_analytics.h"
#include "services/bridges/zolvane_iap.h"
#include "services/sdk/analytics/analytics_manager.h"
#include "services/sdk/pelmora_runtime.h"
#include "services/sdk/purchases/purchase_service_handler.h"
#include "support/kill.h"
#include "support/menu_fixture.h"
#include "ui_ingame/ui_manager.h"
#include "ui_menu/shop/purchase_element.h"

namespace zolvane {
namespace {

using testing::HasSubstr;

class Bridges : public MenuFixture {
protected:
    void StartTrackedRun(int level = 1) {
        // The listener is added once the run is up, so events sent during the start are not
        // recorded.
        StartRun(level);
        TrackEvents();
    }

    void TrackEvents() {
        // Keeps the latest data for each event name; an earlier event of that name is overwritten.
        PelmoraRuntime::Get()->analytics->OnEventTracked.Add(
            [this](const Json& event) { lastEvent[event["event"].Text()] = event["data"]; });
    }

    void Buy(const Shared<IAPPurchaseConfig>& offer, const std::string& choice = "Buy") {
        ZolvaneIAP::get->StartPurchase(*offer, "test");
        // The dialog needs a frame to appear before it can be tapped, and the answer gets two
        // frames to reach the game.
        game->Frames(1);
        game->Tap(choice);
        game->Frames(2);
    }

    /// Starts again from what is on the disk now, without what closing the game would save.
    void Kill() {
        KillGame(game, folder);
        Start();
    }

    static const ShopEconomyData& Shop() { return *ZolvaneIAP::get->shopEconomy; }
    static int Hard() { return Wallet(CurrencyType::Hard); }
    static bool IsFadeUp() { return R::get->ui->FSFadeIn->object->IsActiveSelf(); }

    std::map<std::string, Json> lastEvent;
};

TEST_F(Bridges, TheStoreSellsEveryOfferAndRestoresOnlyThoseBoughtOnce) {
    Start();
    for (const auto& offer : Shop().GetAllPurchaseConfigs()) {
        // Offers that are not paid through the store have no product to describe.
        if (!offer.As<IAPPurchaseConfig>()) continue;
        const ProductReceivedInfo product = PelmoraRuntime::Get()->purchases->Describe(offer->ID);
        EXPECT_TRUE(product.priceInfo) << offer->ID;
        // Holds both ways: an offer sold once must be non-consumable, the kind a store can
        // restore, and a repeatable one must not be.
        EXPECT_EQ(product.type == ProductType::NonConsumable, offer->OnlyOnce) << offer->ID;
    }
}

TEST_F(Bridges, AOneTimeOfferGrantsOnceAndAChapterDealEachTime) {
    StartTrackedRun();
    const int before = Hard();
    Buy(Shop().WelcomeBundle, "Cancel");
    EXPECT_EQ(Hard(), before);

    // Each offer is bought twice. If the welcome bundle held 100 gems and the chapter bundle 50,
    // the wallet would gain 200, as the second welcome purchase adds nothing.
    for (const auto& offer : {Shop().WelcomeBundle, Shop().WelcomeBundle, Shop().ChapterBundle, Shop().ChapterBundle}) {
        Buy(offer);
    }
    EXPECT_EQ(Hard() - before, Shop().WelcomeBundle->GetAmountOf(CurrencyType::Hard) +
                                   2 * Shop().ChapterBundle->GetAmountOf(CurrencyType::Hard));
    EXPECT_TRUE(ZolvaneIAP::get->HasPurchasedNoAds());
    // A chapter deal is remembered for its chapter and not as bought for good, so it can be sold
    // again.
    EXPECT_FALSE(Shop().ChapterBundle->AlreadyBought());
    EXPECT_TRUE(Shop().ChapterBundle->AlreadyBoughtChapter(R::get->maxLevelGlobal));
    EXPECT_THAT(lastEvent["PurchaseDone"].Dump(),
                HasSubstr(R"("source":"test","level":1,"type":"chapterdeal_generic","macro_level":2)"));
    // A product ID that no offer has must be turned down.
    EXPECT_FALSE(ZolvaneIAP::get->OnPurchaseComplete({.ProductId = "unknown"}));
}

TEST_F(Bridges, HardBoughtInARunSurvivesAKillWhileWhatTheWaveWonOrSpentWaitsForIt) {
    StartTrackedRun();
    // Worked out before the wave changes anything. With 100 gems and a pack of 500 it is 600; the
    // wave's 10 won and 3 spent make 607 in the running game, and the kill must bring back 600.
    const int expected = Hard() + Shop().ExtraGold->GetAmountOf(CurrencyType::Hard);
    const int coins = Wallet(CurrencyType::Ingame);
    // Gems and coins won in the wave and a revive paid in gems, all of which a new start plays again.
    R::get->economyManager->AddCurrency(CurrencyType::Hard, 10, PlacementTransaction::InGameOnKill, false);
    R::get->economyManager->AddCurrency(CurrencyType::Hard, -3, PlacementTransaction::Revive, false);
    R::get->economyManager->AddCurrency(CurrencyType::Ingame, 40, PlacementTransaction::NotSpecified, false);
    Buy(Shop().ExtraGold);
    EXPECT_EQ(Hard(), expected + 7);
    Kill();
    EXPECT_EQ(Hard(), expected);
    // The 40 coins won in the wave are gone, although the purchase saved the gems in between.
    EXPECT_EQ(Wallet(CurrencyType::Ingame), coins);
}

TEST_F(Bridges, APurchaseInTheMenuReportsTheBalanceThatTheWalletHolds) {
    OpenMenu(1);
    TrackEvents();
    Buy(Shop().ExtraGold);
    // The balance equals the pack alone, which holds because this wallet starts without gems.
    EXPECT_EQ(lastEvent["item_transaction"]["balance"].AsInt(), Shop().ExtraGold->GetAmountOf(CurrencyType::Hard));
    EXPECT_EQ(lastEvent["item_transaction"]["placement"].Text(), "ShopHard");

    constexpr int kFull = std::numeric_limits<int>::max();
    // One below the largest int, so adding the pack would overflow. The wallet must stop at the
    // limit, and the event must report that figure, not the plain sum.
    game->SetCurrency(CurrencyType::Hard, kFull - 1);
    Buy(Shop().ExtraGold);
    EXPECT_EQ(lastEvent["item_transaction"]["balance"].AsInt(), kFull);
}

TEST_F(Bridges, ThePricyPremiumIsPremiumToo) {
    StartTrackedRun();
    EXPECT_FALSE(ZolvaneIAP::get->HasFastForward());
    Buy(Shop().PremiumPricy);
    EXPECT_TRUE(ZolvaneIAP::get->HasPremium());
    EXPECT_TRUE(ZolvaneIAP::get->HasFastForward());
}

TEST_F(Bridges, ASubscriptionExtendsFromItsEndAndLapses) {
    // Set before the start, so that the subscription is in force when the game comes up.
    SetRemoteConfig(R"({"IAPAvailableSetupConfig": {"PremiumIsSubscription": true}})");
    StartTrackedRun();
    Buy(Shop().PremiumSubscription);
    // Each purchase lasts 15 days. After 12 days 3 are left, and extending from the old end gives
    // 18; counting from the second purchase would give only 15.
    Clock::Advance(TimeSpan::FromDays(12));
    Buy(Shop().PremiumSubscription);

    DateTime end, lastSeen;
    EXPECT_TRUE(ZolvaneIAP::get->GetPremiumSubscriptionInfos(end, lastSeen));
    EXPECT_NEAR((end - DateTimeManager::GetNowDateTime()).TotalDays(), 18, 0.1);
    EXPECT_TRUE(ZolvaneIAP::get->HasPurchasedNoAds());

    // Kill starts the game with these options, so the new game wakes a day after the end. The
    // freedom from ads has to lapse with the subscription.
    options.now = end.AddDays(1);
    Kill();
    EXPECT_FALSE(ZolvaneIAP::get->HasPremium());
    EXPECT_FALSE(ZolvaneIAP::get->HasPurchasedNoAds());
}

TEST_F(Bridges, NoInterstitialComesInTheFirstLevels) {
    Settings::Get().interstitials = true;
    StartTrackedRun(1);
    ZolvaneAds::get->ShowInterstitial(false);
    // Long enough to tell: where an interstitial is allowed, the fade is up within 1.2 seconds of
    // the request.
    game->Wait(2);
    EXPECT_FALSE(IsFadeUp());
}

TEST_F(Bridges, AnInterstitialFadesInPausesAndResumes) {
    Settings::Get().interstitials = true;
    StartTrackedRun(7);
    ZolvaneAds::get->ShowInterstitial(true);
    // The checks follow the sequence: at 0.9 seconds nothing shows, at 1.2 the fade is up while
    // the game still runs, and at 1.5 the game is paused.
    game->Wait(0.9f);
    EXPECT_FALSE(IsFadeUp());
    game->Wait(0.3f);
    EXPECT_TRUE(IsFadeUp());
    EXPECT_EQ(Time::scale, 1);
    game->Wait(0.3f);
    EXPECT_EQ(Time::scale, 0);

    game->Tap("PlaceholderAd/Close");
    game->Wait(0.3f);
    EXPECT_EQ(lastEvent["ad_closed"]["placement"].Text(), "Level_7");
    EXPECT_EQ(Time::scale, 1);
    EXPECT_FALSE(IsFadeUp());
}

TEST_F(Bridges, AnInterstitialIsDroppedWhenItsRunIsLeft) {
    Settings::Get().interstitials = true;
    StartTrackedRun(7);
    // The first delay leaves before the fade has begun, the second while it is up but before the
    // pause. In both cases the pending ad must neither appear in the new scene nor leave the game
    // stopped.
    for (const float secondsBeforeLeaving : {0.5f, 1.2f}) {
        ZolvaneAds::get->ShowInterstitial(false);
        game->Wait(secondsBeforeLeaving);
        Scenes::Load(kGameScene);
        game->Wait(2);
        EXPECT_FALSE(game->Find("PlaceholderAd/Close"));
        EXPECT_EQ(Time::scale, 1);
    }
}

TEST_F(Bridges, AVideoPaysOnlyWhenWatchedToTheEnd) {
    StartTrackedRun();
    int rewards = 0;
    ZolvaneAds::get->ShowRewardedVideo([&] { ++rewards; }, PlacementTransaction::UnlockBagSlotWithRV);
    game->Wait(1);
    game->Tap("PlaceholderAd/Close");
    // Waits past the video's full length, so that a reward paid late would be noticed too.
    game->Wait(4);
    EXPECT_EQ(rewards, 0);

    ZolvaneAds::get->ShowRewardedVideo([&] { ++rewards; }, PlacementTransaction::UnlockBagSlotWithRV);
    game->Wait(4);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(lastEvent["ad_closed"]["placement"].Text(), "UnlockBagSlotWithRV");
}

TEST_F(Bridges, WithTheStoreAndVideosOffNothingIsPaidAndPlayGoesOn) {
    Settings::Get().store = false;
    Settings::Get().rewardedVideos = false;
    StartTrackedRun();
    Script("until Start\ntap Start\nuntil Fight");
    const int before = Hard();
    // The callback fails the test if it is called, since a video that cannot be shown must not
    // pay.
    ZolvaneAds::get->ShowRewardedVideo([] { ADD_FAILURE(); }, PlacementTransaction::Revive);
    ZolvaneIAP::get->StartPurchase(*Shop().ExtraGold, "test");
    game->Wait(4);
    EXPECT_EQ(Hard(), before);
    EXPECT_EQ(Time::scale, 1);
    // A waiting screen or a pause left behind by either request would keep the button from being
    // pressed.
    EXPECT_TRUE(game->CanPress("Fight"));
}

TEST_F(Bridges, WithTheStoreAndVideosOffEveryCardOfTheMenuLetsThePlayerGoOn) {
    Settings::Get().store = false;
    Settings::Get().rewardedVideos = false;
    OpenMenu(12);
    // Compares the whole wallet as text, so a change in any currency is noticed.
    const auto wallet = [this] { return game->State()["wallet"].Dump(); };
    const std::string before = wallet();

    int cards = 0;
    for (const Ref<PurchaseElement>& card : Menu()->object->GetAllInChildren<PurchaseElement>()) {
        if (!card->Config.As<IAPPurchaseConfig>()) continue;
        card->OnClick();
        // The waiting screen comes up at the click itself. It must be gone two frames later even
        // though the store is off, or it would block the menu.
        EXPECT_TRUE(Menu()->WaitForIAPScreen->IsActiveSelf()) << card->Config->ID;
        game->Frames(2);
        EXPECT_FALSE(Menu()->WaitForIAPScreen->IsActiveSelf()) << card->Config->ID;
        ++cards;
    }
    // Without this the test would also pass if no card had been found.
    EXPECT_GT(cards, 0);

    ScrollShopTo("FreeRewards");
    Script("tap WatchVideo");
    EXPECT_TRUE(Menu()->notEnoughCurrencyCont->IsActiveSelf());
    // Reaching Play on another tab proves that the refused video left nothing in the way.
    Script("wait 4\ntap TabBattle\nuntil Play");
    EXPECT_EQ(wallet(), before);
}

TEST_F(Bridges, TheLastWaveIsReportedAsSuchOnlyAtItsEnd) {
    StartTrackedRun();
    Script("until Start\ntap Start\nuntil Fight");
    const int waves = R::get->levelManager->level->data->maxWave();
    // Waves are counted from 0 here but reported from 1: with 10 waves the index is 9 and the
    // event says 10.
    R::get->game->currentWave = waves - 1;
    ZolvaneAnalytics::get->WaveStarted();
    ZolvaneAnalytics::get->WaveFinished(true);

    // The start event says false even though this is the last wave; the flag turns true in the
    // finish event alone. Doubled braces stand for single ones in Format.
    EXPECT_EQ(
        lastEvent["game_start"]["eventContextProperties"].Dump(),
        Format(R"({{"macro_level":2,"is_last_wave":false,"attempt_count":1,"wave":{0},"mode":"normal"}})", waves));
    const Json& finish = lastEvent["game_finish"]["eventContextProperties"];
    EXPECT_TRUE(finish["is_last_wave"].AsBool());
    EXPECT_THAT(finish["hero_used"].Text(), HasSubstr(R"("key_b":null)"));
    // The value is JSON stored as text inside the event, so it has to be parsed a second time.
    const Json stats = Json::Parse(finish["hero_used_old"].Text())["hero_stats"];
    EXPECT_TRUE(stats.Has("SlotDropChance"));
    EXPECT_FALSE(stats.Has("Empty"));
}

TEST_F(Bridges, ASpendIsReportedInUnitsGoingOut) {
    StartTrackedRun();
    // The amount goes in as -50 and comes out as 50 units with the direction "Out". The balance of
    // 20 is reported as given, whatever the wallet holds.
    ZolvaneAnalytics::get->ItemTransaction(CurrencyType::Hard, ItemType::hard_currency, -50, 20,
                                           PlacementTransaction::Revive);
    const Json& spend = lastEvent["item_transaction"];
    EXPECT_EQ(spend["item"].Dump(), R"({"itemName":"Hard","itemType":"hard_currency"})");
    EXPECT_EQ(spend["nbUnits"].AsInt(), 50);
    EXPECT_EQ(spend["transactionType"].Text(), "Out");
    EXPECT_EQ(spend["balance"].AsInt(), 20);
    EXPECT_EQ(spend["placement"].Text(), "Revive");
}

}  // namespace
}  // namespace zolvane
