/*
 * Runs the whole game with its real scenes and checks that the player's progress survives dead
 * servers, damaged records, old preferences and a second device. The first fixture points the game
 * at a local port and finds the record files; its tests start, disturb and restart the game. The
 * second builds on it with two data folders that have been played apart, then signs in, chooses
 * between saves, signs out and deletes the account by tapping through the menu. Its teardown also
 * searches the collected log for secrets.
 */
#include <mutex>

#include "backend/nakama_manager.h"
#include "backend/online_game.h"
#include "engine/net/http.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "engine/platform/settings.h"
#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/save/legacy/transition_manager.h"
#include "foundation/save/save_manager.h"
#include "meta/gear/gear_manager.h"
#include "meta/quests/quests_manager.h"
#include "support/menu_fixture.h"
#include "support/test_backend/test_backend.h"

namespace zolvane {
namespace {

class WholeGameSave : public MenuFixture {
protected:
    static void UseBackendAt(int port) {
        Settings::Get().environments = {{"Prod", "http", "127.0.0.1", port, "test-key"}};
    }

    std::vector<std::string> RecordFiles() const {
        std::vector<std::string> paths;
        for (const std::string& name : Files::ListFolders(options.dataFolder)) {
            // The data folder can hold other folders as well; the records lie in those with this
            // prefix.
            if (!name.starts_with("NakamaLocal_")) continue;
            const std::string records = options.dataFolder + "/" + name;
            for (const std::string& file : Files::ListFiles(records)) paths.push_back(records + "/" + file);
        }
        return paths;
    }
};

TEST_F(WholeGameSave, WithADeadPortANewPlayerReachesTheFirstLevelAndKeepsWhatTheyEarn) {
    UseBackendAt(1);
    Start();
    EXPECT_EQ(Scenes::CurrentName(), kGameScene);
    EXPECT_EQ(SaveManager::get->transitionManager->transitionFuckedUpText, "");
    EXPECT_TRUE(SaveManager::get->IsCharacterUnlocked("Chara1"));
    EXPECT_EQ(SaveManager::get->GetWavesUntilAirplaneCheck(), 5);
    EXPECT_EQ(RecordFiles().size(), 17);

    const std::string name = SaveManager::get->GetPlayerName();
    const int gems = R::get->economyManager->AddCurrency(CurrencyType::Hard, 40, PlacementTransaction::Cheat, false);
    R::get->economyManager->SaveAllCurrencyValues();
    Restart();
    EXPECT_EQ(R::get->economyManager->GetValue(CurrencyType::Hard), gems);
    EXPECT_EQ(SaveManager::get->GetPlayerName(), name);
}

TEST_F(WholeGameSave, TheGameOpensWhicheverRecordIsDamaged) {
    OpenMenu(12);
    // The list is made once, before the loop closes the game for the first time, and its paths
    // stay valid over the restarts.
    for (const std::string& file : RecordFiles()) {
        SCOPED_TRACE(file);
        game->Close();
        // The good content is kept and put back at the end of the round, so one record at a time
        // is damaged and the level of 12 is there again for the next.
        const std::string whole = Files::Read(file).value();
        Files::Replace(file, "???");
        Restart();
        game->Wait(1);
        ASSERT_EQ(FaultCount(), 0);
        // Just the loss of the progress record may cost the level. With any other record damaged
        // the player must still be at 12.
        EXPECT_EQ(R::get->maxLevelGlobal, file.ends_with("/ProgressionSaveData.data") ? 0 : 12);
        game->Close();
        Files::Replace(file, whole);
    }
}

TEST_F(WholeGameSave, ANegativeLevelReadsAsTheFirst) {
    Start();
    SaveManager::get->SetLevelValues(0, -7, -7, -7);
    SaveManager::get->SetFirstTutoShown(true);
    Restart();
    EXPECT_EQ(R::get->maxLevelGlobal, 0);
}

TEST_F(WholeGameSave, ALegacyPlayerFindsTheirLevelInTheMenuThoughTheirGearIsUnknown) {
    // The old preferences have to be in the data folder before the first start, because that is
    // when the game finds no records of its own and takes over what it finds there.
    DataFolder::Open(options.dataFolder);
    for (const char* flag : {"HasInit", "FirstTutoShown", "UnlockChara1"}) Prefs::SetInt(flag, 1);
    for (const char* level : {"CurrentLevel", "CurrentLevelGlobal", "MaxLevelGlobal"}) Prefs::SetInt(level, 85);
    Prefs::SetString("VersionID", "1.2.0_Gear");
    // This is not a gear list that the transition can read. It must note the trouble in its text
    // and still carry the level of 85 over.
    Prefs::SetString("AllOwnedGear", "7");
    DataFolder::Close();

    Start();
    game->Wait(3);
    EXPECT_EQ(Scenes::CurrentName(), kMenuScene);
    EXPECT_EQ(R::get->maxLevelGlobal, 85);
    EXPECT_THAT(SaveManager::get->transitionManager->transitionFuckedUpText,
                testing::StartsWith("\n Gear issues at 3"));
}

TEST_F(WholeGameSave, WhatAnotherDeviceEarnedIsNotUndoneByTheRunningScene) {
    test_backend::Server backend;
    UseBackendAt(backend.Port());
    OpenMenu(12);
    // Gives the running scene a piece of gear that the other device's record below does not have.
    R::get->gearManager->LootGear(R::get->gearManager->settings->allGearData.at(0), GearRarity::Common);
    const std::string user = NakamaManager::Instance->UserId();
    const std::string gemsKey = R::get->economyManager->GetCurrency(CurrencyType::Hard).playerPrefs;
    // Saves as the running scene does, from the values it holds in memory: the currencies, the
    // level, then everything. The 17 seconds give the upload time to happen.
    const auto saveFromTheScene = [&] {
        R::get->economyManager->SaveAllCurrencyValues();
        R::get->SetCurrentLevelToMaxLevel();
        SaveManager::get->SaveAll();
        game->Wait(17);
    };

    // The scene's own records must reach the backend first, since the quests record is read back
    // below and changed there.
    game->Wait(17);
    // Doubled braces are literal ones and {0} is the key, so the stored text has the form
    // {"values":{"key":5000}}.
    backend.Store(user, "CurrenciesSaveData", Format(R"({{"values":{{"{0}":5000}}}})", gemsKey));
    backend.Store(user, "ProgressionSaveData", R"({"maxLevelGlobal":30})");
    backend.Store(user, "QuestsSaveData",
                  Replace(backend.Stored(user, "QuestsSaveData").value(), "\"lastWeekPlayedIndex\"",
                          R"("currentWeeklyXP":70,"currentRewardsCollectedIndex":[0],"lastWeekPlayedIndex")"));
    backend.Store(user, "GearSaveData", R"({"gearUnlocked":true})");
    saveFromTheScene();
    // Saving a second time shows that the scene has really taken over the other device's values.
    // If it still held its own, this round would write them over the 5000 and the 30.
    saveFromTheScene();
    EXPECT_EQ(R::get->questsManager->currentWeeklyXP, 70);
    EXPECT_THAT(R::get->gearManager->allOwnedGear, testing::IsEmpty()) << "the other device fused it away";
    EXPECT_EQ(Json::Parse(backend.Stored(user, "CurrenciesSaveData").value())["values"][gemsKey].AsInt(), 5000);
    EXPECT_EQ(Json::Parse(backend.Stored(user, "ProgressionSaveData").value())["maxLevelGlobal"].AsInt(), 30);
}

/// Two devices that have played apart, worked through the real menu and its settings. The first has signed in, and the
/// second is running, with its settings open.
class WholeGameAccounts : public WholeGameSave {
protected:
    void SetUp() override {
        // The listener is added before the first launch, so the sign-ins of both devices are in
        // the log as well. The lock is there because lines may arrive from more than one thread.
        logListener = Log::AddListener([this](LogLevel, std::string_view line) {
            const std::scoped_lock lock(logLock);
            log.append(line).append("\n");
        });
        UseBackendAt(backend.Port());
        Settings::Get().platformIdentity = "platform-token";
        PlayOn("first", 11, 700);
        // Links the first device's save, at chapter 11 with 700, to the account. The second device
        // is left at chapter 2 with 40 and not signed in, so that the two saves compete as soon as
        // it signs in.
        TapAndSettle("LoginGoogle");
        linkedUser = NakamaManager::Instance->UserId();
        PlayOn("second", 2, 40);
    }

