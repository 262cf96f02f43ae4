// The cheats that act on the run in progress.

#include "bag/actions/action_damage.h"
#include "bag/items/item.h"
#include "bag/loot/loot_zone.h"
#include "bag/quirks/quirk.h"
#include "bag/shop/upgrades_manager.h"
#include "battle/fighters/hero.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "debug/cheats/cheat_checks.h"
#include "debug/cheats/cheat_stat_item.h"
#include "debug/cheats/cheats_menu.h"
#include "foundation/boot/r.h"
#include "ui_kit/popup_base.h"

namespace zolvane {

using namespace cheats;

namespace {

/// The label then says what the next tap does.
void Flip(bool& flag, Ref<Text> label, std::string_view name) {
    // The flag changes before the label is written, so the label names the opposite state: once
    // "no hit" is on, it reads "Set no hit off".
    flag = !flag;
    label->SetText(Format("Set {0} {1}", name, flag ? "off" : "on"));
}

}  // namespace

void CheatsMenu::AddItemToLoot() {
    // Has to come first, since the lines below use the loot zone and the battle of the current
    // run.
    if (!NeedLootPhase()) return;
    // The dropdown's position is an index into this list, so both must keep the same order.
    const Ref<Item> item = Clone(allItemsWithUpgrades.at(itemDropDown->Value()), run::Loot()->itemsCont);
    item->Init(run::Battle()->hero, adLockedOrNotToggle->IsOn());
    // Entry 0 stands for no quirk, which shifts the others by one: entry 3 is the quirk at index
    // 2.
    if (const int choice = quirkDropDown->Value(); choice > 0)
        item->AddQuirk(MakeShared<Quirk>(R::get->quirkSettings->quirks.at(choice - 1)));
    run::Loot()->AddItem(item, false);
}

void CheatsMenu::OpenChangeUpgradesPopup() {
    // The rows are built anew before each showing, so they start from the levels that the run has
    // now.
    InitUpgradesMenu();
    changeUpgradesPopup->Show();
}

void CheatsMenu::InitUpgradesMenu() {
    if (!NeedRun()) return;
    cheatItemsCont->DestroyChildren();
    // The map refers to the rows just destroyed, so the two are emptied together. Otherwise
    // SaveUpgradesEdits could read rows that are gone.
    cheatStatItems.clear();

    const Ref<UpgradesManager> upgrades = R::get->game->upgradesManager;
    for (const auto& [ID, data] : upgrades->dicoUpgrades) {
        const Ref<CheatStatItem> row = Clone(cheatStatItemTemplate, cheatItemsCont);
        row->object->name = ID;
        row->object->SetActive(true);
        row->Init(data, upgrades->GetUpgradeLevel(ID));
        cheatStatItems[ID] = row;
    }
}

void CheatsMenu::SaveUpgradesEdits() {
    // The rows are a working copy: edits reach the game here and not before. Levels that were not
    // edited are written back too.
    if (!NeedRun()) return;
    for (const auto& [ID, row] : cheatStatItems)
        R::get->game->upgradesManager->dicoUpgradesLevel[ID] = row->currentLevel;
}

void CheatsMenu::SetNoHit() {
    // The flag is static, so it does not belong to one hero and stays as set when another takes
    // over.
    Flip(Hero::heroDoesNotGetHit, HeroNoHitButtonText, "no hit");
}

void CheatsMenu::SetBigDamage() {
    Flip(ActionDamage::bigDamage, BigDamageButtonText, "big damage");
}

void CheatsMenu::SetGameSpeed(int factor) {
    // A factor of 1 lifts the forced scale instead of forcing a 1, while 3 is stored as it is. The
    // scale itself is set as well, so the change shows at once.
    R::get->cheatForceTimeScale = factor == 1 ? R::kNoForcedTimeScale : factor;
    Time::scale = static_cast<float>(factor);
}

}  // namespace zolvane
