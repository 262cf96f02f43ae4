#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class Item;
class ItemsSettings;

/// A row of the items text: the numbers of one item at all its levels.
struct FlatItemJsonEntry {
    std::optional<std::string> ItemID;
    std::string NameKey;
    std::string TargetingType;
    int MaxLvl = 0;
    int Tier = 0;
    int Size = 0;
    std::string Prefab_1, Prefab_2, Prefab_3;
    /// The other members. Those that share a prefix such as "DMG_" are one value for each level, in the order written.
    OrderedMap<std::string, Json> extraData;

    void Fields(JsonFields& f);
};

using ItemRows = std::vector<Shared<FlatItemJsonEntry>>;

/// Throws a JsonError unless every row is an object with an id.
ItemRows ParseItemRows(std::string_view text);

/// Writes the rows into the catalogue's templates, adding and removing actions as need be. A row that cannot be applied
/// is logged and ends the update; what was written before it stays.
void ApplyItemRows(const ItemRows& rows, const ItemsSettings& catalogue);

}  // namespace zolvane