    void TearDown() override {
        // The game is ended first, so that the lines it writes while closing are still collected.
        // The listener is removed after that, before the members it uses are gone.
        WholeGameSave::TearDown();
        Log::RemoveListener(logListener);
        // Shows that the log was really collected; in an empty one the search below would find no
        // secret whatever the game had written.
        ASSERT_TRUE(ContainsText(log, "Saved to Cloud"));
        std::set<std::string> secrets = SecretsSentTo(backend);
        secrets.insert(Settings::Get().platformIdentity);
        for (const std::string& secret : secrets) EXPECT_FALSE(ContainsText(log, secret)) << secret;
    }

    void PlayOn(const std::string& device, int level, int gems) {
        // The running game is ended before the folder changes, so its last writes still go to its
        // own device.
        game.reset();
        options.dataFolder = folder.Path(device);
        OpenMenu(level);
        Script(Format("set Hard {0}\nwait 17", gems));
        OpenSettings();
    }

    void OpenSettings() { Script("dismiss\ntap TabBattle\nwait 0.6\ntap Settings\nuntil CloudSettings"); }

    void TapAndSettle(std::string_view target) {
        game->Until(target);
        game->Tap(target);
        // The two frames let the tap start its request. Without them the count of pending requests
        // could be zero before anything had been sent, and the wait would end at once.
        game->Frames(2);
        game->WaitFor([] { return Http::Pending() == 0; });
        game->Wait(0.5f);
        // The answer may have made the game load a scene anew, and callers look at that scene
        // straight away.
        game->FinishLoading();
    }

