#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

/// The thread behind Files::ReplaceLater. It writes in the order asked and keeps what failed for another try.
class BackgroundWriter {
public:
    BackgroundWriter();
    /// Finishes the queued writes first.
    ~BackgroundWriter();

    void Queue(const std::string& path, std::string content);
    /// What the file is going to hold, if that is not on the disk yet.
    std::optional<std::string> Unwritten(const std::string& path);

    void WaitUntilIdle();
    bool Flush();
    bool HasFailures();
    /// Waits until idle, then gives up on the failed writes to this file or below this folder; "" is all of them.
    void Forget(const std::string& path);

private:
    struct Write {
        std::string path;
        std::string content;
    };

    void Run();
    void WriteFirst(std::unique_lock<std::mutex>& lock);
    void QueueFailures();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Write> queue;  // the first is being written
    std::map<std::string, std::string> failures;
    bool stopping = false;
    std::thread thread;
};

}  // namespace engine
