/*
 * Sets up the watchers at the start of a run and records what they report. A feat is either
 * validated directly, which saves and may announce it, or held in a pending list that the end of
 * the wave validates or drops. Completed achievements get no watcher in later runs.
 */
#include "meta/achievements/achievements_manager.h"

#include "battle/run/game_manager.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/save/save_manager.h"
#include "meta/announcements.h"

namespace zolvane {

void AchievementsManager::Init() {
    if (ReloadSceneSettings::pvpMode) return;

    // Before any watcher, so that it hears of each wave's end first.
    R::get->game->battleManager->OnWaveComplete.Add(this,
                                                    [this](bool isSuccess) { CheckForPendingAchievements(isSuccess); });
    DeletePendingAchievements();
    for (const Achievement& achievement : _achievementsData->achievements) {
        if (achievement.active && !IsCompleted(achievement)) Watch(achievement);
    }
}

bool AchievementsManager::IsCompleted(const Achievement& achievement) {
    // The enum's name is the key for reading and writing alike, so renaming a type loses its saved
    // completion.
    return SaveManager::get->GetAchievementCompletionStatus(EnumName(achievement.type));
}

void AchievementsManager::ValidateAchievementAndShowCongrats(const Achievement& achievement) {
    // The completion is saved in any case; the mode and the level below only decide whether the
    // player sees a message.
    SaveManager::get->SetAchievementCompletionStatus(EnumName(achievement.type), true);
    Log::Info("Achievement complete :{}", achievement.type);
    if (R::get->mode == Mode::Game && R::get->maxLevelGlobal >= RemoteConfigsLoader::NewCollectionsConfig.unlockLevel) {
        announce::AchievementCompleted(achievement);
    }
}

void AchievementsManager::AddPending(const Achievement& achievement) {
    // Compares all the fields, so a feat repeated within a wave is validated once.
    if (!Contains(pendingWaveAchievements, achievement)) pendingWaveAchievements.push_back(achievement);
}

void AchievementsManager::CheckForPendingAchievements(bool isSuccess) {
    if (isSuccess) {
        for (const Achievement& achievement : pendingWaveAchievements) ValidateAchievementAndShowCongrats(achievement);
    }
    // Emptied after a win as well as a loss, so nothing pending carries over into the next wave.
    DeletePendingAchievements();
}

}  // namespace zolvane
