#pragma once

#include <fcntl.h>
#include <grp.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "support/temp_folder.h"

namespace engine {

/// Root reads and writes whatever the file modes say, so a test of what a player without permission meets runs a
/// disabled test of this program in a process of its own, as another user. That user is given the folder, which the
/// test finds in GivenFolder().
class AnotherUser {
public:
    static constexpr uid_t kId = 65534;

    /// True when the test ran and passed.
    static bool Passes(const std::string& test, const std::string& folder) {
        if (geteuid() == 0) {
            lchown(folder.c_str(), kId, kId);
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
                lchown(entry.path().c_str(), kId, kId);
            }
        }
        const TempFolder output;
        const std::string filter = "--gtest_filter=*" + test;
        const std::string given = std::string(kVariable) + "=" + folder;
        const char* arguments[] = {"another-user", filter.c_str(), "--gtest_also_run_disabled_tests", nullptr};
        const char* environment[] = {given.c_str(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.Path("out").c_str(), O_WRONLY | O_CREAT, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        pid_t child = 0;
        const int spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, const_cast<char**>(arguments),
                                        const_cast<char**>(environment));
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) throw std::runtime_error("Cannot start the test's process");
        int status = 0;
        waitpid(child, &status, 0);
        std::stringstream text;
        text << std::ifstream(output.Path("out")).rdbuf();
        lastOutput = text.str();
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
               lastOutput.find("[  PASSED  ] 1 test.") != std::string::npos;
    }

    /// In the process of the disabled test: first of all, becomes the other user.
    static std::string GivenFolder() {
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setresgid(kId, kId, kId) != 0 || setresuid(kId, kId, kId) != 0)) {
            throw std::runtime_error("Cannot become another user");
        }
        // Otherwise the leak check of a sanitizer build could not look at the process at its exit.
        prctl(PR_SET_DUMPABLE, 1);
        const char* folder = std::getenv(kVariable);
        if (!folder) throw std::runtime_error("No folder was given");
        return folder;
    }

    /// What the last test's process wrote.
    static inline std::string lastOutput;

private:
    static constexpr const char* kVariable = "ZOLVANE_GIVEN_FOLDER";
};

}  // namespace engine
