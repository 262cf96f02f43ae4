/*
 * Builds the R node that the menu and game scenes each start with: shared settings, the managers
 * as components of one node, and the camera and sound as its children. The mode passed in tells
 * the two scenes apart.
 */
#include "scenes/registry.h"

#include "bag/items/items_manager.h"
#include "battle/run/boosters_manager.h"
#include "foundation/content/game_assets.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/services/haptic_manager.h"
#include "foundation/services/sound_manager.h"
#include "meta/gear/gear_manager.h"
#include "meta/league/social_mode_manager.h"
#include "meta/progress_track/progress_track_manager.h"
#include "meta/pvp/pvp_ranking_manager.h"
#include "meta/quests/quests_manager.h"
#include "meta/summons/gatcha_manager.h"
#include "ui_kit/theme.h"

namespace zolvane {

Ref<R> AddRegistry(Ref<Object> root, Mode mode) {
    const Node node("R");
    const Ref<R> registry = node.Add<R>();
    // The mode and settings are filled in before the managers below are added. The items manager
    // is also kept in a registry field.
    registry->mode = mode;
    registry->GS = GameAssets::GS();
    registry->stats = GameAssets::Stats();
    registry->quirkSettings = GameAssets::Quirks();
    registry->colors = GameAssets::Colors();
    registry->itemsManager = node.Add<ItemsManager>();

    node.Add<EconomyManager>()->GlobalConfig = GameAssets::Economy();
    node.Add<GearManager>();
    node.Add<GatchaManager>();
    node.Add<BoostersManager>();
    node.Add<ProgressTrackManager>();
    node.Add<PvpRankingManager>();
    node.Add<QuestsManager>();
    node.Add<SocialModeManager>();
    node.Add<HapticManager>();

    node.Holds({
        Node("Main Camera").With<Camera>([](Camera& camera) { camera.background = kit::kPanel; }),
        Node("SoundManager").With<SoundManager>([](SoundManager& sound) { PopulateFromData("data/sounds", sound); }),
    });
    // Done last, so the node goes under the root with its managers and children already in place.
    node.Under(root);
    return registry;
}

}  // namespace zolvane
