/*
 * Runs one thread that takes writes from the front of a queue and commits them to the disk, while
 * callers go on. One mutex guards the queue, the failures and the stop flag; it is released only
 * for the disk work and while waiting. An entry stays at the front until its outcome is recorded,
 * so an empty queue means that nothing is being written. The one condition variable announces both
 * new work and finished work, which is why waiters test the queue again.
 */
#include "engine/platform/background_writer.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

constexpr std::chrono::seconds kRetryInterval(5);

bool HasPath(const std::vector<NewFile>& files, const std::string& path) {
    return std::ranges::find(files, path, &NewFile::path) != files.end();
}

}  // namespace

BackgroundWriter::BackgroundWriter() : thread([this] { Run(); }) {}

// Run leaves its loop only once the queue is empty. Failures that are not queued again do not hold
// it up, so call Flush first to give them a last try.
BackgroundWriter::~BackgroundWriter() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
}

void BackgroundWriter::Queue(std::vector<NewFile> files) {
    if (files.empty()) return;
    // The first entry may be on its way to the disk with the mutex released, so it is never
    // dropped: hence the size above one. A waiting {a, b} gives way to a new {a, b, c}, but not to
    // a new {a}, which would lose b.
    const std::lock_guard lock(mutex);
    // Only the last write can be superseded without changing the order in which the files reach the disk, and only by
    // one that holds all of its files.
    if (queue.size() > 1 && queue.back().retried.empty() &&
        std::ranges::all_of(queue.back().files, [&](const NewFile& file) { return HasPath(files, file.path); })) {
        queue.pop_back();
    }
    queue.push_back({.files = std::move(files)});
    changed.notify_all();
}

std::optional<std::string> BackgroundWriter::Unwritten(const std::string& path) {
    const std::lock_guard lock(mutex);
    // Newest first, as the same path may be queued several times. The failures come last because
    // anything still queued for a path is newer than what failed.
    for (auto write = queue.rbegin(); write != queue.rend(); ++write) {
        const auto file = std::ranges::find(write->files, path, &NewFile::path);
        if (file != write->files.end()) return file->content;
    }
    if (const auto failed = failures.find(path); failed != failures.end()) return failed->second.content;
    return std::nullopt;
}

void BackgroundWriter::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return queue.empty(); });
}

bool BackgroundWriter::Flush() {
    std::unique_lock lock(mutex);
    // Retries go behind the writes already queued, so they also pick up any of those that join the
    // failures on the way.
    QueueFailures();
    changed.notify_all();
    changed.wait(lock, [this] { return queue.empty(); });
    return failures.empty();
}

bool BackgroundWriter::HasFailures() {
    const std::lock_guard lock(mutex);
    return !failures.empty();
}

void BackgroundWriter::Forget(const std::string& path) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return queue.empty(); });
    std::erase_if(failures, [&path](const auto& failure) {
        // The added slash keeps "saves/a" from matching "saves/ab".
        return path.empty() || failure.first == path || failure.first.starts_with(path + "/");
    });
}

void BackgroundWriter::WhileIdle(const std::function<void()>& action) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return queue.empty(); });
    // The mutex is held throughout, so the action must not call this object: it would lock itself
    // out.
    action();
}

void BackgroundWriter::Run() {
    std::unique_lock lock(mutex);
    auto nextRetry = std::chrono::steady_clock::now() + kRetryInterval;
    while (!stopping || !queue.empty()) {
        if (!queue.empty()) {
            WriteFirst(lock);
        } else if (changed.wait_until(lock, nextRetry) == std::cv_status::timeout) {
            QueueFailures();
            nextRetry = std::chrono::steady_clock::now() + kRetryInterval;
        }
    }
}

void BackgroundWriter::WriteFirst(std::unique_lock<std::mutex>& lock) {
    const Write& write = queue.front();
    const bool isRetry = !write.retried.empty();
    std::vector<NewFile> files;
    if (isRetry) {
        for (const auto& [path, file] : failures) {
            if (disk::FolderOf(path) == write.retried) files.push_back(file);
        }
    } else if (HasFailuresIn(disk::FolderOf(write.files.front().path))) {
        // It waits with them, so that the folder never holds this write without the ones before it.
        for (const NewFile& file : write.files) failures[file.path] = file;
    } else {
        files = write.files;
    }

    bool failed = false;
    // Empty when the write has just joined the failures: then there is nothing to commit, and the
    // entry only leaves the queue.
    if (!files.empty()) {
        // Callers can queue and read meanwhile. The callbacks run unlocked too, but must not call
        // anything that waits for an empty queue: this entry is still in it, and only this thread
        // can remove it.
        lock.unlock();
        try {
            disk::Commit(files);
            for (const NewFile& file : files) {
                if (file.onWritten) file.onWritten();
            }
        } catch (const FileError& error) {
            failed = true;
            // Only the first failure is logged; otherwise a full disk would repeat the message at
            // every retry.
            if (!isRetry) Log::Error("{}. It will be tried again.", error.what());
        }
        lock.lock();
    }
    for (const NewFile& file : files) {
        if (failed) {
            failures[file.path] = file;
        } else {
            failures.erase(file.path);
        }
    }
    queue.pop_front();
    changed.notify_all();
}

void BackgroundWriter::QueueFailures() {
    std::set<std::string> folders;
    for (const auto& [path, file] : failures) folders.insert(disk::FolderOf(path));
    for (const std::string& folder : folders) {
        // One retry for each folder is enough, since it gathers the folder's failures only when
        // its turn comes. Ordinary writes have an empty `retried`, which FolderOf never returns,
        // so they cannot match.
        const bool isQueued = std::ranges::find(queue, folder, &Write::retried) != queue.end();
        if (!isQueued) queue.push_back({.retried = folder});
    }
}

bool BackgroundWriter::HasFailuresIn(const std::string& folder) const {
    return std::ranges::any_of(failures, [&](const auto& failure) { return disk::FolderOf(failure.first) == folder; });
}

}  // namespace engine
