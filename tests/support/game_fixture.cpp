/*
 * Brings the whole game to a chosen point for a test: launched, in the menu, in a run or at the
 * loot. Each step builds on the one before, and the game itself is created on the first launch.
 */
#include "support/game_fixture.h"

#include "engine/platform/settings.h"
#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/save/save_manager.h"
#include "playtest/script.h"

namespace zolvane {

GameTest::GameTest() {
    // Faults and settings are global, so whatever an earlier test left is cleared before the game
    // exists.
    ResetFaultCount();
    Log::SetMinimumLevel(LogLevel::Warning);
    Settings::Get() = {};
    options.dataFolder = folder.Path("data");
}

void GameTest::TearDown() {
    // Closed before the count is read, so faults during the shutdown are included.
    game.reset();
    EXPECT_EQ(FaultCount(), expectedFaults);
}

void GameTest::SetRemoteConfig(std::string_view json) {
    Settings::Get().remoteConfig = Json::Parse(json);
}

void GameTest::Launch() {
    // A second call keeps the running game, so a test may launch first and call Start() later.
    if (!game) game.emplace(options);
}

void GameTest::Start() {
    Launch();
    game->FinishLoading();
}

void GameTest::StartInMenu(int maxLevelGlobal) {
    Start();
    game->SetLevel(maxLevelGlobal);
}

void GameTest::StartRun(int level) {
    Start();
    // The highest level is never lowered: a run at level 3 keeps a maximum of 10, while one at 12
    // raises it to 12.
    SaveManager::get->SetLevelValues(0, level, 0, std::max(level, R::get->maxLevelGlobal));
    SaveManager::get->SetFirstTutoShown(true);
    R::get->maxLevelGlobal = std::max(level, R::get->maxLevelGlobal);
    R::get->SetCurrentLevelGlobal(level);
    // Taken after the current level is set and before the scene that uses it is loaded.
    ReloadSceneSettings::currentLevelData = R::get->GetNextLevelData();
    Time::scale = 1;
    Scenes::Load(kGameScene);
    game->Frames(2);
}

void GameTest::OpenLoot() {
    // Either button may come up first. "Start" is tapped if it is there, and both ways end at
    // "Fight".
    game->WaitFor([this] { return game->CanPress("Start") || game->CanPress("Fight"); });
    game->Wait(0.5f);
    if (game->CanPress("Start")) game->Tap("Start");
    game->Until("Fight");
    game->Wait(1.5f);
}

void GameTest::Restart() {
    game->Reopen();
    game->FinishLoading();
}

void GameTest::Script(std::string_view lines) {
    for (const std::string& line : Split(lines, '\n')) {
        try {
            playtest::RunCommand(*game, line);
        } catch (const std::exception& error) {
            // Adds the script line to the message, since the error alone would not tell which
            // command failed. The lines after it are not run.
            throw playtest::Failure("\"" + Trim(line) + "\": " + error.what());
        }
    }
}

}  // namespace zolvane
