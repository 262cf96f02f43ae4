#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class Bag;

/// Holds the player's bag and, in PvP, the small copy of the opponent's. Reached as `R::get->game->bagZone`.
class BagZone : public Component {
public:
    /// Dims the panel while the upgrade shop is open.
    Ref<SpriteRenderer> backgroundShop;
    /// The panel that the bag lies on.
    Ref<Object> backgroundParent;
    Ref<Bag> bag;
    Ref<Bag> opponentBag;

    void Init();
    void ReplaceOpponentBag();
    void ShowBackgroundShop();
    void HideBackgroundShop();
};

}  // namespace zolvane
