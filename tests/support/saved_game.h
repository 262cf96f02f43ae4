#pragma once

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <mutex>

#include "backend/nakama_manager.h"
#include "backend/zolvane_cloud_data_config.h"
#include "engine/net/http.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "engine/platform/settings.h"
#include "foundation/content/game_settings.h"
#include "foundation/save/legacy/old_save_manager.h"
#include "foundation/save/legacy/transition_manager.h"
#include "foundation/save/save_json.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/serializable_save_data.h"
#include "foundation/stats/character_data.h"
#include "foundation/stats/gear_global_settings.h"
#include "support/temp_folder.h"

namespace zolvane {

/// Makes every write to a file fail while it lives, also for root.
class FullDisk {
public:
    FullDisk() {
        Files::Flush();
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

/// The save and the backend layer without the rest of the game: a loading scene that starts them as the real one does,
/// and then an empty menu. A test launches and closes it as often as it likes, on any data folder.
class SavedGame : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    SavedGame() {
        ResetFaultCount();
        Log::SetMinimumLevel(LogLevel::Off);
        logListener = Log::AddListener([this](LogLevel level, std::string_view line) {
            const std::scoped_lock lock(logLock);
            log.append(line).append("\n");
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
    }

    ~SavedGame() override {
        Close();
        Log::RemoveListener(logListener);
        Log::SetMinimumLevel(LogLevel::Info);
        Settings::Get() = {};
        EXPECT_EQ(FaultCount(), 0) << testing::PrintToString(errors);
    }

    /// Closes the game if it is running, and runs it on that folder until the records are loaded.
    void Launch(const std::string& dataFolder) {
        Close();
        DataFolder::Open(dataFolder);
        loop.emplace();
        Scenes::Register("Loading", [this](Ref<Object> root) { BuildLoadingScene(root); });
        Scenes::Register("Menu", [this](Ref<Object> root) { BuildMenu(root); });
        Reload();
        // The clock asks the backend for the time in its first frame, which must not be a long one.
        Wait(kFrame);
    }
    void Launch() { Launch(folder.Path()); }

    /// Goes through the loading scene again, as a change of language does.
    void Reload() {
        Scenes::Load(0);
        AwaitRestart();
    }

    void AwaitRestart() {
        const int before = loads;
        RunUntil([&] { return loads > before && Scenes::CurrentIndex() == 1; });
    }

    void Close() {
        loop.reset();
        if (DataFolder::IsOpen()) DataFolder::Close();
        Files::DropFailedWrites();
    }

    /// Works on the key-value store of the closed game.
    void EditPrefs(const Action& edit) {
        Close();
        DataFolder::Open(folder.Path());
        edit();
        DataFolder::Close();
    }

    /// Runs frames in which no time passes.
    void RunUntil(const std::function<bool()>& isDone) {
        constexpr int kPatience = 5000;
        for (int frame = 0; !isDone(); ++frame) {
            if (frame == kPatience) throw std::runtime_error("Gave up waiting:\n" + LogSoFar());
            Http::Poll(10);
            loop->Step(0);
        }
    }

    /// Runs until every request has been answered, and those that the answers led to.
    void Settle() {
        do {
            RunUntil([] { return Http::Pending() == 0; });
            loop->Step(0);
        } while (Http::Pending() > 0);
    }

    /// Lets time pass in one step.
    void Wait(float seconds) {
        loop->Step(seconds);
        Settle();
    }

    template <class T>
    T Finish(Task<T> task) {
        RunUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    static SaveManager& Save() { return *SaveManager::get; }
    static std::string DeviceId() { return Json::Parse(Prefs::GetString("nakama.login_state"))["_deviceID"].Text(); }
    static std::string RecordFolderPath() { return DataFolder::Path("NakamaLocal_" + DeviceId()); }
    static std::string RecordPath(const std::string& name) { return RecordFolderPath() + "/" + name + ".data"; }
    static std::string RecordText(const std::string& name) {
        return *DecodeBase64(Files::Read(RecordPath(name)).value());
    }

    /// The text of every record file, by record name.
    static std::map<std::string, std::string> StoredRecords() {
        std::map<std::string, std::string> records;
        for (const std::string& file : Files::ListFiles(RecordFolderPath())) {
            const std::string name = Split(file, '.').front();
            if (file == name + ".data") records[name] = RecordText(name);
        }
        return records;
    }

    /// Leaves a mark of `amount` in every record but the version's.
    /// What Play keeps where the save bounds its numbers below the amounts that a long test reaches.
    static int Small(int amount) { return (amount - 1) % 90 + 1; }

    static void Play(int amount) {
        SaveManager& save = Save();
        save.SetLevelValues(0, Small(amount), 0, Small(amount));
        save.SetCharacterLevel("Chara1", Small(amount));
        save.SetTotalSkillsCount(Small(amount));
        save.SetCurrentSkillWheelLevelUp(amount);
        save.SetCurrencyValue("Coins", amount);
        save.SaveCurrentWave(Small(amount));
        save.SetGearSlotLevel(GearSlot::Head, amount);
        save.SetWavesUntilAirplaneCheck(amount);
        save.SetAmountOfDaysPlayed(amount);
        save.SetDailyOfferAddIndex(Small(amount));
        save.SetBoostersActivatedSinceLastReset(BoosterType::Banker, amount);
        save.SetEnemyKillCount("Slime", amount);
        save.SetPlayerLeague(amount);
        save.SetAchievementCompletionStatus("Achievement" + ToText(amount % 10), true);
        save.SaveProgressTrackData(amount, 0, 0, 0, 0);
        save.SetPvpPoints(amount);
    }

    static int Coins() { return Save().GetCurrencyValue("Coins"); }
    static int MaxLevel() { return Save().Data()->Progression()->maxLevelGlobal; }

    virtual void BuildMenu(Ref<Object> /*root*/) {}

    /// The files' writer logs from its own thread.
    std::string LogSoFar() {
        const std::scoped_lock lock(logLock);
        return log;
    }
    void ClearLog() {
        const std::scoped_lock lock(logLock);
        log.clear();
    }

    TempFolder folder;
    std::optional<Engine> loop;
    std::string log;  // read and cleared through LogSoFar and ClearLog
    std::vector<std::string> errors;
    int loads = 0;
    std::vector<ELoginType> providers = {ELoginType::Google};
    LegacyContent legacyContent = {
        .heroes = {{"Chara1", "Ranger"}, {"Chara2", "Knight"}},
        .items = {{"Sword", "Item.Sword", {"Sword2", "Sword3"}}, {"Bow", "Item.Bow"}},
        .itemUnlocks = {{"Bow", "Item.Bow"}},
        .statIDs = {{StatType::Damage, "Damage"}, {StatType::CritDmg, "CritDmg"}},
        .gearSlots = {{"Cap", GearSlot::Head}, {"Tome", GearSlot::Book}},
        .currencyKeys = {"Coins", "Gems"},
        .softCurrencyKey = "Coins",
        .levelCount = 40,
        .airplaneFightCheckEveryXWaves = 5,
    };

private:
    void BuildLoadingScene(Ref<Object> root) {
        const Node saveObject("SaveManager");
        const auto save = saveObject.Add<SaveManager>();
        save->GS = MakeShared<GameSettings>();
        save->GS->heroesData = {MakeShared<CharacterData>()};
        save->GS->heroesData[0]->ID = "Chara1";
        save->gear = MakeShared<GearGlobalSettings>();
        for (const auto& [id, slot] : legacyContent.gearSlots) {
            save->gear->allGearData.push_back(MakeShared<GearData>(GearData{.ID = id, .slot = slot}));
        }
        save->saveJSON = saveObject.Add<SaveJSON>();
        save->transitionManager = saveObject.Add<SaveFromPlayerprefsToJSONTransitionManager>();
        save->transitionManager->oldSaveManager = MakeShared<OldSaveManager>(legacyContent);
        saveObject.Under(root);

        BuildNakamaManager()
            .Edit<NakamaManager>([this](auto& added) { added._supportedProviders = providers; })
            .Under(root);
        Engine::Post([this] {
            NakamaManager::Instance->StartServer(MakeShared<ZolvaneCloudDataConfig>(), [this] {
                Save().OnNakamaInit();
                ++loads;
                Scenes::Load(1);
            });
        });
    }

    std::mutex logLock;
    int logListener = 0;
};

}  // namespace zolvane
