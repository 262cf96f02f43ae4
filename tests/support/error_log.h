#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

/// Collects the errors that are logged while it lives.
class ErrorLog {
public:
    ErrorLog() {
        listener = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            const std::scoped_lock lock(mutex);
            if (level == engine::LogLevel::Error) lines.emplace_back(line);
        });
    }
    ~ErrorLog() { engine::Log::RemoveListener(listener); }

    /// The errors since the last call.
    std::vector<std::string> Take() {
        const std::scoped_lock lock(mutex);
        return std::exchange(lines, {});
    }

private:
    std::mutex mutex;
    std::vector<std::string> lines;
    int listener = 0;
};
