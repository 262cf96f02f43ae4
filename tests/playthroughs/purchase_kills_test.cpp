// A phone ends a game without warning. These tests end the real game with SIGKILL at moments spread over the
// milliseconds after a purchase's tap, and start it again on what is on the disk: the save must be wholly as it was
// before the tap or wholly as it is once the purchase is done, with no temporary file left behind.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "support/temp_folder.h"

namespace zolvane {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Records = std::map<std::string, std::string>;
using engine::TempFolder;

/// Each record file of the save, by name.
Records ReadRecords(const fs::path& dataFolder) {
    Records records;
    for (const auto& entry : fs::recursive_directory_iterator(dataFolder)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || path.extension() != ".data") continue;
        if (path.parent_path().filename().string().rfind("NakamaLocal_", 0) != 0) continue;
        std::ifstream file(path, std::ios::binary);
        records[path.filename().string()] = std::string(std::istreambuf_iterator<char>(file), {});
    }
    return records;
}

std::vector<std::string> TemporaryFiles(const fs::path& dataFolder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(dataFolder)) {
        if (entry.path().extension() == ".temp") found.push_back(entry.path().string());
    }
    return found;
}

std::string Differing(const Records& a, const Records& b) {
    std::string names;
    for (const auto& [name, content] : a) {
        const auto other = b.find(name);
        if (other == b.end() || other->second != content) names += name + " ";
    }
    for (const auto& [name, content] : b) {
        if (!a.contains(name)) names += name + " ";
    }
    return names;
}

