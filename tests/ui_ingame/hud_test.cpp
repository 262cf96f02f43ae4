/*
 * Plays a story run through its HUD with scripted taps and raw touches, then checks what is on
 * screen and what the wallet holds. Most tests begin at the first loot, write currency, wave or
 * bag values straight into the run, and ask the HUD to refresh or give it time to follow. Remote
 * config and screen size are set before the run starts. A script's "until" waits for a named
 * object, while Wait passes a fixed time, so tests of timers and slides rest on the exact sums of
 * their waits.
 */
#include "bag/grid/bag_slot.h"
#include "bag/grid/scalable_bag.h"
#include "bag/items/item.h"
#include "battle/field/level.h"
#include "battle/field/level_manager.h"
#include "battle/fighters/hero.h"
#include "foundation/content/new_level_data.h"
#include "foundation/save/save_manager.h"
#include "hud_fixture.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/bank/ressource_panel.h"
#include "ui_ingame/cards/card_ps.h"
#include "ui_ingame/cards/menu_cards.h"
#include "ui_ingame/hud/menu_start.h"
#include "ui_ingame/hud/wave_bar.h"
#include "ui_ingame/loot/loot_screen.h"
#include "ui_ingame/popups/popup_purchase_shortcut_with_hard.h"
#include "ui_ingame/popups/run_end/popup_win_lose.h"
#include "ui_ingame/tutorial/tuto_tooltip.h"
#include "ui_menu/widgets/button_purchase.h"
#include "ui_menu/widgets/button_reroll.h"
#include "ui_menu/widgets/not_available_popup.h"