    static bool IsLoggedIn() { return NakamaManager::Instance->IsLoggedIn(); }
    bool ShowsFailure() const { return static_cast<bool>(game->Find("CloudSettings/Failed")); }

    /// What a player's last run may have left behind in the process.
    static void PretendARunWasResumed() { ReloadSceneSettings::resumePreviousGame = true; }

    void ExpectANewPlayer() {
        EXPECT_EQ(Scenes::CurrentName(), kGameScene);
        EXPECT_EQ(R::get->maxLevelGlobal, 0);
        EXPECT_EQ(Wallet(CurrencyType::Hard), 0);
        EXPECT_FALSE(IsLoggedIn());
        EXPECT_FALSE(ReloadSceneSettings::resumePreviousGame);
        OpenLoot();
    }

    test_backend::Server backend;
    std::string linkedUser;
    std::mutex logLock;
    std::string log;
    int logListener = 0;
};

TEST_F(WholeGameAccounts, TheSecondDeviceTakesTheOtherSaveSignsOutAndFindsItAgain) {
    TapAndSettle("LoginGoogle");
    // Both saves are offered side by side. Keeping the other one replaces this device's chapter 2
    // and 40 with chapter 11 and 700.
    EXPECT_EQ(TextOf("Current/Rows"), "Chapter 2");
    EXPECT_EQ(TextOf("Other/Rows"), "Chapter 11");
    TapAndSettle("Other/Keep");
    EXPECT_EQ(NakamaManager::Instance->UserId(), linkedUser);
    EXPECT_EQ(R::get->maxLevelGlobal, 11);
    EXPECT_EQ(Wallet(CurrencyType::Hard), 700);

    // Three seconds are much shorter than the 17 given to uploads elsewhere, so the 750 may still
    // be waiting when the player signs out. Finding it again at the end shows that it was not
    // dropped.
    Script("set Hard 750\nwait 3");
    OpenSettings();
    PretendARunWasResumed();
    TapAndSettle("LogOut");
    ExpectANewPlayer();

    // Gives the new player some progress of their own, so that signing in has two saves to choose
    // from again.
    Script("set level 1\nwait 3");
    OpenSettings();
    TapAndSettle("LoginGoogle");
    TapAndSettle("Other/Keep");
    Restart();
    EXPECT_EQ(Wallet(CurrencyType::Hard), 750);
}

TEST_F(WholeGameAccounts, WithTheBackendDyingAtEachStepTheSaveStaysAndTheScreenCanTryAgain) {
    // Refuses one path for as long as the attempt lasts, expects the failure on screen and the 40
    // still in the wallet, and then clears the fault so that the next attempt can get further.
    const auto failsAt = [this](const char* path, const Action& attempt) {
        SCOPED_TRACE(path);
        backend.AddFault({.path = path, .answer = test_backend::Refusal(503, 14)});
        attempt();
        EXPECT_TRUE(ShowsFailure());
        EXPECT_EQ(Wallet(CurrencyType::Hard), 40);
        backend.ClearFaults();
        game->Wait(6);
    };
    const auto deleteAccount = [this] {
        TapAndSettle("DeleteAccount");
        TapAndSettle("GenericPopup/Content/Answers/Confirm");
    };

    // The paths are those of signing in: linking, authenticating with the account that already
    // exists, and reading its save.
    for (const char* path : {"/v2/account/link", "/v2/account/authenticate/google", "/v2/storage"}) {
        failsAt(path, [this] { TapAndSettle("LoginGoogle"); });
    }
    // Nothing is refused now, so the sign-in gets as far as the choice between the saves. The
    // merge behind that choice is the next step to fail.
    TapAndSettle("LoginGoogle");
    failsAt("/v2/account/merge", [this] { TapAndSettle("Other/Keep"); });
    TapAndSettle("LoginGoogle");
    // Keeping this device's save leaves the wallet at 40, which the failing attempts below go on
    // checking.
    TapAndSettle("Current/Keep");
    ASSERT_TRUE(IsLoggedIn());

    // Signing out depends on the storage too: if that is refused, the player stays with their save
    // and sees the failure.
    failsAt("/v2/storage", [this] { TapAndSettle("LogOut"); });
    failsAt("/v2/account/delete", deleteAccount);
    // The same taps without a fault must now go through, which shows that the failed attempt has
    // not blocked the screen.
    deleteAccount();
    ExpectANewPlayer();
}

}  // namespace
}  // namespace zolvane