/// The playtest driver, fed its script a line at a time through a pipe.
class Driver {
public:
    explicit Driver(const fs::path& dataFolder) {
        int input[2], output[2];
        if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const std::string folder = dataFolder.string();
        const char* arguments[] = {ZOLVANE_PLAYTEST,      "--data-dir", folder.c_str(), "--seed", "7", "--now",
                                   "2026-01-05T12:00:00", "-",          nullptr};
        const int failed =
            posix_spawn(&pid, ZOLVANE_PLAYTEST, &actions, nullptr, const_cast<char**>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        close(output[1]);
        if (failed != 0) throw std::runtime_error("cannot start the playtest driver");
        toDriver = input[1];
        fromDriver = output[0];
    }
    ~Driver() {
        if (toDriver >= 0) close(toDriver);
        if (fromDriver >= 0) close(fromDriver);
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    void Send(const std::string& lines) {
        const std::string text = lines + "\n";
        if (write(toDriver, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            throw std::runtime_error("the driver stopped reading");
    }

    /// Until a line of state; false if the driver ends first.
    bool AwaitState() {
        std::string line;
        for (char next = 0; read(fromDriver, &next, 1) == 1;) {
            if (next != '\n') {
                line += next;
                continue;
            }
            if (line.rfind("{\"scene\"", 0) == 0) return true;
            line.clear();
        }
        return false;
    }

    /// Sends the end of the script and gives the exit status.
    int Finish() {
        close(std::exchange(toDriver, -1));
        int status = 0;
        waitpid(std::exchange(pid, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void Kill() {
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(std::exchange(pid, 0), &status, 0);
        if (!WIFSIGNALED(status)) throw std::runtime_error("the driver ended before it was killed");
    }

private:
    pid_t pid = 0;
    int toDriver = -1;
    int fromDriver = -1;
};

/// A fresh start on the folder, which puts right whatever a kill left half done; its exit status.
int StartAgain(const fs::path& dataFolder) {
    Driver driver(dataFolder);
    driver.Send("sync");
    return driver.Finish();
}

struct Payment {
    std::string name;
    /// Run once and closed as a player would: the save that each attempt starts from.
    std::string setUp;
    /// Before the tap; what it saves is on the disk before the tap comes.
    std::string approach;
    /// The tap, and the time for all that it brings about.
    std::string purchase;
    /// Records that a later frame of the purchase's command saves again, for reasons of its own: they are not compared.
    std::set<std::string> savedAgainLater = {};
};

Records Without(Records records, const std::set<std::string>& names) {
    for (const std::string& name : names) records.erase(name);
    return records;
}

void PrintTo(const Payment& payment, std::ostream* out) {
    *out << payment.name;
}

const std::string kLevel12 = "set level 12\nset Soft 60000\nset Hard 6000\ndismiss\n";
const std::string kAwake = "wait 3\ndismiss\n";
const std::string kShop = kAwake + "tap TabShop\nwait 1\n";
const std::string kHeroes = kAwake + "tap TabHeroes\nwait 1\n";

const Payment kPayments[] = {
    {"SkillWheelUpgrade", kLevel12, kAwake + "tap TabSkills\nwait 1", "tap Upgrade\nwait 4"},
    {"SkillWheelPrize", kLevel12 + "set skills 4\n", kAwake + "tap TabSkills\nwait 1", "tap Upgrade\nwait 4"},
    {"MissingSoftPaidWithGems", kLevel12 + "set Soft 10\n", kAwake + "tap TabSkills\nwait 1\ntap Upgrade\nwait 1",
     "tap PopupSkillWithHard/Content/PayWithGems\nwait 4"},
    {"SilverLootboxWithAKey", kLevel12 + "set SilverKey 3\n", kShop + "reveal SilverLootbox/Purchase",
     "tap SilverLootbox/Purchase\nwait 2"},
    {"GoldLootboxWithGems", kLevel12, kShop + "reveal GoldLootbox/Purchase", "tap GoldLootbox/Purchase\nwait 2"},
    {"DailyOffer", kLevel12, kShop + "reveal smallbodyblueprint/Purchase", "tap smallbodyblueprint/Purchase\nwait 2"},
    {"Summon", kLevel12 + "set GatchaCoin 50\n", kHeroes + "tap HeroCard/Summon\nwait 1",
     "tap SummonOne\nwait 8\ntap Machine/Actions/Claim\nwait 2"},
    {"HeroUnlock", kLevel12, kHeroes + "tap Chara2\nwait 1", "tap HeroCard/Unlock\nwait 2"},
    {"HeroLevel", kLevel12 + "set HeroToken 50\n",
     kHeroes + "tap HeroCard/Details\nwait 1\ntap TabSkillTree\nwait 1\ntap Perk0\nwait 0.5",
     "tap PerkBox/Panel/CharacterPerkPurchaseButton\nwait 2"},
    {"WeeklyQuestReward", kLevel12 + "spend\n", kAwake + "tap Map/Entries/Quests\nwait 1\ntap TabWeekly\nwait 1",
     "tap Weekly/Page/List/Rows/Quest1\nwait 2"},
    // The command opens the menu again once it has bought all it can, and the menu's start saves the quests and the
    // league anew.
    {"ManyPurchasesInOneFrame", kLevel12, kAwake, "spend\nwait 1", {"QuestsSaveData.data", "SocialModeSaveData.data"}},
};

class PurchaseKills : public testing::TestWithParam<Payment> {
protected:
    void SetUp() override {
        const Payment& payment = GetParam();
        {
            Driver driver(start.Path());
            driver.Send(payment.setUp + "sync");
            ASSERT_EQ(driver.Finish(), 0) << "the set-up failed";
        }
        // The whole purchase, once, to learn what it saves and how long that takes.
        const TempFolder folder;
        fs::copy(start.Path(), folder.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        Driver driver(folder.Path());
        driver.Send(payment.approach + "\nsync\nstate");
        ASSERT_TRUE(driver.AwaitState()) << "the approach failed";
        before = Without(ReadRecords(folder.Path()), payment.savedAgainLater);
        const auto tapped = Clock::now();
        driver.Send(payment.purchase + "\nsync\nstate");
        ASSERT_TRUE(driver.AwaitState()) << "the purchase failed";
        window = Clock::now() - tapped;
        after = Without(ReadRecords(folder.Path()), payment.savedAgainLater);
        ASSERT_EQ(driver.Finish(), 0);
        ASSERT_NE(Differing(before, after), "") << "the purchase saved nothing";
    }

    TempFolder start;
    Records before, after;
    Clock::duration window{};
};

TEST_P(PurchaseKills, AStartAfterAKillFindsTheSaveWhollyBeforeOrWhollyAfter) {
    std::mt19937 random(std::hash<std::string>{}(GetParam().name));
    std::uniform_int_distribution<std::int64_t> delay(
        0, std::chrono::duration_cast<std::chrono::microseconds>(window).count());
    int wholeBefore = 0, wholeAfter = 0;
    for (int kill = 0; kill < ZOLVANE_KILLS_PER_PAYMENT; ++kill) {
        const TempFolder folder;
        fs::copy(start.Path(), folder.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const std::chrono::microseconds after_tap(delay(random));
        {
            Driver victim(folder.Path());
            victim.Send(GetParam().approach + "\nsync\nstate");
            ASSERT_TRUE(victim.AwaitState());
            ASSERT_EQ(Differing(Without(ReadRecords(folder.Path()), GetParam().savedAgainLater), before), "")
                << "the approach saves differently";
            victim.Send(GetParam().purchase + "\nsync\nstate");
            std::this_thread::sleep_for(after_tap);
            victim.Kill();
        }
        ASSERT_EQ(StartAgain(folder.Path()), 0) << "killed " << after_tap.count() << " us after the tap";
        EXPECT_THAT(TemporaryFiles(folder.Path()), testing::IsEmpty()) << "killed " << after_tap.count() << " us";
        const Records found = Without(ReadRecords(folder.Path()), GetParam().savedAgainLater);
        if (found == before) {
            ++wholeBefore;
        } else if (found == after) {
            ++wholeAfter;
        } else {
            ADD_FAILURE() << "killed " << after_tap.count()
                          << " us after the tap, the save is neither before nor after:"
                          << " unlike before in " << Differing(found, before) << "and unlike after in "
                          << Differing(found, after);
        }
    }
    std::printf("%s: %d kills over %lld us, %d found before, %d after\n", GetParam().name.c_str(),
                ZOLVANE_KILLS_PER_PAYMENT,
                static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(window).count()),
                wholeBefore, wholeAfter);
}

INSTANTIATE_TEST_SUITE_P(EachKind, PurchaseKills, testing::ValuesIn(kPayments),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zolvane
