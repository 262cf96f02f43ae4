#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class BetterFillBar;

/// The player's PvP rank, with the bar of medals that leads to the next.
class PvpRankUI : public Component {
public:
    void Refresh();
    /// Counts towards the new total. Call it before the medals change.
    void TweenScore(int valueToAdd);

    Ref<Image> rankIcon;
    Ref<Text> rankText;
    Ref<Text> pointsText;
    Ref<BetterFillBar> fillBar;
    float tweenDelay = 1;

private:
    /// Without a goal, at the last rank, the bar is full.
    void ShowMedals(int medals, std::optional<int> goal);
};

Ref<PvpRankUI> BuildPvpRankUI();

}  // namespace zolvane
