/*
 * Drives the popups that interrupt or end a story run: rewards, revival, pause, gem payments,
 * boosters and offline play. The tests bring the wallet, the save or the network into a known
 * state, open a popup directly or by causing its event, act through taps, and read the outcome
 * back. Some waits end just before and just after the moment a button or screen is due, so a
 * changed animation length can break them. Several payments are attempted twice to show that they
 * go through once.
 */
#include "bag/items/item.h"
#include "bag/loot/loot_zone.h"
#include "bag/shop/upgrades_manager.h"
#include "battle/field/level.h"
#include "battle/field/level_manager.h"
#include "battle/run/boosters_manager.h"
#include "battle/run/game_manager.h"
#include "engine/platform/settings.h"
#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_assets.h"
#include "foundation/content/new_level_data.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/date_time_manager.h"
#include "foundation/stats/stats_settings.h"
#include "support/game_fixture.h"
#include "support/kill.h"
#include "ui_ingame/boosters/boosters_screen.h"
#include "ui_ingame/hud/menu_ingame.h"
#include "ui_ingame/popups/airplane_fight_popup.h"
#include "ui_ingame/popups/popup_purchase_shortcut_with_hard.h"
#include "ui_ingame/popups/popup_revive.h"
#include "ui_ingame/popups/popup_summary.h"
#include "ui_ingame/popups/run_end/popup_win_lose.h"
#include "ui_ingame/popups/unlock_popups.h"
#include "ui_ingame/toasts/toasts.h"
#include "ui_ingame/ui_manager.h"
#include "ui_ingame/widgets/stat_cartel.h"
#include "ui_menu/shop/purchase_element.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {
namespace {

using enum CurrencyType;

/// The first loot phase of a story run.
class RunPopups : public GameTest {
protected:
    void SetUp() override {
        StartRun();
        OpenLoot();
    }

