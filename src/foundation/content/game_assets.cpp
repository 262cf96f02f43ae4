/*
 * Keeps one lazily loaded copy of each asset type in a process-wide list of type-erased slots. An
 * accessor names a type and a loader; `Cached` turns the type into a fixed index, gets the slot
 * from `Slot()` and runs the loader only if that slot is empty. Loaders may call other accessors,
 * so loads nest, but a loader must not reach its own accessor: its slot stays empty until it
 * returns. Battlefields and effects go one step further, with one slot holding a map that fills
 * name by name.
 */
#include "foundation/content/game_assets.h"

#include "battle/field/level.h"
#include "foundation/content/content_builders.h"
#include "foundation/content/game_settings.h"
#include "foundation/economy/economy_global_config.h"
#include "foundation/economy/progress_track_data.h"
#include "foundation/economy/quests_settings.h"
#include "foundation/economy/shop_upgrade_data.h"
#include "foundation/economy/social_mode_settings.h"
#include "foundation/effects/effects.h"
#include "foundation/services/color_scheme.h"
#include "foundation/stats/bag_settings.h"
#include "foundation/stats/gear_global_settings.h"
#include "foundation/stats/stats_settings.h"

namespace zolvane {

namespace {

template <class T>
auto FromFile(std::string_view name) {
    // The lambda keeps only a view of `name`, so the text must outlive it. The callers pass
    // literals.
    return [name] { return LoadData<Shared<T>>(name); };
}

}  // namespace

// Numbers are handed out in the order in which types are first asked for, and are not taken back
// when `Slot()` clears the list.
std::size_t GameAssets::NewSlotIndex() {
    static std::size_t count = 0;
    return count++;
}

std::shared_ptr<void>& GameAssets::Slot(std::size_t index) {
    // A deque, as loading one asset may add the slots of others, and the caller still holds its own.
    static std::deque<std::shared_ptr<void>> slots;
    // The assets hold templates, which end with the engine. So does this object, and the assets are then read anew.
    static Ref<Object> engineLives;
    if (!engineLives) {
        slots.clear();
        engineLives = Object::Create("GameAssets");
        engineLives->KeepAcrossScenes();
    }
    // An index can lie well past the end, since the numbers outlast a clearing: index 3 on an
    // empty list makes four slots, three of them empty until their own types are asked for.
    if (index >= slots.size()) slots.resize(index + 1);
    return slots[index];
}

Shared<GameSettings> GameAssets::GS() {
    return Cached<GameSettings>(GameSettings::Load);
}

Shared<StatsSettings> GameAssets::Stats() {
    return Cached<StatsSettings>(FromFile<StatsSettings>("data/stats"));
}

Shared<ColorScheme> GameAssets::Colors() {
    return Cached<ColorScheme>(FromFile<ColorScheme>("data/colors"));
}

Shared<EconomyGlobalConfig> GameAssets::Economy() {
    return Cached<EconomyGlobalConfig>(EconomyGlobalConfig::Load);
}

Shared<GearGlobalSettings> GameAssets::Gear() {
    return Cached<GearGlobalSettings>([] {
        const auto gear = LoadData<Shared<GearGlobalSettings>>("data/gear");
        // Filled in before the slot is set, so no caller gets gear settings without their special
        // attacks.
        gear->specialAttackDatas = LoadSpecialAttackDatas();
        return gear;
    });
}

Shared<QuestsSettings> GameAssets::Quests() {
    return Cached<QuestsSettings>(FromFile<QuestsSettings>("data/quests"));
}

Shared<ProgressTrackData> GameAssets::ProgressTrack() {
    return Cached<ProgressTrackData>(FromFile<ProgressTrackData>("data/progress_track"));
}

Shared<SocialModeSettings> GameAssets::League() {
    return Cached<SocialModeSettings>(FromFile<SocialModeSettings>("data/league"));
}

Shared<ShopUpgradesData> GameAssets::ShopUpgrades() {
    return Cached<ShopUpgradesData>(FromFile<ShopUpgradesData>("data/run_upgrades"));
}

Shared<ItemsSettings> GameAssets::Items() {
    return Cached<ItemsSettings>(LoadItemsSettings);
}

Shared<BagSettings> GameAssets::Bags() {
    return Cached<BagSettings>(BagSettings::Load);
}

Shared<QuirkSettings> GameAssets::Quirks() {
    return Cached<QuirkSettings>(LoadQuirkSettings);
}

const std::vector<Ref<Enemy>>& GameAssets::Enemies() {
    using Templates = std::vector<Ref<Enemy>>;
    return *Cached<Templates>([] { return MakeShared<Templates>(BuildEnemyTemplates()); });
}

Ref<Level> GameAssets::Battlefield(const std::string& name) {
    using Battlefields = std::map<std::string, Ref<Level>>;
    // The map type is also the cache key. A second cache of the same map type would share this
    // slot and its names.
    Ref<Level>& battlefield = (*Cached<Battlefields>(MakeShared<Battlefields>))[name];
    if (!battlefield) {
        battlefield = BuildBattlefieldTemplate(name);
        battlefield->object->KeepAcrossScenes();
    }
    return battlefield;
}

Ref<Object> GameAssets::Effect(const std::string& name) {
    // Tested before the map is touched, so an unknown name leaves no empty entry behind.
    if (!Effects::Exists(name)) return {};
    using Templates = std::map<std::string, Ref<Object>>;
    Ref<Object>& effect = (*Cached<Templates>(MakeShared<Templates>))[name];
    if (!effect) {
        effect = Effects::Template(name);
        effect->KeepAcrossScenes();
    }
    return effect;
}

}  // namespace zolvane
