#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// Counts the last seconds of a PvP round.
class TimeUpScreen : public Component {
public:
    /// From -1 down it says that the time is up.
    void Show(float timeLeft);
    void Hide();

    Ref<Text> timerText;

private:
    int lastProgress = -1;
    Tween textTween;
};

/// Covers the HUD's canvas.
Ref<TimeUpScreen> BuildTimeUpScreen();

}  // namespace zolvane
