#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class BagSettings;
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
    static Shared<BagSettings> Bags();
    static Shared<QuirkSettings> Quirks();
    static Ref<Level> Battlefield(const std::string& name);
    /// The template of a particle effect; empty when there is none of that name.
    static Ref<Object> Effect(const std::string& name);

    /// The one asset of type `T`, which `load` makes the first time.
    template <class T, class Loader>
    static Shared<T> Cached(Loader load) {
        std::shared_ptr<void>& slot = Slot(SlotIndex<T>());
        if (!slot) slot = Shared<T>(load()).Pointer();
        return std::static_pointer_cast<T>(slot);
    }

private:
    /// Assets are asked for many times a frame: each type's number is fixed once, so that finding its slot is no
    /// search. It depends on the type alone, whatever loader asks.
    template <class T>
    static std::size_t SlotIndex() {
        static const std::size_t index = NewSlotIndex();
        return index;
    }
    static std::size_t NewSlotIndex();
    static std::shared_ptr<void>& Slot(std::size_t index);
};

}  // namespace zolvane
