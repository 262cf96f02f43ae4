/*
 * Switches an icon between its locked and unlocked looks, with or without a badge.
 */
#include "ui_ingame/widgets/locked_icon_visual.h"

namespace zolvane {

void LockedIconVisual::SetLocked(bool locked) {
    icon->gray = locked ? 1 : 0;
    if (lockBadge) lockBadge->SetActive(locked);
}

}  // namespace zolvane
