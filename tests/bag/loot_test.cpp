/*
 * Checks what a run hands out and what it charges: chest coins and items, the paid shop with its
 * stock, PvP prices and quirks, and the upgrade shop. Offer places an item in the loot, and Drop
 * or PickUp then handles it as the player would, so prices, refusals and sales go through the same
 * path as in play. Random draws are repeated many times and judged by rules that must hold for
 * each draw. The loot is cleared where a count or position depends on what lies there.
 */
#include "bag/bag_fixture.h"

#include "bag/actions/action_damage.h"
#include "bag/grid/bag_zone.h"
#include "bag/items/items_manager.h"
#include "bag/loot/paid_items_loot_zone.h"
#include "bag/loot/temporary_zone.h"
#include "bag/quirks/quirk.h"
#include "bag/shop/upgrades_manager.h"
#include "battle/field/level.h"
#include "battle/field/level_manager.h"
#include "battle/fighters/hero.h"
#include "battle/run/boosters_manager.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/content/game_assets.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/items_settings.h"
#include "foundation/content/wave_rewards.h"
#include "foundation/economy/costs_economy_data.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/localization.h"
#include "foundation/stats/bag_settings.h"
#include "meta/pvp/pvp_manager.h"
#include "ui_ingame/hud/menu_ingame.h"
#include "ui_ingame/loot/loot_sell_zone.h"
#include "ui_kit/buttons.h"

namespace zolvane {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using FreeLoot = BagTest;

TEST_F(FreeLoot, AChestPaysCoinsAndThreeUnlockedItemsWithAWeapon) {
    StartEmpty();
    // Returns what one payment adds to the run's coins and to the soft currency, measured as a
    // difference, so the calls can follow one another without a reset.
    const auto paid = [](bool lucky) {
        const auto soft = [] { return R::get->economyManager->GetValue(CurrencyType::Soft); };
        const std::pair before(run::Coins(), soft());
        run::Loot()->SpawnCurrency(lucky);
        return std::pair(run::Coins() - before.first, soft() - before.second);
    };
    EXPECT_EQ(paid(false), std::pair(35, 0));
    EXPECT_EQ(paid(true), std::pair(35, 15));
    // The booster doubles the soft currency from 15 to 30 and leaves the 35 coins as they are.
    R::get->boostersManager->RestoreActiveBoosters({BoosterType::SoftBet});
    EXPECT_EQ(paid(true), std::pair(35, 30));

    for (int roll = 0; roll < 150; ++roll) {
        // Cleared before each roll, so the three items counted below come from this roll alone.
        // Lucky and plain rolls alternate, 75 of each.
        ClearLoot();
        const bool lucky = roll % 2 == 0;
        run::Loot()->SpawnLoot(lucky, true);
        const auto& loot = run::Loot()->currentLoot;
        ASSERT_EQ(loot.size(), 3u);
        EXPECT_TRUE(Any(loot, [](const auto& item) { return item->CheckIfWeapon(); }));
        for (const auto& item : loot) {
            EXPECT_FALSE(R::get->itemsManager->IsItemLocked(item->baseItemID));
            // A lucky roll may reach tier 2, a plain one stays at tier 1.
            EXPECT_LE(item->tier, lucky ? 2 : 1);
        }
    }
}

TEST_F(FreeLoot, LiesInALineAndIsSoldBeforeTheBattle) {
    StartEmpty();
    const auto zone = run::Loot();
    // A chance of 100 makes the extra item certain, and of all the loot only that one is locked.
    SetStat(StatType::ExtraItemChance, 100);
    zone->Reroll();
    EXPECT_EQ(CountIf(zone->currentLoot, [](const auto& item) { return item->lockedBehindRV; }), 1);

    ClearLoot();
    zone->SpawnLoot(false, true);
    game->Wait(0.5f);
    const float step = 0.35f * zone->background->LocalBounds().Width();
    int worth = 0;
    for (int i = 0; i < 3; ++i) {
        // The three items lie at -step, 0 and +step, so the middle one is at the centre of the
        // tray.
        EXPECT_NEAR(zone->currentLoot.at(i)->object->LocalPosition().x, step * static_cast<float>(i - 1), 1e-4);
        worth += zone->currentLoot[i]->GetSellPrice();
    }

    // The coins are paid as soon as the sale starts, but the sequence goes on: its handle is still
    // live after 0.7 s and finished by 0.8 s.
    const SequenceHandle sale = zone->Run(zone->Sell());
    EXPECT_EQ(run::Coins(), worth);
    game->Wait(0.7f);
    EXPECT_TRUE(sale);
    game->Wait(0.1f);
    EXPECT_FALSE(sale);
}

TEST_F(FreeLoot, EvenTheLongestItemsLieAtTheTraysScaleWithoutTouching) {
    StartEmpty();
    const auto zone = run::Loot();
    // Finds the prefab with the greatest width or height, depending on the method passed in. Of
    // equals, the first is kept.
    const auto longest = [](int (Item::*side)() const) {
        Ref<Item> found;
        for (const Ref<Item>& prefab : R::get->GS->itemsSettings->itemPrefabs) {
            if (!found || (*prefab.*side)() > (*found.*side)()) found = prefab;
        }
        return found;
    };
    const float trayHeight = zone->background->LocalBounds().Height();
    for (const Ref<Item>& prefab : {longest(&Item::GetWidth), longest(&Item::GetHeight)}) {
        SCOPED_TRACE(prefab->ID);
        ClearLoot();
        for (int i = 0; i < 3; ++i) Offer(prefab);
        ASSERT_EQ(Count(zone->currentLoot), 3);
        const float width = static_cast<float>(prefab->GetWidth()) * zone->itemsScale;
        // The item's height plus yOffset above and below must fit in the tray at the common scale,
        // since no item may be shrunk to fit.
        EXPECT_LE(static_cast<float>(prefab->GetHeight()) * zone->itemsScale + 2 * zone->yOffset, trayHeight);
        for (int i = 0; i < 3; ++i) {
            const Ref<Object> item = zone->currentLoot[i]->object;
            EXPECT_FLOAT_EQ(item->LocalScale().x, zone->itemsScale);
            // Three copies are equally wide, so neighbours do not overlap as long as their centres
            // are at least one width apart.
            if (i > 0) EXPECT_GE(item->LocalPosition().x - zone->currentLoot[i - 1]->object->LocalPosition().x, width);
        }
    }
}

// Starts a run with the paid shop open, a stock of two places and a sword in the bag. The config
// comes before the start of the run, and the stat before Init, so that the stock is set up with
// its two places.
class PaidLoot : public BagTest {
protected:
    /// With room for two in the stock.
    void SetUp() override {
        SetRemoteConfig(kPaid);
        StartEmpty();
        SetStat(StatType::BackpackSlotOrMaxStock, 2);
        run::Stock()->Init();
        run::Stock()->Show();
        Put("sword", 2, 1);
    }

