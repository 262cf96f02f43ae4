/*
 * Drives the cheats menu through taps and typed text in the running game, then checks the effect
 * on saved progress, the run, the wallet and the clock. The fixture's helpers open the menu,
 * submit a popup's number and sweep through the buttons with awkward text. State builds up within
 * a test, since popups and the menu can stay open from one step to the next, so the order of taps
 * matters. Where a value has to outlive the session, the test restarts the game before it looks.
 */
#include <thread>

#include "bag/actions/action_damage.h"
#include "bag/items/item.h"
#include "bag/loot/loot_zone.h"
#include "bag/shop/upgrades_manager.h"
#include "battle/field/level.h"
#include "battle/fighters/hero.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "debug/cheats/cheat_stat_item.h"
#include "debug/console/debug_console.h"
#include "debug/debug_fixture.h"
#include "engine/platform/prefs.h"
#include "foundation/content/game_settings.h"
#include "foundation/services/date_time_manager.h"
#include "foundation/stats/gear_global_settings.h"
#include "meta/gear/gear_manager.h"
#include "meta/pvp/pvp_ranking_manager.h"
#include "playtest/player.h"
#include "ui_kit/popup_base.h"

namespace zolvane {
namespace {

class CheatsTest : public DebugTest {
protected:
    // Shows the button directly, without the taps or corner sequence that normally reveal it, so
    // the other tests don't depend on that gesture. The frame lets the button appear before it is
    // tapped.
    void OpenCheats() {
        Cheats()->ShowButton();
        game->Frames(1);
        Tap("ShowCheats");
    }

    // The field and the button are found by name alone, so the popup meant to receive the number
    // must already be open.
    void Submit(const std::string& text) {
        Enter("Number", text);
        Tap("Apply");
    }

