#include "engine/platform/disk.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "engine/platform/files.h"

namespace engine::disk {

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
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK) Fail("lock", path, errno);
    return false;
}

void Fail(std::string_view action, const std::string& path, int errorNumber) {
    std::error_code ignored;
    const bool isFolder = std::filesystem::is_directory(path, ignored);
    const std::string name = isFolder ? "a folder" : std::filesystem::path(path).filename().string();
    throw FileError(fmt::format("Cannot {} {}: {}", action, name, std::generic_category().message(errorNumber)));
}

std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? "." : folder;
}

void CreateFolder(const std::string& path) {
    if (access(path.c_str(), F_OK) == 0) return;
    const std::string parent = FolderOf(path);
    if (parent != path) CreateFolder(parent);
    if (mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST) Fail("create", "a folder", errno);
    Handle(parent, O_RDONLY).Sync();
}

void Rename(const std::string& from, const std::string& to) {
    if (rename(from.c_str(), to.c_str()) != 0) Fail("rename", from, errno);
    Handle(FolderOf(to), O_RDONLY).Sync();
}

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
        file.Sync();
        Rename(temporary, path);
    } catch (const FileError&) {
        unlink(temporary.c_str());
        throw;
    }
}

std::string UserFolder(const char* variable, std::string_view underHome) {
    if (const char* base = std::getenv(variable); base && *base) return fmt::format("{}/zolvane", base);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/{}/zolvane", home && *home ? home : ".", underHome);
}

}  // namespace engine::disk
