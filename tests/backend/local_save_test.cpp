/*
 * Checks that the records on disk survive restarts, damage, a full disk and a killed process. Most
 * tests launch the game, put one recognisable amount into the save, disturb the files or the
 * process, launch again and compare the records with those from before. Saves are gathered over a
 * frame and written in the background, so a test waits a frame and flushes where it needs the disk
 * to be up to date. The two disabled tests are run as child processes by the tests that follow
 * them, which kill them at random moments.
 */
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <iostream>
#include <set>
#include <thread>

#include "backend/session/nakama_server.h"
#include "support/saved_game.h"

namespace zolvane {
namespace {

using testing::Each;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;

class LocalSave : public SavedGame {
protected:
    static void Overwrite(const std::string& path, const std::string& content) { std::ofstream(path) << content; }
};

TEST_F(LocalSave, AFirstStartMakesSeventeenRecordsAndProgressSurvivesARestart) {
    Launch();
    Wait(600);
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_EQ(Files::ListFiles(RecordFolderPath()).size(), 17);
    EXPECT_THAT(Files::ListFiles(RecordFolderPath()), Each(EndsWith("SaveData.data")));
    EXPECT_EQ(RecordText("VersionSaveData"), R"({"transitionToSaveNotDone":false,"hasInit":true,"versionID":"2.1.0"})");
    const std::string name = Save().GetPlayerName();
    EXPECT_THAT(name, MatchesRegex("Player[1-9][0-9]{3}"));
    EXPECT_TRUE(Save().IsCharacterUnlocked("Chara1"));
    EXPECT_EQ(Save().GetCurrentCharID(), "Chara1");
    EXPECT_EQ(Save().GetWavesUntilAirplaneCheck(), 5);
    EXPECT_TRUE(Save().CheckIfHasMusic());
    EXPECT_FALSE(Save().CheckIfHasHaptics());

    struct stat status{};
    stat(RecordFolderPath().c_str(), &status);
    // The mask keeps the permission bits of group and others: a folder with mode 0700 gives 0,
    // while 0750 would give 050 and fail.
    EXPECT_EQ(status.st_mode & 077, 0);
    EXPECT_THAT(LogSoFar(), Not(HasSubstr(DeviceId())));

    Play(7);
    Launch();
    EXPECT_EQ(Coins(), 7);
    EXPECT_EQ(Save().GetPlayerName(), name);
    EXPECT_FALSE(Save().IsHeroesUnlocked()) << "what a later start does to the file's copy stays there";
}

TEST_F(LocalSave, SavesOfOneFrameAreOneWriteAndNoneIsLostAtAReloadOrAtExit) {
    Launch();
    Files::Flush();
    ClearLog();
    for (int coins = 1; coins <= 5; ++coins) Save().SetCurrencyValue("Coins", coins);
    Wait(kFrame);
    Files::Flush();
    // Splitting at the marker yields one piece more than there are markers, so a single write
    // makes two pieces and the result is 1.
    EXPECT_EQ(Split(LogSoFar(), "Saved to local: ").size() - 1, 1);

    Save().SetCurrencyValue("Coins", 6);
    // No frame has passed since the save above, so the 6 is still waiting to be written when the
    // server start reads the records again. It must not be replaced by the older value on disk.
    NakamaManager::Instance->StartServer(MakeShared<ZolvaneCloudDataConfig>(), {});
    EXPECT_EQ(Coins(), 6);

    const Ref<NakamaManager> manager = NakamaManager::Instance;
    Reload();
    EXPECT_EQ(NakamaManager::Instance, manager);

    // The handler changes the save while the game is already quitting, so 8 is found by the next
    // start just if the last write comes after the quitting handlers.
    Engine::quitting.Add([] { Save().SetCurrencyValue("Coins", 8); });
    Launch();
    EXPECT_EQ(Coins(), 8);
}

TEST_F(LocalSave, ADamagedRecordIsSetAsideAndCostsNoOther) {
    // An empty optional stands for a deleted file. The others replace the content: nothing at all,
    // text that is not Base64, JSON cut off in the middle, valid JSON that is not an object, and
    // bytes that are not text.
    const std::vector<std::optional<std::string>> damages = {
        std::nullopt,
        "",
        "not Base64!",
        EncodeBase64(R"({"hasInit":tr)"),
        EncodeBase64("null"),
        EncodeBase64("[1,2]"),
        EncodeBase64("\xff\xfe\x01"),
    };
    Launch();
    std::size_t turn = 0;
    for (const auto& [victim, unused] : StoredRecords()) {
        // The version record gets all seven damages and any other record one. The turn runs on
        // across the records, so neighbours get different damages. With 17 records that makes 16 +
        // 7 = 23 rounds.
        const std::size_t tries = victim == "VersionSaveData" ? damages.size() : 1;
        for (std::size_t i = 0; i < tries; ++i) {
            const std::optional<std::string>& damage = damages[turn++ % damages.size()];
            SCOPED_TRACE(victim + ": " + damage.value_or("deleted"));
            Play(3);
            Wait(kFrame);
            auto before = StoredRecords();
            const std::string path = RecordPath(victim);
            Close();
            // A copy set aside in an earlier round has to go, because the round that deletes the
            // record expects to find no such file afterwards.
            Files::Remove(path + ".damaged");
            // The file is changed while the game is closed, so a late write of the running game
            // cannot put the whole record back.
            damage ? Overwrite(path, *damage) : Files::Remove(path);

            Launch();
            auto after = StoredRecords();
            // Erasing one entry proves that the damaged record has been made anew. Its content may
            // differ from before, so it is taken out of both maps and the rest must be equal.
            EXPECT_EQ(after.erase(victim), 1);
            before.erase(victim);
            EXPECT_EQ(after, before);
            // The damaged content is kept as it was found. For a deleted record both sides are
            // empty optionals, which means that nothing was set aside.
            EXPECT_EQ(Files::Read(path + ".damaged"), damage);
            EXPECT_TRUE(Save().IsCharacterUnlocked(Save().GetCurrentCharID()));
            EXPECT_NE(Save().GetPlayerName(), "");
        }
    }
}

TEST_F(LocalSave, ARecordWithAWronglyTypedMemberIsNotHalfRead) {
    Launch();
    const std::string path = RecordPath("PvpSaveData");
    Close();
    // The first member is good and the second has the wrong type. An attempt count of 4 would show
    // that reading had stopped halfway and kept what came before the bad member.
    Overwrite(path, EncodeBase64(R"({"attempts":4,"VP":{"a":1}})"));
    Launch();
    EXPECT_EQ(Save().GetPvpAttempt(), 0);
    EXPECT_TRUE(Files::Exists(path + ".damaged"));
    EXPECT_THAT(LogSoFar(), HasSubstr("Data PvpSaveData json {"));
}

TEST_F(LocalSave, LosingTheSaveFileOrTheLoginStateLosesNoProgress) {
    Launch();
    Play(9);
    Wait(kFrame);
    const auto records = StoredRecords();
    const std::string id = DeviceId();
    const std::string saveFile = folder.Path("SaveFiles/playerSave.savefile");

    // Three accidents hit the save file and three the login state in the preferences, the last
    // with a device id that would lead out of the records' place. They are not undone in between,
    // so each launch must also leave enough behind to recover from the next one.
    const std::vector<Action> accidents = {
        [&] { Files::Remove(saveFile); },
        [&] { Overwrite(saveFile, "{\"progression\": 12"); },
        [&] { Overwrite(saveFile, "null"); },
        [] { Prefs::DeleteAll(); },
        [] { Prefs::SetString("nakama.login_state", "{oops"); },
        [] { Prefs::SetString("nakama.login_state", R"({"_deviceID":"../elsewhere"})"); },
    };
    for (const Action& accident : accidents) {
        EditPrefs(accident);
        Launch();
        EXPECT_EQ(DeviceId(), id);
        EXPECT_EQ(StoredRecords(), records);
    }
}

TEST_F(LocalSave, ADeliberateResetStartsAfreshAndLeavesTheNewSaveRecoverable) {
    Launch();
    Play(9);
    Prefs::DeleteAll();
    // Losing the preferences alone is recovered from, as the test above shows. Clearing the user
    // tokens as well is what makes the start a fresh one.
    NakamaServer::DEBUG_ClearUserTokens();
    Launch();
    EXPECT_EQ(Coins(), 0);

    Play(2);
    EditPrefs(Prefs::DeleteAll);
    Launch();
    // The result must be 2 and not 9: recovery after the reset has to lead to the new save and not
    // to the one given up.
    EXPECT_EQ(Coins(), 2);
}

TEST_F(LocalSave, AFullDiskLosesNothingSavedAndIsReportedOnce) {
    Launch();
    Play(1);
    Wait(kFrame);
    {
        const FullDisk full;
        ClearLog();
        // The disk refuses the writes of 49 frames in a row, and still a single error may be
        // reported.
        for (int coins = 2; coins <= 50; ++coins) {
            Save().SetCurrencyValue("Coins", coins);
            Wait(kFrame);
            Files::Flush();
        }
        // Closing while the disk is still full makes the last write fail too. So the next start
        // finds 1, the value from before, and not a torn or empty record.
        Close();
    }
    EXPECT_EQ(errors.size(), 1);
    EXPECT_THAT(LogSoFar(), Not(HasSubstr("Saved to local"))) << "a write is reported only once it is on the disk";
    Launch();
    EXPECT_EQ(Coins(), 1);

    {
        const FullDisk full;
        Save().SetCurrencyValue("Coins", 60);
        Wait(kFrame);
        Files::Flush();
        // The log is cleared while the disk is still full, so the line expected below can come
        // just from a write made after there was room. No new save triggers it: the flush alone
        // must retry the one that failed.
        ClearLog();
    }
    Files::Flush();
    EXPECT_THAT(LogSoFar(), HasSubstr("Saved to local: CurrenciesSaveData"));
    Launch();
    EXPECT_EQ(Coins(), 60) << "the write is made once there is room";
}

constexpr const char* kVictimFolder = "ZOLVANE_VICTIM_FOLDER";

// The process that the next test kills. It says when it is about to start the game.
TEST_F(LocalSave, DISABLED_SavesUntilKilled) {
    const char* dataFolder = std::getenv(kVictimFolder);
    ASSERT_NE(dataFolder, nullptr);
    // The stop tells the parent, through waitpid, that the process is up but has not touched the
    // folder yet. The time it takes to load then does not count against the random delay before
    // the kill.
    raise(SIGSTOP);
    Launch(dataFolder);
    for (int amount = Coins() + 1; amount < 100'000; ++amount) {
        Play(amount);
        Wait(kFrame);
        // Flushing every frame puts the kills inside the writing of one frame's records. Clearing
        // the log keeps it from growing over a long run.
        Files::Flush();
        ClearLog();
    }
}

TEST_F(LocalSave, AProcessKilledWhileSavingAlwaysStartsAgainWithEveryRecordWhole) {
    const std::string variable = std::string(kVictimFolder) + "=" + folder.Path();
    const char* arguments[] = {"victim", "--gtest_filter=*SavesUntilKilled", "--gtest_also_run_disabled_tests",
                               "--gtest_brief=1", nullptr};
    // This is the child's whole environment, so it gets the folder and inherits nothing else.
    const char* environment[] = {variable.c_str(), nullptr};
    // The fixed seed gives the same row of delays in every run, though where a kill lands still
    // depends on the machine.
    RandomGenerator random(1);
    std::string name;
    int coins = 0;

    // The first kills fall in the very first start. The game is given longer and longer, until it gets to play.
    for (int round = 0; round < 25 || (coins == 0 && round < 60); ++round) {
        Close();
        pid_t victim = 0;
        // The child is this same test program, and the filter makes it run just the disabled test
        // above.
        ASSERT_EQ(posix_spawn(&victim, "/proc/self/exe", nullptr, nullptr, const_cast<char**>(arguments),
                              const_cast<char**>(environment)),
                  0);
        int status = 0;
        waitpid(victim, &status, WUNTRACED);
        ASSERT_TRUE(WIFSTOPPED(status));
        kill(victim, SIGCONT);
        // The upper limit grows with the square of the round: about 10 ms in round 0, 110 ms in
        // round 10 and 586 ms in round 24.
        std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(0, 10 + round * round)));
        kill(victim, SIGKILL);
        waitpid(victim, &status, 0);
        ASSERT_EQ(WTERMSIG(status), SIGKILL);
        // The first five victims are killed without a look at the folder in between, so a start
        // must also cope with what several broken starts have left.
        if (round < 5) continue;

