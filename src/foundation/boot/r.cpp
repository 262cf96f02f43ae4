/*
 * Moves the level counters and starts scene changes. The selection is held twice, as a place in
 * the list of levels and as a rising global number, and the methods move both together;
 * SaveLevelValues writes them to the save. LoadNextLevel leaves the selected level in
 * ReloadSceneSettings, where it outlasts the scene.
 */
#include "foundation/boot/r.h"

#include "foundation/boot/reload_scene_settings.h"
#include "foundation/content/game_settings.h"
#include "foundation/economy/social_mode_settings.h"
#include "foundation/save/save_manager.h"

namespace zolvane {

bool R::IsHeroesUnlocked() const {
    return SaveManager::get->IsHeroesUnlocked();
}

void R::UnlockHeroes() {
    SaveManager::get->SetHeroesUnlocked(true);
}

int R::LevelCount() const {
    return Count(GS->levels);
}

void R::SaveLevelValues() const {
    // Saving the counters forgets the best wave, which merely looking at another level must not do.
    const int bestWave = SaveManager::get->GetBestWaveProgress();
    SaveManager::get->SetLevelValues(currentLevel, currentLevelGlobal, gameLoop, maxLevelGlobal);
    SaveManager::get->SetBestWaveProgress(bestWave);
}

void R::SetCurrentLevelToMaxLevel() {
    SetCurrentLevelGlobal(maxLevelGlobal);
    SaveLevelValues();
}

void R::SetCurrentLevelGlobal(int value) {
    // Levels beyond the furthest one can't be selected. With 10 levels, global number 23 gives
    // index 3.
    currentLevelGlobal = std::min(value, maxLevelGlobal);
    currentLevel = currentLevelGlobal % LevelCount();
}

void R::SetToNextLevel() {
    ++currentLevelGlobal;
    currentLevel = (currentLevel + 1) % LevelCount();
    SaveLevelValues();
}

void R::SetToPreviousLevel() {
    --currentLevelGlobal;
    // Adding the count first keeps the index from going negative: with 10 levels, 0 goes to 9.
    currentLevel = (currentLevel + LevelCount() - 1) % LevelCount();
    SaveLevelValues();
}

void R::CompleteCurrentLevel() {
    ++currentLevel;
    ++currentLevelGlobal;
    // Only true on the first pass through the levels; later passes find their level from the global number.
    if (currentLevel > maxLevelGlobal) {
        maxLevelGlobal = currentLevel;
        if (currentLevel >= LevelCount()) {
            currentLevel = 1;
            ++gameLoop;
        }
    }
    // Replaying an earlier level leaves the furthest one as it is.
    maxLevelGlobal = std::max(maxLevelGlobal, currentLevelGlobal);
    SaveLevelValues();
    // Must come after SaveLevelValues, which writes the old best wave back.
    SaveManager::get->SetBestWaveProgress(0);
}

Shared<NewLevelData> R::GetNextLevelData() const {
    // On later passes CompleteCurrentLevel can leave currentLevel equal to the count, which wraps
    // to 0 here.
    return GS->levels.at(currentLevel % LevelCount());
}

bool R::ReachWaveProgress(int waveIndex) {
    const bool isStory =
        !ReloadSceneSettings::pvpMode && !ReloadSceneSettings::currentLevelData.As<SocialModeLevelData>();
    const int best = SaveManager::get->GetBestWaveProgress();
    if (!isStory || currentLevelGlobal < maxLevelGlobal || best >= waveIndex) return false;
    Log::Info("Current best is {} and new is {}", best, waveIndex);
    SaveManager::get->SetBestWaveProgress(waveIndex);
    return true;
}

void R::LoadNextLevel() {
    Clean();
    ReloadSceneSettings::currentLevelData = GetNextLevelData();
    LoadScene(kGameScene);
}

void R::LoadMainMenu() {
    Clean();
    LoadScene(kMenuScene);
}

void R::LoadScene(std::string sceneName) {
    // The scene is still there on return: the coroutine loads the next one a frame later.
    Run(LoadSceneCoroutine(std::move(sceneName)));
}

}  // namespace zolvane
