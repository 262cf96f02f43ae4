#pragma once

#include "debug/cheats/cheats_menu.h"
#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/save/save_manager.h"
#include "playtest/sight.h"
#include "support/game_fixture.h"

namespace zolvane {

/// The real game, with the means to work the debug tools by pointer.
class DebugTest : public GameTest {
protected:
    static Ref<CheatsMenu> Cheats() { return CheatsMenu::cheatsMenu; }
    static int Wallet(CurrencyType type) { return R::get->economyManager->GetValue(type); }

    void StartInQuietMenu() {
        StartInMenu(6);
        Script("dismiss");
    }

    /// And lets whatever it opens or closes settle.
    void Tap(std::string_view target) {
        game->Tap(target);
        game->Wait(0.5f);
    }

    void Enter(std::string_view field, const std::string& text) {
        game->Find(field)->Get<TextField>()->SetText("");
        game->Tap(field);
        game->Type(text);
    }

    /// Writes `text` in each field under `root`, and taps each of its buttons and switches but those that leave it.
    void WorkEveryControl(Ref<Object> root, const std::string& text) {
        for (const Ref<TextField>& field : root->GetAllInChildren<TextField>()) field->SetText(text);
        for (const playtest::Pressable& control : playtest::Pressables()) {
            if (!control.object || !control.object->IsUnder(root) || control.object->Get<Dropdown>()) continue;
            if (Contains(std::vector<std::string>{"Close", "Back"}, control.object->name)) continue;
            if (const Ref<TextField> field = control.object->Get<TextField>()) field->SetText(text);
            game->Tap(control.point);
            game->Frames(3);
            ++controlsWorked;
        }
    }

    int controlsWorked = 0;
};

/// What no field may choke on.
inline const std::string kAwkwardInputs[] = {"", "x,<b>{0}", "-7", "99999999999", "2147483647", "500"};

}  // namespace zolvane
