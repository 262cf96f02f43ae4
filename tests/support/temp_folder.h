#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/platform/data_folder.h"

namespace engine {

/// A new empty folder that goes, with all it holds, at the end of the test.
class TempFolder {
public:
    TempFolder() : path((std::filesystem::temp_directory_path() / "zolvane-XXXXXX").string()) {
        if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make a temporary folder");
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string Path(std::string_view name = "") const { return name.empty() ? path : path + "/" + std::string(name); }

    /// Puts a file there behind the engine's back, and returns its path.
    std::string Write(std::string_view name, std::string_view content) const {
        std::filesystem::create_directories(std::filesystem::path(Path(name)).parent_path());
        std::ofstream(Path(name), std::ios::binary) << content;
        return Path(name);
    }

private:
    std::string path;
};

/// A temporary folder that is the game's data folder while it lives.
class TempDataFolder : public TempFolder {
public:
    TempDataFolder() { DataFolder::Open(Path()); }
    ~TempDataFolder() { DataFolder::Close(); }

    /// As between two runs of the game.
    void Reopen() const { DataFolder::Open(Path()); }
};

}  // namespace engine
