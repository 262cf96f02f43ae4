/*
 * Follows money through the game: how the wallet keeps, limits and saves it, what things cost, and
 * what is won or refunded. The Economy tests start a real game and reach the wallet through
 * R::get, restarting the game where saving matters. The Prices tests and the plain ones need no
 * game and call the calculations directly. Both kinds steer prices through the static
 * RemoteConfigsLoader settings, so a value set by one test may still be there in the next unless
 * it is reset.
 */
#include <gmock/gmock.h>

#include "battle/run/game_manager.h"
#include "engine/platform/device.h"
#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/economy/costs_economy_data.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/economy/loots_economy_data.h"
#include "foundation/economy/progress_track_data.h"
#include "foundation/economy/purchase_config.h"
#include "foundation/economy/shop_economy_data.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/date_time_manager.h"
#include "foundation/stats/skin_data.h"
#include "support/error_log.h"
#include "support/game_fixture.h"
#include "support/kill.h"

namespace zolvane {
namespace {

using testing::ElementsAre, testing::FieldsAre, testing::SizeIs;

using enum CurrencyType;

class Economy : public GameTest {
protected:
    // Reads R::get anew on each call, so it follows the tests through a restart of the game.
    static Ref<EconomyManager> Wallet() { return R::get->economyManager; }
    static int Add(CurrencyType type, int amount) {
        return Wallet()->AddCurrency(type, amount, PlacementTransaction::Cheat, true);
    }
};

TEST_F(Economy, AGainIsSavedAtOnceInTheMenuAndOnRequestInARun) {
    StartInMenu();
    const int start = Wallet()->GetValue(Hard);
    Add(Hard, 7);
    game->Frames(1);
    // The game is ended without a call to save; the gain of 7 must have been stored by then.
    KillGame(game, folder);
    Start();
    EXPECT_EQ(Wallet()->GetValue(Hard), start + 7);

    StartRun();
    Add(Hard, 100);
    // A new run begins without saving, so the 100 just gained are lost and the stored amount
    // counts again.
    StartRun();
    EXPECT_EQ(Wallet()->GetValue(Hard), start + 7);
    Add(Hard, 100);
    // The same gain, now saved on request, survives the restart: start + 7 + 100.
    Wallet()->SaveAllCurrencyValues();
    Restart();
    EXPECT_EQ(Wallet()->GetValue(Hard), start + 107);
}

TEST_F(Economy, AmountsStayWithinBoundsAndListenersSeeThem) {
    StartRun();
    constexpr int kMost = std::numeric_limits<int>::max();
    std::vector<int> seen;
    const ListenerId listener =
        Wallet()->onCurrencyValueChange.Add([&] { seen.push_back(Wallet()->GetValue(HeroToken)); });
    // The wallet goes to 5, then to 0 because 5 - 8 would be negative, then to the highest int,
    // where the last gain must not overflow. Listeners are called even when the value stays as it
    // was.
    for (const int amount : {5, -8, kMost, kMost}) Add(HeroToken, amount);
    // A currency that does not exist gives -1 and calls no listener, or a fifth value would have
    // been seen.
    EXPECT_EQ(Add(static_cast<CurrencyType>(50), 1), -1);
    // The listener writes to a local vector, so it must not outlive this test.
    Wallet()->onCurrencyValueChange.Remove(listener);

    EXPECT_THAT(seen, ElementsAre(5, 0, kMost, kMost));
    EXPECT_TRUE(SaveManager::get->HasReceivedFirstHeroToken());
}

TEST_F(Economy, TheGiftKeysOnlyWorkInADebugBuild) {
    StartInMenu();
    const int coins = Wallet()->GetValue(Soft);
    for (const char letter : {'M', 'T'}) {
        Input::FeedKey(static_cast<Key>(letter));
        // A key fed to the input takes effect in the next frame, so each letter needs a frame of
        // its own.
        game->Frames(1);
    }
    EXPECT_EQ(Wallet()->GetValue(Soft) - coins, Device::IsDebugBuild() ? 500 : 0);
    EXPECT_EQ(Wallet()->GetValue(HeroToken), Device::IsDebugBuild() ? 1 : 0);
}

TEST_F(Economy, RerollsGrowDearerUpToTheirCeiling) {
    StartRun();
    const Shared<CostsEconomyData> costs = Wallet()->CostsEconomy();
    const auto lootPrice = [&] { return costs->GetCostToReroll(CostsEconomyData::RerollPlace::Loot); };
    R::get->game->rerollCount = 2;
    R::get->game->rerollCountThisWave = 1;
    EXPECT_EQ(lootPrice(), 20);
    RemoteConfigsLoader::PaidIGItems.usesPaidItems = true;
    EXPECT_EQ(lootPrice(), 15);
    // The ceiling lies below the price of 15 and replaces it.
    RemoteConfigsLoader::EconomySettings.CeilingRerollCost = 12;
    EXPECT_EQ(lootPrice(), 12);

    // The ceiling limits the price before it is multiplied, so the result may lie above it: 15 *
    // 1.5 = 22.5 is given as 22. The first result fits 25 * 1.5 = 37.5 given as 38, with halves
    // going to the even number.
    EXPECT_EQ(costs->GetPvpRerollCost(3, 1.5f, 100), 38);
    EXPECT_EQ(costs->GetPvpRerollCost(3, 1.5f, 15), 22);
}

TEST_F(Economy, WheelPrizesHoldForAWindowAndOfferASkinWhileOneIsLeft) {
    StartRun();
    const Shared<LootsEconomyData> loots = Wallet()->LootsEconomy();
    const std::vector<SkillWheelPrize> prizes = loots->GetCurrentPrizes();
    ASSERT_THAT(prizes, SizeIs(2));
    EXPECT_EQ(LootsEconomyData::GetNextPrizesReset(), DateTime(2026, 1, 5, 18));
    // The window ends at 18:00 and lasts six hours, so 5.9 hours later the prizes must still be
    // the same. That works only if the test's clock starts right at 12:00 or a few minutes after.
    DateTimeManager::SetTimeGap(TimeSpan::FromHours(5.9));
    EXPECT_EQ(loots->GetCurrentPrizes(), prizes);

    // With this skin owned, the first prize turns into a currency, which must differ from the
    // second one in each window that follows.
    prizes[0].skin->Unlock();
    std::set<CurrencyType> offered;
    for (int window = 0; window < 10; ++window) {
        DateTimeManager::SetTimeGap(TimeSpan::FromHours(6 * window));
        const std::vector<SkillWheelPrize> later = loots->GetCurrentPrizes();
        EXPECT_FALSE(later[0].skin);
        EXPECT_NE(later[0].currency, later[1].currency);
        offered.insert(later[0].currency.currency);
    }
    // More than two currencies over ten windows shows that the offer really changes with the
    // window.
    EXPECT_GT(offered.size(), 2u);
}

TEST_F(Economy, OffersRememberBeingBoughtAndShowAnOldPrice) {
    StartRun();
    const Shared<ShopEconomyData> shop = Wallet()->ShopEconomy();
    shop->WelcomeBundle->SetAlreadyBought(true);
    // Buying one welcome bundle also closes the other.
    EXPECT_FALSE(shop->WelcomeBundleWithoutNoAds->CanRepeatPurchase());
    shop->ChapterBundle->SetAlreadyBoughtChapter(3, true);
    EXPECT_TRUE(shop->ChapterBundle->AlreadyBoughtChapter(3));
    EXPECT_FALSE(shop->ChapterBundle->AlreadyBoughtChapter(4));
    shop->GemsOffer->SetAlreadyBoughtChapter(3, true);
    // A record under the bare chapter number would be shared by other offers that were stored the
    // same way.
    EXPECT_FALSE(SaveManager::get->GetConfigPurchased("3"));

    CurrencyPurchaseConfig offer;
    offer.Price = 80;
    offer.PercentOff = 20;
    // Works back from the reduced price: 80 is 80 percent of 100.
    EXPECT_EQ(offer.GetOldPrice(), "100");
    shop->GemsOffer->PercentOff = 0;
    EXPECT_EQ(shop->GemsOffer->GetOldPrice(), shop->GemsOffer->GetPrice());

    // A store price comes in the currency that the store charges, and so does its old price.
    IAPPurchaseConfig product;
    product.ID = "mediumgold";
    product.PercentOff = 50;
    ASSERT_EQ(product.GetPrice(), "$4.99");
    // Twice 4.99 is 9.98, which is shown with the .99 ending of a store price.
    EXPECT_EQ(product.GetOldPrice(), "$9.99");
}

// Sign, its position and the decimal mark come from the store's text, while grouping marks are
// dropped. In "4,99 €" the comma marks decimals; in "₩1,200" three digits follow it, so it is a
// grouping mark and the result uses a point.
TEST(OldPrice, IsWrittenWithTheCurrencySignAndDecimalMarkOfTheStoresPrice) {
    struct Case {
        const char* store;
        float amount;
        const char* shown;
    };
    for (const Case& each : {Case{"$4.99", 9.99f, "$9.99"}, Case{"4,99 €", 9.99f, "9,99 €"},
                             Case{"€ 2,49", 3.99f, "€ 3,99"}, Case{"1.299,99 kr", 2599.99f, "2599,99 kr"},
                             Case{"₩1,200", 2400.99f, "₩2400.99"}, Case{"¥500", 1000.99f, "¥1000.99"}}) {
        EXPECT_EQ(WrittenAsInStore(each.amount, each.store), each.shown) << each.store;
    }
}

class Prices : public testing::Test {
protected:
    // Resets the settings beforehand, since an earlier test may have left a changed value, such as
    // the reroll ceiling.
    Prices() { RemoteConfigsLoader::EconomySettings = {}; }
    ~Prices() override {
        RemoteConfigsLoader::CharactersReworkConfig = {};
        RemoteConfigsLoader::WardrobeConfig = {};
    }

