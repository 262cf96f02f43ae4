/*
 * Checks the progress track: its screen, the widget in the top bar and the reveal of claimed
 * rewards. Load writes a level, its unspent experience and the last reward collected into the
 * save, then reloads the menu. Opening the screen turns that experience into levels with an
 * animation, and the way back appears when it ends. Tapping a reached level claims the waiting
 * rewards up to it, which are paid at once and then shown one screen after another.
 */
#include "ui_menu/progress_track/progress_track_menu.h"
#include "bag/items/items_manager.h"
#include "meta/progress_track/progress_track_manager.h"
#include "support/menu_fixture.h"
#include "ui_ingame/bank/currency_emitter.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_menu/frame/main_menu_panel_top.h"
#include "ui_menu/progress_track/progress_track_cartel.h"
#include "ui_menu/progress_track/progress_track_line.h"
#include "ui_menu/widgets/gift_reveal.h"

namespace zolvane {
namespace {

using enum CurrencyType;
using Reward = ProgressTrackLine::Reward;

class TrackScreen : public MenuFixture {
protected:
    void SetUp() override { OpenMenu(5); }
    // The save is read when the menu starts, so the reload has to follow it. Leftover popups are
    // closed because they could cover the track button.
    void Load(int level, int available, int collected) {
        SaveManager::get->SaveProgressTrackData(level, 0, available, 0, collected);
        ReloadMenu();
        playtest::DismissPopups(*game);
    }

