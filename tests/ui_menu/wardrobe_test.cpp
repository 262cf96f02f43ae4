/*
 * Plays the wardrobe pages through scripted taps, direct calls and a shifted clock, then checks
 * what the player owns, wears and sees. A fixture opens the menu before each test that uses it,
 * and the tests reach the page either by tapping as a player would or straight through the menu's
 * objects. Where the outcome must outlive the session, the game is restarted before it is checked.
 * Waits inside the scripts let screens settle, so the order of taps and waits matters.
 */
#include "bag/actions/support_actions.h"
#include "bag/items/item.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/items_settings.h"
#include "foundation/economy/purchase_config.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/date_time_manager.h"
#include "foundation/services/localization.h"
#include "foundation/stats/character_data.h"
#include "foundation/stats/skin_data.h"
#include "support/menu_fixture.h"
#include "ui_ingame/widgets/hero_portrait.h"
#include "ui_menu/map/main_menu_map.h"
#include "ui_menu/pvp/main_menu_pvp.h"
#include "ui_menu/wardrobe/skin_unlocked_screen.h"
#include "ui_menu/wardrobe/wardrobe_headers.h"
#include "ui_menu/wardrobe/wardrobe_screen.h"

namespace zolvane {
namespace {

class Wardrobe : public MenuFixture {
protected:
    void SetUp() override { OpenMenu(14); }
    static Ref<MainMenuWardrobeScreen> Screen() { return Menu()->map->wardrobeScreen; }
    // Goes by the equipped hero, so it finds the skin only while that hero is the one who has it.
    static Shared<CharacterSkinData> Deluxe() { return R::get->GS->GetEquippedHero()->GetSkinData("Chara1_Deluxe"); }
    void OpenWardrobe() {
        // Popups lying over the menu would otherwise take the tap meant for the button.
        playtest::DismissPopups(*game);
        Script("tap Wardrobe\nwait 1");
    }
};

TEST(WardrobePacks, TakeTurnsByTheDay) {
    // The days fit (day - 1) % 7: day 9 gives 8 % 7 = 1. Days 7 and 8 stand on either side of the
    // wrap.
    for (const auto& [day, pack] : {std::pair{1, 0}, {7, 6}, {8, 0}, {9, 1}})
        EXPECT_EQ(MainMenuWardrobeOffersTab::PackIndexOn(DateTime(2024, 1, day), 7), pack) << day;
}

TEST_F(Wardrobe, BuyingASkinChargesEquipsAndRevealsIt) {
    const auto skin = Deluxe();
    // With 7 more than the price in the wallet, a remainder of exactly 7 shows that the skin was
    // charged once and in full.
    game->SetCurrency(skin->unlockCurrency, skin->unlockCost + 7);
    OpenWardrobe();
    Script("tap Wardrobe/TabHeroes\nwait 1\ntap Chara1_Deluxe\nwait 0.5\ntap Unlock");
    Script("until SkinUnlocked/Next\ntap SkinUnlocked/Next\nwait 1");
    EXPECT_FALSE(game->Find("SkinUnlocked"));
    EXPECT_FALSE(game->Find("Unlock"));

    // After a restart the wallet and the worn skin come from the save, not from what the menu held
    // in memory.
    Restart();
    EXPECT_EQ(Wallet(skin->unlockCurrency), 7);
    EXPECT_EQ(R::get->GS->GetEquippedHero()->GetCurrentEquippedSkinID(), "Chara1_Deluxe");
}

TEST_F(Wardrobe, APackRevealsEachOfItsSkinsAndIsSoldOnce) {
    OpenWardrobe();
    Script("tap TabOffers\nwait 1\ntap Purchase\nuntil Buy\ntap Buy");
    // Each reveal has to be tapped away before the next can come; a sixth would still be standing
    // at the check below.
    for (int skin = 0; skin < 5; ++skin) Script("until SkinUnlocked/Next\ntap SkinUnlocked/Next\nwait 0.5");
    game->Wait(1);
    EXPECT_FALSE(game->Find("SkinUnlocked"));
    EXPECT_FALSE(game->CanPress("Purchase"));
}

TEST_F(Wardrobe, ANewListOfSkinsTakesThePlaceOfThoseWaitingAndOneSkinGoesAheadOfThem) {
    playtest::DismissPopups(*game);
    const auto skins = R::get->GS->GetEquippedHero()->GetAllSkins();
    // The cases below index up to skins[2].
    ASSERT_GE(skins.size(), 3u);
    const Ref<MainMenuSkinUnlockedScreen> screen = Menu()->skinUnlockedScreen;
    struct Case {
        bool asList;
        int then;
        std::vector<int> revealed;
    };
    // Skin 0 is on show and skin 1 waits when the second call comes. Skin 2 alone is shown at once
    // and skin 1 still follows; skin 1 alone is shown once, not again from the queue; a list
    // holding skin 2 drops skin 1.
    for (const auto& [asList, then, revealed] : {Case{false, 2, {2, 1}}, Case{false, 1, {1}}, Case{true, 2, {2}}}) {
        SCOPED_TRACE(testing::Message() << (asList ? "list of " : "skin ") << then);
        screen->Show({skins[0], skins[1]});
        asList ? screen->Show(std::vector<Shared<SkinData>>{skins[then]}) : screen->Show(skins[then]);
        for (const int skin : revealed) {
            Script("until SkinUnlocked/Next");
            EXPECT_EQ(screen->heroPortrait->currentSkeleton->Picture(), skins[skin]->portrait);
            Script("tap SkinUnlocked/Next");
        }
        // Nothing may follow the last expected reveal, so a skin shown twice or left in the queue
        // fails here.
        game->Wait(1);
        EXPECT_FALSE(game->Find("SkinUnlocked"));
    }
}

TEST_F(Wardrobe, BlanksFillTheLastRowOfACategoryAndEachRowIs275High) {
    const auto heightWith = [&](int skins) {
        const auto category = Clone(Screen()->characterSkinsTab->categoryPrefab, Screen()->object);
        category->Init({"Hero.Select", std::vector<Shared<SkinData>>(skins, Deluxe())}, Screen()->characterSkinsTab);
        // Rounds up to whole rows of four: 5 skins make 8 children, 9 make 12, and 4 stay 4.
        EXPECT_EQ(category->gridParent->ChildCount(), (skins + 3) / 4 * 4);
        Layouts::Rebuild(category->object);
        return category->object->Size().y;
    };
    // Subtracting two heights cancels whatever the category adds around its rows. Here two rows
    // are set against one, and below three against one.
    EXPECT_FLOAT_EQ(heightWith(5) - heightWith(4), 275);
    EXPECT_FLOAT_EQ(heightWith(9) - heightWith(1), 2 * 275);
}

TEST_F(Wardrobe, TheChosenSkinScrollsTo420BelowTheTopOfTheList) {
    OpenWardrobe();
    Script("tap Wardrobe/TabHeroes\nwait 1");
    const auto tab = Screen()->characterSkinsTab;
    const auto skin = R::get->GS->heroesData.at(1)->GetAllSkins().front();
    tab->ScrollTo(skin, true);
    game->Wait(1);
    const Ref<Object> content = tab->scroll->content;
    const auto tile = game->Find(skin->ID);
    ASSERT_TRUE(tile);
    // Local y grows upwards, so a tile under the top of the content has a negative y, turned here
    // into a depth.
    const float depth = -content->ToLocal(tile->Position()).y;
    // A tile nearer the top than this could not be brought to 420 without pulling the list past
    // its start.
    ASSERT_GT(depth, 420);
    // Scrolling raises the content, so its offset comes off the depth: a tile 1500 deep needs an
    // offset of 1080.
    EXPECT_NEAR(depth - content->AnchoredPosition().y, 420, 0.5);
}

TEST_F(Wardrobe, AFoodSkinsHeaderShowsTheBoostOfItsBuff) {
    const Ref<Item> apple = R::get->GS->itemsSettings->GetItemByBaseItemID("apple");
    // Read from the item itself, so that a change to the apple's balance does not break the test.
    const float boost = apple->object->GetInChildren<ActionBuff>()->ActionData()->statBoostValue;
    ASSERT_GT(boost, 0);
    // A copy, so that the changes below do not reach the apple's own base skin.
    const auto skin = MakeShared<ItemSkinData>(*apple->fallbackBaseSkin);
    skin->ID = "apple_Golden";
    skin->bonusType = ItemSkinBonusType::MainAction;
    const auto header = Screen()->itemSkinsTab->header.As<MainMenuWardrobeItemSkinHeader>();
    header->SetToSkin(skin);
    EXPECT_EQ(header->bonusStatNameText->GetText(), Localization::GetTranslation("Stats.Bonus"));
    EXPECT_THAT(header->bonusStatText->GetText(), testing::StartsWith(ToText(boost)));
}

TEST_F(Wardrobe, ASkinThatCannotBeHadOffersNoActionOfThePreviousOne) {
    // Set before the page opens, so that the tile and its buttons are built from the changed
    // method.
    Deluxe()->unlockMethod = SkinUnlockMethod::RVs;
    OpenWardrobe();
    Script("tap Wardrobe/TabHeroes\nwait 1\ntap Chara1_Deluxe\nwait 0.5");
    for (const char* action : {"Equip", "Unlock", "Worn"}) EXPECT_FALSE(game->Find(action)) << action;
}

TEST_F(Wardrobe, ASpecialPriceThatIsTooHighNamesItsOwnCurrency) {
    // Skin, price and currency, in that order. The wallet is not set here, so the test relies on
    // it holding less than the price.
    SetRemoteConfig(R"({"WardrobeConfig": {"specialSkinUnlockPricesString": "Chara1_Deluxe,999999,Soft"}})");
    Restart();
    game->Wait(3);
    OpenWardrobe();
    Script("tap Wardrobe/TabHeroes\nwait 1\ntap Chara1_Deluxe\nwait 0.5\ntap Unlock\nwait 0.5");
    EXPECT_FALSE(Screen()->object->IsActiveSelf());
    // The currency stands inside a tag of the raw text, hence the search for the tag's end.
    EXPECT_THAT(Menu()->notEnoughCurrencyCont->GetInChildren<Text>()->GetText(), testing::HasSubstr("=Soft>"));
}

TEST_F(Wardrobe, ThePvpPageWearsWhatWasChosenOverIt) {
    // Owned beforehand, so that the page offers Equip and no purchase is needed.
    Deluxe()->Unlock();
    Script("tap TabTournament\nwait 1\ntap Wardrobe\nwait 1\ntap Wardrobe/TabHeroes\nwait 1");
    Script("tap Chara1_Deluxe\nwait 0.5\ntap Equip\ntap Back\nwait 0.5");
    EXPECT_EQ(Menu()->pvp->heroPortrait->currentSkeleton->Picture(), Deluxe()->portrait);
}

TEST_F(Wardrobe, MidnightBringsTheNextPackOnlyWhileTheOffersAreOpen) {
    // Moves the clock to the given seconds before midnight and returns the pack then on offer. At
    // 20:00:00, 2.5 seconds moves it by 4 h less 2.5 s, to 23:59:57.5. The page is shown by a
    // direct call, because taps and waits would use up those seconds.
    const auto openBeforeMidnight = [this](double seconds) {
        const TimeSpan left = DateTimeManager::GetTodayDateTime().AddDays(1) - DateTimeManager::GetNowDateTime();
        Script(Format("clock +{0}", left.TotalHours() - seconds / 3600));
        Screen()->Show(MainMenuWardrobeScreen::WardrobeTabTypes::Offers);
        return Screen()->offersTab->currentPurchaseConfig;
    };
    const Ref<Text> countdown = Screen()->offersTab->refreshText;
    const std::string zero = Localization::GetTranslation("DailyQuestsMenu.RefreshIn") + "00:00:00";

    // Midnight comes 2.5 s in; the countdown finds itself below zero at 3 s and brings the next pack at 4 s.
    const auto pack = openBeforeMidnight(2.5);
    // At 2.1 s some 0.4 s are left, which the countdown shows as zero.
    game->Wait(2.1f);
    EXPECT_EQ(countdown->GetText(), zero);
    game->Wait(1.2f);
    EXPECT_EQ(Screen()->offersTab->currentPurchaseConfig, pack) << "a second below zero";
    game->Wait(1);
    EXPECT_NE(Screen()->offersTab->currentPurchaseConfig, pack);
    // The wardrobe is refreshed, not shown again: the countdown rests and the new pack is not yet marked as seen.
    game->Wait(2);
    EXPECT_EQ(countdown->GetText(), zero);
    EXPECT_EQ(SaveManager::get->GetLastWardrobeOfferShown(), pack->ID);

    // Midnight now comes at 1.5 s, so the countdown is below zero at 2 s and would change the pack
    // at 3 s. Hiding the page at 2.5 s falls between the two, and by 4.5 s the pack must still be
    // the old one.
    const auto closedPack = openBeforeMidnight(1.5);
    game->Wait(2.5f);
    Screen()->Hide();
    game->Wait(2);
    EXPECT_FALSE(Screen()->object->IsActiveSelf());
    EXPECT_EQ(Screen()->offersTab->currentPurchaseConfig, closedPack);
}

}  // namespace
}  // namespace zolvane
