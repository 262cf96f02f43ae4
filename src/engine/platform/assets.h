#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The files that ship with the game, named by their path under assets/ with the extension: "text/EN/menu.json".
class Assets {
public:
    /// Found from the executable: ../assets beside a build folder, ../share/zolvane when installed.
    static const std::string& Root();
    /// Uses another folder; the empty text goes back to the usual one.
    static void SetRoot(std::string folder);

    static std::string Path(std::string_view name);
    static bool Exists(std::string_view name);
    /// Throws FileError when there is no such asset.
    static std::string Read(std::string_view name);

    /// The sorted names, as Read takes them, of the files in a folder and below that end in `extension`.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension = "");
    /// The sorted bare names of the folders directly in a folder.
    static std::vector<std::string> ListFolders(std::string_view folder);
};

}  // namespace engine
