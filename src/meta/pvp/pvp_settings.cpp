/*
 * Loads the PvP tuning and levels from data, and finds the enemy wave for a given wave index.
 */
#include "meta/pvp/pvp_settings.h"

#include "foundation/content/content_builders.h"
#include "foundation/content/game_assets.h"
#include "foundation/content/game_settings.h"

namespace zolvane {

Shared<WaveData> PvpLevelData::GetEnemiesWaveData(int waveID) const {
    return FindWaveAtThreshold(enemiesWaveThresholds, waveID);
}

std::vector<Shared<PvpLevelData>> LoadPvpLevels() {
    return LoadData<std::vector<Shared<PvpLevelData>>>("data/pvp/levels");
}

Shared<PvpSettings> PvpSettings::Load() {
    const auto settings = LoadData<Shared<PvpSettings>>("data/pvp/settings");
    // The stored games and the levels are not among the JSON fields of PvpSettings, so they are
    // filled in separately here.
    PopulateFromData("data/pvp/stored_games", settings->opponentPvpSaves);
    settings->levelDatas = GameAssets::GS()->pvpLevels;
    return settings;
}

}  // namespace zolvane