    // Works on whatever state the previous button left behind, as nothing is reset between
    // buttons. A button may hide the menu, hence the check that reopens it before each tap.
    void WorkEveryCheat(const std::string& text) {
        for (const Ref<Button>& button : Cheats()->menuCont->GetAllInChildren<Button>()) {
            if (!Cheats()->menuCont->IsActiveSelf()) OpenCheats();
            game->Tap(button->object);
            game->Wait(0.4f);
            // A console lies over the menu until it is closed.
            for (const Ref<DebugConsole>& console : Cheats()->object->GetAllInChildren<DebugConsole>()) {
                if (console != Cheats()->debugConsole) console->Close();
            }
            for (const Ref<PopupBase>& popup : Cheats()->object->GetAllInChildren<PopupBase>()) {
                if (!popup->IsOpen()) continue;
                WorkEveryControl(popup->object, text);
                // One of the controls just worked may have closed the popup already.
                // WorkEveryControl skips buttons named Close, so a popup still open has to be shut
                // here, or it would cover the next button.
                if (popup->IsOpen()) game->Tap(popup->cont->Find("Close"));
                game->Wait(0.3f);
            }
        }
    }
};

TEST_F(CheatsTest, TheSeventhTapRevealsTheButtonUntilTheKeysAreCleared) {
    StartInQuietMenu();
    Tap("Settings");
    // Six taps must not be enough; the single tap after the check is the seventh.
    for (int tap = 0; tap < 6; ++tap) game->Tap("Version");
    EXPECT_FALSE(game->CanPress("ShowCheats"));
    game->Tap("Version");
    EXPECT_TRUE(game->CanPress("ShowCheats"));
    EXPECT_FALSE(Prefs::HasKey("PvPCheaterDontSendScore"));

    // The button has to survive a restart, which shows that the reveal is stored. Clearing the
    // keys then takes effect by the next start.
    Restart();
    Tap("ShowCheats");
    Tap("ClearKeys");
    Restart();
    EXPECT_FALSE(game->CanPress("ShowCheats"));
}

TEST_F(CheatsTest, OnlyTheUnbrokenCornerSequenceRevealsTheButton) {
    StartRun();
    const auto tapCorner = [&](CheatsInputTypes corner) {
        // Any corner other than TopLeft is taken as the right one. The height counts from the
        // bottom, so both points lie 5 units below the top edge.
        game->Tap(Vec2(corner == CheatsInputTypes::TopLeft ? 5 : Screen::Width() - 5, Screen::Height() - 5));
    };
    const std::vector<CheatsInputTypes> sequence = Cheats()->inputsToShow;
    for (int index = 0; index < Count(sequence) - 1; ++index) tapCorner(sequence.at(index));
    // A tap in the bottom left corner, just before the last step, must spoil the sequence even
    // though the final corner is right. The full sequence that follows must work despite the stray
    // corner left over from this attempt.
    game->Tap(Vec2(5, 5));
    tapCorner(sequence.back());
    EXPECT_FALSE(game->CanPress("ShowCheats"));

    for (const CheatsInputTypes corner : sequence) tapCorner(corner);
    EXPECT_TRUE(game->CanPress("ShowCheats"));
}

TEST_F(CheatsTest, AJumpLoopsThroughTheLevelsAndRefusesAnAbsurdOne) {
    StartInQuietMenu();
    R::get->GS->levels.resize(10);
    OpenCheats();
    Tap("JumpToLevel");
    // With ten levels, 0 to 9 are the first pass and 10 starts loop 1. Level 19 is already loop 2,
    // where plain division by ten would give 1, so the second pass is shorter than the first.
    // Ending on 12 also shows that a jump back lowers the highest level reached.
    for (const auto& [level, loops] : {std::pair(0, 0), {9, 0}, {10, 1}, {19, 2}, {12, 1}}) {
        Submit(ToText(level));
        EXPECT_EQ(R::get->currentLevelGlobal, level);
        EXPECT_EQ(R::get->maxLevelGlobal, level);
        EXPECT_EQ(R::get->gameLoop, loops);
    }
    // The label counts from one, so level 12 reads as 13.
    EXPECT_EQ(Cheats()->globalLevelText->GetText(), "Level 13");

    // Neither number may replace the 12 set last. The second is the largest int, and the label's
    // one-higher number would overflow. Reading after a restart checks the saved value, not just
    // the one in memory.
    Submit("-3");
    Submit("2147483647");
    Restart();
    EXPECT_EQ(R::get->maxLevelGlobal, 12);
}

// A wave in progress is where a jump is most likely to leave something behind.
TEST_F(CheatsTest, AJumpInAFightPlaysTheLevelJumpedToAndInAMatchLeavesIt) {
    StartRun(3);
    Script("until Start\ntap Start\nuntil Fight\npack\ntap Fight\nwait 2");
    OpenCheats();
    Tap("JumpToLevel");
    Submit("51");
    game->Until("Start");
    // The field plays the level that the map shows and plays.
    EXPECT_EQ(run::Field()->data, R::get->GetNextLevelData());
    EXPECT_EQ(R::get->currentLevelGlobal, 51);

    // A resumed run is rebuilt from its saved record, which belongs to the level left. The menu and its popups stay
    // open across a load.
    const auto closeCheats = [] {
        Cheats()->jumpToLevelPopup->Hide(true);
        Cheats()->HideMenu();
    };
    closeCheats();
    const auto inBattle = [] {
        // Asked again and again while scenes load, when there may be no game yet, so the null
        // checks must come first. Wave 1 or later means that the run has moved on from the wave 0
        // a jump starts at.
        return R::get && R::get->game && run::Battle()->isOn && R::get->game->currentWave >= 1;
    };
    playtest::PlayUntil(*game, inBattle);
    Restart();
    ASSERT_TRUE(game->WaitFor([this] { return game->CanPress("Resume"); }));
    Tap("Resume");
    playtest::PlayUntil(*game, inBattle);
    // The resumed field must belong to level 51, not to the level 3 run that the jump left.
    ASSERT_EQ(run::Field()->data, R::get->GetNextLevelData());
    OpenCheats();
    Tap("JumpToLevel");
    Submit("40");
    game->Until("Start");
    EXPECT_EQ(R::get->currentLevelGlobal, 40);
    EXPECT_EQ(run::Field()->data, R::get->GetNextLevelData());
    EXPECT_EQ(R::get->game->currentWave, 0);
    closeCheats();

    Script(
        "set level 12\nset skills 130\ndismiss\ntap TabTournament\nuntil FindMatch\ntap FindMatch\n"
        "until PvpShopBar/Reroll\nwait 2\npack\ntap Fight\nwait 2");
    // Reload goes first because its popup check must find the jump popup closed. After a jump that
    // popup could still be open, and the number would be submitted on the wrong pass.
    for (const char* cheat : {"Reload", "JumpToLevel"}) {
        OpenCheats();
        Tap(cheat);
        if (Cheats()->jumpToLevelPopup->IsOpen()) Submit("13");
        game->Until("TabBattle");
        EXPECT_EQ(Scenes::CurrentName(), "MainMenu") << cheat;
        // Enters a fresh match, so that the second cheat has one to leave and the closing script
        // has one to play.
        Script(
            "dismiss\ntap TabTournament\nuntil FindMatch\ntap FindMatch\nuntil PvpShopBar/Reroll\nwait 2\n"
            "pack\ntap Fight\nwait 2");
    }
    EXPECT_EQ(R::get->currentLevelGlobal, 13);
    Script("play 1");
}

TEST_F(CheatsTest, AMinusEmptiesACurrencyAndNonsenseKeepsThePopupOpen) {
    StartInQuietMenu();
    game->SetCurrency(CurrencyType::Soft, 0);
    OpenCheats();
    Tap("GainCurrency");
    Submit("many");
    // Typed without tapping GainCurrency again, so this works only if the refused text left the
    // popup open. An accepted amount closes it, which is why the next one needs the tap.
    Submit("40");
    EXPECT_EQ(Wallet(CurrencyType::Soft), 40);
    Tap("GainCurrency");
    // Any negative amount empties the wallet: 40 and then -5 leaves 0, not 35.
    Submit("-5");
    EXPECT_EQ(Wallet(CurrencyType::Soft), 0);
}

TEST_F(CheatsTest, ExperienceNeverGoesBelowZero) {
    StartInQuietMenu();
    OpenCheats();
    Cheats()->currencyDropdown->SetValueSilently(IndexOf(EnumValues<CurrencyType>(), CurrencyType::XP));
    // The debt must be dropped rather than stored. If it were kept, adding 100 would still leave a
    // huge negative number instead of exactly 100.
    for (const char* amount : {"-2000000000", "100"}) {
        Tap("GainCurrency");
        Submit(amount);
    }
    int level = 0, validated = 0, available = 0, lastChapter = 0, lastRewardLevel = 0;
    SaveManager::get->LoadProgressTrackData(level, validated, available, lastChapter, lastRewardLevel);
    EXPECT_EQ(available, 100);
}

TEST_F(CheatsTest, PvpStandingAndProfileStayWithinTheirLimits) {
    StartInQuietMenu();
    OpenCheats();
    Tap("SetPvpRank");
    // Far beyond the last rank, so it must be held to that rank. The gear level below is likewise
    // held to the maximum for its rarity.
    Enter("PvpRankPopup/Content/RankRow/Rank", "999");
    Tap("SetRank");
    EXPECT_TRUE(R::get->pvpRankingManager->IsLastRank());
    Enter("MedalsRow/Medals", "10");
    Tap("AddMedals");
    EXPECT_EQ(R::get->pvpRankingManager->GetCurrentScore(), 10);
    EXPECT_EQ(Prefs::GetInt("PvPCheaterDontSendScore"), 1);
    Tap("PvpRankPopup/Content/Close");

    Tap("SetPvpProfile");
    Enter("GearLevel", "999");
    Tap("Rarity");
    Tap("Option2");
    Tap("Apply");
    EXPECT_EQ(R::get->gearManager->GetGearEquippedCount(), 4);
    EXPECT_EQ(R::get->gearManager->GetCurrentGearRarity(GearSlot::Book), GearRarity::Rare);
    EXPECT_EQ(SaveManager::get->GetGearSlotLevel(GearSlot::Book),
              GameAssets::Gear()->GetRaritySettings(GearRarity::Rare).levelMax);
}

TEST_F(CheatsTest, TheClockMovesOnlyWhenValidated) {
    StartInQuietMenu();
    OpenCheats();
    Tap("SetClock");
    Tap("Add60");
    // Closing without Apply must discard the added hour. The date typed next is refused with an
    // error and must add nothing either. Only the last 1440 minutes count, giving one day; a
    // leftover hour would make it 25 hours.
    Tap("DateTimePopup/Content/Close");
    Tap("SetClock");
    Enter("TypedDate", "12/31/9999 23:59");
    Tap("Go");
    EXPECT_TRUE(game->Find("Error"));
    Tap("Add1440");
    Tap("Apply");
    EXPECT_EQ(DateTimeManager::GetTimeGap(), TimeSpan::FromDays(1));
}

TEST_F(CheatsTest, TheRunGetsItemsUpgradesFlagsAndSpeed) {
    StartRun(3);
    Script("until Start\ntap Start\nuntil Fight");
    OpenCheats();
    const int lootBefore = Count(run::Loot()->currentLoot);
    Tap("AddItem");
    Tap("QuirkRow/Quirk");
    Tap("Option1");
    Tap("Apply");
    ASSERT_EQ(Count(run::Loot()->currentLoot), lootBefore + 1);
    EXPECT_EQ(CountIf(run::Loot()->currentLoot, [](const Ref<Item>& item) { return bool(item->quirk); }), 1);
    Tap("ItemPopup/Content/Close");

    // A reference into the run's own table, so later checks of the level see the live value
    // without another lookup.
    const auto& [upgrade, level] = *R::get->game->upgradesManager->dicoUpgradesLevel.begin();
    Tap("EditUpgrades");
    // Minus at 0 must stay at 0, so two pluses give 2; a dip to -1 would end at 1. The table keeps
    // 0 until Apply.
    for (const char* step : {"/Minus", "/Plus", "/Plus"}) Tap(upgrade + step);
    EXPECT_EQ(level, 0);
    Tap("Apply");
    EXPECT_EQ(level, 2);
    Tap("UpgradesPopup/Content/Close");

    Tap("NoHit");
    Tap("BigDamage");
    Tap("Speed5");
    // Restoring the time scale must bring back the chosen speed of 5, not the normal one.
    R::get->RestoreTimeScale();
    EXPECT_EQ(Time::scale, 5);
    EXPECT_TRUE(Hero::heroDoesNotGetHit && ActionDamage::bigDamage);
    EXPECT_EQ(Cheats()->HeroNoHitButtonText->GetText(), "Set no hit off");

    Restart();
    EXPECT_FALSE(Hero::heroDoesNotGetHit || ActionDamage::bigDamage);
}

TEST_F(CheatsTest, TheConsoleShowsTheNewestLinesOfAnyThread) {
    StartInQuietMenu();
    OpenCheats();
    Tap("ShowConsole");
    std::thread other([] {
        for (int line = 1; line <= 150; ++line) Log::Info("Line {}", line);
    });
    game->Frames(5);
    // Joined before the first ASSERT, because a failed one returns from the test, and destroying a
    // thread not yet joined ends the program. The extra frame shows lines logged after the last of
    // the five.
    other.join();
    game->Frames(1);

    const auto lines = game->Find("DebugConsole")->Get<DebugConsole>()->scroll->content->GetAllInChildren<Text>();
    // 150 lines were logged, but the console keeps 100 rows.
    ASSERT_EQ(Count(lines), 100);
    // The files' writer may log between them, from a thread of its own.
    std::vector<std::string> others;
    for (const Ref<Text>& line : lines) {
        if (line->GetText().starts_with("Line ")) others.push_back(line->GetText());
    }
    ASSERT_FALSE(others.empty());
    EXPECT_EQ(others.back(), "Line 150");
    Tap("DebugConsole/Buttons/Close");
    EXPECT_FALSE(game->Find("DebugConsole"));
    EXPECT_TRUE(Cheats()->menuCont->IsActiveSelf()) << "the menu stays open beneath the console";
}

TEST_F(CheatsTest, TheUpgradeRowsAreLeftAloneOutsideARun) {
    StartInQuietMenu();
    // Stands for a row already in the list. Opening the popup with no run must not clear it, and
    // the frame gives any removal time to happen.
    const Ref<CheatStatItem> row = Clone(Cheats()->cheatStatItemTemplate, Cheats()->cheatItemsCont);
    Cheats()->OpenChangeUpgradesPopup();
    game->Frames(1);
    EXPECT_TRUE(row);
}

TEST_F(CheatsTest, EveryControlTakesAwkwardInputInTheMenu) {
    StartInQuietMenu();
    for (const std::string& text : kAwkwardInputs) WorkEveryCheat(text);
    // Guards against a sweep that found no controls and so passed without testing anything.
    EXPECT_GT(controlsWorked, 0);
}

TEST_F(CheatsTest, EveryControlTakesAwkwardInputInARun) {
    StartRun(3);
    for (const std::string& text : kAwkwardInputs) WorkEveryCheat(text);
    EXPECT_GT(controlsWorked, 0);
}

}  // namespace
}  // namespace zolvane
