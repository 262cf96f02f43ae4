#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// Brings something in a vertical list to the middle of its view, or as near as the list's ends allow. Gives the glide.
Tween ScrollToShow(Ref<ScrollView> list, Ref<Object> target, bool instant, float seconds = 0.5f);

/// Sends a burst of icons from a point of the screen to an object, through a kit::IconFlight, in place of any in
/// flight.
void FlyIcons(Ref<ParticleSystem> flight, Sprite icon, int count, Vec3 from, Ref<Object> to);

}  // namespace zolvane
