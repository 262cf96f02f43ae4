#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class Enemy;
class GameSettings;
class GearGlobalSettings;
class ItemsSettings;
class Level;
class PvpSettings;
class QuirkSettings;
class SocialModeSettings;
class StatsSettings;
struct AchievementsSO;
struct ColorScheme;
struct EconomyGlobalConfig;
struct GatchaSettings;
struct ProgressTrackData;
struct QuestsSettings;
struct ShopUpgradesData;

/// The designer data that lasts as long as the engine. Each asset is read from assets/data when first asked for, so
/// they may refer to each other in any order that has no cycle. Scenes hand these to the managers that they build.
class GameAssets {
public:
    static Shared<GameSettings> GS();
    static Shared<StatsSettings> Stats();
    static Shared<ColorScheme> Colors();
    static Shared<EconomyGlobalConfig> Economy();
    static Shared<GearGlobalSettings> Gear();
    static Shared<QuestsSettings> Quests();
    static Shared<ProgressTrackData> ProgressTrack();
    static Shared<SocialModeSettings> League();
    static Shared<PvpSettings> Pvp();
    static Shared<GatchaSettings> Summons();
    static Shared<AchievementsSO> Achievements();
    static Shared<ShopUpgradesData> ShopUpgrades();
    static Shared<ItemsSettings> Items();
    static const std::vector<Ref<Enemy>>& Enemies();
    static Shared<QuirkSettings> Quirks();
    static Ref<Level> Battlefield(const std::string& name);
};

}  // namespace zolvane
