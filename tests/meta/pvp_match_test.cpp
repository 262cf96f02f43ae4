/*
 * Plays matches against stored opponents through the real screens, from the loading screen by way
 * of shop, fight and round result to the rewards and back to the menu. Enter leads to the first
 * shop, and the helpers after it each begin at the shop, so they can be chained. Fights are
 * decided by killing one side directly, which keeps results free of chance. Wave count, hearts and
 * balances are often set by hand to reach a late state quickly, and this has to happen before the
 * screen that shows them opens.
 */
#include "bag/grid/bag.h"
#include "bag/grid/bag_zone.h"
#include "bag/items/item.h"
#include "bag/loot/paid_items_loot_zone.h"
#include "battle/run/game_manager.h"
#include "foundation/boot/reload_scene_settings.h"
#include "meta/meta_fixture.h"
#include "meta/progress_track/progress_track_manager.h"
#include "meta/pvp/pvp_manager.h"
#include "meta/pvp/pvp_ranking_manager.h"
#include "playtest/player.h"
#include "ui_ingame/cards/card_ps.h"
#include "ui_ingame/cards/menu_cards.h"
#include "ui_ingame/hud/menu_ingame.h"
#include "ui_ingame/pvp/heart_panel.h"
#include "ui_ingame/pvp/pvp_end_transition_screen.h"
#include "ui_ingame/pvp/pvp_in_game_menu.h"
#include "ui_ingame/pvp/pvp_loading_screen.h"
#include "ui_ingame/pvp/pvp_matchmaking_bags.h"
#include "ui_ingame/pvp/pvp_matchmaking_ui.h"
#include "ui_ingame/pvp/pvp_player_ui.h"
#include "ui_ingame/pvp/pvp_start_cooldown_ui.h"
#include "ui_ingame/pvp/time_up_screen.h"
#include "ui_ingame/ui_manager.h"
#include "ui_ingame/widgets/hero_portrait.h"
#include "ui_menu/popups/run_offer_popups.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {
namespace {

using enum CurrencyType;

class PvpMatch : public MetaTest {
protected:
    static constexpr int kPvpLevel = 12;
    static Ref<PvpManager> Pvp() { return Game()->pvpManager; }
    static Ref<PvpRankingManager> Ranking() { return R::get->pvpRankingManager; }

