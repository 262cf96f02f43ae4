#pragma once

#include "foundation/prelude.h"

namespace zolvane {

struct ShopUpgradeData;

/// One of the run's upgrades in the cheats menu, with a level that is edited here and applied by the menu.
class CheatStatItem : public Component {
public:
    Ref<Text> titleText;
    Ref<Text> levelText;
    int currentLevel = 0;

    void Init(Shared<ShopUpgradeData> upgrade, int level);
    void PlusButton() { Step(1); }
    void MinusButton() { Step(-1); }

private:
    void Step(int levels);
    void Refresh();

    Shared<ShopUpgradeData> data;
};

}  // namespace zolvane
