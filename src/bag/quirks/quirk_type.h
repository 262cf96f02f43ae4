/*
 * Names the kinds of quirk by which prices and damage growth are chosen.
 */
#pragma once

#include "foundation/prelude.h"

namespace zolvane {

NAMED_ENUM(QuirkType, None, MergeBonus, SellBonus, RerollBonus, SellOnProfit, SellOnUpgrade, RerollDiscount,
           BuyingDiscount);

}  // namespace zolvane
