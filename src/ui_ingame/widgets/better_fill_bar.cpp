#include "ui_ingame/widgets/better_fill_bar.h"

namespace zolvane {

void BetterFillBar::SetBarFill(float fillAmount) {
    currentAmount = fillAmount;
    // By its anchors, so that the share holds when a layout gives the bar another width.
    barFill->SetAnchors({0, 0}, {Clamp01(fillAmount), 1});
    barFill->SetSizeDelta({0, 0});
}

void BetterFillBar::TweenBarToFill(float value, float duration) {
    filling.Kill();
    filling = Tween::Value(this, Clamp01(currentAmount), value, duration, [this](float amount) {
                  SetBarFill(amount);
              }).Eased(Ease::Linear);
}

}  // namespace zolvane
