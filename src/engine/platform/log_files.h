#pragma once

#include <string>

namespace engine {

/// The game's log files, one a run, in a folder of their own.
class LogFiles {
public:
    /// $XDG_STATE_HOME/zolvane.
    static std::string DefaultFolder();

    /// Makes the folder, removes the oldest files of earlier runs so that `kept` remain with this one, and sends the
    /// log to a new file there as well. The file's path, or empty when the folder cannot take it (the log says so).
    static std::string Start(const std::string& folder, int kept);
};

}  // namespace engine
