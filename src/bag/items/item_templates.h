#pragma once

#include "foundation/prelude.h"

// The looks of what the catalogue holds. Each function gives an inert tree.

namespace zolvane {

class Item;
class Summon;

/// Rows from top to bottom, with an X for each cell taken.
using ItemShape = std::vector<std::string>;

/// With its cells, pictures, tags and effects, and as yet no battle side.
Ref<Item> BuildItemTemplate(const ItemShape& shape, Sprite picture, bool isCPU);

struct SummonDefinition {
    /// Faces right.
    Sprite body;
    /// Pivoted at its root.
    Sprite wing;
    float moveSpeed = 1;
    float detectionRange = 3;
    float wingFlapTime = 0.15f;

    JSON_FIELDS(body, wing, moveSpeed, detectionRange, wingFlapTime);
};

Ref<Summon> BuildSummonTemplate(const SummonDefinition& definition);

}  // namespace zolvane
