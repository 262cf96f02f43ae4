#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class HeroPortrait;
class PvpRankUI;

/// Covers the way from the menu into a PvP match: it takes the entry medals, loads the game scene, starts the match and
/// then destroys itself.
class PvpLoadingScreen : public Component {
public:
    /// Called on the template; the work is done by a copy that outlives the menu.
    void Show();

    Ref<PvpRankUI> rankUI;
    Ref<HeroPortrait> hero;
    Ref<Text> playerName;
    Ref<Text> entryCostText;
    float beforeLoadingDelay = 0.5f;

private:
    void OnWake() override;
    void ChargeEntry();
    Sequence EnterMatch();
};

/// A template with a canvas of its own: give it no parent.
Ref<PvpLoadingScreen> BuildPvpLoadingScreen();

}  // namespace zolvane
