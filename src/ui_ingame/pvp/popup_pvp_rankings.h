#pragma once

#include "foundation/prelude.h"
#include "ui_kit/popup_base.h"

namespace zolvane {

class MainMenuLeaderboard;

/// The PvP ladder with each rank's rewards, the highest on top, scrolled to the player's.
class PopupPvPRankings : public PopupBase {
public:
    void Show(bool instant, bool forceInstantBackground, float delay) override;

    Ref<MainMenuLeaderboard> leaderboard;
};

Ref<PopupPvPRankings> BuildPopupPvPRankings();

}  // namespace zolvane
