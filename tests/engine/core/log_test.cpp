/*
 * Checks how log lines are turned into plain and terminal text, and how log files are started,
 * pruned and protected. The file tests work in folders under the system's temporary one, named
 * after the process id so that runs side by side do not meet. They turn the minimum level off
 * while they log and set it to Info afterwards, since the level is shared by all tests.
 */
#include "engine/core/log.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/log_files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(LogText, TagsBecomeColourOnATerminalAndGoElsewhere) {
    // Closing a colour goes back to the one around it: in the third case green is written again
    // after b, and code 39, the terminal's default, comes only with the outermost close. An
    // unknown colour also gives 39. Lines without a real tag get no escape codes, not even the
    // final reset.
    const struct {
        const char* logged;
        const char* plain;
        const char* terminal;
    } cases[] = {
        {"<color=cyan>[Storage]</color> Saved", "[Storage] Saved", "\x1b[36m[Storage]\x1b[39m Saved\x1b[0m"},
        {"<color=#FFDD00>gold <b>3</b></color>", "gold 3", "\x1b[38;2;255;221;0mgold \x1b[1m3\x1b[22m\x1b[39m\x1b[0m"},
        {"<color=green>a<color=red>b</color>c</color>", "abc", "\x1b[32ma\x1b[31mb\x1b[32mc\x1b[39m\x1b[0m"},
        {"<color=nosuch>x</color>", "x", "\x1b[39mx\x1b[39m\x1b[0m"},
        // What only looks like a tag is text.
        {"a < b, <path> and <color> stay", "a < b, <path> and <color> stay", "a < b, <path> and <color> stay"},
        {"first\nsecond\r\nthird\n", "first | second | third", "first | second | third"},
        {"", "", ""},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(PlainLogText(each.logged), each.plain) << each.logged;
        EXPECT_EQ(TerminalLogText(each.logged), each.terminal) << each.logged;
    }
}

std::string Read(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

TEST(LogFiles, KeepTheLastRunsAndHearEveryLevelWithoutTags) {
    const fs::path folder = fs::temp_directory_path() / fmt::format("zolvane-log-test-{}", ::getpid());
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const char* old :
         {"zolvane-20260101-000000-1.log", "zolvane-20260102-000000-1.log", "zolvane-20260103-000000-1.log"}) {
        std::ofstream(folder / old) << "earlier\n";
    }
    std::ofstream(folder / "notes.txt") << "not a log\n";

    Log::SetMinimumLevel(LogLevel::Off);
    // The limit of 3 counts the new file too, so of the three old logs the earliest must go. Files
    // that are not logs, such as notes.txt, are neither counted nor removed.
    const std::string path = LogFiles::Start(folder.string(), 3);
    // The minimum level is Off here, yet both lines must reach the file: the level does not bind
    // it.
    Log::Info("<color=cyan>[Storage]</color> kept");
    Log::Warning("a {}", "warning");
    Log::WriteToFile("");
    Log::SetMinimumLevel(LogLevel::Info);

    ASSERT_FALSE(path.empty());
    EXPECT_FALSE(fs::exists(folder / "zolvane-20260101-000000-1.log"));
    EXPECT_TRUE(fs::exists(folder / "zolvane-20260102-000000-1.log"));
    EXPECT_TRUE(fs::exists(folder / "zolvane-20260103-000000-1.log"));
    EXPECT_TRUE(fs::exists(folder / "notes.txt"));
    const std::string written = Read(path);
    EXPECT_THAT(written, testing::HasSubstr("info: [Storage] kept\n"));
    EXPECT_THAT(written, testing::HasSubstr("warning: a warning\n"));
    // It tells of the player's saves, as the data folder does, and is as private.
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    fs::remove_all(folder);
}

TEST(LogFiles, AFolderThatTheyMakeIsTheirOwnersAlone) {
    const fs::path parent = fs::temp_directory_path() / fmt::format("zolvane-log-test-made-{}", ::getpid());
    fs::remove_all(parent);
    // Neither this folder nor its parent exists, so Start has to make both.
    const fs::path folder = parent / "state" / "zolvane";
    Log::SetMinimumLevel(LogLevel::Off);
    const std::string path = LogFiles::Start(folder.string(), 5);
    Log::WriteToFile("");
    Log::SetMinimumLevel(LogLevel::Info);

    ASSERT_FALSE(path.empty());
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    fs::remove_all(parent);
}

TEST(LogFiles, AFolderThatCannotBeMadeLeavesTheLogOnTheTerminal) {
    // The kernel lets nobody, not even root, make folders directly in /proc, so this fails under
    // any user.
    EXPECT_EQ(LogFiles::Start("/proc/zolvane-cannot-be-made", 5), "");
}

}  // namespace
}  // namespace engine
