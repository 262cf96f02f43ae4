/*
 * Edits an upgrade level in memory and redraws its label; Init must come before the buttons, since
 * each step is clamped between zero and the data's maxLevel.
 */
#include "debug/cheats/cheat_stat_item.h"

#include "foundation/economy/shop_upgrade_data.h"

namespace zolvane {

void CheatStatItem::Init(Shared<ShopUpgradeData> upgrade, int level) {
    data = std::move(upgrade);
    titleText->SetText(data->fullName);
    currentLevel = level;
    Refresh();
}

void CheatStatItem::Step(int levels) {
    currentLevel = Clamp(currentLevel + levels, 0, data->maxLevel);
    Refresh();
}

void CheatStatItem::Refresh() {
    levelText->SetText("Lvl " + ToText(currentLevel));
}

}  // namespace zolvane
