#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// Head and Body pieces give life; Book and Jewel pieces give damage.
NAMED_ENUM(GearSlot, Head, Body, Book, Jewel);
NAMED_ENUM(GearRarity, Common, Uncommon, Rare, Epic, Legendary);
NAMED_ENUM(LootboxType, Silver, Gold);

}  // namespace zolvane
