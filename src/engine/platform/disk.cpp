/*
 * Wraps the POSIX file calls so that errors become FileError, and builds lasting replacement of
 * files on top of them. Content is written to a ".temp" file and synced, then renamed over the
 * target, and the folder is synced so that the new name lasts too. For several files, Commit adds
 * a journal between the writing and the renaming; FinishCommit does the renaming, both at the end
 * of a commit and after a crash. It must therefore give the same result when it starts again
 * halfway.
 */
#include "engine/platform/disk.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/strings.h"

#include "engine/platform/files.h"

namespace engine::disk {

// The parameter has been moved from by the time of the open, hence `this->path`. When the open
// fails, the constructor throws and the destructor does not run, so a negative descriptor is never
// closed.
Handle::Handle(std::string path, int flags)
    : path(std::move(path)), descriptor(open(this->path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (descriptor < 0) Fail("open", this->path, errno);
}

Handle::~Handle() {
    close(descriptor);
}

std::string Handle::ReadAll() const {
    std::string content;
    char buffer[16384];
    // Zero is the end of the file. An error is -1, which enters the loop: an interrupted read is
    // repeated, anything else throws.
    while (const ssize_t count = read(descriptor, buffer, sizeof buffer)) {
        if (count > 0) {
            content.append(buffer, count);
        } else if (errno != EINTR) {
            Fail("read", path, errno);
        }
    }
    return content;
}

void Handle::WriteAll(std::string_view content) const {
    while (!content.empty()) {
        if (const ssize_t count = write(descriptor, content.data(), content.size()); count >= 0) {
            // A write may take only part: if 4 of 10 bytes go out, the next round sends the other
            // 6.
            content.remove_prefix(count);
        } else if (errno != EINTR) {
            Fail("write", path, errno);
        }
    }
}

void Handle::Sync() const {
    // Some file systems cannot sync a folder at all.
    if (fsync(descriptor) != 0 && errno != EINVAL) Fail("sync", path, errno);
}

bool Handle::TryLock() const {
    // LOCK_NB makes a lock held elsewhere an immediate false instead of a wait; other errors
    // throw, so false has this one meaning.
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK) Fail("lock", path, errno);
    return false;
}

// The error number is passed in because the folder check below may overwrite errno. The message
// has only the last part of the path, as in "Cannot open save.json: Permission denied".
void Fail(std::string_view action, const std::string& path, int errorNumber) {
    std::error_code ignored;
    const bool isFolder = std::filesystem::is_directory(path, ignored);
    const std::string name = isFolder ? "a folder" : std::filesystem::path(path).filename().string();
    throw FileError(fmt::format("Cannot {} {}: {}", action, name, std::generic_category().message(errorNumber)));
}

// "saves/a.json" gives "saves", and a bare "a.json" gives ".", so the result can always be opened
// as a folder.
std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? "." : folder;
}

// Makes missing parents first: for "x/y/z" with only x there, it makes y and syncs x, then makes z
// and syncs y. Without these syncs a power loss could take the new folder along with files already
// synced inside it.
void CreateFolder(const std::string& path) {
    if (access(path.c_str(), F_OK) == 0) return;
    const std::string parent = FolderOf(path);
    if (parent != path) CreateFolder(parent);
    // EEXIST is fine: someone else made the folder after the check above.
    if (mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST) Fail("create", "a folder", errno);
    Handle(parent, O_RDONLY).Sync();
}

void Rename(const std::string& from, const std::string& to) {
    if (rename(from.c_str(), to.c_str()) != 0) Fail("rename", from, errno);
    Handle(FolderOf(to), O_RDONLY).Sync();
}

// Exchanges the two names in one step, so neither is missing at any moment. Both must exist.
void Swap(const std::string& one, const std::string& other) {
    if (renameat2(AT_FDCWD, one.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE) != 0) Fail("swap", one, errno);
    Handle(FolderOf(other), O_RDONLY).Sync();
}

void Replace(const std::string& path, std::string_view content) {
    CreateFolder(FolderOf(path));
    const std::string temporary = path + ".temp";
    try {
        const Handle file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(content);
        // Must come before the rename: otherwise a power loss could leave the new name on content
        // that never reached the disk.
        file.Sync();
        Rename(temporary, path);
    } catch (const FileError&) {
        unlink(temporary.c_str());
        throw;
    }
}

namespace {

constexpr std::string_view kTemporary = ".temp";

std::string JournalIn(const std::string& folder) {
    return folder + "/" + std::string(kJournal);
}

// Looks at a link itself, not its target. An error other than absence throws, because FinishCommit
// takes a missing ".temp" file as already renamed and must not conclude that from a failed look.
bool IsThere(const std::string& path) {
    struct stat status{};
    if (lstat(path.c_str(), &status) == 0) return true;
    if (errno != ENOENT) Fail("look at", path, errno);
    return false;
}

void Unlink(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("remove", path, errno);
}

void WriteSynced(const std::string& path, std::string_view content) {
    const Handle file(path, O_WRONLY | O_CREAT | O_TRUNC);
    file.WriteAll(content);
    file.Sync();
}

}  // namespace

