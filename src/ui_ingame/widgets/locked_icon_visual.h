#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// Shows the icon on its object as locked: drained of colour, under a padlock.
class LockedIconVisual : public Component {
public:
    Ref<Image> icon;
    /// Optional.
    Ref<Object> lockBadge;

    void SetLocked(bool locked);
};

/// An icon with a LockedIconVisual, unlocked at first.
Node LockableIcon(std::string name, std::string_view sprite, float side);

}  // namespace zolvane
