#pragma once

#include "bag/grid/bag.h"
#include "bag/grid/bag_zone.h"
#include "bag/items/item.h"
#include "bag/loot/loot_zone.h"
#include "battle/run/game_manager.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/content/game_settings.h"
#include "foundation/economy/economy_manager.h"
#include "support/game_fixture.h"
#include "ui_ingame/hud/menu_ingame.h"
#include "ui_ingame/ui_manager.h"

namespace zolvane {

/// A story run, for tests of what lies over it.
class HudTest : public GameTest {
protected:
    /// Past the start screen, with the first loot at rest.
    void StartLoot(int level = 1) {
        StartRun(level);
        Script("until Start\ntap Start\nuntil Fight\nwait 3");
    }

    static Ref<UIManager> Ui() { return R::get->ui; }
    static Ref<MenuIngame> Hud() { return R::get->ui->menuIngame; }
    static Ref<GameManager> Run() { return R::get->game; }
    static Ref<Bag> PlayerBag() { return Run()->bagZone->bag; }
    static int Wallet(CurrencyType type) { return R::get->economyManager->GetValue(type); }
    static Vec2 OnScreen(Ref<Object> inWorld) { return Camera::Main()->WorldToScreen(inWorld->Position()); }

    /// An item of the player's that lies nowhere.
    static Ref<Item> MakeItem(std::string_view id, std::string_view level = {}) {
        const Ref<Item> item = Clone(R::get->GS->FindItem(id, level), Scenes::Root());
        item->Init(Run()->battleManager->hero, /*rvLocked=*/false);
        item->object->SetPosition({50, 0, 0});
        return item;
    }
};

}  // namespace zolvane
