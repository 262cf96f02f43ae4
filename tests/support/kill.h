#pragma once

#include "engine/platform/files.h"
#include "playtest/session.h"
#include "support/temp_folder.h"

namespace zolvane {

/// Ends the game and leaves its folder as it is on the disk now, without what closing the game would save.
inline void KillGame(std::optional<playtest::Session>& game, const TempFolder& folder) {
    const TempFolder snapshot;
    Files::Flush();
    std::filesystem::copy(folder.Path(), snapshot.Path(), std::filesystem::copy_options::recursive);
    game.reset();
    std::filesystem::remove_all(folder.Path());
    std::filesystem::copy(snapshot.Path(), folder.Path(), std::filesystem::copy_options::recursive);
}

}  // namespace zolvane
