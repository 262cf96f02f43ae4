#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// Tells the player, once, when progress cannot be saved to the device, and once more when it is saved again. It lives
/// as long as the game, and speaks through the notice of whichever scene is up.
class SaveNotice : public Component {
public:
    static inline Ref<SaveNotice> get;

    void OnWake() override;
    void Update() override;

private:
    bool toldOfFailure = false;
};

Node BuildSaveNotice();

}  // namespace zolvane
