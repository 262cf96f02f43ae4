#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Its message holds the file's name but not its folders, whose names may be secrets.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file's new content, and what to do once it is on the disk.
struct NewFile {
    std::string path;
    std::string content;
    /// Runs on the thread that writes it.
    std::function<void()> onWritten = {};
};

/// Whole files by full path (see DataFolder::Path). What is made here is for its owner alone, and missing folders are
/// made on the way. Failures throw FileError. Every operation sees the writes queued before it.
class Files {
public:
    static bool Exists(const std::string& path);  // a file or a folder
    static bool IsFolder(const std::string& path);
    static std::int64_t Size(const std::string& path);  // 0 when there is no such file

    /// Nothing when the file does not exist; one that exists but cannot be read throws.
    static std::optional<std::string> Read(const std::string& path);

    /// The sorted names of what a folder holds directly; none when it does not exist.
    static std::vector<std::string> ListFiles(const std::string& folder);
    static std::vector<std::string> ListFolders(const std::string& folder);

    static void CreateFolder(const std::string& path);
    static void Rename(const std::string& from, const std::string& to);
    /// Two files or folders, which must both exist, take each other's place in one step.
    static void Swap(const std::string& one, const std::string& other);
    static void Remove(const std::string& path);  // a file, or a folder with all it holds; nothing there is no error

    /// Renames a damaged file to "<path>.damaged" (numbered if that is taken), so that it is never overwritten.
    static void SetAside(const std::string& path);

    /// Adds to the end of a file without syncing: for logs.
    static void Append(const std::string& path, std::string_view content);

    /// Writes "<path>.temp", syncs it and renames it, so that a crash leaves the old file or the new one.
    static void Replace(const std::string& path, std::string_view content);

    /// Replace on a background thread, in the order asked, so that play never waits for the disk. It does not throw:
    /// a write that fails is logged once, kept, and tried again every few seconds until it or a newer one succeeds.
    static void ReplaceLater(const std::string& path, std::string content);
    /// ReplaceLater for files of one folder that change together: whatever becomes of the process, the disk holds
    /// either all of them old or all of them new.
    static void ReplaceTogetherLater(std::vector<NewFile> files);
    /// Completes or clears away in that folder what a process ended in the middle of writing. It must come before
    /// anything there is read.
    static void FinishInterruptedWrites(const std::string& folder);

    /// Waits for the queued writes and tries the failed ones again. False when some are still not on the disk.
    static bool Flush();
    static bool HasFailedWrites();
    static void DropFailedWrites();
};

}  // namespace engine
