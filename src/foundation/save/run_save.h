#pragma once

#include "bag/quirks/quirk_type.h"
#include "foundation/prelude.h"

// The plain values that a run hands to the save, and takes back to resume.

namespace zolvane {

/// A step on the bag's grid.
struct Vec2Int {
    int x = 0;
    int y = 0;

    bool operator==(const Vec2Int&) const = default;
    void Fields(JsonFields& f);
};

/// One item on the bag or in the stash, at its local position.
struct BagSaveItem {
    BagSaveItem() = default;
    BagSaveItem(std::string itemID, Vec3 position, std::string itemName, std::vector<Vec2Int> cpuDirections = {},
                QuirkType quirkType = QuirkType::None, int quirkLevel = 0);

    Vec3 Position() const { return {x, y, z}; }
    void Fields(JsonFields& f);

    float x = 0;
    float y = 0;
    float z = 0;
    std::string itemID;
    std::string itemName;
    std::vector<Vec2Int> cpuDirections;
    int quirkLevel = 0;
    QuirkType quirkType = QuirkType::None;
};

/// The state of the in-run upgrade shop. Its collections do not exist until a run has been saved.
struct UpgradesSave {
    std::optional<OrderedMap<std::string, int>> dicoUpgradesLevel;
    int rerollsCount = 0;
    int freeRerollsLeft = 0;
    std::optional<std::vector<int>> bagSlotsUnlocked;

    JSON_FIELDS(dicoUpgradesLevel, rerollsCount, freeRerollsLeft, bagSlotsUnlocked);
};

struct HeroSave {
    int life = 0;
    int knightPassiveStacks = 0;
};

}  // namespace zolvane
