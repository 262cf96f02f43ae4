#pragma once

#include <string>
#include <string_view>

/// The system calls beneath Files and its background writer. Failures throw FileError.
namespace engine::disk {

/// An open file or folder, closed when it goes.
class Handle {
public:
    /// Takes the flags of open(2). A file that it creates is for its owner alone.
    Handle(std::string path, int flags);
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle();

    std::string ReadAll() const;
    void WriteAll(std::string_view content) const;
    void Sync() const;
    /// False when someone else holds the lock. It ends with the handle or its process.
    bool TryLock() const;

private:
    std::string path;
    int descriptor;
};

[[noreturn]] void Fail(std::string_view action, const std::string& path, int errorNumber);
std::string FolderOf(const std::string& path);
void CreateFolder(const std::string& path);
void Rename(const std::string& from, const std::string& to);
void Swap(const std::string& one, const std::string& other);
void Replace(const std::string& path, std::string_view content);

/// The game's own folder under an XDG base folder, such as ("XDG_DATA_HOME", ".local/share").
std::string UserFolder(const char* variable, std::string_view underHome);

}  // namespace engine::disk
