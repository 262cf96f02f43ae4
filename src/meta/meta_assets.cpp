/*
 * Hands out three sets of game settings through one caching helper. Each accessor names its loader
 * and shares the resulting object. PvP settings use their own Load, while the others read a data
 * path directly.
 */
#include "foundation/content/game_assets.h"

#include "meta/achievements/achievement.h"
#include "meta/pvp/pvp_settings.h"
#include "meta/summons/gatcha_settings.h"

namespace zolvane {

Shared<PvpSettings> GameAssets::Pvp() {
    return Cached<PvpSettings>(PvpSettings::Load);
}

Shared<GatchaSettings> GameAssets::Summons() {
    return Cached<GatchaSettings>([] { return LoadData<Shared<GatchaSettings>>("data/summons"); });
}

Shared<AchievementsSO> GameAssets::Achievements() {
    return Cached<AchievementsSO>([] { return LoadData<Shared<AchievementsSO>>("data/achievements"); });
}

}  // namespace zolvane
