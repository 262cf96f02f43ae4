#include "backend/nakama_manager.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/save/legacy/transition_manager.h"
#include "foundation/save/save_manager.h"
#include "support/game_fixture.h"
#include "support/test_backend/test_backend.h"

namespace zolvane {
namespace {

class WholeGameSave : public GameTest {
protected:
    static void UseBackendAt(int port) {
        Settings::Get().environments = {{"Prod", "http", "127.0.0.1", port, "test-key"}};
    }

    std::vector<std::string> RecordFiles() const {
        std::vector<std::string> paths;
        for (const std::string& name : Files::ListFolders(options.dataFolder)) {
            if (!name.starts_with("NakamaLocal_")) continue;
            const std::string records = options.dataFolder + "/" + name;
            for (const std::string& file : Files::ListFiles(records)) paths.push_back(records + "/" + file);
        }
        return paths;
    }
};

TEST_F(WholeGameSave, WithADeadPortANewPlayerReachesTheFirstLevelAndKeepsWhatTheyEarn) {
    UseBackendAt(1);
    Start();
    EXPECT_EQ(Scenes::CurrentName(), kGameScene);
    EXPECT_EQ(SaveManager::get->transitionManager->transitionFuckedUpText, "");
    EXPECT_TRUE(SaveManager::get->IsCharacterUnlocked("Chara1"));
    EXPECT_EQ(SaveManager::get->GetWavesUntilAirplaneCheck(), 5);
    EXPECT_EQ(RecordFiles().size(), 17);

    const std::string name = SaveManager::get->GetPlayerName();
    const int gems = R::get->economyManager->AddCurrency(CurrencyType::Hard, 40, PlacementTransaction::Cheat, false);
    R::get->economyManager->SaveAllCurrencyValues();
    Restart();
    EXPECT_EQ(R::get->economyManager->GetValue(CurrencyType::Hard), gems);
    EXPECT_EQ(SaveManager::get->GetPlayerName(), name);
}

TEST_F(WholeGameSave, TheGameOpensWhicheverRecordIsDamaged) {
    Start();
    for (const std::string& file : RecordFiles()) {
        SCOPED_TRACE(file);
        game->Close();
        Files::Replace(file, "???");
        Restart();
        game->Frames(5);
        ASSERT_EQ(FaultCount(), 0);
    }
}

TEST_F(WholeGameSave, WhatAnotherDeviceEarnedIsNotUndoneByTheRunningScene) {
    test_backend::Server backend;
    UseBackendAt(backend.Port());
    Start();
    const std::string user = NakamaManager::Instance->UserId();
    const std::string gemsKey = R::get->economyManager->GetCurrency(CurrencyType::Hard).playerPrefs;
    const auto saveFromTheScene = [&] {
        R::get->economyManager->SaveAllCurrencyValues();
        R::get->SetCurrentLevelToMaxLevel();
        game->Wait(17);
    };

    game->Wait(17);
    backend.Store(user, "CurrenciesSaveData", Format(R"({{"values":{{"{0}":5000}}}})", gemsKey));
    backend.Store(user, "ProgressionSaveData", R"({"maxLevelGlobal":30})");
    saveFromTheScene();
    saveFromTheScene();
    EXPECT_EQ(Json::Parse(backend.Stored(user, "CurrenciesSaveData").value())["values"][gemsKey].AsInt(), 5000);
    EXPECT_EQ(Json::Parse(backend.Stored(user, "ProgressionSaveData").value())["maxLevelGlobal"].AsInt(), 30);
}

}  // namespace
}  // namespace zolvane
