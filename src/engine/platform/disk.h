#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/files.h"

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

/// Replaces files of one folder so that a crash leaves either all of them old or all of them new. Each is written and
/// synced as "<path>.temp"; then the journal, naming them, is written and synced, and from that moment the files
/// count as written: they are renamed, and the journal is removed. One file alone needs no journal.
void Commit(const std::vector<NewFile>& files);

/// Throws unless every file and folder in that folder, and in the folders it holds, can be read.
void CheckReadable(const std::string& folder);

/// Finishes what a crash interrupted in that folder: the renames of a commit whose journal is there are carried out,
/// and every ".temp" file that no journal names is removed. Nothing when the folder does not exist.
void FinishCommit(const std::string& folder);

/// The name of the journal file in a folder that Commit writes to.
inline constexpr std::string_view kJournal = "commit.journal";

/// The game's own folder under an XDG base folder, such as ("XDG_DATA_HOME", ".local/share").
std::string UserFolder(const char* variable, std::string_view underHome);

}  // namespace engine::disk
