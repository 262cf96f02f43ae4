#include "backend/leaderboard/nakama_leaderboard_manager.h"
#include "scenes/registry.h"
#include "scenes/scene_builders.h"
#include "ui_menu/frame/main_menu.h"

namespace zolvane {

void BuildMenuScene(Ref<Object> root) {
    AddRegistry(root, Mode::Menu);
    Node(root).Holds({
        Node("NakamaLeaderboardManager").With<NakamaLeaderboardManager>(),
        BuildMainMenu(),
    });
}

}  // namespace zolvane
