#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>

#include "engine/core/log.h"
#include "engine/platform/disk.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "engine/platform/settings.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string OnDisk(const std::string& path) {
    return disk::Handle(path, O_RDONLY).ReadAll();
}

TEST(Files, QueuedWritesAreSeenAtOnceAndNeverOvertakeLaterOperations) {
    const TempFolder folder;
    const std::string kept = folder.Path("new/kept");
    const std::string removed = folder.Path("new/removed");
    for (int i = 0; i < 10; ++i) {
        Files::ReplaceLater(kept, std::to_string(i));
        Files::ReplaceLater(removed, "x");
        ASSERT_EQ(Files::Read(kept), std::to_string(i));
    }
    Files::Remove(removed);
    ASSERT_TRUE(Files::Flush());
    EXPECT_EQ(OnDisk(kept), "9");
    EXPECT_THAT(Files::ListFiles(folder.Path("new")), ElementsAre("kept"));
    EXPECT_EQ(Files::Read(removed), std::nullopt);
    EXPECT_EQ(fs::status(kept).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Files, AFailedWriteKeepsTheOldFileLogsOnceAndIsTriedAgain) {
    const TempFolder folder;
    const std::string path = folder.Write("secret-id/save", "old");
    fs::create_symlink("/dev/full", path + ".temp");
    EXPECT_THROW(Files::Replace(path, "lost"), FileError);

    std::vector<std::string> lines;
    const int listener = Log::AddListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    fs::create_directory(path + ".temp");
    Files::ReplaceLater(path, "newer");
    EXPECT_FALSE(Files::Flush());
    Files::ReplaceLater(path, "newest");
    EXPECT_FALSE(Files::Flush());
    Log::RemoveListener(listener);
    EXPECT_THAT(lines, ElementsAre(testing::Not(HasSubstr("secret-id"))));
    EXPECT_EQ(OnDisk(path), "old");

    fs::remove(path + ".temp");
    EXPECT_TRUE(Files::Flush());
    EXPECT_EQ(OnDisk(path), "newest");
}

TEST(Files, AKilledWriterLeavesAWholeFile) {
    const TempFolder folder;
    const std::string versions[] = {std::string(300'000, 'a'), std::string(200'000, 'b')};
    const std::string path = folder.Write("save", versions[0]);
    for (int round = 0; round < 20; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 1;; ++i) disk::Replace(path, versions[i % 2]);
        }
        usleep(round * 500);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const std::string content = OnDisk(path);
        ASSERT_TRUE(content == versions[0] || content == versions[1]) << content.size() << " bytes";
    }
}

TEST(DataFolder, RefusesAFolderThatAnotherGameHolds) {
    const TempFolder folder;
    {
        const disk::Handle otherGame(folder.Path(), O_RDONLY);
        ASSERT_TRUE(otherGame.TryLock());
        EXPECT_THAT([&] { DataFolder::Open(folder.Path()); }, ThrowsMessage<FileError>(HasSubstr("Another copy")));
        EXPECT_FALSE(DataFolder::IsOpen());
    }
    DataFolder::Open(folder.Path());
    EXPECT_FALSE(disk::Handle(folder.Path(), O_RDONLY).TryLock());
    DataFolder::Close();
}

TEST(Prefs, KeepTheirTypesAndStayWithTheirFolder) {
    const TempDataFolder folder;
    Prefs::SetInt("count", 3);
    Prefs::SetFloat("speed", 2);
    Prefs::SetString("gone", "x");
    Prefs::DeleteKey("gone");
    Credentials::Set("token", "hush");
    {
        const TempDataFolder other;
        EXPECT_FALSE(Prefs::HasKey("count"));
        EXPECT_EQ(Credentials::Get("token"), "");
    }
    folder.Reopen();
    EXPECT_EQ(Prefs::GetInt("count"), 3);
    EXPECT_EQ(Prefs::GetFloat("speed"), 2);
    EXPECT_EQ(Prefs::GetInt("speed", -1), -1);
    EXPECT_FALSE(Prefs::HasKey("gone"));
    EXPECT_EQ(Credentials::Get("token"), "hush");
    EXPECT_THAT(OnDisk(folder.Path("prefs.json")), testing::Not(HasSubstr("hush")));
}

TEST(Prefs, SurviveDamageToEitherCopy) {
    const TempDataFolder folder;
    Prefs::SetString("id", "mine");
    for (const char* damage : {"", "{\"id\": \"mi", "[]"}) {
        DataFolder::Close();
        folder.Write("prefs.json", damage);
        folder.Reopen();
        EXPECT_EQ(Prefs::GetString("id"), "mine");
    }
    EXPECT_EQ(Files::Read(folder.Path("prefs.json.damaged3")), "[]");

    DataFolder::Close();
    folder.Write("prefs.json.backup", "?");
    folder.Reopen();
    EXPECT_EQ(Prefs::GetString("id"), "mine");
}

TEST(Settings, EveryMemberIsOptionalAndErrorsNameFileAndMember) {
    const TempFolder folder;
    const Settings settings = Settings::Load(folder.Write("good.json", R"({"environments": [{"host": "h"}]})"));
    EXPECT_EQ(settings.environments.at(0).host, "h");
    EXPECT_TRUE(settings.reachable);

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
    const std::string padded = "{\"communityUrl\": \"" + std::string(1 << 20, 'x') + "\"}";
    for (const std::string& path : {std::string("/dev/zero"), folder.Write("long.json", padded)}) {
        EXPECT_THAT([&] { Settings::Load(path); },
                    ThrowsMessage<FileError>(AllOf(HasSubstr(path), HasSubstr("1 MiB"))));
    }
    std::filesystem::create_directories(folder.Path("zolvane/settings.json"));
    EXPECT_THAT([&] { Settings::Load(folder.Path("zolvane/settings.json")); },
                ThrowsMessage<FileError>(HasSubstr("cannot be read")));

    // Root may read any file, but not through a link to itself.
    const TempFolder config;
    std::filesystem::create_directories(config.Path("zolvane"));
    std::filesystem::create_symlink("settings.json", config.Path("zolvane/settings.json"));
    const char* before = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = before ? before : "";
    for (const TempFolder* home : {&folder, &config}) {
        setenv("XDG_CONFIG_HOME", home->Path().c_str(), 1);
        EXPECT_NO_THROW(EXPECT_TRUE(Settings::Load().environments.empty()));
    }
    before ? setenv("XDG_CONFIG_HOME", saved.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace engine
