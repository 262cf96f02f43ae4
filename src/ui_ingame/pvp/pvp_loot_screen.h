#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class LootScreen;

/// Promotes the player, and opens the old rank's rewards on a chest screen of its own.
class PvpLootScreen : public Component {
public:
    void Init();
    void ShowRankUp();
    void OnContinueClicked();
    void Hide() { object->SetActive(false); }

    /// On the same object, so that showing it shows this.
    Ref<LootScreen> basicLootScreen;
    Ref<Image> previousRankIcon;
    Ref<Image> newRankIcon;
    Ref<Text> previousRankText;
    Ref<Text> newRankText;
};

/// Covers the HUD's canvas. It belongs above the final screen and the loading overlay.
Ref<PvpLootScreen> BuildPvpLootScreen();

}  // namespace zolvane
