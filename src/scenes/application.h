#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// The whole game, open on a data folder and about to show its loading scene. It has no loop of its own: the window
/// steps it, and so do the playtest driver and the tests.
class Application {
public:
    /// Throws when the folder cannot be used, or another copy of the game has it.
    explicit Application(const std::string& dataFolder);
    Application(const Application&) = delete;
    ~Application();

    Engine& Loop() { return *engine; }

    /// Runs the quit hooks and waits for the save to reach the disk. False when some of it could not be written.
    bool Close();

private:
    std::optional<Engine> engine;
};

}  // namespace zolvane