    // The paid shop is reached through the same pvpLootZone member that the PvP tests use.
    static Ref<PaidItemsLootZone> Shop() { return R::get->game->pvpLootZone; }
    static Vec2 StockPoint() { return playtest::ScreenPoint(run::Stock()->object->Position()); }
};

TEST_F(PaidLoot, WavesPayMoreAndMoreUpToACapAndTheLastNothing) {
    const auto coinsAfter = [this](int wave) {
        // Starting from zero makes the coins afterwards equal to the payment.
        SetCoins(0);
        R::get->game->currentWave = wave;
        Shop()->WaveSpawnCurrency(false);
        return run::Coins();
    };
    // With the listed rewards removed, the payment follows 15 + 5 per wave: 15, 20 and 25 for
    // waves 0 to 2. Wave 40 would come to 215 and is held at 70.
    R::get->GS->rawWaveRewardsRoot->Data.clear();
    EXPECT_THAT((std::array{coinsAfter(0), coinsAfter(1), coinsAfter(2), coinsAfter(40)}), ElementsAre(15, 20, 25, 70));
    // Waves count from 0 here, so the last one is maxWave() - 1.
    EXPECT_EQ(coinsAfter(R::get->levelManager->level->data->maxWave() - 1), 0);
}

TEST_F(PaidLoot, OnlyWhatCanBePaidIsLiftedAndOnlyWhatIsBoughtSells) {
    const Ref<Item> pan = Offer("pan");
    const int price = pan->GetPurchasePrice();
    // One coin short of the price, so the pan cannot be lifted and the drop leaves the cell empty.
    SetCoins(price - 1);
    // The point lies halfway between columns 3 and 4, and the pan is then looked up at (4, 2).
    Drop(pan, Grid(3.5f, 2));
    EXPECT_FALSE(At(4, 2));

    SetCoins(price);
    Drop(pan, Grid(3.5f, 2));
    EXPECT_EQ(At(4, 2), pan);
    EXPECT_EQ(run::Coins(), 0);

    PickUp(pan);
    game->MoveTo(playtest::ScreenPoint(Shop()->lootSellZone->movingDock->Position()));
    game->Release();
    EXPECT_FALSE(pan);
    // Half the price comes back, rounded. Dividing by 2.0 keeps the fraction: a price of 7 gives
    // 3.5 to round, where whole-number division would cut it to 3.
    EXPECT_EQ(run::Coins(), RoundToInt(price / 2.0));
}

TEST_F(PaidLoot, AnOverfullStockBlocksTheBattleAndTheStashSurvivesRerollAndResume) {
    SetCoins(500);
    // The stock accepts a third item beyond its two places. Being over the limit shows as 3/2 in
    // red and holds back the battle, but does not refuse the drop.
    for (const char* ID : {"bomb2", "potion", "dagger"}) Drop(Offer(ID), StockPoint());
    EXPECT_EQ(run::Stock()->maxNumberText->GetText(), "3/2");
    EXPECT_EQ(run::Stock()->maxNumberText->color.WithAlpha(1), kRed);
    EXPECT_FALSE(run::PlayerBag()->CheckIfCanBattle());
    EXPECT_EQ(run::Hud()->BattleButton()->texts.at(0)->GetText(), Localization::GetTranslation("Gameplay.StockFull"));

    // Moving the dagger into the bag brings the stock back to two. It is found in currentLoot,
    // which holds the stashed items along with the offers.
    Drop(FindFirst(Shop()->currentLoot, [](const auto& item) { return item->ID == "dagger"; }), Grid(4, 2));
    // The bow is offered but not bought, so the reroll must take it away and leave the two stashed
    // items.
    const Ref<Item> offer = Offer("bow");
    Shop()->Reroll();
    game->Wait(1.5f);
    EXPECT_FALSE(offer);
    const auto stash = testing::UnorderedElementsAre("bomb2", "potion");
    EXPECT_THAT(IDs(Shop()->GetStashedItems()), stash);

    FightAndResume();
    // An entry whose item does not exist must add nothing and leave the stash that the resume
    // brought back untouched.
    Shop()->RestoreStash({{"gone", {}, "Item.Gone"}});
    EXPECT_THAT(IDs(Shop()->currentLoot), stash);
}

TEST_F(PaidLoot, TheStocksHintStaysInSightAboveWhatWaitsThere) {
    SetCoins(500);
    for (const char* ID : {"bow", "potion"}) Drop(Offer(ID), StockPoint());
    game->Wait(0.5f);
    const Ref<Text> hint = run::Stock()->buyText;
    EXPECT_TRUE(hint->IsEnabled() && hint->object->IsActiveInScene());
    EXPECT_FLOAT_EQ(hint->color.a, 0.7f);
    for (const Ref<Item>& item : Shop()->GetStashedItems()) {
        // The lower edge of the hint is compared with the position of each waiting item, so the
        // text cannot sink to their level.
        EXPECT_GT(hint->object->WorldRect().min.y, item->object->Position().y) << item->ID;
    }
}

TEST_F(PaidLoot, ARerollSparesTheItemThatIsPickedUpMeanwhile) {
    const Ref<Item> sword = At(2, 1);
    Shop()->Reroll();
    // The sword is grabbed right after the reroll has been started, with no wait in between. It
    // must survive and still be in the player's hand.
    PickUp(sword);
    EXPECT_TRUE(sword && sword->onDrag);
}

class PvpLoot : public BagTest {
protected:
    void SetUp() override { StartPvp(); }

