/*
 * Puts the current level under the manager's object and animates that object as a whole. Init has
 * to come first: it records the resting positions of the field and the stripes, and the duel
 * animations work from those records. ShowDuelStripes and HideDuelStripes each kill the tweens of
 * the other before starting, so they can interrupt one another.
 */
#include "battle/field/level_manager.h"

#include "battle/field/level.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/new_level_data.h"
#include "foundation/content/wave_rewards.h"
#include "meta/pvp/pvp_manager.h"

namespace zolvane {

void LevelManager::Init() {
    // The PvP level is drawn before anything below reads currentLevelData, both for the prefab and
    // for Level::Init.
    if (run::IsPvp()) ReloadSceneSettings::currentLevelData = run::Game()->pvpManager->GetRandomLevel();

    // A level already under the manager is used as it is; otherwise the prefab of the current
    // level data is cloned.
    level = object->GetInChildren<Level>();
    if (!level) {
        levelPrefab = ReloadSceneSettings::currentLevelData->GetLevelPrefab();
        level = Clone(levelPrefab, object);
    }
    level->Init(ReloadSceneSettings::currentLevelData);

    // Entry i belongs to duelStripes[i], and both duel methods rely on that pairing.
    for (const auto& stripe : duelStripes) duelStripesOriginalPos.push_back(stripe->Position());
    originalPos = object->Position();
}

void LevelManager::UnloadBackground() {
    // Only switched off, to go with the scene: the heroes stand in it, and their items run for one more frame.
    if (level) level->object->SetActive(false);
}

void LevelManager::DoScreenShake(float strength) {
    Tween::ShakePosition(object, Vec3(strength, strength, 0), 0.5f);
}

// A screen shake runs on the same object, so it is killed too. It leaves no lasting shift, as both
// callers then move the field to a position computed from originalPos.
void LevelManager::KillDuelTweens() {
    for (const auto& stripe : duelStripes) Tweens(stripe).Kill();
    Tweens(object).Kill();
}

// Runs in unscaled time, so a changed game speed doesn't affect the entrance. The stripes are
// first put back outside, since the last exit left them on the opposite sides.
void LevelManager::ShowDuelStripes(float tweenDuration) {
    KillDuelTweens();
    Tween::Scale(object, 1.05f, 0.35f).Unscaled();
    Tween::Move(object, originalPos + Vec3(0, 0.3f, 0), tweenDuration).Unscaled();
    for (int index = 0; index < Count(duelStripes); ++index) {
        duelStripes[index]->SetPosition(duelStripesOriginalPos.at(index));
        Tween::MoveX(duelStripes[index], 0, tweenDuration).Unscaled();
    }
}

void LevelManager::HideDuelStripes(float tweenDuration) {
    KillDuelTweens();
    // Only the stripes' exit runs in real time: the field settles back at the pace of the game.
    Tween::Scale(object, 1, 0.5f);
    Tween::Move(object, originalPos, tweenDuration);
    for (int index = 0; index < Count(duelStripes); ++index) {
        // Each stripe leaves on the side across from where it came in: the one from -7 goes on to
        // 7. Both take equally long, so the first alone restores the time scale, once.
        const Tween exit =
            Tween::MoveX(duelStripes[index], -duelStripesOriginalPos.at(index).x, tweenDuration).Unscaled();
        if (index == 0) exit.OnComplete([] { R::get->RestoreTimeScale(); });
    }
}

bool LevelManager::HasOverridesForRewardsForThisNumberOfWaves(int waveCount) const {
    return Any(R::get->GS->rawWaveRewardsRoot->Data, [&](const RawWaveRewards& row) { return row.Waves == waveCount; });
}

}  // namespace zolvane
