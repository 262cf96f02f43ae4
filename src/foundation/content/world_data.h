#pragma once

#include "foundation/content/new_level_data.h"
#include "foundation/prelude.h"

namespace zolvane {

/// The looks of one world: its picture on the map and its battlefield, by day, at sunset and at night.
struct WorldData {
    WorldType worldType = WorldType::None;
    Sprite spriteDay;
    Sprite spriteSunset;
    Sprite spriteNight;
    std::string decorDayPath;
    std::string decorSunsetPath;
    std::string decorNightPath;

    Sprite GetDioramaSprite(LevelTimeOfDay timeOfDay) const;
    Ref<Level> GetDecorPrefab(LevelTimeOfDay timeOfDay) const;
    static Ref<Level> LoadLevelFromResources(const std::string& path);

    JSON_FIELDS(worldType, spriteDay, spriteSunset, spriteNight, decorDayPath, decorSunsetPath, decorNightPath);
};

}  // namespace zolvane
