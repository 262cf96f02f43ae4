#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class RoundsBarElement : public Component {
public:
    void Refresh(bool isDone);

    Ref<Object> MedalDone;
    Ref<Object> MedalDisable;
};

/// One medal for each round that a PvP match asks to be won.
class RoundsBar : public Component {
public:
    void Refresh(int victories);
    /// Flies the medal just won into its place. The one that ends the match is simply there.
    void PlayVictoryAnim(int currentRound);

    /// The layout gives one; the others are copies of it.
    std::vector<Ref<RoundsBarElement>> roundsElements;
    Ref<Object> medalAnim;
    Ref<Object> medalAnimOrigin;

private:
    void FlyMedalTo(Ref<RoundsBarElement> element);
};

Ref<RoundsBar> BuildRoundsBar(float medalSize);

}  // namespace zolvane
