#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class ButtonPurchase;
class HeartPanel;
class PvpPlayerUI;
class RoundsBar;

/// The result of a PvP round. It leads on to the next shop, or to the final screen, with one revive on offer.
class PvpEndTransitionScreen : public Component {
public:
    void Init() { Hide(); }
    /// Once the lives and the rounds won are up to date.
    void Show(bool playerWin);
    void Hide() { object->SetActive(false); }

    void OnContinueClicked();
    void OnResultClicked();

    Ref<PvpPlayerUI> playerUI;
    Ref<PvpPlayerUI> opponentUI;
    Ref<HeartPanel> heartPanel;
    Ref<RoundsBar> roundBar;
    Ref<Object> continueButton;
    Ref<Object> resultsButton;
    Ref<ButtonPurchase> reviveButton;

private:
    void ShowButtons(bool playerWin);
    void ShowPlayers(bool playerWin);
    void OnReviveClicked();
    void OnReviveWithNotEnough();
};

/// Covers the HUD's canvas.
Ref<PvpEndTransitionScreen> BuildPvpEndTransitionScreen();

}  // namespace zolvane
