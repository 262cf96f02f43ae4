#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The folder that holds everything the game keeps for its player. Only one running game may have it open.
class DataFolder {
public:
    /// $XDG_DATA_HOME/zolvane.
    static std::string DefaultPath();

    /// Closes the folder that was open, then makes and locks this one and loads its Prefs and Credentials. Throws
    /// FileError when it cannot be used, something in it cannot be read, or another game has it; nothing in it is
    /// written then.
    static void Open(const std::string& folder);
    /// Saves the Prefs, waits for the queued writes and unlocks. False when something could not be written.
    static bool Close();
    static bool IsOpen();

    /// The folder, or something in it: Path("SaveFiles/save.json"). Throws when no folder is open.
    static std::string Path(std::string_view name = "");
};

}  // namespace engine
