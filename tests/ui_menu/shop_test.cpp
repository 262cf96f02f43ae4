/*
 * Walks through the shop page with a simulated player: chests, the list's scrolling, daily offers,
 * the ladder of video rewards, store purchases and premium. Most tests set remote config or the
 * start time first, then open the menu, tap cards by object name and compare the wallet, the
 * visible cards and their texts. The fixture's helpers turn what is on screen into short strings
 * or lists of names, so that one comparison covers a whole group of cards. Several tests restart
 * the game before the last checks, which shows that the result was saved and not just displayed.
 */
#include "engine/text/text_layout.h"
#include "foundation/economy/shop_economy_data.h"
#include "foundation/services/date_time_manager.h"
#include "foundation/services/localization.h"
#include "foundation/stats/gear_global_settings.h"
#include "meta/gear/gear_manager.h"
#include "services/bridges/zolvane_iap.h"
#include "services/sdk/pelmora.h"
#include "support/menu_fixture.h"
#include "ui_ingame/widgets/currency_widgets.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_kit/theme.h"
#include "ui_menu/frame/main_menu_horizontal_scroll.h"
#include "ui_menu/frame/main_menu_tab_bar.h"
#include "ui_menu/shop/ads_for_rewards.h"
#include "ui_menu/shop/lootbox_odds_popup.h"
#include "ui_menu/shop/main_menu_shop_view.h"
#include "ui_menu/shop/offer_countdown.h"
#include "ui_menu/shop/open_lootbox_screen.h"
#include "ui_menu/shop/purchase_element.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {
namespace {

using enum CurrencyType;
using Names = std::vector<std::string>;

class Shop : public MenuFixture {
protected:
    static Ref<MainMenuShopView> Page() { return Menu()->shop; }
    static Ref<MainMenuShopAdsForRewards> Ladder() { return Page()->adsForRewardsCategory; }

    // Gives a name only when exactly one group is active. None, or two at once, gives an empty
    // string, which the tests then see as a wrong group.
    static std::string DailyGroup() {
        const auto shown = Where(Page()->DailyOffersCategory, [](Ref<Object> group) { return group->IsActiveSelf(); });
        return shown.size() == 1 ? shown.at(0)->name : "";
    }

    /// "v" for a step that is paid, "L" for one that is locked, and "-" for the next.
    static std::string LadderMarks() {
        std::string marks;
        for (const Ref<SimpleCurrencyElement>& step : Ladder()->elements) {
            const auto has = [&](const char* mark) { return step->object->Find(mark)->IsActiveSelf(); };
            // The checkmark is asked about first, so a step that shows both marks counts as paid.
            marks += has("Checkmark") ? "v" : has("Lock") ? "L" : "-";
        }
        return marks;
    }

    // The names come in the order of this list, not in the order on the page, and the tests
    // compare the whole list, so a card that shows when it should not fails them too.
    static Names PremiumCards() {
        Names names;
        for (const auto& card : {Page()->NoAds, Page()->Premium, Page()->PremiumPricy, Page()->UpgradeToPremium,
                                 Page()->UpgradeToPremiumPricy, Page()->PremiumSubscription}) {
            if (card->object->IsActiveSelf()) names.push_back(card->object->name);
        }
        return names;
    }

