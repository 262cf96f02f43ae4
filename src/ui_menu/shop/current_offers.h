#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class PurchaseConfig;

/// The variant of an offer that this player is to be sold, in the shop and in popups alike.
namespace current_offers {

/// Optionally a larger one after each that was bought.
Shared<PurchaseConfig> ChapterBundle();
// Without the no-ads, and for less, for a player who has that.
Shared<PurchaseConfig> WelcomeBundle();
Shared<PurchaseConfig> HeroesBundle();

}  // namespace current_offers

}  // namespace zolvane