void Commit(const std::vector<NewFile>& files) {
    if (files.empty()) return;
    const std::string folder = FolderOf(files.front().path);
    // An earlier commit may have got its journal down but not all its renames. Those come first,
    // as the new files may need the same ".temp" names.
    if (IsThere(JournalIn(folder))) FinishCommit(folder);
    if (files.size() == 1) return Replace(files.front().path, files.front().content);

    CreateFolder(folder);
    std::string journal;
    try {
        for (const NewFile& file : files) {
            if (FolderOf(file.path) != folder) throw FileError("A commit spans more than one folder");
            WriteSynced(file.path + std::string(kTemporary), file.content);
            // For a.json and b.json the journal is "a.json\nb.json\n": bare names, which
            // FinishCommit joins to the folder again.
            journal.append(std::filesystem::path(file.path).filename().string()).append("\n");
        }
        // The new names must be on the disk before the journal is: a journal naming a file that power loss took would
        // count it as renamed already.
        Handle(folder, O_RDONLY).Sync();
        // The moment of commitment: a journal is either whole, or not there at all.
        Replace(JournalIn(folder), journal);
    } catch (const FileError&) {
        for (const NewFile& file : files) unlink((file.path + std::string(kTemporary)).c_str());
        throw;
    }
    FinishCommit(folder);
}

void FinishCommit(const std::string& folder) {
    const std::string journalPath = JournalIn(folder);
    bool changed = false;
    if (IsThere(journalPath)) {
        const std::string journal = Handle(journalPath, O_RDONLY).ReadAll();
        for (const std::string& name : Split(journal, '\n')) {
            // The journal names files of its own folder, and nothing else. A NUL byte would end the name early.
            if (name.empty() || name == "." || name == ".." ||
                name.find_first_of(std::string_view("/\0", 2)) != std::string::npos) {
                continue;
            }
            const std::string path = folder + "/" + name;
            // A file that is not there was renamed before the crash.
            if (IsThere(path + std::string(kTemporary)) &&
                rename((path + std::string(kTemporary)).c_str(), path.c_str()) != 0) {
                Fail("rename", path, errno);
            }
        }
        // The renames must be on the disk before the journal goes. If its removal lasted and a
        // rename did not, nothing would tell the next run to repeat that rename.
        Handle(folder, O_RDONLY).Sync();
        Unlink(journalPath);
        changed = true;
    }
    // What still ends in ".temp" now belongs to a write that never reached its commitment. This
    // has to follow the renames above, or it would delete files that the journal counts as
    // written.
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error); !error && entry != std::filesystem::end(entry);
         entry.increment(error)) {
        if (!entry->path().filename().string().ends_with(kTemporary)) continue;
        if (unlink(entry->path().c_str()) == 0) {
            changed = true;
        } else if (errno != ENOENT) {
            // Nothing reads it, and a later commit writes over it or removes it: a folder that is read-only for now
            // is no reason to stop.
            Log::Warning("Cannot remove {}: {}", entry->path().filename().string(),
                         std::generic_category().message(errno));
        }
    }
    if (error && error != std::errc::no_such_file_or_directory) Fail("list", folder, error.value());
    if (changed) Handle(folder, O_RDONLY).Sync();
}

void CheckReadable(const std::string& folder) {
    // Two levels: the game keeps nothing deeper.
    const auto check = [](const std::string& path, int depth, const auto& self) -> void {
        std::error_code error;
        for (std::filesystem::directory_iterator entry(path, error); !error && entry != std::filesystem::end(entry);
             entry.increment(error)) {
            const std::filesystem::file_type type = entry->symlink_status(error).type();
            if (error) break;
            if (type == std::filesystem::file_type::directory && depth > 0) {
                self(entry->path(), depth - 1, self);
            } else if (type == std::filesystem::file_type::regular) {
                // Opening is the whole test: the constructor throws if it fails, and the file is
                // closed again at once. O_NONBLOCK keeps the open from waiting if the name has
                // become a pipe since its type was read.
                const Handle file(entry->path(), O_RDONLY | O_NONBLOCK);
            }
        }
        if (error) Fail("read", path, error.value());
    };
    check(folder, 1, check);
}

std::string UserFolder(const char* variable, std::string_view underHome) {
    // An empty variable counts as unset. XDG_DATA_HOME=/data gives /data/zolvane; without it,
    // HOME=/home/player and ".local/share" give /home/player/.local/share/zolvane. With neither,
    // the path starts at the current folder.
    if (const char* base = std::getenv(variable); base && *base) return fmt::format("{}/zolvane", base);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/{}/zolvane", home && *home ? home : ".", underHome);
}

}  // namespace engine::disk
