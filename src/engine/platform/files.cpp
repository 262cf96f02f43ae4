/*
 * Makes queued writes look finished to the rest of the game. Reads ask the background writer for
 * unwritten content before they turn to the disk, and listings wait until its queue is empty.
 * Operations that change the disk directly first let the queue drain, so that no older write lands
 * on top of them, and drop failed writes that a retry would otherwise bring back.
 */
#include "engine/platform/files.h"

#include <fcntl.h>

#include <algorithm>
#include <filesystem>

#include "engine/platform/background_writer.h"
#include "engine/platform/disk.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

BackgroundWriter& Writer() {
    // The thread starts at the first use, and the destructor finishes the queue when the program
    // exits.
    static BackgroundWriter writer;
    return writer;
}

/// `none` when the file system would not tell.
fs::file_type TypeOf(const std::string& path) {
    std::error_code ignored;
    return fs::status(path, ignored).type();
}

/// Whether anything is there; throws when the file system will not tell.
bool IsTaken(const std::string& path) {
    std::error_code error;
    // Counts a link whose target is missing as taken, which TypeOf would report as not found.
    const fs::file_type type = fs::symlink_status(path, error).type();
    if (type == fs::file_type::none) disk::Fail("look at", path, error.value());
    return type != fs::file_type::not_found;
}

std::vector<std::string> List(const std::string& folder, fs::file_type type) {
    // Files still in the queue would be missing from the list. Writes that failed stay out of it,
    // as they are not on the disk.
    Writer().WaitUntilIdle();
    std::vector<std::string> names;
    if (TypeOf(folder) == fs::file_type::not_found) return names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::end(entry); entry.increment(error)) {
        if (TypeOf(entry->path()) == type) names.push_back(entry->path().filename());
    }
    if (error) disk::Fail("list", folder, error.value());
    std::ranges::sort(names);
    return names;
}

}  // namespace

bool Files::Exists(const std::string& path) {
    // The writer is asked before the disk: in the other order, a write finishing between the two
    // looks would be missed by both. A type that cannot be found out counts as existing.
    if (Writer().Unwritten(path) || TypeOf(path) != fs::file_type::not_found) return true;
    return IsFolder(path);
}

bool Files::IsFolder(const std::string& path) {
    // A queued write may be about to make it.
    if (TypeOf(path) == fs::file_type::not_found) Writer().WaitUntilIdle();
    return TypeOf(path) == fs::file_type::directory;
}

std::int64_t Files::Size(const std::string& path) {
    // Counts the bytes still to be written; a missing file, like any other error, gives 0.
    if (const std::optional<std::string> content = Writer().Unwritten(path)) return std::ssize(*content);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    return error ? 0 : static_cast<std::int64_t>(size);
}

std::optional<std::string> Files::Read(const std::string& path) {
    if (std::optional<std::string> content = Writer().Unwritten(path)) return content;
    // Only a file known to be absent gives no value. One that cannot be opened or read throws, so
    // callers can tell a fresh start from an unreadable file.
    if (TypeOf(path) == fs::file_type::not_found) return std::nullopt;
    return disk::Handle(path, O_RDONLY).ReadAll();
}

std::vector<std::string> Files::ListFiles(const std::string& folder) {
    return List(folder, fs::file_type::regular);
}

std::vector<std::string> Files::ListFolders(const std::string& folder) {
    return List(folder, fs::file_type::directory);
}

void Files::CreateFolder(const std::string& path) {
    disk::CreateFolder(path);
}

void Files::Rename(const std::string& from, const std::string& to) {
    // Queued content for the old name has to be on the disk to move with it. The failures are
    // dropped only after the rename has worked: a later retry would recreate the old name or
    // overwrite the new one.
    Writer().Flush();
    disk::CreateFolder(disk::FolderOf(to));
    disk::Rename(from, to);
    Writer().Forget(from);
    Writer().Forget(to);
}

void Files::Swap(const std::string& one, const std::string& other) {
    Writer().Flush();
    disk::Swap(one, other);
    Writer().Forget(one);
    Writer().Forget(other);
}

void Files::Remove(const std::string& path) {
    // To Forget, the empty path means all failed writes, of every file.
    if (path.empty()) return;
    Writer().Forget(path);
    std::error_code error;
    fs::remove_all(path, error);
    if (error && TypeOf(path) != fs::file_type::not_found) disk::Fail("remove", path, error.value());
}

void Files::SetAside(const std::string& path) {
    std::string aside = path + ".damaged";
    // Tries save.json.damaged, then save.json.damaged2, save.json.damaged3 and so on. A rename
    // replaces its target, so a name in use, or about to be written, would cost an earlier damaged
    // copy.
    for (int number = 2; Writer().Unwritten(aside) || IsTaken(aside); ++number)
        aside = path + ".damaged" + std::to_string(number);
    Rename(path, aside);
}

void Files::Append(const std::string& path, std::string_view content) {
    // A replacement still in the queue would otherwise land after the append and wipe it out.
    if (Writer().Unwritten(path)) Writer().Flush();
    disk::CreateFolder(disk::FolderOf(path));
    disk::Handle(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(content);
}

void Files::Replace(const std::string& path, std::string_view content) {
    // Waits for older queued writes and drops failed ones, or a retry could put old content back
    // over this.
    Writer().Forget(path);
    disk::Replace(path, content);
}

void Files::ReplaceLater(const std::string& path, std::string content) {
    // Returns without touching the disk, so a failure does not throw here: it shows in
    // HasFailedWrites and in the result of Flush.
    Writer().Queue({{.path = path, .content = std::move(content)}});
}

void Files::ReplaceTogetherLater(std::vector<NewFile> files) {
    Writer().Queue(std::move(files));
}

void Files::FinishInterruptedWrites(const std::string& folder) {
    // The clean-up deletes ".temp" files, which would include those of a write in progress.
    Writer().WhileIdle([&] { disk::FinishCommit(folder); });
}

bool Files::Flush() {
    return Writer().Flush();
}
bool Files::HasFailedWrites() {
    return Writer().HasFailures();
}
void Files::DropFailedWrites() {
    Writer().Forget("");
}

}  // namespace engine