        Launch();
        ASSERT_THAT(errors, IsEmpty());
        ASSERT_EQ(StoredRecords().size(), 17);
        // The victim may have saved more than the parent last saw, but an amount once found must
        // not shrink.
        ASSERT_GE(Coins(), coins);
        // One call of Play writes both values from the same amount, so a mismatch would mean that
        // the two records come from different frames.
        ASSERT_EQ(MaxLevel(), Small(Coins()));
        if (name.empty()) name = Save().GetPlayerName();
        ASSERT_EQ(Save().GetPlayerName(), name);
        coins = Coins();
        Play(coins);
    }
    // Without this the test could pass although no victim had lived long enough to play.
    EXPECT_GT(coins, 0);
}

// Like a spend of many purchases: every frame marks sixteen records, and play never waits for the disk.
TEST_F(LocalSave, DISABLED_SpendsUntilKilled) {
    const char* dataFolder = std::getenv(kVictimFolder);
    ASSERT_NE(dataFolder, nullptr);
    Launch(dataFolder);
    // Here the stop comes after the launch, so the kills land among the frames of play and not in
    // the start.
    raise(SIGSTOP);
    for (int amount = Coins() + 1;; ++amount) {
        Play(amount);
        Wait(kFrame);
        ClearLog();
    }
}

