#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class Bag;

/// Copies of both bags, shown in the world beside the matchmaking banner.
class PvpMatchmakingBags : public Component {
public:
    void Init() { object->SetActive(false); }
    void Show();
    void Hide();

    Ref<Object> playerBagParent;
    Ref<Object> opponentBagParent;
    /// The backdrop, whose sorting layer the copies take.
    Ref<SpriteRenderer> referenceLayer;
    float PlayerBagScale = 0.5f;
    float OpponentBagScale = 0.5f;

private:
    Ref<Object> Copy(Ref<Bag> bag, Ref<Object> parent, float scale) const;
    void DestroyCopies();

    Ref<Object> currentPlayerBag;
    Ref<Object> currentOpponentBag;
};

/// A tree in world units, for the top of the game scene.
Ref<PvpMatchmakingBags> BuildPvpMatchmakingBags();

}  // namespace zolvane