    CostsEconomyData costs;
};

TEST_F(Prices, GemsStandInForMissingCurrencies) {
    // Even 3 Soft cost a whole gem, and a price stops at 9999, also for an amount close to the
    // limit of int. Hard and GoldKey add nothing, so that list costs 0.
    const std::pair<std::vector<CurrencyWithAmount>, int> cases[] = {
        {{{Soft, 120}, {HeadBlueprint, 3}}, 30}, {{{Soft, 3}}, 1},
        {{{BookBlueprint, 100000}}, 9999},       {{{ShardHero16, 2'000'000'000}}, 9999},
        {{{Hard, 5}, {GoldKey, 1}}, 0},
    };
    for (const auto& [missing, gems] : cases) EXPECT_EQ(EconomyManager::CurrencyToHard(missing), gems);
}

TEST_F(Prices, RefundsRoundUpInSinglePrecision) {
    // Each entry is the difference between the refunds of two neighbouring levels, so a rounding
    // slip shows at its own level. The first three add up to the 128 expected for level 3.
    std::vector<int> steps;
    for (int level = 0; level < 10; ++level)
        steps.push_back(costs.GetCharacterRefund(level + 1).soft - costs.GetCharacterRefund(level).soft);
    EXPECT_THAT(steps, ElementsAre(31, 42, 55, 66, 78, 90, 103, 115, 127, 138));
    EXPECT_THAT(costs.GetCharacterRefund(3), FieldsAre(128, 6));
    EXPECT_EQ(costs.GetRefundCost(1), 0);
    EXPECT_EQ(costs.GetRefundCost(5), 50);
}

TEST_F(Prices, SpecialPricesSkipTheirBadEntries) {
    ErrorLog errors;
    // The good entries are the first A and B, whose currency is given as a number. The others have
    // no content, no amount, no currency, an unknown currency or a repeated ID.
    constexpr char kText[] = "A, 999, Soft; B, 5, 2;;C, x, Soft;D, 1;E, 1, Beans;A, 1, Hard";
    RemoteConfigsLoader::CharactersReworkConfig.specialHeroesUnlockPricesString = kText;
    RemoteConfigsLoader::WardrobeConfig.specialSkinUnlockPricesString = kText;

    CurrencyWithAmount price;
    EXPECT_TRUE(costs.CharacterHasSpecialUnlockPrice("A", price));
    // The first A stands; the later one with 1 Hard does not replace it.
    EXPECT_THAT(price, FieldsAre(Soft, 999));
    EXPECT_THAT(errors.Take(), SizeIs(4));
    // The same entry B is turned down for heroes but accepted for skins, where 2 is read as Hard.
    EXPECT_FALSE(costs.CharacterHasSpecialUnlockPrice("B", price));
    EXPECT_TRUE(costs.SkinHasSpecialUnlockPrice("B", price));
    EXPECT_THAT(price, FieldsAre(Hard, 5));
}

TEST(Rewards, GrowInStepsWithTheLevel) {
    const LootsEconomyData loots;
    // The gain rises by 6 with every fourth level: level 16 gives 200 + 4 * 6 = 224. Levels below
    // zero count as the start.
    for (const auto& [level, soft] : {std::pair{-9, 200}, {3, 200}, {4, 206}, {16, 224}})
        EXPECT_EQ(loots.GetSoftGainedAtLevel(level), soft);
    // The pairs sit on both sides of a step: 9 still gives 2 tokens, and 10 gives 3.
    for (const auto& [level, tokens] : {std::pair{0, 2}, {9, 2}, {10, 3}, {15, 4}})
        EXPECT_EQ(loots.GetHeroTokensWonAtLevel(level), tokens);
    for (const auto& [level, xp] : {std::pair{-1, 0}, {14, 250}, {15, 350}})
        EXPECT_EQ(ProgressTrackData().GetExperienceForLevel(level), xp);
}

}  // namespace
}  // namespace zolvane