namespace zolvane {
namespace {

using enum CurrencyType;

TEST_F(HudTest, TheTutorialShowsOnceAndLeadsToARunAtFullSpeed) {
    // Start is used here and not StartLoot, whose script would tap its way past the screen under
    // test.
    Start();
    Script("until Tutorial/Start");
    game->Wait(0.2f);
    EXPECT_NE(game->Find("DragLesson/Title")->Get<Text>()->GetText(), "");
    EXPECT_FALSE(game->Find("Chapter/Start"));
    EXPECT_FALSE(game->Find("Pause"));
    Script("tap Start\nuntil Fight");
    EXPECT_EQ(Time::scale, 1);

    // The tutorial must be remembered across a restart. Level 0 then opens on the ordinary start
    // screen, where it reads "Chapter 1": levels count from zero in code and from one on screen.
    Restart();
    StartRun(0);
    EXPECT_FALSE(game->Find("Tutorial"));
    EXPECT_TRUE(game->CanPress("Chapter/Start"));
    EXPECT_EQ(Ui()->menuStart->levelText->GetText(), "Chapter 1");
}

TEST_F(HudTest, AnExtendableBagHasItsOwnTutorial) {
    SetRemoteConfig(R"({"BagExtensionConfig": {"usesExtendableBags": true}})");
    Start();
    // The script is the whole test: the lesson has to appear, and its own Start button has to lead
    // on to the loot.
    Script("until ExtendLesson\ntap TutorialExtendable/Start\nuntil Fight");
}

TEST_F(HudTest, ItemsAreDraggedWithTheHudUpButNotUnderAPopup) {
    StartLoot();
    const Ref<Item> item = PlayerBag()->currentItems.at(0);
    const Vec2 point = OnScreen(item->listSlots.at(0)->object);
    // Tries a drag of 60 pixels and undoes it. The finger goes back to its starting point before
    // the release, so the item is dropped where it was and the same point serves for the next try.
    const auto canDrag = [&] {
        game->Press(point);
        game->MoveTo(point + Vec2(60, 0));
        const bool dragged = item->onDrag;
        game->MoveTo(point);
        game->Release();
        game->Wait(0.5f);
        return dragged;
    };
    EXPECT_TRUE(canDrag());

    // A tap without movement opens the item's tooltip. While that is up, the same touch must no
    // longer lift the item.
    game->Tap(OnScreen(item->listSlots.at(0)->object));
    game->Until("ItemTooltip/Close");
    EXPECT_FALSE(canDrag());
}

TEST_F(HudTest, ASecondMessageStaysForItsOwnTwoSeconds) {
    StartLoot();
    const Ref<Object> box = Ui()->notAvailablePopup->object;
    Ui()->ShowMessage("first");
    // The first message would end 0.5 s into the second. At 1.9 s the second must still be up,
    // which fails if the first one's timer is left running, and at 2.1 s it must be gone.
    game->Wait(1.5f);
    Ui()->ShowMessage("second");
    game->Wait(1.9f);
    EXPECT_TRUE(box->IsActiveInScene());
    EXPECT_EQ(box->GetInChildren<Text>()->GetText(), "second");
    game->Wait(0.2f);
    EXPECT_FALSE(box->IsActiveInScene());
}

TEST_F(HudTest, PaidRerollsGetDearerAndFreeOnesDoNot) {
    StartLoot();
    game->SetCurrency(Ingame, 100);
    // Returns what one reroll took from the wallet. The pause after the tap lets the reroll finish
    // before the next one.
    const auto reroll = [&] {
        const int before = Wallet(Ingame);
        Script("tap Reroll\nwait 1.5");
        return before - Wallet(Ingame);
    };
    EXPECT_EQ(reroll(), 10);
    // The count is written directly, so the button has to be told to refresh. The free reroll does
    // not push the price up: the next paid one costs 15, not 20.
    Run()->freeRerollLeft = 1;
    Hud()->RefreshButtonsReroll();
    EXPECT_EQ(reroll(), 0);
    EXPECT_EQ(reroll(), 15);
    EXPECT_EQ(reroll(), 20);
}

TEST_F(HudTest, ADiscountedRerollRoundsHalfToEven) {
    StartLoot();
    // The first reroll costs 10, so the exact prices are 2.5 and 7.5. Both are ties and go to the
    // even neighbour, 2 and 8; rounding half up would give 3 for the first.
    for (const auto& [multiplier, price] : {std::pair{0.25f, 2}, {0.75f, 8}}) {
        PlayerBag()->rerollPriceMultiply = multiplier;
        Hud()->RefreshButtonsReroll();
        EXPECT_EQ(Hud()->ButtonRerollLoot()->price, price);
    }
}

TEST_F(HudTest, GemsMakeUpForTheCoinsThatARerollLacks) {
    StartLoot();
    // A reroll costs 10 and 4 coins are there, so 6 are missing. Buying in the popup spends the 4
    // coins, takes the gem price of the other 6, and does the reroll itself, without a second tap
    // on the button.
    game->SetCurrency(Ingame, 4);
    game->SetCurrency(Hard, 50);
    Script("tap Reroll\nwait 1");
    game->Tap(Ui()->popupRerollWithHard->buttonPurchase->object);
    game->Wait(1);
    EXPECT_EQ(Run()->rerollCount, 1);
    EXPECT_EQ(Wallet(Ingame), 0);
    EXPECT_EQ(Wallet(Hard), 50 - EconomyManager::CurrencyToHard({{Ingame, 6}}));
}

TEST_F(HudTest, TheRerollHintLeavesTheLootWithinReach) {
    StartLoot();
    // Looks the hint up afresh at each call, since it comes and goes during the test. An empty Ref
    // means that none is open.
    const auto hint = [] {
        for (const Ref<TutoTooltip>& open : TutoTooltipManager::get->canvasRect->GetAllInChildren<TutoTooltip>()) {
            if (open->Id == "tuto.reroll") return open;
        }
        return Ref<TutoTooltip>();
    };
    // Plays through a fight and its chest to reach the next loot, where the hint is due.
    Script("pack\ntap Fight\nuntil ChestStand/Chest 120\ntap ChestStand/Chest\nuntil Fight\nwait 1");
    ASSERT_TRUE(hint());
    const Rect bubble = hint()->bubble->WorldRect();
    // The lower edge of the bubble is above the upper edge of the button, so the hint does not
    // cover what it points to.
    EXPECT_GT(bubble.min.y, TutoTooltip::GetScreenRect(Hud()->ButtonRerollLoot()->object).max.y);

    // The bubble lies over the tray: a piece of loot under it can still be picked up, and that closes the hint.
    const Ref<Item> item = *std::ranges::find_if(Run()->LootZone()->currentLoot, [](const Ref<Item>& loot) {
        // Empty entries and pieces that have left the loot zone are both skipped.
        return loot && loot->currentZone == ItemZoneType::Loot;
    });
    const Ref<Object> grip = item->listSlots.at(0)->object;
    const Vec3 under = Camera::Main()->ScreenToWorld(bubble.Center());
    // The item is moved by the distance from its first slot to the bubble's centre, not from its
    // own origin, so that the slot itself comes to lie under the finger. Its depth stays as it
    // was.
    item->object->SetPosition(item->object->Position() + Vec3(under.x, under.y, 0) -
                              Vec3(grip->Position().x, grip->Position().y, 0));
    game->Press(bubble.Center());
    game->MoveTo(bubble.Center() + Vec2(60, 0));
    EXPECT_TRUE(item->onDrag);
    game->Release();
    game->Wait(0.5f);
    EXPECT_FALSE(hint());

    // Seen once, it stays away from the next loot.
    Script("pack\ntap Fight\nuntil ChestStand/Chest 120\ntap ChestStand/Chest\nuntil Fight\nwait 1");
    EXPECT_FALSE(hint());
}

TEST_F(HudTest, TheWaveBarAnnouncesWhatComesNext) {
    StartLoot();
    const Ref<WaveBar> bar = Hud()->waveBar;
    // Waves count from zero, so 2 is shown as "Wave  3".
    Run()->currentWave = 2;
    bar->ResetBar({WaveBarIconType::Shop, WaveBarIconType::Chest});
    EXPECT_EQ(bar->waveText->GetText(), Format("Wave  3/{0}", R::get->levelManager->level->data->maxWave()));
    EXPECT_EQ(bar->icon->sprite, bar->spriteShop);

    bar->GoToNextReward();
    // By now the first icon has faded out and the second has slid into its place.
    game->Wait(0.6f);
    EXPECT_EQ(bar->iconCont->alpha, 0);
    EXPECT_NEAR(bar->icon2->object->Position().x, bar->icon->object->Position().x, 1);

    Run()->inSocialMode = true;
    // The reset has to undo that slide: the first icon is opaque again, and with a single entry in
    // the list the second is switched off. In social mode the text gives no total.
    bar->ResetBar({WaveBarIconType::End});
    EXPECT_EQ(bar->waveText->GetText(), "Wave  3");
    EXPECT_EQ(bar->iconCont->alpha, 1);
    EXPECT_FALSE(bar->iconCont2->object->IsActiveSelf());
}

TEST_F(HudTest, ANewWaveEmptiesTheWaveBarEvenWhileItIsFilling) {
    StartLoot();
    const Ref<WaveBar> bar = Hud()->waveBar;
    bar->UpdateFill(0.5f);
    game->Wait(0.1f);
    EXPECT_GT(bar->fillBar->fillAmount, 0);
    // The fill is still on its way to 0.5. If the reset only set it to zero without ending the
    // slide, it would have climbed again after the wait.
    bar->ResetBar({WaveBarIconType::End});
    game->Wait(0.3f);
    EXPECT_EQ(bar->fillBar->fillAmount, 0);
}

TEST_F(HudTest, ThePaidPanelStandsInForTheCounterUntilTheFight) {
    SetRemoteConfig(R"({"PaidIGItems": {"usesPaidItems": true}})");
    StartLoot();
    const Ref<Object> counter = Ui()->menuBank->GetPanelTransform(Ingame);
    game->SetCurrency(Ingame, 77);
    Run()->battleManager->hero->currentLife.Set(5);
    // Coins and life were written directly; the HUD gets one frame to show them.
    game->Frames(1);
    EXPECT_FALSE(counter->IsActiveSelf());
    EXPECT_EQ(Hud()->storyModePaidItemsCurrencyPanel->text->GetText(), "77");
    EXPECT_EQ(Hud()->storyModePaidItemsLifeText->GetText(), Format("HP: 5/{0}", Run()->battleManager->hero->maxLife));
    EXPECT_TRUE(game->Find("Enemies/EnemyIcon"));

    Script("tap Fight\nwait 2");
    EXPECT_TRUE(counter->IsActiveSelf());
    EXPECT_FALSE(game->Find("PaidItems/Life"));
    EXPECT_FALSE(game->Find("Enemies/EnemyIcon"));
}

/// The narrowest and the widest screen.
class PaidPanelByWidth : public HudTest, public testing::WithParamInterface<int> {};

TEST_P(PaidPanelByWidth, TheLifeTheEnemiesAndTheStatCardsStayClearOfEachOtherAndOfTheTopRowHoweverTallTheBag) {
    options.width = GetParam();
    options.height = 2436;
    SetRemoteConfig(R"({"PaidIGItems": {"usesPaidItems": true}})");
    StartLoot();
    const Ref<MenuCards> cards = Ui()->menuCards;
    const std::vector<Ref<Object>> topRow{Hud()->storyModePaidItemsWaveText->object,
                                          Hud()->storyModePaidItemsCurrencyPanel->object, Hud()->buttonPause};
    for (const int rows : {3, 4, 5}) {
        // The row count and the drawn bag are set separately, and both before the cards move, as
        // the cards take their height from the active rows.
        PlayerBag()->activeHeight = rows;
        PlayerBag()->bagVisual->SetSize(PlayerBag()->activeWidth, rows, true);
        cards->TweenToPaidItemsShop();
        game->Wait(1);
        for (const Ref<Object>& part : {Hud()->storyModePaidItemsLifePanel, Hud()->storyModePaidItemsEnemiesCont}) {
            const Rect rect = part->WorldRect();
            // With both opposite corners on the screen, the whole rectangle is.
            EXPECT_TRUE((Rect{{}, Screen::Size()}.Contains(rect.min) && Rect{{}, Screen::Size()}.Contains(rect.max)))
                << part->name << " with " << rows << " rows";
            for (const Ref<CardPS>& card : {cards->cardDPS, cards->cardHPS, cards->cardDefPS})
                EXPECT_FALSE(rect.Overlaps(card->object->WorldRect())) << part->name << " with " << rows << " rows";
            for (const Ref<Object>& top : topRow)
                EXPECT_FALSE(rect.Overlaps(top->WorldRect())) << part->name << " with " << rows << " rows";
        }
        for (const Ref<CardPS>& card : {cards->cardDPS, cards->cardHPS, cards->cardDefPS}) {
            // The wave text is left out here: the cards are held clear only of the pause button
            // and the currency panel.
            for (const Ref<Object>& top : {Hud()->buttonPause, Hud()->storyModePaidItemsCurrencyPanel->object})
                EXPECT_FALSE(card->object->WorldRect().Overlaps(top->WorldRect()))
                    << top->name << " with " << rows << " rows";
        }
    }
}

// At a height of 2436 these widths give ratios of about 2.17 and 1.78.
INSTANTIATE_TEST_SUITE_P(Widths, PaidPanelByWidth, testing::Values(1125, 1370));

TEST_F(HudTest, CoinsAreOfferedForAVideoOnlyWhileLootIsTooDear) {
    SetRemoteConfig(
        R"({"PaidIGItems": {"usesPaidItems": true, "rvCurrencyAppearanceChance": 2, "baseRVCurrencyReward": 1}})");
    StartLoot();
    game->SetCurrency(Ingame, 999);
    game->Wait(0.5f);
    EXPECT_FALSE(game->Find("CoinsForVideo"));

    // Starting from nothing, the reward of 1 can be read straight off the wallet. One coin later
    // the purse is still all but empty, so it is the cooldown that keeps the offer away.
    game->SetCurrency(Ingame, 0);
    Script("until CoinsForVideo\ntap CoinsForVideo\nwait 5");
    EXPECT_EQ(Wallet(Ingame), 1);
    EXPECT_FALSE(game->Find("CoinsForVideo")) << "not again within the cooldown";
}

TEST_F(HudTest, TheChestPaysBeforeItIsOpenedAndOnlyOnce) {
    StartLoot();
    const int soft = Wallet(Soft);
    const int hard = Wallet(Hard);
    // The wallet is read right after this call, with no frame between: the reward is paid on
    // showing the chest, not on opening it.
    Ui()->lootScreen->Show({{Soft, 30}, {Hard, 5}}, PlacementTransaction::GameOver);
    EXPECT_EQ(Wallet(Soft), soft + 30);
    EXPECT_EQ(Wallet(Hard), hard + 5);

    Script("wait 1\ntap LootScreen/Open");
    // Once tapped, the chest cannot be opened again. The wallet is read a second time after the
    // opening has played, to show that it added nothing.
    EXPECT_FALSE(game->CanPress("LootScreen/Open"));
    Script("until LootScreen/Continue\nwait 2");
    EXPECT_EQ(Wallet(Soft), soft + 30);
    Script("tap LootScreen/Continue");
    EXPECT_TRUE(game->WaitFor([] { return Ui()->menuWin->object->IsActiveInScene(); }));
}

}  // namespace
}  // namespace zolvane
