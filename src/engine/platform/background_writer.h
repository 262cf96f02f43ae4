#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/disk.h"

namespace engine {

/// The thread behind Files::ReplaceLater. It writes in the order asked and keeps what failed for another try.
///
/// Once a write into a folder has failed, the later writes into that folder wait with it, and every try writes all of
/// them as one commit: the folder goes from the last state that reached the disk straight to the newest one.
class BackgroundWriter {
public:
    BackgroundWriter();
    /// Finishes the queued writes first.
    ~BackgroundWriter();

    /// The files must all be in one folder. They reach the disk together.
    void Queue(std::vector<NewFile> files);
    /// What the file is going to hold, if that is not on the disk yet.
    std::optional<std::string> Unwritten(const std::string& path);

    void WaitUntilIdle();
    bool Flush();
    bool HasFailures();
    /// Waits until idle, then gives up on the failed writes to this file or below this folder; "" is all of them.
    void Forget(const std::string& path);
    /// Waits until idle, and runs the action while nothing is written.
    void WhileIdle(const std::function<void()>& action);

private:
    struct Write {
        std::vector<NewFile> files;
        /// Instead of files: the folder whose failed writes are tried again.
        std::string retried;
    };

    void Run();
    void WriteFirst(std::unique_lock<std::mutex>& lock);
    void QueueFailures();
    bool HasFailuresIn(const std::string& folder) const;

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Write> queue;                  // the first is being written
    std::map<std::string, NewFile> failures;  // by path
    bool stopping = false;
    std::thread thread;
};

}  // namespace engine