    static Ref<UIManager> Ui() { return R::get->ui; }
    static Ref<GameManager> Run() { return R::get->game; }
    static int Wallet(CurrencyType type) { return R::get->economyManager->GetValue(type); }
    static void GrantPremium() {
        RemoteConfigsLoader::IAPAvailableSetupConfig.PremiumIsSubscription = true;
        SaveManager::get->SetPremiumSubscriptionEndDate(DateTimeManager::GetNowDateTime().AddDays(7).ToBinaryText());
    }
    void DoubleTap(std::string_view target) {
        // The point is looked up once, before the first tap, because that tap may close or move
        // the target and a second lookup would then miss it.
        const Vec2 point = game->PointOf(target);
        game->Tap(point);
        game->Tap(point);
    }
    void WatchVideo() {
        // Waits for the ad to appear and then to go, with two frames for what follows it. A
        // failing ASSERT_TRUE leaves only this helper, and the test that called it carries on.
        game->Until("PlaceholderAd");
        ASSERT_TRUE(game->WaitFor([&] { return !game->Find("PlaceholderAd"); }));
        game->Frames(2);
    }
    void AwaitMenu() {
        // R::get can be empty between two scenes, so it is tested before its mode is read.
        ASSERT_TRUE(game->WaitFor([] { return R::get && R::get->mode == Mode::Menu; }));
    }
};

// The end of a run.

TEST_F(RunPopups, ThePlainRewardIsDoubledByItsBoosterAndPaidOnce) {
    game->SetCurrency(Soft, 0);
    ReloadSceneSettings::activeBoostersThisRun = {BoosterType::SoftBet};
    Ui()->menuLose->Show(40, false);
    game->Wait(4);
    // The booster turns the 40 into 80, and the video offer triples that: 40 x 2 x 3 = 240. Markup
    // follows the number, so only the start of the text is compared.
    EXPECT_THAT(Ui()->menuLose->textReward->GetText(), testing::StartsWith("240<"));

    game->Tap("PopupLose/NoThanks");
    // Both calls come after the choice is made and must pay nothing more: the wallet ends at 80,
    // not at 160 or 320.
    Ui()->menuLose->GetSmallReward();
    Ui()->menuLose->GetMultipliedReward();
    game->Wait(1.8f);
    // The loading screen is due between 1.8 and 2.1 seconds after the tap. The menu may already
    // have replaced it by the second check, so either state passes there.
    EXPECT_FALSE(Ui()->loadingScreen->IsActiveInScene());
    game->Wait(0.3f);
    EXPECT_TRUE(R::get->mode == Mode::Menu || Ui()->loadingScreen->IsActiveInScene());
    AwaitMenu();
    EXPECT_EQ(Wallet(Soft), 80);
}

TEST_F(RunPopups, TheVideoPaysTheMultipliedReward) {
    game->SetCurrency(Soft, 0);
    ReloadSceneSettings::activeBoostersThisRun = {BoosterType::SoftBet};
    Ui()->menuWin->Show(40, false);
    game->Wait(1);
    game->Tap("GetReward");
    WatchVideo();
    AwaitMenu();
    EXPECT_EQ(Wallet(Soft), 240);
}

// On the narrowest screen, the default, the toasts reach furthest towards the middle; the height is the same on all.
// The challenge toast starts in the same frame as the popup, as it does for what the last wave achieved.
TEST_F(RunPopups, EachRunEndPopupStandsClearOfBothToastsWithItsLastChoiceOnScreen) {
    const Ref<AchievementCompleteCartel> challenge = Ui()->achievementCompletedCartel;
    using Case = std::tuple<std::string, std::function<void()>, std::vector<std::string>>;
    const std::vector<Case> cases{
        {"PopupWin",
         [] { Ui()->menuWin->Show(40, false); },
         {"Emblem", "Ribbon", "Star", "Completion", "Progress", "Reward", "GetReward", "NoThanks"}},
        {"PopupLose",
         [] { Ui()->menuLose->Show(40, false); },
         {"Emblem", "Ribbon", "Advice", "Progress", "Reward", "GetReward", "NoThanks"}},
        {"PopupWinSocialMode",
         [] { Ui()->menuWinSocialMode->Show(40, 12, false); },
         {"Emblem", "Ribbon", "Caption", "Tokens", "Reward", "GetReward", "NoThanks"}},
    };
    for (const auto& [popup, show, parts] : cases) {
        SCOPED_TRACE(popup);
        challenge->Show(GameAssets::Achievements()->achievements.at(0));
        show();
        Ui()->questCompletedCartel->Show(MakeShared<Quest>());
        game->Wait(1.5f);
        // The toasts are measured now, while they are in sight, and kept as plain rectangles,
        // since they may be gone before the popup's last button has come in.
        const Rect toasts[] = {Ui()->questCompletedCartel->cont->WorldRect(), challenge->cont->WorldRect()};
        game->Wait(4);
        for (const std::string& part : parts) {
            const Ref<Object> shown = game->Find(popup + "/" + part);
            ASSERT_TRUE(shown) << part;
            for (const Rect& toast : toasts) EXPECT_FALSE(toast.Overlaps(shown->WorldRect())) << part;
        }
        EXPECT_GT(game->Find(popup + "/NoThanks")->WorldRect().min.y, 0);
        game->Find(popup)->SetActive(false);
    }
}

// What the last wave achieved may already be in sight when the run ends.
TEST_F(RunPopups, AChallengeToastInSightGoesUnderTheRunEndPopupWithoutALeap) {
    const Ref<AchievementCompleteCartel> challenge = Ui()->achievementCompletedCartel;
    challenge->Show(GameAssets::Achievements()->achievements.at(0));
    game->Wait(1);
    // A leap would show as a single step close to the whole way, so the largest move between two
    // frames is kept.
    float y = challenge->cont->WorldRect().min.y;
    float longestStep = 0;
    Ui()->menuWin->Show(40, false);
    for (int frame = 0; frame < 60; ++frame) {
        game->Frames(1);
        const float now = challenge->cont->WorldRect().min.y;
        longestStep = std::max(longestStep, std::abs(now - y));
        y = now;
    }
    // The whole way is some 1450 units.
    EXPECT_LT(longestStep, 300);
    EXPECT_LT(challenge->cont->WorldRect().max.y, game->Find("PopupWin/NoThanks")->WorldRect().min.y);
}

TEST_F(RunPopups, ABoosterThatLastsOneRunStillDoublesItsEndReward) {
    ReloadSceneSettings::activeBoostersThisRun = {BoosterType::SoftBet};
    Run()->GameOver();
    // The text has to be read before the second GameOver writes it again. The first call uses the
    // booster up, which is why the second gives the plain amount to compare with.
    const std::string doubled = Ui()->menuLose->buttonCloseText->GetText();
    Run()->GameOver();
    const std::string plain = Ui()->menuLose->buttonCloseText->GetText();

    const auto amountIn = [](const std::string& text) {
        return std::stoi(text.substr(text.find_first_of("0123456789")));
    };
    EXPECT_EQ(amountIn(doubled), 2 * amountIn(plain));
}

TEST_F(RunPopups, TheWayToDeclineComesSoonerAfterAShortRun) {
    // Integer division sets the border: with 23 waves the early ones end at wave 4, and wave 5
    // already has the longer delay.
    const int lastEarlyWave = R::get->levelManager->level->data->maxWave() / 5;
    using Case = std::tuple<Ref<PopupWinLose>, int, float>;
    for (const auto& [popup, wave, seconds] :
         {Case{Ui()->menuLose, lastEarlyWave, 3.35f}, Case{Ui()->menuWin, lastEarlyWave + 1, 4.85f}}) {
        Run()->currentWave = wave;
        popup->Show(40, false);
        // Checked 0.05 seconds on either side of the due time, so for an early wave the button is
        // still flat at 3.30 and has some height at 3.40.
        game->Wait(seconds - 0.05f);
        EXPECT_EQ(popup->closeButton->Size().y, 0);
        game->Wait(0.1f);
        EXPECT_GT(popup->closeButton->Size().y, 0);
    }
}

TEST_F(RunPopups, APremiumPlayerIsOnlyOfferedTheMultipliedRewardAndNeedsNoVideo) {
    game->SetCurrency(Soft, 0);
    GrantPremium();
    Ui()->menuLose->Show(40, false);
    // Six seconds is well past the longer delay of 4.85 tested above, so a missing button to
    // decline is not merely late.
    game->Wait(6);
    EXPECT_FALSE(game->Find("NoThanks"));
    game->Tap("GetReward");
    EXPECT_EQ(Wallet(Soft), 120);
}

// Reviving.

TEST_F(RunPopups, BuyingTheMissingGemsRevivesAtOnceAndOnlyOnceInARun) {
    // Three gems are too few, as a revival costs 5, so the tap on Revive leads to the purchase
    // popup and must leave the balance alone.
    game->SetCurrency(Hard, 3);
    Run()->PlayerDeath();
    Script("until PopupRevive/Revive \n tap PopupRevive/Revive \n until PopupPurchaseHard \n wait 1");
    EXPECT_EQ(Wallet(Hard), 3);
    game->Tap(game->Find("PopupPurchaseHard")->GetInChildren<PurchaseElement>()->object);
    Script("until Buy \n tap Buy \n wait 1");
    EXPECT_FALSE(Run()->playerDead);
    EXPECT_FALSE(game->Find("PopupRevive"));

    Run()->PlayerDeath();
    game->Until("PopupLose");
    EXPECT_FALSE(game->Find("PopupRevive"));
}

TEST_F(RunPopups, DecliningTheReviveIsAWholeButtonBesideReviveNotUnderIt) {
    Run()->PlayerDeath();
    game->Until("PopupRevive/Revive");
    game->Wait(3);  // the answer to decline unfolds after a moment
    const auto decline = game->Find("PopupRevive/NoThanks")->WorldRect();
    const auto revive = game->Find("PopupRevive/Revive")->WorldRect();
    EXPECT_FLOAT_EQ(decline.Height(), revive.Height()) << "as tall as the revive";
    EXPECT_NEAR(decline.Center().y, revive.Center().y, 1) << "in one row";
    EXPECT_LT(decline.max.x, revive.min.x) << "with room between them";
}

TEST_F(RunPopups, ADoubleTapOnReviveChargesOnce) {
    game->SetCurrency(Hard, 20);
    Run()->PlayerDeath();
    game->Until("PopupRevive/Revive");
    DoubleTap("PopupRevive/Revive");
    EXPECT_EQ(Wallet(Hard), 15);
}

// Pausing.

TEST_F(RunPopups, ThePauseGivesBackTheSpeedAndListsOnlyPassiveUpgrades) {
    const Ref<UpgradesManager> upgrades = Run()->upgradesManager;
    const auto isPassive = [](const Shared<ShopUpgradeData>& data) { return data->type == ShopUpgradeType::Passive; };
    // One passive upgrade and one stat upgrade are added, and only the passive one may get a row.
    // The second opening would show two rows if the first one's were left behind.
    upgrades->AddUpgrade(FindFirst(upgrades->specialUpgradesData, isPassive)->ID);
    upgrades->AddUpgrade(upgrades->statUpgradesData.front()->ID);
    Time::scale = 2;

    for (int opening = 0; opening < 2; ++opening) {
        Script("tap Pause \n until PopupSummaryGame/Resume");
        EXPECT_EQ(Time::scale, 0);
        EXPECT_EQ(Ui()->menuPause->upgradesCont->ChildCount(), 1);
        Script("tap PopupSummaryGame/Resume \n wait 0.5");
        EXPECT_EQ(Time::scale, 2);
    }
}

TEST_F(RunPopups, StatRowsShowLifeAsAPercentageAndKeepUnknownStatsSecret) {
    Ui()->menuPause->Show();
    const auto row = [](StatType type) {
        return Ui()->menuPause->statsPanel->GetStatAnchor(type)->GetInParents<StatCartel>();
    };
    EXPECT_EQ(row(StatType::MaxHealth)->textValue->GetText(), "100");
    EXPECT_EQ(row(StatType::Lifesteal)->textName->GetText(), "???");
    // A stat without a cap is not at it.
    EXPECT_EQ(row(StatType::Damage)->textValue->GetText(), "0");
    EXPECT_NE(row(StatType::Damage)->textValue->color, row(StatType::Damage)->cappedColor);

    // Life is a share of the base life; every other row shows the bonus itself, as a plain number.
    R::get->stats->LevelUpSkill(StatType::Damage);
    R::get->stats->LevelUpSkill(StatType::MaxHealth);
    Ui()->menuPause->statsPanel->Show(false);
    const float damage = R::get->stats->GetStatBonus(StatType::Damage);
    const float life = R::get->stats->GetStatBonus(StatType::MaxHealth);
    // A bonus of zero would let the next check pass on a row that was not refreshed, as it read 0
    // before.
    ASSERT_GT(damage, 0);
    EXPECT_EQ(row(StatType::Damage)->textValue->GetText(), ToText(damage));
    EXPECT_EQ(row(StatType::MaxHealth)->textValue->GetText(), ToText(life + 100));
}

TEST_F(RunPopups, GivingUpLeavesNoRunToResume) {
    // Set first, so that the false at the end can only come from leaving.
    SaveManager::get->SetLeftDuringAGame(true);
    Script("tap Pause \n until Leave \n tap Leave");
    AwaitMenu();
    EXPECT_EQ(Time::scale, 1);
    EXPECT_FALSE(SaveManager::get->GetLeftDuringAGame());
}

// Paying with gems.

TEST_F(RunPopups, GemsMakeUpForWhatIsMissingOncePerShowing) {
    using Case = std::pair<std::vector<CurrencyWithAmount>, int>;
    // One price covers the whole list: 30 Soft and 2 HeroToken cost 56 gems and leave 144 of the
    // 200. Even 3 Soft cost a whole gem.
    for (const auto& [missing, price] :
         {Case{{{Soft, 12}}, 2}, Case{{{Soft, 3}}, 1}, Case{{{Soft, 30}, {HeroToken, 2}}, 56}}) {
        game->SetCurrency(Soft, 0);
        game->SetCurrency(Hard, 200);
        std::vector<int> softAtPurchase;
        // The callback notes the balance at the moment it runs. One entry equal to the amount
        // shows that it ran once despite the double tap, and only after the missing currency was
        // credited: 12, not 0.
        Ui()->popupRerollWithHard->Show(
            missing, [&] { softAtPurchase.push_back(Wallet(Soft)); }, PlacementTransaction::Reroll);
        game->Until("PayWithGems");
        DoubleTap("PayWithGems");

        EXPECT_EQ(Wallet(Hard), 200 - price);
        EXPECT_THAT(softAtPurchase, testing::ElementsAre(missing.front().amount));
    }
}

TEST_F(RunPopups, TwoItemsAreUnlockedForVideosAndTheThirdForGems) {
    const Ref<PopupUnlockItem> popup = Ui()->menuIngame->confirmUnlockRVItemPopup;
    const Ref<Item> item = Run()->LootZone()->currentLoot.front();
    game->SetCurrency(Hard, 25);
    // The same item is offered three times, so what changes the price is how many unlocks came
    // before. The first two leave the 25 gems alone, the third takes 10.
    for (const bool free : {true, true, false}) {
        Ui()->menuIngame->ShowUnlockRVItemPopup(item);
        game->Wait(0.5f);
        game->Tap((free ? popup->buttonRV : popup->buttonHard)->object);
        if (free) WatchVideo();
        EXPECT_FALSE(popup->IsOpen());
        EXPECT_EQ(Wallet(Hard), free ? 25 : 15);
    }
}

// Boosters.

TEST_F(RunPopups, OnlyOneBoosterCanBeTaken) {
    GrantPremium();
    Ui()->menuIngame->boostersScreen->Show();
    game->Frames(2);
    // Taken before the first tap, since the second button may be gone by the time it is pressed.
    const Vec2 second = game->PointOf("Booster2/Take");
    game->Tap("Booster1/Take");
    game->Tap(second);
    game->Wait(2);

    EXPECT_EQ(Count(R::get->boostersManager->GetActiveBoosters()), 1);
    EXPECT_FALSE(game->Find("BoostersScreen"));
}

// Playing offline.

TEST_F(RunPopups, OfflinePlayIsBlockedAfterAFewWavesUntilTheNetworkIsBack) {
    Settings::Get().reachable = false;
    // The counter starts at 3 and each update takes one off, so the popup opens on the third, when
    // it reaches 0.
    SaveManager::get->SetWavesUntilAirplaneCheck(3);
    for (const bool blocked : {false, false, true}) {
        Run()->UpdateWavesUntilAirplaneCheck();
        game->Frames(2);
        EXPECT_EQ(game->CanPress("Retry"), blocked);
    }

    Script("tap Retry \n wait 6");
    EXPECT_EQ(Time::scale, 0);

    // A try takes about 3 seconds to answer. The network returns 2.5 seconds into this one; the
    // popup is still there at 2.8 and gone at 3.2.
    Script("tap Retry \n wait 2.5");
    Settings::Get().reachable = true;
    game->Wait(0.3f);
    EXPECT_TRUE(game->Find("Retry"));
    game->Wait(0.4f);
    EXPECT_FALSE(game->Find("Retry"));
    EXPECT_EQ(Time::scale, 1);
    EXPECT_EQ(SaveManager::get->GetWavesUntilAirplaneCheck(), 5);

    Settings::Get().reachable = false;
    game->Wait(31);
    EXPECT_TRUE(game->Find("Retry"));
}

TEST_F(RunPopups, BoughtOfflineTimeLastsHalfAnHour) {
    Settings::Get().reachable = false;
    game->SetCurrency(Hard, 10);
    Ui()->popupAirplaneFight->ShowPopup();
    Script("until PlayOffline \n tap PlayOffline");
    EXPECT_EQ(Wallet(Hard), 0);
    EXPECT_EQ(Time::scale, 1);

    Clock::Advance(TimeSpan::FromMinutes(29));
    EXPECT_TRUE(AirplaneFightPopup::IsInternetAvailableOrUnnecessary());
    // The end is exclusive: after 29 minutes the bought time still holds, at exactly 30 it has run
    // out.
    Clock::Advance(TimeSpan::FromMinutes(1));
    EXPECT_FALSE(AirplaneFightPopup::IsInternetAvailableOrUnnecessary());
}

TEST_F(RunPopups, OfflineTimeBoughtInARunKeepsItsPriceThroughAKillWhileWhatTheWaveWonWaitsForIt) {
    Settings::Get().reachable = false;
    const int price = RemoteConfigsLoader::EconomySettings.CostAirplane;
    game->SetCurrency(Hard, price + 5);
    // Won in the wave, which a new start plays again.
    R::get->economyManager->AddCurrency(Hard, 4, PlacementTransaction::InGameOnKill, false);
    Ui()->popupAirplaneFight->ShowPopup();
    Script("until PlayOffline \n tap PlayOffline");
    // The sum is (price + 5) + 4 - price = 9. After the kill the price stays paid and the 4 are
    // gone, which leaves 5; a lost purchase would show as price + 5.
    ASSERT_EQ(Wallet(Hard), 9);

    KillGame(game, folder);
    Start();
    EXPECT_TRUE(AirplaneFightPopup::IsInternetAvailableOrUnnecessary());
    EXPECT_EQ(Wallet(Hard), 5);
}

}  // namespace
}  // namespace zolvane