    // Builds a quirk from its type and one number, the remaining settings staying at their
    // defaults, so a test does not depend on the quirks in the game's data.
    static Shared<Quirk> QuirkOf(QuirkType type, float parameter) {
        const auto config = MakeShared<QuirkConfig>();
        config->type = type;
        config->floatParameter = parameter;
        return MakeShared<Quirk>(config);
    }
};

TEST_F(PvpLoot, PricesFollowSizeAndTheStrongestDiscount) {
    // The bow takes the second entry, 0.9, so a price of 10 becomes 9.
    R::get->game->pvpManager->settings->discountPerCell = {1, 0.9f};
    const Ref<Item> bow = Offer("bow");
    bow->pvpModePrice = 10;
    EXPECT_EQ(bow->GetPurchasePrice(), 9);

    Put("dagger", 4, 1)->AddQuirk(QuirkOf(QuirkType::BuyingDiscount, 0.1f));
    Put("bomb", 4, 2)->AddQuirk(QuirkOf(QuirkType::BuyingDiscount, 0.2f));
    run::PlayerBag()->RefreshDiscountPrices();
    // Discounts do not add up: of 0.1 and 0.2 only the larger counts, which leaves a factor of
    // 0.8. The bow then costs 10 x 0.9 x 0.8 = 7.2, shown as 7.
    EXPECT_FLOAT_EQ(run::PlayerBag()->buyingPriceMultiply, 0.8f);
    EXPECT_EQ(bow->GetPurchasePrice(), 7);

    EXPECT_EQ(bow->shopPriceText->GetText(), "7");
    // Lifting the bomb takes its 0.2 out of play and the dagger's 0.1 remains: 10 x 0.9 x 0.9 =
    // 8.1, shown as 8. The label must follow without a refresh from the test.
    PickUp(At(4, 2));
    EXPECT_EQ(bow->shopPriceText->GetText(), "8");
}

TEST_F(PvpLoot, APriceThatTheWalletCannotPayIsRed) {
    const Ref<Item> bow = Offer("bow");
    const int price = bow->GetPurchasePrice();
    // A price of at least 1 keeps the wallet below from being set to a negative amount.
    ASSERT_GT(price, 0);
    SetCoins(price);
    bow->RefreshPrice();
    // Having exactly the price is enough to pay, so the text turns red only at one coin less.
    EXPECT_EQ(bow->shopPriceText->color, kWhite);
    SetCoins(price - 1);
    bow->RefreshPrice();
    EXPECT_EQ(bow->shopPriceText->color, kRed);
}

TEST_F(PvpLoot, QuirksGrowWithMergesAndUpgradeOnlyWhatHasANextLevel) {
    const Ref<Item> dagger = Put("dagger", 4, 1);
    dagger->AddQuirk(QuirkOf(QuirkType::MergeBonus, 0.25f));
    for (int merge = 0; merge < 2; ++merge) run::PlayerBag()->OnMergeDone();
    run::PlayerBag()->OnSellDone();
    // Two merges add 0.25 each: 25 x 1.5 = 37.5, rounded to 38. Had the sale counted too, the
    // result would be 44.
    EXPECT_EQ(dagger->quirk->GetDamageModified(25), 38);

    ClearLoot();
    Offer("sword3");
    Offer(R::get->GS->bagsSettings->lootSlotPrefab);
    Offer("bomb");
    // Only the bomb has a next level, so the first two sales take it to bomb3. The other two find
    // nothing to raise and must leave sword3 and the bag cell alone.
    for (int sale = 0; sale < 4; ++sale) QuirkOf(QuirkType::SellOnUpgrade, 0)->OnitemSold();
    EXPECT_THAT(IDs(run::Loot()->currentLoot), testing::UnorderedElementsAre("sword3", "slot1x1", "bomb3"));
}

TEST_F(PvpLoot, ALockedShopComesBackAndTheBotsBagIsItsOwn) {
    const auto shop = R::get->game->pvpLootZone;
    // Kept for comparison after the fight, when the locked shop must show these very items again.
    const auto offers = shop->currentLoot;
    shop->isLocked = true;
    // The same bag is written into every round of every stored opponent, so the outcome does not
    // depend on which one is met.
    for (const auto& stored : R::get->game->pvpManager->settings->opponentPvpSaves) {
        for (auto& round : stored->bagRounds)
            round.saveItems = {{"chip2", {0.5f, 1, 0}, Prefab("chip")->itemName_key, {{0, -1}, {-1, 0}}},
                               {"frostwand", {0.5f, -0.5f, 0}, Prefab("frostwand")->itemName_key}};
    }
    Fight();
    game->Wait(1.5f);

    const Ref<Bag> botBag = R::get->game->bagZone->opponentBag;
    ASSERT_THAT(IDs(botBag->currentItems), ElementsAre("chip2", "frostwand"));
    EXPECT_EQ(botBag->SlotAt(4, 3)->currentItem->ID, "chip2");
    // One of the pins saved with chip2 points downwards, to the frostwand below it, so the link
    // must be rebuilt from the save.
    EXPECT_EQ(botBag->SlotAt(4, 1)->currentItem->connectedCPUs.size(), 1u);
    for (const auto& item : botBag->currentItems) {
        EXPECT_TRUE(item->onBattle);

        // What the bot fights with must not enter the player's own record of items played.
        EXPECT_FALSE(SaveManager::get->HasPlayedWithItem(item->ID));
    }
    const Ref<Item> frozen = botBag->currentItems.at(0);
    frozen->Freeze();
    // A freeze lasts about two seconds: it still holds after 1.9 and is over by 2.1.
    game->Wait(1.9f);
    EXPECT_TRUE(frozen->frozen);
    game->Wait(0.2f);
    EXPECT_FALSE(frozen->frozen);

    shop->object->SetActive(true);
    // While the shop is locked, spawning brings the old offers back in place of new ones. Doing so
    // uses up the lock.
    shop->SpawnLoot(false, false);
    EXPECT_EQ(shop->currentLoot, offers);
    EXPECT_TRUE(offers.at(0)->object->IsActiveInScene());
    EXPECT_FALSE(shop->isLocked);
}

using UpgradeShop = BagTest;

TEST_F(UpgradeShop, OffersThreeDifferentUpgradesOfWhichOneIsSpecialAndAllAreOfUse) {
    StartEmpty();
    const auto shop = R::get->game->upgradesManager;
    const auto maxed = shop->statUpgradesData.at(0);
    // An upgrade already at its highest level has nothing left to give, so it must not be drawn.
    shop->dicoUpgradesLevel[maxed->ID] = maxed->maxLevel;
    for (int draw = 0; draw < 60; ++draw) {
        shop->RerollShop();
        // Equal IDs collapse in the set, so a size of 3 proves that the three offers differ.
        std::set<std::string> offered;
        for (const auto& offer : shop->currentShopUpgrades) offered.insert(offer->data->ID);
        EXPECT_EQ(offered.size(), 3u);
        EXPECT_EQ(CountIf(shop->currentShopUpgrades, [](const auto& offer) { return offer->special; }), 1);
        // No battle has been fought and no cell let go in this run, so healing and unlocking a
        // slot would do nothing.
        for (const std::string& useless : {maxed->ID, std::string("InstantHeal"), std::string("UnlockBagSlot")})
            EXPECT_FALSE(offered.contains(useless));
    }
}

TEST_F(UpgradeShop, RoundsPricesToTensAndDescribesTheNextLevel) {
    StartEmpty();
    const auto shop = R::get->game->upgradesManager;
    // Takes a special upgrade whose description has a $ in it, where the computed number goes.
    const auto special = FindFirst(shop->specialUpgradesData, [](const auto& data) {
        return ContainsText(Localization::GetTranslation(data->desc_key), "$");
    });
    // Works on a copy, so the game's own data stays unchanged. The copy keeps the ID, which
    // AddUpgrade needs further down.
    const auto data = MakeShared<ShopUpgradeData>(*special);
    data->priceModifier = 1;
    data->listParams = {{ShopUpgradeParamType::Base, 5}};
    const auto offer = MakeShared<ShopUpgrade>();
    // Prices go to the nearest ten with halves to the even one: 4.5 tens become 40 and 5.5 become
    // 60. A cost of 0 is raised to 1, so no upgrade is free.
    for (const auto& [cost, price] : {std::pair(45, 40), {55, 60}, {0, 1}}) {
        // The cost must be set before Init, which works out the price.
        R::get->economyManager->CostsEconomy()->shopUpgradesCost = cost;
        offer->Init(data, false);
        EXPECT_EQ(offer->price, price);
    }

    shop->AddUpgrade(data->ID);
    // With one level owned and a base of 5, the offer describes the next level, 2 x 5 = 10.
    // Passing true gives the amount already owned, 5.
    EXPECT_THAT(shop->ComputeUpgradeDesc(offer, false), HasSubstr("<color=#FFDD00>10</color>"));
    EXPECT_THAT(shop->ComputeUpgradeDesc(offer, true), HasSubstr("<color=#FFDD00>5</color>"));
}

}  // namespace

}  // namespace zolvane