    static Ref<ProgressTrackManager> Track() { return R::get->progressTrackManager; }
    static Ref<ProgressTrackMenu> Screen() { return Menu()->progressTrackMenu; }
    static Ref<ProgressTrackCartel> Widget() { return Menu()->panelTop->experienceCartel; }
    static Reward Money(CurrencyType currency, int amount) {
        return {Reward::RewardType::Currency, {}, currency, amount};
    }
    // The first and the last level that have a line in the list.
    static std::pair<int, int> Listed() {
        return {Screen()->levelLines.front()->level, Screen()->levelLines.back()->level};
    }
    /// The icons of the fly-in that is under way, or 0.
    static int Burst() {
        for (const auto& flight : Menu()->object->GetAllInChildren<CurrencyEmitter>()) {
            if (flight->IsPlaying()) return static_cast<int>(flight->emitter->style.burst);
        }
        return 0;
    }
    double SecondsUntil(std::string_view target) {
        const double start = Time::Now();
        // A target that does not appear marks the test as failed, but the time waited is still
        // returned.
        EXPECT_TRUE(game->WaitFor([&] { return static_cast<bool>(game->Find(target)); }));
        return Time::Now() - start;
    }
};

TEST_F(TrackScreen, OpeningAppliesTheExperienceAndCannotBeLeftMeanwhile) {
    // A level costs 250 here, so 600 makes two levels and leaves 100: from level 1 to level 3.
    Load(1, 600, 0);
    Script("tap TopBar/Track");
    EXPECT_FALSE(game->CanPress("TopBar/Track") || game->CanPress("Level2/Reward"));
    std::vector<int> bursts;
    std::vector<Ref<CurrencyEmitter>> flying;
    ASSERT_TRUE(game->WaitFor([&] {
        if (!Screen()->isAnimatingExperience) return true;
        // Called on every poll: while the experience is being applied, Hide must not close the
        // screen.
        Screen()->Hide();
        // Fly-ins that have ended are dropped before the search, so an emitter that plays again
        // counts as a new burst, while one still playing is counted once.
        std::erase_if(flying, [](const auto& flight) { return !flight || !flight->IsPlaying(); });
        for (const auto& flight : Menu()->object->GetAllInChildren<CurrencyEmitter>()) {
            if (!flight->IsPlaying() || std::ranges::count(flying, flight) > 0) continue;
            flying.push_back(flight);
            bursts.push_back(static_cast<int>(flight->emitter->style.burst));
        }
        return false;
    }));
    // A full level sends 50 icons; the last 100 of 250 experience sends 50 * 100 / 250 = 20.
    EXPECT_EQ(bursts, (std::vector{50, 50, 20}));
    EXPECT_EQ(TextOf("ProgressTrack/Header/Level"), "Level 3");
    EXPECT_EQ(Track()->validatedExperience, 100);
    EXPECT_FALSE(Widget()->notificationIcon->IsActiveSelf());
    Script("tap Footer/Back");
}

TEST_F(TrackScreen, ALongBacklogHoldsThePlayerNoLongerThanThreeLevels) {
    int backlog = 100;
    // The exact price of levels 2 to 30 on top of the 100 that must be left over at the end.
    for (int level = 2; level <= 30; ++level) backlog += Track()->data->GetExperienceForLevel(level);
    Load(1, backlog, 0);
    Script("tap TopBar/Track");
    EXPECT_LT(SecondsUntil("Footer/Back"), 6);
    EXPECT_EQ(TextOf("ProgressTrack/Header/Level"), "Level 30");
    EXPECT_EQ(Track()->validatedExperience, 100);
    for (const auto& line : Screen()->levelLines) {
        // Nothing was collected, so every listed level up to 30 must offer its reward and none
        // above it may.
        EXPECT_EQ(line->rewardState == ProgressTrackLine::RewardState::Available, line->level <= 30) << line->level;
    }
}

TEST_F(TrackScreen, ListsFiveLevelsAroundWhatIsOpenAndStopsAtTheTop) {
    Load(10, 501, 8);
    // The list starts five below the last reward collected, 8 - 5 = 3. The 501 experience is
    // enough for level 12, so it ends at 12 + 5 = 17.
    EXPECT_EQ(Listed(), std::pair(3, 17));
    // With 14 levels in the data, the list must stop there and not run on to 17.
    Track()->data->levelUnlocks.resize(14);
    Load(10, 501, 8);
    EXPECT_EQ(Listed(), std::pair(3, 14));

    Load(13, 1000, 13);
    Script("tap TopBar/Track\nuntil Footer/Back");
    EXPECT_EQ(Track()->playerLevel, 14);
    // Level 14 is the last one: it takes 250 of the 1000, and the rest is kept as unspent
    // experience.
    EXPECT_EQ(Track()->availableExperience, 750);
}

TEST_F(TrackScreen, CompensationThatOutrunsTheListStillEnds) {
    Load(1, 0, 0);
    // Given after the menu was built for level 1, whose list ends far below the level reached:
    // 2500 / 250 = 10 levels, so 11.
    Track()->GainOldPlayersCompensationXP(2500, Menu()->object);
    Script("wait 3\ntap TopBar/Track\nuntil Footer/Back 60");
    EXPECT_EQ(Track()->playerLevel, 11);
}

TEST_F(TrackScreen, OpeningBringsThePlayersLineToTheMiddleOfTheListOrAsNearAsItsEndAllows) {
    // Level 10 has enough lines on both sides to be centred. Level 2 is too near the end of the
    // list, so the content stays at 0.
    for (const auto& [level, collected, atTheEnd] : {std::tuple{10, 8, false}, {2, 0, true}}) {
        SCOPED_TRACE(level);
        Load(level, 0, collected);
        Script("tap TopBar/Track\nwait 0.1");
        const Ref<Object> view = Screen()->scrollRect->object;
        if (atTheEnd) {
            EXPECT_EQ(Screen()->scrollRect->content->AnchoredPosition().y, 0);
        } else {
            EXPECT_NEAR(game->Find("Level" + std::to_string(level))->Position().y, view->WorldRect().Center().y, 0.5f);
        }
    }
}

TEST_F(TrackScreen, ItemsComeOneToAGiftAndThenAllTheCurrencies) {
    // Levels 4 to 7 hold gold, two items and gems.
    Load(7, 0, 3);
    const int coins = Wallet(Soft);
    // Level 8 is not reached yet, so this tap must collect nothing.
    Script("tap TopBar/Track\ntap Level8/Reward");
    EXPECT_EQ(Track()->levelLastRewardCollected, 3);
    Script("tap Level7/Reward");
    // The gold of level 4 is there right after the tap on level 7, before the reveal has been
    // clicked through.
    EXPECT_EQ(Wallet(Soft), coins + 300);
    EXPECT_FALSE(R::get->itemsManager->IsItemLocked("chip") || R::get->itemsManager->IsItemLocked("mushroom"));

    // Two items come first, each in a gift that takes 1.35 s, then the currencies together after
    // 0.75 s without a gift. Testing for more than 1 s tells the two kinds apart.
    for (const double seconds : {1.35, 1.35, 0.75}) {
        EXPECT_NEAR(SecondsUntil("TrackReward/Continue"), seconds, 0.15);
        EXPECT_EQ(static_cast<bool>(game->Find("TrackReward/Gift")), seconds > 1);
        Script("tap TrackReward/Continue");
    }
    // The rewards are collected by now, so a second tap must neither show nor pay them again.
    Script("wait 0.1\ntap Level7/Reward");
    EXPECT_FALSE(game->Find("TrackReward"));
    EXPECT_EQ(Wallet(Soft), coins + 300);
}

TEST_F(TrackScreen, AnEarlyTapOpensTheGiftAtOnceAndItOpensAgainAtItsTime) {
    Load(7, 0, 3);
    Script("tap TopBar/Track\ntap Level7/Reward\nwait 0.25");
    const Ref<GiftReveal> gift = game->Find("TrackReward/Gift")->Get<GiftReveal>();
    // The closed box must still be showing, or the tap below would not be an early one.
    ASSERT_TRUE(gift->gift->IsEnabled()) << "still closed";
    EXPECT_THAT(gift->titleText->GetText(), testing::MatchesRegex("New item!\n[^\n]+\n"));
    game->Tap("TrackReward/Gift/Tap");
    EXPECT_FALSE(gift->gift->IsEnabled()) << "opened at the tap";
    EXPECT_TRUE(gift->giftTop->IsEnabled());
    game->Wait(0.68f);
    EXPECT_TRUE(game->Find("TrackReward/Continue"));

    // Opened by itself 0.7 s after it came, the gift raises its item once more.
    game->Wait(0.1f);
    // The item has shrunk again for its second rise, and after another second it must be back at
    // full size.
    EXPECT_LT(gift->rewardImage->object->Parent()->LocalScale().x, 0.9f);
    game->Wait(1);
    EXPECT_FLOAT_EQ(gift->rewardImage->object->Parent()->LocalScale().x, 1);
}

TEST_F(TrackScreen, ALoneCurrencyOnlyFliesAndTooManyStillLetThePlayerGoOn) {
    auto& rewards = Track()->data->levelUnlocks;
    // Level 1 holds only gold, and each level after it holds one unit of a different currency.
    rewards = {Money(Soft, 100)};
    for (const CurrencyType currency : EnumValues<CurrencyType>()) {
        if (IsBlueprint(currency) || IsHeroShard(currency) || currency == Hard) rewards.push_back(Money(currency, 1));
    }
    Load(Count(rewards), 0, 0);
    Script("tap TopBar/Track");
    // Claims level 1 alone. A single currency is shown by the fly-in, without the reveal screen.
    Screen()->levelLines.front()->OnTakeReward();
    EXPECT_EQ(Burst(), 52);
    EXPECT_FALSE(game->Find("TrackReward"));

    // Claims levels 2 to 14 together, 13 currencies on one screen, and Continue must still come
    // up.
    Script("tap Level14/Reward\nuntil TrackReward/Continue");
}

TEST_F(TrackScreen, TheWidgetIsMarkedForALevelOrARewardThatWaits) {
    struct Case {
        int level, available, collected;
        bool marked;
    };
    for (const auto& [level, available, collected, marked] :
         {Case{1, 249, 0, false}, {1, 250, 0, true}, {2, 0, 1, true}, {2, 0, 2, false}}) {
        Load(level, available, collected);
        EXPECT_EQ(Widget()->notificationIcon->IsActiveSelf(), marked) << level << " " << available;
        EXPECT_FLOAT_EQ(Widget()->fillBar->fillAmount, static_cast<float>(available) / 250);
    }
    game->SetLevel(1);
    // This early in the game the widget is missing altogether, not just unmarked.
    EXPECT_FALSE(game->Find("TopBar/Track"));
}

}  // namespace

}  // namespace zolvane
