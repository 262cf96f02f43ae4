#include "engine/platform/data_folder.h"

#include <fcntl.h>

#include <filesystem>
#include <memory>

#include "engine/platform/disk.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"

namespace engine {
namespace {

std::string root;
// On the folder itself: that works on a read-only disk, and no file can be deleted to get round it.
std::unique_ptr<disk::Handle> lock;

}  // namespace

std::string DataFolder::DefaultPath() {
    return disk::UserFolder("XDG_DATA_HOME", ".local/share");
}

void DataFolder::Open(const std::string& folder) {
    const std::string path = std::filesystem::absolute(folder);
    Close();
    try {
        disk::CreateFolder(path);
        lock = std::make_unique<disk::Handle>(path, O_RDONLY | O_DIRECTORY);
        if (!lock->TryLock()) throw FileError("Another copy of the game is using it");
        // What cannot be read is not damaged, and must not be replaced by a fresh start.
        try {
            disk::CheckReadable(path);
        } catch (const FileError& error) {
            throw FileError(std::string("The save cannot be read, and is left as it is. ") + error.what());
        }
        root = path;
        Prefs::Open(Path("prefs.json"));
        Credentials::Open(Path("credentials.json"));
    } catch (const FileError& error) {
        Close();
        throw FileError("Data folder " + path + ": " + error.what());
    }
}

bool DataFolder::Close() {
    Prefs::Save();
    const bool allWritten = Files::Flush();
    // Without the lock, a later try could overwrite what another game has saved since.
    Files::DropFailedWrites();
    Prefs::Open("");
    Credentials::Open("");
    root.clear();
    lock.reset();
    return allWritten;
}

bool DataFolder::IsOpen() {
    return !root.empty();
}

std::string DataFolder::Path(std::string_view name) {
    if (!IsOpen()) throw FileError("No data folder is open");
    return name.empty() ? root : root + "/" + std::string(name);
}

}  // namespace engine
