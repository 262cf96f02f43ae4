/*
 * Checks that saved data survives failed writes, killed processes, missing permissions and damaged
 * files. Tests queue or make writes, put an obstacle in the way, often a folder under the
 * temporary name, and compare what the queue reports with what is on the disk. Permission tests
 * come in pairs: a disabled test holds the checks, and an enabled one prepares a folder and has it
 * run as another user. The rest cover the lock on the data folder, the preferences with their
 * backup, and the loading of settings.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>

#include "engine/core/log.h"
#include "engine/platform/disk.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "engine/platform/settings.h"
#include "support/another_user.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Goes past the queue of Files, so it shows only what has reached the disk, while Files::Read also
// sees writes that still wait.
std::string OnDisk(const std::string& path) {
    return disk::Handle(path, O_RDONLY).ReadAll();
}

/// Every name under a folder with what it holds; a folder's name ends in "/".
std::map<std::string, std::string> Snapshot(const std::string& folder) {
    std::map<std::string, std::string> all;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder);
        all[entry.is_directory() ? name + "/" : name] = entry.is_regular_file() ? OnDisk(entry.path()) : "";
    }
    return all;
}

TEST(Files, QueuedWritesAreSeenAtOnceAndNeverOvertakeLaterOperations) {
    const TempFolder folder;
    const std::string kept = folder.Path("new/kept");
    const std::string removed = folder.Path("new/removed");
    for (int i = 0; i < 10; ++i) {
        Files::ReplaceLater(kept, std::to_string(i));
        Files::ReplaceLater(removed, "x");
        // Read must give the queued content whether or not it has been written yet.
        ASSERT_EQ(Files::Read(kept), std::to_string(i));
    }
    // Ten writes to this path were queued before. Were one carried out after the removal, the file
    // would come back.
    Files::Remove(removed);
    ASSERT_TRUE(Files::Flush());
    EXPECT_EQ(OnDisk(kept), "9");
    EXPECT_THAT(Files::ListFiles(folder.Path("new")), ElementsAre("kept"));
    EXPECT_EQ(Files::Read(removed), std::nullopt);
    // Compares the whole mode, so a bit for the group or for others fails it too.
    EXPECT_EQ(fs::status(kept).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Files, AFailedWriteKeepsTheOldFileLogsOnceAndIsTriedAgain) {
    const TempFolder folder;
    const std::string path = folder.Write("secret-id/save", "old");
    // A replacement is first written under the name with ".temp" added. Linux answers writes to
    // /dev/full with "no space left", so this stands for a full disk.
    fs::create_symlink("/dev/full", path + ".temp");
    EXPECT_THROW(Files::Replace(path, "lost"), FileError);

    std::vector<std::string> lines;
    const int listener = Log::AddListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    // Throws if the link is still there, so the failed Replace must have cleared its temporary
    // name. The folder now blocks that name until it is removed below.
    fs::create_directory(path + ".temp");
    Files::ReplaceLater(path, "newer");
    EXPECT_FALSE(Files::Flush());
    Files::ReplaceLater(path, "newest");
    EXPECT_FALSE(Files::Flush());
    Log::RemoveListener(listener);
    // Two flushes failed but one line was logged, and it must not give away the folder's name.
    EXPECT_THAT(lines, ElementsAre(testing::Not(HasSubstr("secret-id"))));
    EXPECT_EQ(OnDisk(path), "old");

    fs::remove(path + ".temp");
    EXPECT_TRUE(Files::Flush());
    // The later content took the place of "newer" while both waited.
    EXPECT_EQ(OnDisk(path), "newest");
}

TEST(Files, AKilledWriterLeavesAWholeFile) {
    const TempFolder folder;
    // The versions differ in length and letter, so a cut or mixed file equals neither.
    const std::string versions[] = {std::string(300'000, 'a'), std::string(200'000, 'b')};
    const std::string path = folder.Write("save", versions[0]);
    for (int round = 0; round < 20; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop, so it cannot go on to run the parent's checks. It
            // starts with the version that is not on the disk.
            for (int i = 1;; ++i) disk::Replace(path, versions[i % 2]);
        }
        // From 0 to 9.5 milliseconds, so that the kills fall at different points of a write.
        usleep(round * 500);
        kill(child, SIGKILL);
        // Waits until the child is gone, so that nothing writes while the file is read.
        waitpid(child, nullptr, 0);
        const std::string content = OnDisk(path);
        ASSERT_TRUE(content == versions[0] || content == versions[1]) << content.size() << " bytes";
    }
}

TEST(Files, FilesWrittenTogetherSurviveAKillAllOldOrAllNew) {
    const TempFolder folder;
    const std::vector<std::string> names = {"a", "b", "c", "d"};
    // Neighbouring numbers differ in both length and letter: 8 gives 101,000 times "i" and 9 gives
    // 102,000 times "j". Files from two commits in a row can therefore not pass for one version.
    const auto version = [](int number) { return std::string(100'000 + number % 7 * 1000, 'a' + number % 26); };
    const auto commit = [&](int number) {
        std::vector<NewFile> files;
        for (const std::string& name : names) files.push_back({folder.Path(name), version(number)});
        disk::Commit(files);
    };
    commit(0);
    int interrupted = 0;
    for (int round = 0; round < 30; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 1;; ++i) commit(i);
        }
        usleep(round * 300);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // More files than the four names means that the kill left temporary files or a journal
        // behind. This has to be counted before FinishCommit tidies them up.
        interrupted += Files::ListFiles(folder.Path()).size() > names.size();
        disk::FinishCommit(folder.Path());
        ASSERT_EQ(Files::ListFiles(folder.Path()), names);
        const std::string first = OnDisk(folder.Path("a"));
        // Which version won does not matter, only that the four files agree.
        for (const std::string& name : names) ASSERT_EQ(OnDisk(folder.Path(name)), first) << name;
    }
    // Without one real interruption the rounds above would have proved nothing.
    EXPECT_GT(interrupted, 0);
}

TEST(Files, AnInterruptedCommitIsCarriedOutOnlyIfItsJournalIsWhole) {
    const TempFolder folder;
    for (const char* name : {"a", "b", "c"}) folder.Write(name, "old");
    folder.Write("a.temp", "new");
    folder.Write("b.temp", "new");
    folder.Write("c.temp", "half");
    // The journal itself is still under its temporary name, so it does not count and the new files
    // are dropped.
    folder.Write("commit.journal.temp", "a\nb\nc\n");
    disk::FinishCommit(folder.Path());
    EXPECT_THAT(Files::ListFiles(folder.Path()), ElementsAre("a", "b", "c"));
    EXPECT_EQ(OnDisk(folder.Path("a")), "old") << "without its journal, a commit never happened";

    folder.Write("a.temp", "new");
    folder.Write("b.temp", "new");
    folder.Write("c.temp", "half");
    folder.Write("outside.temp", "x");
    // "a" was renamed before the crash; "c" was written by a later commit that never reached its journal.
    // A NUL byte would cut "..\0x" down to the folder above.
    folder.Write("commit.journal", "b\n../outside\n..\0x\nd\n"sv);
    // Only "b" is both named by the journal and waiting as a temporary file, so it alone becomes
    // new. "d" has no file to rename, which must not stop the rest, and temporary files that the
    // journal does not name are removed.
    disk::FinishCommit(folder.Path());
    EXPECT_THAT(Files::ListFiles(folder.Path()), ElementsAre("a", "b", "c"));
    EXPECT_EQ(OnDisk(folder.Path("a")), "old");
    EXPECT_EQ(OnDisk(folder.Path("b")), "new");
    EXPECT_EQ(OnDisk(folder.Path("c")), "old");
    EXPECT_FALSE(fs::exists(folder.Path("../outside")));
}

TEST(Files, WritesIntoAFolderWaitBehindOneThatFailedThereAndLandWithIt) {
    const TempFolder folder;
    const std::string a = folder.Write("records/a", "old");
    const std::string b = folder.Write("records/b", "old");
    const std::string elsewhere = folder.Write("other/c", "old");
    // Blocks the temporary name of b, so that the pair cannot be written though a alone could be.
    fs::create_directory(b + ".temp");
    Files::ReplaceTogetherLater({{a, "new"}, {b, "new"}});
    EXPECT_FALSE(Files::Flush());
    int written = 0;
    // Alone this write would succeed, but it has to wait behind the failed pair in the same
    // folder. Its callback must not run before the file is on the disk.
    Files::ReplaceTogetherLater({{a, "newer", [&] { ++written; }}});
    Files::ReplaceLater(elsewhere, "new");
    // False because the records still wait, even though the write to the other folder gets
    // through.
    EXPECT_FALSE(Files::Flush());
    EXPECT_EQ(OnDisk(a), "old") << "a without b would be a state that the folder never had";
    EXPECT_EQ(OnDisk(elsewhere), "new");
    EXPECT_EQ(Files::Read(a), "newer");
    EXPECT_EQ(written, 0);

    fs::remove(b + ".temp");
    EXPECT_TRUE(Files::Flush());
    EXPECT_EQ(OnDisk(a), "newer");
    EXPECT_EQ(OnDisk(b), "new");
    EXPECT_EQ(written, 1);
    EXPECT_THAT(Files::ListFiles(folder.Path("records")), ElementsAre("a", "b"));
}

// Disabled because it needs a folder prepared by
// AFolderWithoutPermissionIsReportedAndNeverLoopedOn, which runs it by name as another user. Root
// would pass over the permission bits.
TEST(Files, DISABLED_WritesIntoAReadOnlyFolder) {
    const std::string folder = AnotherUser::GivenFolder();
    const std::string records = folder + "/records";
    // The folder can be listed and entered, but no file can be created, renamed or removed in it.
    ASSERT_EQ(chmod(records.c_str(), 0500), 0);
    std::vector<std::string> lines;
    const int listener = Log::AddListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    int written = 0;
    Files::ReplaceTogetherLater({{records + "/a", "new", [&] { ++written; }}, {records + "/b", "new"}});
    EXPECT_FALSE(Files::Flush());
    EXPECT_FALSE(Files::Flush());
    EXPECT_EQ(written, 0);
    EXPECT_EQ(OnDisk(records + "/a"), "old");
    // The second flush tries again and fails for the same reason, without another line in the log.
    EXPECT_THAT(lines, ElementsAre(HasSubstr("Permission denied")));

    ASSERT_EQ(chmod(records.c_str(), 0700), 0);
    EXPECT_TRUE(Files::Flush());
    Log::RemoveListener(listener);
    EXPECT_EQ(written, 1);
    EXPECT_EQ(OnDisk(records + "/a"), "new");
    EXPECT_EQ(OnDisk(records + "/b"), "new");
}

// Runs in a folder with no permissions at all. If SetAside does not return, the alarm ends the
// process after 20 seconds.
TEST(Files, DISABLED_SetsAsideInAFolderThatCannotBeRead) {
    const std::string folder = AnotherUser::GivenFolder();
    // Rather than loop for ever.
    alarm(20);
    EXPECT_THROW(Files::SetAside(folder + "/records/a"), FileError);
}

TEST(Files, DISABLED_FinishesInterruptedWritesInAReadOnlyFolder) {
    const std::string records = AnotherUser::GivenFolder() + "/records";
    ASSERT_EQ(chmod(records.c_str(), 0500), 0);
    // A kill left it, and no journal names it: the game can still start on the old files.
    EXPECT_NO_THROW(Files::FinishInterruptedWrites(records));
    // The leftover cannot be deleted from a read-only folder, and that must count neither as an
    // error nor as a reason to touch the old file.
    EXPECT_EQ(OnDisk(records + "/a"), "old");
}

TEST(Files, AFolderWithoutPermissionIsReportedAndNeverLoopedOn) {
    // These must match the names of the disabled tests above exactly. The endings checked in the
    // loop depend on them too, so a renamed test has to be changed in each place.
    const char* tests[] = {"Files.DISABLED_WritesIntoAReadOnlyFolder",
                           "Files.DISABLED_SetsAsideInAFolderThatCannotBeRead",
                           "Files.DISABLED_FinishesInterruptedWritesInAReadOnlyFolder"};
    for (const char* test : tests) {
        SCOPED_TRACE(test);
        const TempFolder folder;
        folder.Write("records/a", "old");
        folder.Write("records/b", "old");
        // Taken away only after both files are written, since the folder cannot be entered by an
        // ordinary user afterwards.
        if (std::string_view(test).ends_with("CannotBeRead")) chmod(folder.Path("records").c_str(), 0);
        if (std::string_view(test).ends_with("InterruptedWritesInAReadOnlyFolder"))
            folder.Write("records/a.temp", "half");
        EXPECT_TRUE(AnotherUser::Passes(test, folder.Path())) << AnotherUser::lastOutput;
    }
}

TEST(DataFolder, DISABLED_RefusedAsAnotherUser) {
    const std::string folder = AnotherUser::GivenFolder();
    EXPECT_THAT([&] { DataFolder::Open(folder); },
                ThrowsMessage<FileError>(AllOf(HasSubstr(folder + ": The save cannot be read"), HasSubstr("denied"))));
    EXPECT_FALSE(DataFolder::IsOpen());
}

TEST(DataFolder, RefusesASaveThatCannotBeReadAndTouchesNothing) {
    // An unreadable file deep in the save, an unreadable folder and unreadable preferences must
    // each be enough to refuse the whole folder.
    for (const char* victim : {"NakamaLocal_id/ProgressionSaveData.data", "NakamaLocal_id", "prefs.json"}) {
        SCOPED_TRACE(victim);
        const TempFolder folder;
        folder.Write("prefs.json", R"({"a": 1})");
        folder.Write("NakamaLocal_id/ProgressionSaveData.data", "e30=");
        folder.Write("NakamaLocal_id/CurrenciesSaveData.data", "e30=");
        folder.Write("SaveFiles/playerSave.savefile", "{}");
        // Holds names and contents but no modes, so the chmod below is not itself seen as a
        // change.
        const auto before = Snapshot(folder.Path());
        chmod(folder.Path(victim).c_str(), 0);
        EXPECT_TRUE(AnotherUser::Passes("DataFolder.DISABLED_RefusedAsAnotherUser", folder.Path()))
            << AnotherUser::lastOutput;
        EXPECT_EQ(Snapshot(folder.Path()), before);
    }
}

TEST(DataFolder, RefusesAFolderThatAnotherGameHolds) {
    const TempFolder folder;
    {
        // The lock is on the folder itself and goes with this handle at the end of the block,
        // after which the same folder can be opened.
        const disk::Handle otherGame(folder.Path(), O_RDONLY);
        ASSERT_TRUE(otherGame.TryLock());
        EXPECT_THAT([&] { DataFolder::Open(folder.Path()); }, ThrowsMessage<FileError>(HasSubstr("Another copy")));
        EXPECT_FALSE(DataFolder::IsOpen());
    }
    DataFolder::Open(folder.Path());
    // Even another handle in the same process is refused while the data folder is open.
    EXPECT_FALSE(disk::Handle(folder.Path(), O_RDONLY).TryLock());
    DataFolder::Close();
}

TEST(Prefs, KeepTheirTypesAndStayWithTheirFolder) {
    const TempDataFolder folder;
    Prefs::SetInt("count", 3);
    // A whole number on purpose: it must come back as a float, so that asking for an int below
    // gives the fallback of -1.
    Prefs::SetFloat("speed", 2);
    Prefs::SetString("gone", "x");
    Prefs::DeleteKey("gone");
    Credentials::Set("token", "hush");
    {
        // Opening a second folder switches preferences and credentials over to it, and nothing of
        // the first may show through.
        const TempDataFolder other;
        EXPECT_FALSE(Prefs::HasKey("count"));
        EXPECT_EQ(Credentials::Get("token"), "");
    }
    // Reads everything back from the disk, so the checks below do not merely see values kept in
    // memory.
    folder.Reopen();
    EXPECT_EQ(Prefs::GetInt("count"), 3);
    EXPECT_EQ(Prefs::GetFloat("speed"), 2);
    EXPECT_EQ(Prefs::GetInt("speed", -1), -1);
    EXPECT_FALSE(Prefs::HasKey("gone"));
    EXPECT_EQ(Credentials::Get("token"), "hush");
    // Credentials must not end up in the file of ordinary preferences.
    EXPECT_THAT(OnDisk(folder.Path("prefs.json")), testing::Not(HasSubstr("hush")));
}

TEST(Prefs, SurviveDamageToEitherCopy) {
    const TempDataFolder folder;
    Prefs::SetString("id", "mine");
    // An empty file, one cut off in the middle, and valid JSON that is not an object. Each time
    // the value has to come from the backup.
    for (const char* damage : {"", "{\"id\": \"mi", "[]"}) {
        DataFolder::Close();
        folder.Write("prefs.json", damage);
        folder.Reopen();
        EXPECT_EQ(Prefs::GetString("id"), "mine");
    }
    // Damaged files are set aside under rising numbers, so the third of them holds the third
    // damage.
    EXPECT_EQ(Files::Read(folder.Path("prefs.json.damaged3")), "[]");

    DataFolder::Close();
    // Now only the backup is broken, and the main file must do without it.
    folder.Write("prefs.json.backup", "?");
    folder.Reopen();
    EXPECT_EQ(Prefs::GetString("id"), "mine");
}

TEST(Settings, EveryMemberIsOptionalAndErrorsNameFileAndMember) {
    const TempFolder folder;
    const Settings settings = Settings::Load(folder.Write("good.json", R"({"environments": [{"host": "h"}]})"));
    EXPECT_EQ(settings.environments.at(0).host, "h");
    EXPECT_TRUE(settings.reachable);

    // A misspelt member, a port above 65535, a number where it does not belong, and broken syntax.
    // The second text of each pair is the place that the message must name.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"reachabel": false})", "reachabel"},
        {R"({"environments": [{"port": 70000}]})", "environments[0].port"},
        {R"({"remoteConfig": 3})", "remoteConfig"},
        {"{\n\"store\": nope}", "line 2"},
    };
    for (const auto& [text, place] : cases) {
        EXPECT_THAT([&] { Settings::Load(folder.Write("bad.json", text)); },
                    ThrowsMessage<JsonError>(AllOf(HasSubstr("bad.json"), HasSubstr(place))));
    }
    EXPECT_THROW(Settings::Load(folder.Path("absent.json")), FileError);
}

// A device or a pipe may never end, and a folder cannot be read at all. Only a file asked for on the command line must
// be read; without one the game plays with the defaults.
TEST(Settings, AFileOverAMebibyteOrUnreadableIsRefusedAndTheUsualOneIsOptional) {
    const TempFolder folder;
    // The value alone is 1,048,576 characters, exactly a mebibyte, so the text around it takes the
    // file over the limit.
    const std::string padded = "{\"communityUrl\": \"" + std::string(1 << 20, 'x') + "\"}";
    for (const std::string& path : {std::string("/dev/zero"), folder.Write("long.json", padded)}) {
        EXPECT_THAT([&] { Settings::Load(path); },
                    ThrowsMessage<FileError>(AllOf(HasSubstr(path), HasSubstr("1 MiB"))));
    }
    // Makes a folder with the name of the settings file, which can be opened but not read as a
    // file.
    std::filesystem::create_directories(folder.Path("zolvane/settings.json"));
    EXPECT_THAT([&] { Settings::Load(folder.Path("zolvane/settings.json")); },
                ThrowsMessage<FileError>(HasSubstr("cannot be read")));

    // Root may read any file, but not through a link to itself.
    const TempFolder config;
    std::filesystem::create_directories(config.Path("zolvane"));
    std::filesystem::create_symlink("settings.json", config.Path("zolvane/settings.json"));
    const char* before = std::getenv("XDG_CONFIG_HOME");
    // Copied, because the text that getenv points to may change or go once setenv is called.
    const std::string saved = before ? before : "";
    // The usual file is a folder in the first home and a link to itself in the second. Both cannot
    // be read, and both must lead to the defaults.
    for (const TempFolder* home : {&folder, &config}) {
        setenv("XDG_CONFIG_HOME", home->Path().c_str(), 1);
        EXPECT_NO_THROW(EXPECT_TRUE(Settings::Load().environments.empty()));
    }
    // Puts the variable back for the tests that follow, and removes it if it was not set before.
    before ? setenv("XDG_CONFIG_HOME", saved.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace engine
