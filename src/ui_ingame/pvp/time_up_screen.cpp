/*
 * Shows the closing seconds of a round, and may be called on every frame since repeats within a
 * second change nothing.
 */
#include "ui_ingame/pvp/time_up_screen.h"

#include "foundation/services/localization.h"

namespace zolvane {

void TimeUpScreen::Show(float timeLeft) {
    object->SetActive(true);
    const int whole = TruncateToInt(timeLeft);
    if (whole == lastProgress) return;
    lastProgress = whole;

    // Stopping the old punch and restoring the scale keeps punches from adding up.
    textTween.Kill();
    timerText->object->SetLocalScale(1);
    textTween = Tween::PunchScale(timerText->object, 0.3f, 0.2f);
    timerText->SetText(whole < 0 ? Localization::GetTranslation("Pvp.timeUp") : ToText(whole + 1));
}

void TimeUpScreen::Hide() {
    lastProgress = -1;
    object->SetActive(false);
}

}  // namespace zolvane
