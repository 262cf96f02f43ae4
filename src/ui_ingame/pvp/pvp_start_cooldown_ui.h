#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// Counts down to the start of a PvP round, calls the fight, and hides itself.
class PvpStartCooldownUI : public Component {
public:
    void Show();
    void Hide() { object->SetActive(false); }

    std::vector<Ref<Text>> timerTexts;
    std::vector<Ref<Text>> fightTexts;
    float fightVisualDuration = 0.8f;

private:
    void Update() override;
    void ShowNumber();

    float timeLeft = 0;
};

/// Covers the HUD's canvas.
Ref<PvpStartCooldownUI> BuildPvpStartCooldownUI();

}  // namespace zolvane