TEST_F(LocalSave, AProcessKilledInTheMiddleOfAFrameOfManyRecordsFindsThemAllOldOrAllNew) {
    const std::string variable = std::string(kVictimFolder) + "=" + folder.Path();
    const char* arguments[] = {"victim", "--gtest_filter=*SpendsUntilKilled", "--gtest_also_run_disabled_tests",
                               "--gtest_brief=1", nullptr};
    const char* environment[] = {variable.c_str(), nullptr};
    // The values come from many records but were written from one amount, and a set drops
    // duplicates. If all records are of the same frame the set has one member, such as {7}; one
    // record left behind would make it {6, 7}.
    const auto marks = [] {
        SaveManager& save = Save();
        return std::set<int>{MaxLevel(),
                             save.GetCharacterLevel("Chara1"),
                             save.GetTotalSkillsCount(),
                             Small(save.GetCurrentSkillWheelLevelUp()),
                             Small(Coins()),
                             save.GetCurrentWave(),
                             Small(save.GetGearSlotLevel(GearSlot::Head)),
                             Small(save.GetWavesUntilAirplaneCheck()),
                             Small(save.GetAmountOfDaysPlayed()),
                             save.GetDailyOfferAddIndex(),
                             Small(save.GetBoostersActivatedSinceLastReset(BoosterType::Banker)),
                             Small(save.GetEnemyKillCount("Slime")),
                             Small(save.GetPlayerLeague()),
                             Small(save.GetProgresstrackLevel()),
                             Small(save.GetPvpPoints())};
    };
    // Finished records end in ".data", so a file with any other ending is taken as the trace of a
    // write that was cut short.
    const auto leftovers = [] {
        std::vector<std::string> files;
        for (const std::string& file : Files::ListFiles(RecordFolderPath())) {
            if (!file.ends_with(".data")) files.push_back(file);
        }
        return files;
    };
    Launch();
    Play(1);
    RandomGenerator random(2);
    int amount = 1;
    int unfinished = 0;
    constexpr int kKills = 40;
    for (int round = 0; round < kKills; ++round) {
        Close();
        pid_t victim = 0;
        ASSERT_EQ(posix_spawn(&victim, "/proc/self/exe", nullptr, nullptr, const_cast<char**>(arguments),
                              const_cast<char**>(environment)),
                  0);
        int status = 0;
        waitpid(victim, &status, WUNTRACED);
        ASSERT_TRUE(WIFSTOPPED(status));
        kill(victim, SIGCONT);
        // Later kills are given longer, so that frames also land on a busy machine.
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 20'000 + round * 4'000)));
        kill(victim, SIGKILL);
        waitpid(victim, &status, 0);
        ASSERT_EQ(WTERMSIG(status), SIGKILL);

        // The folder is opened without the game, because the launch below clears such traces away
        // and they could no longer be counted.
        DataFolder::Open(folder.Path());
        unfinished += !leftovers().empty();
        DataFolder::Close();
        Launch();
        ASSERT_THAT(errors, IsEmpty());
        EXPECT_THAT(leftovers(), IsEmpty());
        const std::set<int> found = marks();
        ASSERT_EQ(found.size(), 1) << "round " << round << ": " << testing::PrintToString(found);
        ASSERT_GE(Coins(), amount);
        amount = Coins();
    }
    std::cout << kKills << " kills, " << unfinished << " in the middle of a write, the last at " << amount << "\n";
    EXPECT_GT(amount, 1);
}

}  // namespace
}  // namespace zolvane
