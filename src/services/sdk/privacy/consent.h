#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// What the player has agreed to. Nothing is granted until it has been given.
struct Consent {
    static Consent Load();
    void Save() const;

    bool ads = false;
    bool analytics = false;
};

}  // namespace zolvane
