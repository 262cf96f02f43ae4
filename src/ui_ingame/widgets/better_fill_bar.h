#pragma once

#include "foundation/prelude.h"
#include "ui_kit/theme.h"

namespace zolvane {

/// A bar whose fill is as wide as its share of its parent, so that both its ends stay round.
class BetterFillBar : public Component {
public:
    Ref<Object> barFill;
    float currentAmount = 0;

    void SetBarFill(float fillAmount);
    void SetMax() { SetBarFill(1); }
    void TweenBarToFill(float value, float duration);

private:
    Tween filling;
};

/// Empty at first.
Ref<BetterFillBar> BuildBetterFillBar(kit::Tone tone, float width, float height = 56);

}  // namespace zolvane
