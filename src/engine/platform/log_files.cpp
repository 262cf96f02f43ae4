/*
 * Prepares the log folder, deletes surplus old logs and directs the log to a new file for this
 * run. A folder or file that cannot be made ends in a warning and an empty path, not in an
 * exception. Names carry the time with fixed-width fields, so sorting by name sorts by age.
 */
#include "engine/platform/log_files.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/disk.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Prefix = "zolvane-";
constexpr std::string_view Extension = ".log";

// Earlier runs' files, oldest first: their names start with the time of their run.
std::vector<fs::path> EarlierFiles(const std::string& folder) {
    std::vector<fs::path> found;
    std::error_code error;
    // With the error code given, a folder that cannot be opened yields an empty range instead of
    // throwing.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // Whatever fails these tests is never a candidate for removal in Start.
        if (name.starts_with(Prefix) && name.ends_with(Extension) && entry.is_regular_file(error)) {
            found.push_back(entry.path());
        }
    }
    std::ranges::sort(found);
    return found;
}

}  // namespace

std::string LogFiles::DefaultFolder() {
    return disk::UserFolder("XDG_STATE_HOME", ".local/state");
}

std::string LogFiles::Start(const std::string& folder, int kept) {
    // The log tells of the player's saves and of this machine: like the data folder, it is its owner's alone.
    try {
        disk::CreateFolder(folder);
    } catch (const FileError& error) {
        Log::Warning("The log cannot be kept in {}: {}", folder, error.what());
        return {};
    }
    std::error_code error;
    std::vector<fs::path> earlier = EarlierFiles(folder);
    // This run's file does not exist yet, so it takes one place of the number kept. With 5 kept
    // and 7 found, 4 stay and indexes 0 to 2 are removed. Adding in the loop's condition, rather
    // than subtracting, avoids unsigned wraparound when fewer are found.
    const std::size_t keptEarlier = kept > 1 ? static_cast<std::size_t>(kept - 1) : 0;
    for (std::size_t index = 0; index + keptEarlier < earlier.size(); ++index) fs::remove(earlier[index], error);

    // Cut to whole seconds, or the name would contain a fraction. The process id tells apart two
    // runs started in the same second.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const std::string path = fmt::format("{}/{}{:%Y%m%d-%H%M%S}-{}{}", folder, Prefix, now, getpid(), Extension);
    try {
        const disk::Handle created(path, O_WRONLY | O_CREAT | O_TRUNC);
    } catch (const FileError&) {
        Log::Warning("The log cannot be kept in {}", path);
        return {};
    }
    if (!Log::WriteToFile(path)) {
        Log::Warning("The log cannot be kept in {}", path);
        return {};
    }
    return path;
}

}  // namespace engine
