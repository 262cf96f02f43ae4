/*
 * Builds an empty enemy icon of the given size, whose body and wings get their sprites from
 * EnemyIconUI::Setup. The shadow follows the width: 200 gives 140 by 42.
 */
#include "ui_ingame/bars/enemy_icon_ui.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

Ref<EnemyIconUI> BuildEnemyIconUI(float width, float height) {
    const Node root("EnemyIcon");
    const auto icon = root.Add<EnemyIconUI>();
    root.Size(width, height)
        .Holds({
            Picture("Shadow", "fx/shadow").Size(width * 0.7f, width * 0.21f).Inactive().As(icon->shadow),
            Picture("WingBehind", {}).Inactive().As(icon->wingBehind),
            Picture("WingTop", {}).Inactive().As(icon->wingTop),
            Picture("Body", {}).As(icon->body),
        });
    return icon;
}

}  // namespace zolvane
