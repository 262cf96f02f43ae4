#include "engine/platform/background_writer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/disk.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

constexpr std::chrono::seconds kRetryInterval(5);

}  // namespace

BackgroundWriter::BackgroundWriter() : thread([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
}

void BackgroundWriter::Queue(const std::string& path, std::string content) {
    const std::lock_guard lock(mutex);
    // Only the last write can be superseded without changing the order in which the files reach the disk.
    if (queue.size() > 1 && queue.back().path == path) queue.pop_back();
    queue.push_back({path, std::move(content)});
    changed.notify_all();
}

std::optional<std::string> BackgroundWriter::Unwritten(const std::string& path) {
    const std::lock_guard lock(mutex);
    const auto queued = std::ranges::find(queue.rbegin(), queue.rend(), path, &Write::path);
    if (queued != queue.rend()) return queued->content;
    if (const auto failed = failures.find(path); failed != failures.end()) return failed->second;
    return std::nullopt;
}

void BackgroundWriter::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return queue.empty(); });
}

bool BackgroundWriter::Flush() {
    std::unique_lock lock(mutex);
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
        return path.empty() || failure.first == path || failure.first.starts_with(path + "/");
    });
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
    const bool failedBefore = failures.contains(write.path);
    bool failed = false;
    lock.unlock();
    try {
        disk::Replace(write.path, write.content);
    } catch (const FileError& error) {
        failed = true;
        if (!failedBefore) Log::Error("{}. It will be tried again.", error.what());
    }
    lock.lock();
    if (failed) {
        failures[write.path] = write.content;
    } else {
        failures.erase(write.path);
    }
    queue.pop_front();
    changed.notify_all();
}

void BackgroundWriter::QueueFailures() {
    for (const auto& [path, content] : failures) {
        const bool hasNewer = std::ranges::find(queue, path, &Write::path) != queue.end();
        if (!hasNewer) queue.push_back({path, content});
    }
}

}  // namespace engine
