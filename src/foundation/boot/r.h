#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class BoostersManager;
class EconomyManager;
class GameManager;
class GameSettings;
class GatchaManager;
class GearManager;
class HapticManager;
class ItemsManager;
class LevelManager;
class MainMenu;
class NewLevelData;
class ProgressTrackManager;
class PvpRankingManager;
class QuestsManager;
class QuirkSettings;
class SocialModeManager;
class StatsSettings;
class UIManager;
struct ColorScheme;

NAMED_ENUM(Mode, Game, Menu);

inline constexpr char kPreloadScene[] = "Preload";
inline constexpr char kMenuScene[] = "MainMenu";
inline constexpr char kGameScene[] = "Main";

/// The registry of the menu scene or the game scene, through which everything reaches the scene's managers. It wakes
/// before them and starts them in a fixed order. It also keeps the level counters and switches scenes.
class R : public Component {
public:
    /// Empty in the loading scene.
    static inline Ref<R> get;

    bool IsHeroesUnlocked() const;
    void UnlockHeroes();

    // Choosing a level. All but SetCurrentLevelGlobal save the counters.
    void SetCurrentLevelToMaxLevel();
    void SetCurrentLevelGlobal(int value);
    void SetToNextLevel();
    void SetToPreviousLevel();
    void CompleteCurrentLevel();
    /// The selected level.
    Shared<NewLevelData> GetNextLevelData() const;
    /// Records the furthest wave of the furthest story level, and says whether this one is a new best.
    bool ReachWaveProgress(int waveIndex);

    /// Sets the time scale back to what the run calls for, after a pause or slow motion.
    void RestoreTimeScale();

    void Clean();
    void LoadNextLevel();
    void LoadMainMenu();
    /// Behind the scene's loading screen.
    void LoadScene(std::string sceneName);

    Mode mode = Mode::Game;
    Shared<GameSettings> GS;
    Shared<StatsSettings> stats;
    Shared<QuirkSettings> quirkSettings;
    Shared<ColorScheme> colors;

    Ref<Camera> mainCamera;
    Ref<EconomyManager> economyManager;
    Ref<GearManager> gearManager;
    Ref<GatchaManager> gatchaManager;
    Ref<BoostersManager> boostersManager;
    Ref<ProgressTrackManager> progressTrackManager;
    Ref<PvpRankingManager> pvpRankingManager;
    Ref<QuestsManager> questsManager;
    Ref<SocialModeManager> socialModeManager;
    Ref<ItemsManager> itemsManager;
    Ref<HapticManager> haptics;
    // In the game scene only.
    Ref<GameManager> game;
    Ref<LevelManager> levelManager;
    Ref<UIManager> ui;
    // In the menu only.
    Ref<MainMenu> mainMenu;

    // Levels count from 0. The global numbers keep rising when the list of levels starts over.
    int currentLevel = 0;
    int currentLevelGlobal = 0;
    int maxLevelGlobal = 0;
    int gameLoop = 0;

    bool hasMusic = false;
    bool hasSFX = false;
    static constexpr int kNoForcedTimeScale = -1;
    int cheatForceTimeScale = kNoForcedTimeScale;

private:
    int WakeOrder() const override { return -1000; }
    void OnWake() override;
    void Update() override;

    void StartSharedManagers();
    void UnlockReachedFeatures();
    void RereadRecord(const std::string& name);
    void StartMenu();
    void StartGame();
    int LevelCount() const;
    void SaveLevelValues() const;
    Sequence LoadSceneCoroutine(std::string sceneName);
};

}  // namespace zolvane
