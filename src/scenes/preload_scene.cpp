/*
 * Assembles the loading scene: the services that stay for the whole run, and the controller with
 * its view.
 */
#include "backend/nakama_manager.h"
#include "engine/platform/device.h"
#include "foundation/boot/loading_controller.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_assets.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/translator.h"
#include "scenes/scene_builders.h"
#include "ui_ingame/toasts/save_notice.h"
#include "ui_ingame/tutorial/tuto_tooltip.h"

namespace zolvane {

void BuildPreloadScene(Ref<Object> root) {
    // Made before the list, since the loading screen view is built around this same controller.
    const Ref<LoadingController> controller = Node("LoadingController").Add<LoadingController>();
    controller->GS = GameAssets::GS();

    // The first five outlive the scene; when the game is reloaded, the new copies destroy themselves.
    Node(root).Holds({
        BuildSaveManager(),
        BuildNakamaManager(),
        Node("RemoteConfigsLoader").With<RemoteConfigsLoader>(),
        BuildTutoTooltipManager(),
        BuildSaveNotice(),
        controller,
        BuildLoadingScreenView(controller),
    });

    // Debug builds only. The debugger sits under the kept root and so outlives this scene; the
    // search stops a reload from adding a second one.
    if (Device::IsDebugBuild() && !Scenes::FindComponent<LocalizationDebugger>()) {
        Node("LocalizationDebugger").With<LocalizationDebugger>().Under(Scenes::KeptRoot());
    }
}

}  // namespace zolvane
