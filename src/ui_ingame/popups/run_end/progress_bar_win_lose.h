#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// How far the run got: the hero walks along a bar of the level's waves, then jumps for joy or falls over.
class ProgressBarWinLose : public Component {
public:
    Ref<Image> character;
    Ref<Object> bar;
    Ref<Object> characterCont;
    Ref<Image> barFill;
    Ref<Text> textPercent;
    Ref<Text> textWaves;

    void Init();
    void StartAnim(float duration) { Run(AnimBar(duration)); }

private:
    Sequence AnimBar(float duration);
    void StartWalking();
    void ShowPercent(int percent);
    void ShowWave(int wave);
};

Ref<ProgressBarWinLose> BuildProgressBarWinLose();

}  // namespace zolvane
