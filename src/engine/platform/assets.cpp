/*
 * Turns asset names into paths below one root folder, and reads or lists what is there. Root
 * answers with the folder given to SetRoot or, without one, with the folder found from the
 * executable; the other lookups build on it, so a new root redirects them all.
 */
#include "engine/platform/assets.h"

#include <fcntl.h>

#include <algorithm>
#include <filesystem>

#include "engine/platform/disk.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string chosenRoot;

std::string FindRoot() {
    // An executable at /opt/game/bin/game gives the prefix /opt/game: /opt/game/share/zolvane is
    // taken if it is a folder, and /opt/game/assets otherwise, without a check that it exists.
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    const fs::path installed = prefix / "share" / "zolvane";
    return fs::is_directory(installed) ? installed : prefix / "assets";
}

}  // namespace

const std::string& Assets::Root() {
    // Looked up once, at the first call, even when another root has been chosen by then.
    static const std::string usualRoot = FindRoot();
    return chosenRoot.empty() ? usualRoot : chosenRoot;
}

void Assets::SetRoot(std::string folder) {
    chosenRoot = std::move(folder);
}

std::string Assets::Path(std::string_view name) {
    return Root() + "/" + std::string(name);
}

bool Assets::Exists(std::string_view name) {
    std::error_code ignored;
    return fs::exists(Path(name), ignored);
}

std::string Assets::Read(std::string_view name) {
    if (!Exists(name)) throw FileError("There is no asset " + Path(name));
    return disk::Handle(Path(name), O_RDONLY).ReadAll();
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> names;
    if (!Exists(folder)) return names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Path(folder))) {
        // Every name ends with the empty text, so the default extension lets all regular files
        // through.
        if (entry.is_regular_file() && entry.path().native().ends_with(extension)) {
            names.push_back(entry.path().lexically_relative(Root()));
        }
    }
    std::ranges::sort(names);
    return names;
}

std::vector<std::string> Assets::ListFolders(std::string_view folder) {
    return Files::ListFolders(Path(folder));
}

}  // namespace engine
