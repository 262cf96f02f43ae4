/*
 * Assembles the menu scene under its root, with the leaderboard manager beside the main menu.
 */
#include "backend/leaderboard/nakama_leaderboard_manager.h"
#include "debug/cheats/cheats_menu.h"
#include "debug/debug_tools.h"
#include "scenes/registry.h"
#include "scenes/scene_builders.h"
#include "ui_ingame/popups/popup_settings.h"
#include "ui_menu/frame/main_menu.h"

namespace zolvane {

void BuildMenuScene(Ref<Object> root) {
    AddRegistry(root, Mode::Menu);
    AddDebugTools();
    const Ref<MainMenu> menu = BuildMainMenu();
    // The event belongs to the menu's settings, so it can be bound only once the menu is built.
    menu->settings->onCheatCode.Bind(CheatsMenu::cheatsMenu, &CheatsMenu::ShowButton);
    Node(root).Holds({
        Node("NakamaLeaderboardManager").With<NakamaLeaderboardManager>(),
        menu,
    });
}

}  // namespace zolvane
