/*
 * Picks a world's picture or battlefield by time of day and loads the battlefield from its path.
 */
#include "foundation/content/world_data.h"

#include "foundation/content/game_assets.h"

namespace zolvane {

namespace {

template <class T>
const T& ByTimeOfDay(LevelTimeOfDay time, const T& day, const T& sunset, const T& night) {
    // Morning, Afternoon and None all fall through to the day variant. The result refers to one of
    // the arguments, which must outlive it.
    return time == LevelTimeOfDay::Sunset ? sunset : time == LevelTimeOfDay::Night ? night : day;
}

}  // namespace

Sprite WorldData::GetDioramaSprite(LevelTimeOfDay timeOfDay) const {
    return ByTimeOfDay(timeOfDay, spriteDay, spriteSunset, spriteNight);
}

Ref<Level> WorldData::GetDecorPrefab(LevelTimeOfDay timeOfDay) const {
    return LoadLevelFromResources(ByTimeOfDay(timeOfDay, decorDayPath, decorSunsetPath, decorNightPath));
}

Ref<Level> WorldData::LoadLevelFromResources(const std::string& path) {
    return GameAssets::Battlefield(path);
}

}  // namespace zolvane