    // The card's name goes straight into the script, so it must be the object's name. Scrolling
    // comes first to bring the card within reach of the tap, and the last wait leaves time for the
    // purchase to be paid out.
    void Buy(const std::string& card) {
        ScrollShopTo(card);
        Script("tap " + card + "\nuntil Buy\ntap Buy\nwait 3.5");
    }
};

TEST_F(Shop, LootboxesTakeKeysThenGemsThenSendThePlayerForMore) {
    OpenMenu(6);
    Give(SilverKey, 2);
    Give(Hard, 50);
    const int piecesBefore = Count(R::get->gearManager->allOwnedGear);

    // A first key brings the list to the chests by itself.
    Script("tap TabShop\nwait 1\ntap SilverLootbox/Purchase\ntap TapToOpen\nwait 2");
    EXPECT_FALSE(game->CanPress("OneMore")) << "a tap before the chest has landed is ignored";
    Script("tap TapToOpen\nuntil OneMore\ntap OneMore");
    // The first chest took one key and the second the other, so the gems are still whole.
    EXPECT_EQ(Wallet(SilverKey), 0);
    EXPECT_EQ(Wallet(Hard), 50);
    Script("wait 0.6\ntap TapToOpen\nuntil OneMore\ntap OneMore");
    // With no keys left, the third chest costs 40 gems: 50 - 40 = 10.
    EXPECT_EQ(Wallet(Hard), 10);

    // Ten gems do not pay for a fourth chest, so the player is taken to the gem packs, where
    // smallgold is. The notice is still up 1.9 seconds after the tap and gone 0.2 seconds later,
    // which pins its length to about two seconds.
    Script("wait 0.6\ntap TapToOpen\nuntil OneMore\ntap OneMore\nwait 1.9");
    EXPECT_TRUE(game->CanPress("smallgold"));
    EXPECT_TRUE(Menu()->notEnoughCurrencyCont->IsActiveSelf());
    game->Wait(0.2f);
    EXPECT_FALSE(Menu()->notEnoughCurrencyCont->IsActiveSelf());

    Restart();
    // Three chests were opened, two for keys and one for gems; the refused fourth adds no piece.
    EXPECT_EQ(Count(R::get->gearManager->allOwnedGear), piecesBefore + 3);
    EXPECT_EQ(Wallet(Hard), 10);
}

TEST_F(Shop, ACurrencyBringsItsCategoryToTheTopOfTheListOrAsNearAsItsEndAllows) {
    OpenMenu(14);
    playtest::DismissPopups(*game);
    Script("tap TabShop\nwait 1");
    const Ref<ScrollView> view = Page()->scrollView;
    struct Case {
        CurrencyType currency;
        Ref<Object> anchor;
        bool atTheEnd;
    };
    // Each case starts from where the one before left the list, so the content has to move every
    // time. Gold keys lead to a category too near the end to reach the top, and there the list
    // stops at the content's height less that of the view.
    for (const auto& [currency, anchor, atTheEnd] :
         {Case{Hard, Page()->CurrenciesHardCategory, false}, Case{SilverKey, Page()->LootboxesCategory, false},
          Case{GoldKey, Page()->CurrenciesSoftCategory, true}}) {
        SCOPED_TRACE(EnumName(currency));
        Page()->ScrollToCurrencyCategory(currency, true);
        game->Wait(0.2f);
        // Taken in mid-glide: if the list had jumped, this position would equal the one read 0.3
        // seconds later.
        const float halfway = view->content->AnchoredPosition().y;
        game->Wait(0.3f);
        EXPECT_NE(view->content->AnchoredPosition().y, halfway) << "it glides there";
        if (atTheEnd) {
            EXPECT_NEAR(view->content->AnchoredPosition().y, view->content->Size().y - view->object->Size().y, 0.5f);
        } else {
            // The category's upper edge rests one gap below that of the view.
            EXPECT_NEAR(view->object->WorldRect().max.y - anchor->WorldRect().max.y, kit::kGap, 0.5f);
        }
    }
    // Without the glide the list is in place at once, so the position is read with no wait.
    Page()->OnScrollShopCategory(MainMenuShopView::Category::SpecialOffer, false);
    EXPECT_EQ(view->content->AnchoredPosition().y, 0);
}

TEST_F(Shop, TheOddsShareEachRarityAmongTheGear) {
    OpenMenu(6);
    // A reference to the live settings, changed in place before the popup is opened and reads
    // them.
    GearGlobalSettings& gear = *R::get->gearManager->settings;
    gear.allGearData.resize(20);
    gear.lootboxTypeSettings = {
        {LootboxType::Silver, {{GearRarity::Common, 60}, {GearRarity::Uncommon, 30}, {GearRarity::Rare, 10}}},
        {LootboxType::Gold, {{GearRarity::Epic, 100}}}};
    const auto figures = [](Ref<MainMenuShopLootboxOddsRow> row) {
        Names texts;
        for (const Ref<Text>& cell : row->cells) {
            // Silver has three rarities and Gold one, so cells without a rarity are hidden and
            // must not be counted.
            if (cell->object->IsActiveSelf()) texts.push_back(cell->GetText());
        }
        return texts;
    };
    const Ref<MainMenuShopLootboxOddsPopup> popup = Menu()->popupLootboxOdds;

    ScrollShopTo("Lootboxes");
    Script("tap LootboxOdds\nuntil GoldTab\ntap GoldTab");
    EXPECT_EQ(figures(popup->header), Names{"Epic"});
    // Closed on the Gold tab, the popup opens on Silver again. A rarity's chance is split evenly
    // among the 20 pieces: 60 / 20 = 3%, 30 / 20 = 1.5% and 10 / 20 = 0.5%.
    Script("tap Close\nwait 0.5\ntap LootboxOdds");
    ASSERT_EQ(popup->spawnedRows.size(), 20u);
    EXPECT_EQ(figures(popup->spawnedRows.back()), (Names{"3%", "1.5%", "0.5%"}));
}

TEST_F(Shop, AtNoonTheOffersChangeAndTheLadderStartsOverEvenAfterAVisitElsewhere) {
    // The start time is an option of the game, so it is set before the menu is opened.
    options.now = DateTime(2026, 1, 5, 11);
    OpenMenu(6);
    ScrollShopTo("FreeRewards");
    for (int video = 0; video < 3; ++video) Script("tap WatchVideo\nwait 4");
    EXPECT_EQ(LadderMarks(), "vvv-L");
    EXPECT_EQ(Wallet(Soft), 100);
    EXPECT_EQ(Wallet(GatchaCoin), 10);

    Script("tap TabSkills\nwait 1\ntap TabShop\nwait 1");
    const std::string morningGroup = DailyGroup();
    // Two frames after this less than a second is left, and as fractions are cut off the text
    // already reads zero while the morning's offers still stand.
    Clock::Fix(DateTime(2026, 1, 5, 11, 59, 59));
    game->Frames(2);
    EXPECT_EQ(Page()->counterDailyOffers->label->GetText(), "New offers in 00:00:00");
    EXPECT_EQ(DailyGroup(), morningGroup);

    // Just past noon. The next change is twelve hours away, so the countdown starts again from
    // 11:59:59 and the ladder from its first step.
    game->Wait(1.1f);
    EXPECT_EQ(Ladder()->countdown->label->GetText(), "New offers in 11:59:59");
    EXPECT_NE(DailyGroup(), morningGroup);
    EXPECT_EQ(LadderMarks(), "-LLLL");
}

TEST_F(Shop, TheCountdownsKeepToOneLineInEveryLanguage) {
    OpenMenu(6);
    for (const std::string& language : Localization::LanguageCodes()) {
        Localization::SetLanguage(language);
        // A frame for the labels to take up the new language before they are measured.
        game->Frames(1);
        for (const Ref<OfferCountdown>& countdown : {Ladder()->countdown, Page()->counterDailyOffers}) {
            const Ref<Text> label = countdown->label;
            const Vec2 room = label->object->Size();
            const TextLayout& layout = label->LayoutIn(room);
            EXPECT_EQ(layout.LineCount(), 1) << language << ": " << label->GetText();
            EXPECT_LE(layout.Area().Width(), room.x + 1) << language << ": " << label->GetText();
        }
    }
    Localization::SetLanguage("EN");
}

TEST_F(Shop, ASavedStepBeyondTheLadderMeansThatItIsFinished) {
    OpenMenu(1);
    // The ladder has five steps, so an index of 9 lies past its end. All steps must then read as
    // paid, with no video to watch and no dot on the shop's tab.
    SaveManager::get->SetAdsForRewardsCurrentIndex(9);
    ScrollShopTo("FreeRewards");
    EXPECT_EQ(LadderMarks(), "vvvvv");
    EXPECT_FALSE(game->CanPress("WatchVideo"));
    EXPECT_FALSE(Menu()->tabBar->GetTabButton(MainMenuButtonTabType::Shop)->notification->visible);
}

TEST_F(Shop, HeroTokensAreNotOfferedBeforeThereAreHeroes) {
    // Heroes unlock at 50 and the menu is opened at 6, so they are still closed to this player.
    SetRemoteConfig(R"({"CharactersReworkConfig": {"unlockLevel": 50}})");
    OpenMenu(6);
    std::set<std::string> groups;
    for (int rotation = 0; rotation < 100; ++rotation) {
        SaveManager::get->SetDailyOfferAddIndex(rotation);
        Page()->ActivateDailyOffers();
        groups.insert(DailyGroup());
    }
    // The set drops repeats, so its size is the number of different groups seen. All but one must
    // turn up, and an empty name from DailyGroup would count as one too many.
    EXPECT_EQ(groups.size(), Page()->DailyOffersCategory.size() - 1);
    EXPECT_FALSE(groups.contains("HeroTokensOffers"));

    // 364 is the last index: one more refresh brings it back to 0.
    SaveManager::get->SetDailyOfferAddIndex(364);
    ScrollShopTo("DailyOffers");
    Script("tap RefreshOffers\nwait 4");
    EXPECT_EQ(SaveManager::get->GetDailyOfferAddIndex(), 0);
}

TEST_F(Shop, GemsComeFromTheStoreAndBuyGold) {
    OpenMenu(1);
    // The card names run against what they give: smallgems sells 300 gold for 50 gems, and
    // smallgold sells 80 gems through the store. With no gems in the wallet this first tap buys
    // nothing.
    Script("tap MenuBank/Soft\nwait 1\ntap smallgems/Purchase\nwait 1");
    EXPECT_EQ(Wallet(Soft), 0);
    Script("tap smallgold\nuntil Cancel\ntap Cancel\nwait 0.5");
    EXPECT_EQ(Wallet(Hard), 0);
    Script("tap smallgold\nuntil Buy\ntap Buy\nwait 0.5\ntap MenuBank/Soft\nwait 1\ntap smallgems/Purchase");
    Restart();
    EXPECT_EQ(Wallet(Hard), 80 - 50);
    EXPECT_EQ(Wallet(Soft), 300);
}

TEST_F(Shop, TheChapterPackIsSoldOnceToAChapterAndMayGrow) {
    SetRemoteConfig(R"({"StoreConfig": {"progressiveChapterDeal": true}})");
    OpenMenu(1);
    Buy("ChapterBundle");
    EXPECT_EQ(Wallet(Soft), 1200);
    EXPECT_FALSE(Page()->ChapterBundle->object->IsActiveSelf());

    game->SetLevel(2);
    EXPECT_TRUE(Page()->ChapterBundle->object->IsActiveSelf());
    // Levels count from zero, so level 2 is titled Chapter 3 while the deal's ID keeps the 2.
    EXPECT_EQ(Page()->chapterTitle->GetText(), "Chapter 3 Pack");
    EXPECT_EQ(Page()->ChapterBundle->Config->ID, "chapterdeal_2");
}

TEST_F(Shop, NoAdsLeavesOnlyTheUpgradeAndCheaperBundles) {
    OpenMenu(1);
    EXPECT_EQ(PremiumCards(), (Names{"NoAds", "PremiumPricy"}));
    Buy("NoAds");
    EXPECT_EQ(PremiumCards(), Names{"UpgradeToPremiumPricy"});
    // The bundle switches to another product once ads are gone, and the part of its card about ads
    // is hidden.
    EXPECT_EQ(Page()->WelcomeBundle->Config->ID, "welcomebundlewithoutnoads");
    EXPECT_FALSE(Page()->WelcomeBundle->NoAdsCont.at(0)->IsActiveSelf());
}

TEST_F(Shop, PremiumPaysOnceADayAndSkipsTheVideos) {
    OpenMenu(1);
    Buy("PremiumPricy");
    EXPECT_TRUE(ZolvaneIAP::get->HasPremium());
    EXPECT_EQ(PremiumCards(), Names{});
    Script("tap PopupPremiumSubscription/Content/Claim\ndismiss");
    EXPECT_EQ(Wallet(Soft), 1000);

    ScrollShopTo("FreeRewards");
    // No wait follows, unlike in the ladder test: with premium the step pays at the tap, 1000 +
    // 100.
    Script("tap WatchVideo");
    EXPECT_EQ(Wallet(Soft), 1100);

    ReloadMenu();
    EXPECT_FALSE(game->CanPress("Claim"));
    Script("clock +24");
    ReloadMenu();
    EXPECT_TRUE(game->CanPress("Claim"));
}

TEST_F(Shop, ASubscriptionIsOnSaleAgainInItsLastDaysAndAsksToBeRenewed) {
    SetRemoteConfig(R"({"IAPAvailableSetupConfig": {"PremiumIsSubscription": true}})");
    OpenMenu(1);
    EXPECT_EQ(PremiumCards(), Names{"PremiumSubscription"});
    // Sets the end relative to the game's present time; a negative span means a subscription that
    // has already run out.
    const auto endIn = [](TimeSpan span) {
        SaveManager::get->SetPremiumSubscriptionEndDate((DateTimeManager::GetNowDateTime() + span).ToBinaryText());
    };

    endIn({5, 3, 0, 0});
    Script("tap TabShop");
    EXPECT_EQ(PremiumCards(), Names{});
    // Days are rounded up here: 5 days and 3 hours read "6 days". With that much left the card is
    // not on sale.
    EXPECT_EQ(MainMenuShopView::GetPremiumSubscriptionTimerText(), "6 days");

    endIn({0, 0, 3});
    Page()->Refresh();
    EXPECT_EQ(PremiumCards(), Names{"PremiumSubscription"});
    EXPECT_EQ(Page()->PremiumSubscriptionTimeLeftTimer->GetText(), "00:00:03");
    // The three seconds run out during this wait, and the request to renew appears without the
    // menu being loaded again.
    Script("until Renew 6");

    // The request is made for less than two days after the end: at two full days it no longer
    // comes, at one day and 23 hours it still does.
    endIn(-TimeSpan(2, 0, 0, 0));
    ReloadMenu();
    EXPECT_FALSE(game->CanPress("Renew"));
    endIn(-TimeSpan(1, 23, 0, 0));
    ReloadMenu();
    Script("tap Renew\nuntil Buy\ntap Buy\nwait 1");
    EXPECT_TRUE(ZolvaneIAP::get->HasPremium());
}

}  // namespace
}  // namespace zolvane
