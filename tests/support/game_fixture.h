#pragma once

#include <gmock/gmock.h>

#include "playtest/session.h"
#include "support/temp_folder.h"

namespace zolvane {

/// The real game on a fresh data folder, for a test to work by pointer through `game` and to inspect through `R::get`.
/// Any fault fails the test. Set `options` and the remote configuration before starting it.
class GameTest : public testing::Test {
protected:
    GameTest();
    void TearDown() override;

    /// Members that differ from the defaults, as in the settings file: `{"PaidIGItems": {"usesPaidItems": true}}`.
    void SetRemoteConfig(std::string_view json);

    /// Up to the loading scene's first frame.
    void Launch();
    /// A new player's start: through the loading scene into the first level.
    void Start();
    /// The menu of a player whose furthest level is that one, from 0. Its start-up popups are left as they come.
    void StartInMenu(int maxLevelGlobal = 1);
    /// The first frames of a story run of that level, with the first tutorial done.
    void StartRun(int level = 1);
    /// From the first frames of a run to its first loot.
    void OpenLoot();
    /// Closes the game, opens it again, and waits for the loading scene to end.
    void Restart();

    /// Runs playtest commands, one to a line.
    void Script(std::string_view lines);

    TempFolder folder;
    playtest::Options options;
    std::optional<playtest::Session> game;
    int expectedFaults = 0;
};

}  // namespace zolvane