    /// Up to the first shop.
    void Enter(int rank = 0, int medals = 0) {
        // The save can be changed once the game is up, so rank and medals follow the start but
        // come before the loading screen, where the match begins and the entry is taken.
        StartInMenu(kPvpLevel);
        Save()->SetPvpRankIndex(rank);
        Save()->SetPvpPoints(medals);
        BuildPvpLoadingScreen()->Show();
        AwaitShop();
    }
    void AwaitShop() {
        // The Lock button belongs to the shop, so being able to press it tells that the shop is
        // open. The 2 seconds more let the offer settle before a test taps or reads it.
        ASSERT_TRUE(game->WaitFor([&] { return game->CanPress("Lock"); }));
        game->Wait(2);
    }
    void StartFight() {
        game->Tap("Fight");
        ASSERT_TRUE(game->WaitFor([] { return Battle()->isOn; }));
    }
    /// From the shop to the round's result.
    void FightAnd(bool win) {
        StartFight();
        (win ? Battle()->opponent : Player())->Die();
        // Returns with the result card open and not yet answered, so that a test can choose
        // between Continue, Next and Revive.
        game->Until("PvpRoundEnd");
    }
    void PlayRound(bool win) {
        FightAnd(win);
        game->Tap("PvpRoundEnd/Continue");
        AwaitShop();
    }
    // The wave counter stands for the rounds won, so setting it replaces playing them. With one
    // heart left, the loss ends the match and the card offers Next instead of Continue.
    void LoseTheMatchAfter(int victories) {
        Game()->currentWave = victories;
        Pvp()->healthLeft = 1;
        FightAnd(false);
        game->Tap("PvpRoundEnd/Next");
        game->Until("PvpResults/GetReward");
    }
    bool ReachMenu() {
        // R::get is null for a while when the scene changes, so it is tested before the mode is
        // read.
        return game->WaitFor([] { return R::get && R::get->mode == Mode::Menu; });
    }
    // Returns a copy, which a test can keep and compare with a later offer.
    static std::vector<Ref<Item>> Offer() { return Game()->pvpLootZone->currentLoot; }
};

TEST_F(PvpMatch, EveryStoredBagFitsTheBotsBagAndEveryRankHasSeveralToMeet) {
    Enter();
    const PvpSettings& settings = *Pvp()->settings;
    const int wins = settings.levelDatas.at(0)->maxWave;
    for (const auto& rank : settings.ranks) {
        EXPECT_LT(rank.maxEntryPoints, wins);
        const auto suits = [&](const auto& stored) {
            // The same two conditions decide which stored games a rank can meet: equal strength,
            // and a level strictly below the rank's minimum.
            return stored->strength == rank.strength && stored->playerLevel < rank.minLevel;
        };
        EXPECT_GE(CountIf(settings.opponentPvpSaves, suits), 5);
    }

    for (const auto& stored : settings.opponentPvpSaves) {
        ASSERT_EQ(Count(stored->bagRounds), wins + 2);
        Pvp()->enemyConfig->pvpSave = stored;
        // GetCurrentBag goes by the wave counter, so stepping it walks through every stored bag of
        // this opponent.
        for (Game()->currentWave = 0; Game()->currentWave < wins + 2; ++Game()->currentWave) {
            Game()->bagZone->ReplaceOpponentBag();
            const Ref<Bag> bag = Game()->bagZone->opponentBag;
            bag->Restore(Pvp()->GetCurrentBag().saveItems, {});
            // Restored items need a few frames to take their places before they can be counted.
            game->Frames(3);
            ASSERT_EQ(bag->GetItemsCount(), Count(Pvp()->GetCurrentBag().saveItems));
            ASSERT_TRUE(Any(bag->currentItems, [](const auto& item) { return item->CheckIfWeapon(); }));
            // An item that covers fewer bag slots than it has slots of its own would stick out of
            // the bag.
            for (const auto& item : bag->currentItems) ASSERT_EQ(item->currentBagSlots.size(), item->listSlots.size());
        }
    }
}

TEST_F(PvpMatch, ABotSuitsTheRankOrElsePlaysTheFirstStoredGame) {
    Enter(2);
    PvpSettings& settings = *Pvp()->settings;
    const PvpSettings::RankData& rank = settings.ranks.at(2);
    // Opponents are drawn at random, so the rules are checked on fifty of them rather than on one
    // lucky draw.
    for (int bot = 0; bot < 50; ++bot) {
        Pvp()->GenerateRandomOpponent();
        const PvpManager::EnemyConfig& config = *Pvp()->enemyConfig;
        EXPECT_EQ(config.pvpSave->strength, rank.strength);
        EXPECT_EQ(config.playerDetails.playerLevel, rank.minLevel);
        // The bonus varies by up to 20% either way; the extra 0.001 leaves room for float
        // rounding. A base of 50 may give 40 to 60.
        EXPECT_NEAR(config.statBonuses.at(StatType::Damage), rank.statBonuses.at(0).baseValue,
                    rank.statBonuses.at(0).baseValue * 0.201f);
        EXPECT_EQ(config.specialAttackDatasAndLevels.size(), 1);
        // Asking twice must give the same skin, so it is settled with the opponent and not rolled
        // at each call.
        EXPECT_EQ(Pvp()->GetCurrentSkin(), Pvp()->GetCurrentSkin());
    }
    // The level has to be below the minimum, so raising every stored game to exactly that minimum
    // leaves none that suits and forces the fallback.
    for (const auto& stored : settings.opponentPvpSaves) stored->playerLevel = rank.minLevel;
    Pvp()->GenerateRandomOpponent();
    EXPECT_EQ(Pvp()->enemyConfig->pvpSave, settings.opponentPvpSaves.at(0));
}

TEST_F(PvpMatch, EachRoundPaysMoreAndBringsANewBotAndALossCostsALife) {
    Enter(7, 3);
    // The player has just 3 medals, and the score stops at 0 instead of going negative.
    EXPECT_EQ(Ranking()->GetCurrentScore(), 0) << "the entry takes what there is";
    EXPECT_EQ(Owned(Ingame), 100);
    const auto firstBot = Pvp()->enemyConfig;
    const int firstLife = Player()->maxLife;

    PlayRound(true);
    EXPECT_EQ(Owned(Ingame), 100 + 110);
    EXPECT_NE(Pvp()->enemyConfig, firstBot);
    EXPECT_GT(Player()->maxLife, firstLife);
    EXPECT_TRUE(Player()->IsMaxLife());

    PlayRound(false);
    // The second payment comes after a defeat and is still larger than the first, so the pay
    // follows the rounds and not the victories.
    EXPECT_EQ(Owned(Ingame), 100 + 110 + 120);
    // Two rounds have been played but one was won, and the bar counts from the victories: 1 + 1.
    EXPECT_EQ(TextOf("PvpTopBar/Texts/Round"), "Round 2");
    const auto& hearts = R::get->ui->menuIngame->pvpInGameMenu->heartPanel->hearts;
    EXPECT_EQ(Count(hearts), 3);
    // All three hearts stay on screen, and a lost one merely has its filled picture switched off.
    EXPECT_EQ(CountIf(hearts, [](const auto& heart) { return heart->enableHeart->IsActiveSelf(); }), 2);
}

TEST_F(PvpMatch, TheRoundEndCardReadsEachLevelOneHigherThanTheBanner) {
    Enter();
    // Both levels are set before the fight, because the card is already filled in when FightAnd
    // returns. The banner is shown again afterwards so that it picks up the same values.
    R::get->progressTrackManager->playerLevel = 7;
    Pvp()->enemyConfig->playerDetails.playerLevel = 12;
    FightAnd(true);
    const Ref<PvpMatchmakingUI> banner = R::get->ui->menuIngame->pvpMatchmakingUI;
    banner->Show();
    const Ref<PvpEndTransitionScreen> card = R::get->ui->pvpTransitionScreen;
    for (const auto& [before, after, stored, counted] :
         {std::tuple{banner->playerUI, card->playerUI, "Level 7", "Level 8"},
          {banner->opponentUI, card->opponentUI, "Level 12", "Level 13"}}) {
        // The same number reads differently on the two screens: a level of 7 is shown as 7 on the
        // banner and as 8 on the card.
        EXPECT_EQ(before->levelTexts.at(0)->GetText(), stored);
        EXPECT_EQ(after->levelTexts.at(0)->GetText(), counted);
    }
    banner->Hide();
}

TEST_F(PvpMatch, TheStatCardsStayInViewClearOfTheVersusBanner) {
    Enter();
    const Ref<PvpMatchmakingUI> banner = R::get->ui->menuIngame->pvpMatchmakingUI;
    const Ref<MenuCards> cards = R::get->ui->menuCards;
    game->Tap("Fight");
    ASSERT_TRUE(game->WaitFor([&] { return banner->object->IsActiveSelf(); }));
    // Where the cards come to rest for the battle, while the two sides still face each other.
    game->Wait(banner->animDuration * 0.25f + 0.75f);
    // If the banner had already gone, the overlap checks below would pass without proving
    // anything.
    ASSERT_TRUE(banner->object->IsActiveSelf());
    ASSERT_TRUE(cards->cardDPS->object->IsActiveInScene());

    const Rect first = cards->cardDPS->object->WorldRect();
    const Rect last = cards->cardDefPS->object->WorldRect();
    // One rectangle from the lower corner of the first card to the upper corner of the last, so
    // the gaps between cards count as covered too.
    const Rect row{first.min, last.max};
    for (const Ref<Object>& part :
         {banner->playerUI->heroPortrait->object, banner->opponentUI->levelTexts.at(0)->object,
          game->Find("PvpMatchmaking/Versus")}) {
        EXPECT_FALSE(row.Overlaps(part->WorldRect())) << part->name;
    }
    float bagTop = -1e9f;
    for (const auto& sprite : Game()->matchmakingBags->playerBagParent->GetAllInChildren<SpriteRenderer>())
        bagTop = std::max(bagTop, sprite->WorldBounds().max.y);
    // Still at the start value, bagTop would mean that no sprite was found, and the comparison
    // after it would hold for any position.
    ASSERT_GT(bagTop, -1e9f);
    EXPECT_GT(cards->WorldBottom(), bagTop);
}

TEST_F(PvpMatch, ATierGetsCheaperEachRoundAndCanBeBoughtWithExactlyItsPrice) {
    Enter();
    // In this round the first upgrade costs 30. One coin less keeps the button off, and the exact
    // price leaves 0.
    Game()->currentWave = 2;
    SetOwned(Ingame, 29);
    game->Frames(2);
    EXPECT_FALSE(game->CanPress("UpgradeShop"));
    SetOwned(Ingame, 30);
    game->Frames(2);
    game->Tap("UpgradeShop");
    game->Wait(0.5f);
    EXPECT_EQ(Owned(Ingame), 0);
    EXPECT_EQ(TextOf("ShopLevelUp"), "Shop level 2");
    EXPECT_EQ(Pvp()->GetUpgradePrice(), 80);
    Game()->currentWave = 4;
    // Two rounds later the same upgrade has dropped from 80 to 60, so each round takes off 10.
    EXPECT_EQ(Pvp()->GetUpgradePrice(), 60);

    SetOwned(Ingame, 500);
    game->Wait(2);
    game->Tap("UpgradeShop");
    game->Wait(2);
    EXPECT_EQ(Game()->GetCurrentTier(), 3);
    // At tier 3 there is nothing left to buy. The player still holds 440 coins, so the button is
    // off for that reason and not for lack of money.
    EXPECT_FALSE(game->CanPress("UpgradeShop"));
    // An upgrade must not count as a reroll, or it would push up the price of the next one.
    EXPECT_EQ(Game()->rerollCount, 0);
}

TEST_F(PvpMatch, ALockedOfferCannotBeRerolledAndComesBackAfterTheRound) {
    Enter();
    Game()->freeRerollLeft = 1;
    // The first reroll is free, the second costs 10 and the third 15, which takes 100 coins to 90
    // and then 75.
    for (const int coinsLeft : {100, 90, 75}) {
        game->Tap("PvpShopBar/Reroll");
        game->Wait(1.5f);
        EXPECT_EQ(Owned(Ingame), coinsLeft);
    }

    const auto offer = Offer();
    game->Tap("Lock");
    // With 200 coins a reroll is affordable, so the lock is the one reason left for the button to
    // be off.
    SetOwned(Ingame, 200);
    game->Frames(2);
    EXPECT_FALSE(game->CanPress("PvpShopBar/Reroll"));
    PlayRound(true);
    // The same items must return, but their order in the shop is free. The lock holds for one
    // round, so rerolling works again at once.
    EXPECT_THAT(Offer(), testing::UnorderedElementsAreArray(offer));
    EXPECT_TRUE(game->CanPress("PvpShopBar/Reroll"));
}

TEST_F(PvpMatch, TheRerollPriceSaysWhatItBuys) {
    Enter();
    // Without free rerolls the button has to name a price.
    Game()->freeRerollLeft = 0;
    SetOwned(Ingame, 50);
    game->Frames(2);
    EXPECT_EQ(TextOf("PvpShopBar/Reroll/Price"), "Reroll <sprite name=Ingame> 10");
    // The word and the price share one label, so there is no separate caption to say the same
    // again.
    EXPECT_FALSE(game->Find("PvpShopBar/Reroll/Caption"));
}

TEST_F(PvpMatch, TheCountdownsShowEachSecondOnce) {
    Enter();
    const Ref<MenuIngame> hud = R::get->ui->menuIngame;
    hud->pvpStartCooldownUI->Show();
    std::vector<std::string> shown;
    for (const Ref<Text> number = hud->pvpStartCooldownUI->timerTexts.at(0); number->IsActiveAndEnabled();) {
        // The text is read every frame and noted when it is new. The exact list then proves the
        // order and that no 0 appears before the number goes away.
        if (!Contains(shown, number->GetText())) shown.push_back(number->GetText());
        game->Frames(1);
    }
    EXPECT_THAT(shown, testing::ElementsAre("3", "2", "1"));

    // Seconds are rounded up: 4.2 still shows 5 and 3.9 shows 4. Below zero the number gives way
    // to the message.
    for (const auto& [left, text] : {std::pair{4.7f, "5"}, {4.2f, "5"}, {3.9f, "4"}, {-1.0f, "Time's up!"}}) {
        hud->timeUpScreen->Show(left);
        EXPECT_EQ(hud->timeUpScreen->timerText->GetText(), text);
    }
}

TEST_F(PvpMatch, ThereIsOneReviveAndItMustBePaidInFull) {
    Enter();
    Pvp()->healthLeft = 1;
    SetOwned(Hard, 60);
    FightAnd(false);
    game->Tap("PvpRoundEnd/Revive");
    AwaitShop();
    // The revive costs 25, so 60 gems become 35, and the match goes on with the single heart it
    // had before.
    EXPECT_EQ(Owned(Hard), 35);
    EXPECT_EQ(Pvp()->healthLeft, 1);
    EXPECT_FALSE(Player()->dead);

    FightAnd(false);
    // 35 gems would pay for another revive, so the button is off because the one revive is used
    // up.
    EXPECT_FALSE(game->CanPress("PvpRoundEnd/Revive"));
    EXPECT_TRUE(game->CanPress("PvpRoundEnd/Next"));
}

TEST_F(PvpMatch, AReviveShortOfGemsAsksForWhatIsMissing) {
    Enter();
    Pvp()->healthLeft = 1;
    SetOwned(Hard, 10);
    FightAnd(false);
    EXPECT_THAT(R::get->ui->pvpTransitionScreen->reviveButton->priceText->GetText(), testing::StartsWith("Revive 25"));
    game->Tap("PvpRoundEnd/Revive");
    game->Wait(1.5f);
    // The price is 25 and 10 are held, so the popup asks for the missing 15 and nothing is taken
    // yet.
    EXPECT_THAT(R::get->ui->popupPurchaseHard->contentText->GetText(), testing::StartsWith("You need 15"));
    EXPECT_EQ(Owned(Hard), 10);
}

TEST_F(PvpMatch, APackOfGemsThatIsTooSmallBuysNoRevive) {
    Enter();
    // Far more than the pack in the popup brings, and set before the fight so that the card
    // already works with it.
    Pvp()->settings->reviveHardCost = 100000;
    Pvp()->healthLeft = 1;
    FightAnd(false);
    game->Tap("PvpRoundEnd/Revive");
    game->Wait(1.5f);
    Script("tap PopupPurchaseHard/Offer\nuntil Buy\ntap Buy\nwait 3");
    EXPECT_GT(Owned(Hard), 0);
    // The gems are credited, but the balance is still short, so the purchase must not revive the
    // player on its own.
    EXPECT_EQ(Pvp()->healthLeft, 0);
}

TEST_F(PvpMatch, AFullBarStopsAtItsEndAndLeadsThroughTheRankUpScreenToTheMenu) {
    Enter(5);
    // Set after Enter, because the entry would have taken its share of these medals.
    Save()->SetPvpPoints(48);
    const int coins = Owned(Soft);
    const int gems = Owned(Hard);
    LoseTheMatchAfter(3);
    // Three victories would carry the score past 50, the end of this rank's bar, and the surplus
    // is dropped.
    EXPECT_EQ(Ranking()->GetCurrentScore(), 50);

    game->Tap("PvpResults/GetReward");
    ASSERT_TRUE(game->WaitFor([&] { return Owned(Soft) > coins; }));
    EXPECT_EQ(Owned(Soft), coins + 375);
    game->Until("PvpRankUp/Chest");
    EXPECT_EQ(Ranking()->GetRankIndex(), 6);
    // Moving up empties the bar, so the next rank starts from 0.
    EXPECT_EQ(Ranking()->GetCurrentScore(), 0);

    game->Wait(2);
    game->Tap("PvpRankUp/Chest");
    game->Until("PvpRankUp/Continue");
    game->Tap("PvpRankUp/Continue");
    ASSERT_TRUE(ReachMenu());
    EXPECT_EQ(R::get->maxLevelGlobal, kPvpLevel) << "no story level is won";
    EXPECT_EQ(Owned(Hard), gems + 120);
}

TEST_F(PvpMatch, DecliningTheVideoPaysThePlainRewardOnce) {
    Enter();
    const int coins = Owned(Soft);
    LoseTheMatchAfter(0);
    // The button to decline appears with a delay, so its position can't be asked for right away.
    game->Wait(5.5f);
    // The position is looked up once, so the second tap lands on the same spot even if the button
    // has gone by then. Both taps together must pay 50 coins.
    const Vec2 decline = game->PointOf("PvpResults/NoThanks");
    game->Tap(decline);
    game->Tap(decline);
    ASSERT_TRUE(ReachMenu());
    EXPECT_EQ(Owned(Soft), coins + 50);
}

TEST_F(PvpMatch, AFullBarThatWasNeverCashedInPromotesOnceAtTheMenu) {
    StartInMenu(kPvpLevel);
    const int gems = Owned(Hard);
    Ranking()->AddScore(1000);
    // The full bar was not cashed in, and the first restart makes up for it. The second one shows
    // that the promotion and its 20 gems are not given again.
    Restart();
    Restart();
    EXPECT_EQ(Ranking()->GetRankIndex(), 1);
    EXPECT_EQ(Owned(Hard), gems + 20);

    // Past the last rank there is no bar to fill, so the score is not cut off and no further rank
    // can be reached.
    Save()->SetPvpRankIndex(99);
    EXPECT_EQ(Ranking()->AddScore(1010), 1010);
    EXPECT_FALSE(Ranking()->CanUpgradeRank());
}

TEST_F(PvpMatch, AMatchGoesOnAfterARestart) {
    Enter();
    PlayRound(true);
    PlayRound(false);
    game->Tap("UpgradeShop");
    game->Wait(1.5f);
    const int life = Player()->maxLife;
    StartFight();

    // Stops the game in the middle of a fight, so the match has to come back from what was saved
    // up to then.
    Restart();
    playtest::PlayUntil(*game, [] { return R::get && Game() && Battle()->isOn; });
    EXPECT_TRUE(PvpManager::IsInPvp());
    // One victory and one defeat: the wave counter moved by one and one of the three hearts is
    // gone.
    EXPECT_EQ(Game()->currentWave, 1);
    EXPECT_EQ(Pvp()->healthLeft, 2);
    EXPECT_EQ(Pvp()->tierUpgradeLevel, 1);
    // The maximum life grows during a match, so it has to be restored too and not start again from
    // the hero's base value.
    EXPECT_EQ(Player()->maxLife, life);
    EXPECT_GT(Game()->bagZone->opponentBag->GetItemsCount(), 0);
}

}  // namespace
}  // namespace zolvane
