/*
 * Builds an icon whose hidden padlock is sized and placed in proportion to its side: at side 100
 * it is 56 wide, offset by (32, -22).
 */
#include "ui_ingame/widgets/locked_icon_visual.h"

#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

Node LockableIcon(std::string name, std::string_view sprite, float side) {
    const Node icon = Icon(std::move(name), sprite, side);
    const auto look = icon.Add<LockedIconVisual>();
    return icon.As(look->icon)
        .Holds({
            Icon("Lock", "icons/lock", side * 0.56f).At(side * 0.32f, -side * 0.22f).Inactive().As(look->lockBadge),
        });
}

}  // namespace zolvane
