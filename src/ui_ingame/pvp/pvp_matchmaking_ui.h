#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class PvpPlayerUI;

/// The banner that sets the two players face to face before each round.
class PvpMatchmakingUI : public Component {
public:
    void Init() { object->SetActive(false); }
    void Show();
    void Hide();

    Ref<PvpPlayerUI> playerUI;
    Ref<PvpPlayerUI> opponentUI;
    Ref<Text> matchText;
    /// How long it is shown.
    float animDuration = 2.8f;
};

/// Covers the HUD's canvas.
Ref<PvpMatchmakingUI> BuildPvpMatchmakingUI();

}  // namespace zolvane
