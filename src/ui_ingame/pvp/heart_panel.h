#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class HeartObject : public Component {
public:
    void Refresh(bool isEnable);

    Ref<Object> disableHeart;
    Ref<Object> enableHeart;
};

/// The lives left in a PvP match.
class HeartPanel : public Component {
public:
    void Refresh();
    /// Breaks the heart that was just lost.
    void PlayLooseAnim();

    /// The layout gives one; the others are copies of it.
    std::vector<Ref<HeartObject>> hearts;
    Ref<Image> heartAnim;
    Ref<Object> heartFX;
    Ref<Object> heartAnimDestination;

private:
    void BreakHeart();
};

Ref<HeartPanel> BuildHeartPanel(float heartSize);

}  // namespace zolvane
