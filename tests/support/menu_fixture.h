#pragma once

#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/save/save_manager.h"
#include "playtest/player.h"
#include "support/game_fixture.h"
#include "ui_menu/frame/main_menu.h"

namespace zolvane {

/// The real menu, for a player who has seen every feature's introduction.
class MenuFixture : public GameTest {
protected:
    /// With nothing over the map, and the shop ready for taps.
    void OpenMenu(int maxLevelGlobal) {
        constexpr float kShopBlockedSeconds = 3;
        Start();
        SeeAllTutorials();
        game->SetLevel(maxLevelGlobal);
        game->Wait(kShopBlockedSeconds);
        playtest::DismissPopups(*game);
    }

    /// Until its cover has lifted.
    void ReloadMenu() {
        Scenes::Load(kMenuScene);
        game->Wait(1.5f);
    }

    /// Brings a part of the shop's list to the middle of the screen.
    void ScrollShopTo(std::string_view name) {
        Script("tap TabShop\nwait 0.6");
        const Ref<Object> list = Scenes::Find("Wares");
        list->SetAnchoredY(list->AnchoredPosition().y + Menu()->object->Size().y / 2 -
                           list->Find(name)->WorldRect().Center().y);
        game->Wait(0.6f);
    }

    static void SeeAllTutorials() {
        SaveManager& save = *SaveManager::get;
        save.SetPopupGearSeen(true);
        save.SetGatchaTutoSeen(true);
        save.SetPopupProgressTrackTutoSeen(true);
        save.SetOldPlayersPopupProgressTrack2Seen(true);
        save.SetBestiaryTutoSeen(true);
        save.SetSocialModeTutorialPopupShown(true);
        save.SetWardrobePopupShown(true);
        save.SetPvPPopupShown(true);
    }

    std::string TextOf(std::string_view target) const {
        const Ref<Object> found = game->Find(target);
        return found ? found->GetInChildren<Text>()->GetText() : "(not on screen)";
    }
    static Ref<MainMenu> Menu() { return R::get->mainMenu; }
    static int Wallet(CurrencyType type) { return R::get->economyManager->GetValue(type); }
    static void Give(CurrencyType type, int amount) {
        R::get->economyManager->AddCurrency(type, amount, PlacementTransaction::NotSpecified, false);
    }
};

}  // namespace zolvane
